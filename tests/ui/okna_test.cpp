// Every window of the table: the screenshot program writes a picture of each that fits the
// screen, and every control of every window has an accessible name.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSlider>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "katalog_okien.h"
#include "srodowisko_okien.h"

namespace {

TEST(Okna, ScreenshotProgramWritesAPictureOfEveryWindow) {
    SrodowiskoOkien s;
    QProcess program;
    program.start(PANELCFG_OKNA, {QString::fromStdString(s.katalog.string())});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    for (const OpisOkna& opis : katalogOkien()) {
        const QImage obraz(s.sciezka(opis.klasa + ".png"));
        ASSERT_FALSE(obraz.isNull()) << opis.klasa.toStdString();
        EXPECT_LE(obraz.width(), 1366) << opis.klasa.toStdString();
        EXPECT_LE(obraz.height(), 768) << opis.klasa.toStdString();
        EXPECT_GE(obraz.width(), 200) << opis.klasa.toStdString();
    }
}

bool czyKontrolka(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QProgressBar*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QSlider*>(w);
}

TEST(Okna, EveryControlHasAnAccessibleName) {
    KontekstOkien kontekst;
    for (const OpisOkna& opis : katalogOkien()) {
        auto okno = opis.utworz(kontekst);
        okno->show();
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            // Qt's own parts of a control (the menu bar's overflow button, an editable combo
            // box's line edit, a table's corner button) are named by the control they belong to.
            if (!czyKontrolka(w) || w->objectName().startsWith("qt_") ||
                qobject_cast<QComboBox*>(w->parentWidget()) || w->inherits("QTableCornerButton"))
                continue;
            QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(dostep, nullptr);
            EXPECT_FALSE(dostep->text(QAccessible::Name).trimmed().isEmpty())
                << opis.klasa.toStdString() << " " << w->objectName().toStdString() << " ("
                << w->metaObject()->className() << ")";
        }
        okno->hide();
    }
}

} // namespace
