// panelcfg: the configuration tool's windows. The process-wide objects stand before the main
// window opens and go after it closed.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/start_aplikacji.h"
#include "ui/uslugi_dialogow.h"

namespace {

// An error raised while an event is handled is shown, and the application goes on.
class AplikacjaPanelcfg : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override {
        try {
            return QApplication::notify(odbiorca, zdarzenie);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, applicationName(), QString::fromLocal8Bit(e.what()));
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    AplikacjaPanelcfg aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("panelcfg"));
    UslugiDialogowPulpitu dialogi;
    OtoczenieOkien otoczenie(dialogi);
    int kod = 0;
    try {
        uruchomAplikacje(otoczenie);
        TMainForm okno(nullptr, dialogi, &otoczenie);
        // `panelcfg FILE.ctr`, as a file manager starts it through the launcher.
        const QStringList argumenty = QApplication::arguments();
        if (argumenty.size() > 1) okno.ustalPlikStartowy(argumenty.at(1));
        okno.show();
        // The start-up goes on at the first activation; without a window manager nobody else
        // gives it.
        okno.activateWindow();
        kod = QApplication::exec();
    } catch (const std::exception& e) {
        // Start-up that failed still ends through the shut-down steps.
        dialogi.blad(nullptr, QString::fromLocal8Bit(e.what()));
        kod = 1;
    }
    zakonczAplikacje(otoczenie);
    return kod;
}
