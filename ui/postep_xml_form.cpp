/*
 * A frameless progress dialog for the XML export: a raised frame holding a caption and a bar from
 * 0 to 100. pokaz resets the bar, centres the dialog and shows it, then ustalPostep moves the bar.
 * Both let pending non-input events run, so the window paints while the caller keeps working.
 */
#include "ui/postep_xml_form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/teksty_qt.h"

TPostepXMLForm::TPostepXMLForm(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("PostepXMLForm");
    auto* ramka = new QFrame(this);
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    napis = new QLabel(ramka);
    pasek = new QProgressBar(ramka);
    pasek->setObjectName("Pasek");
    pasek->setRange(0, 100);
    pasek->setMinimumWidth(320);
    // The caption names the bar.
    napis->setBuddy(pasek);

    auto* wnetrze = new QVBoxLayout(ramka);
    wnetrze->addWidget(napis);
    wnetrze->addWidget(pasek);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ramka);
    przetlumacz();
}

void TPostepXMLForm::przetlumacz() {
    // Without a frame the caption is not seen; the label says what is being written.
    setWindowTitle(tekstQ(74001));
    napis->setText(tekstQ(74001));
    pasek->setAccessibleName(tekstQ(74001));
}

void TPostepXMLForm::pokaz(QWidget* oknoGlowne) {
    przetlumacz();
    pasek->setValue(0);
    adjustSize();
    // For example, with the main window's frame centred at (800,450) and the dialog 340x60,
    // rect().center() is (169,29), so the dialog's corner goes to (631,421).
    const QRect obszar =
        oknoGlowne != nullptr ? oknoGlowne->frameGeometry() : screen()->availableGeometry();
    move(obszar.center() - rect().center());
    show();
    // User input is left in the queue, so clicks are not handled while the export runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TPostepXMLForm::ustalPostep(int wartosc) {
    // For example, -5 shows as 0 and 130 as 100.
    pasek->setValue(std::clamp(wartosc, 0, 100));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TPostepXMLForm::podajPostep() const {
    return pasek->value();
}
