/*
 * Runs the XML export from the main window. It asks for a target, adds the default extension, and
 * shows the progress window while the core exporter writes the file. A failure is reported with
 * the target path and, when the exporter gives one, its reason.
 */
#include "ui/eksport_xml_okno.h"

#include <QFile>
#include <string>

#include "core/globalne.h"
#include "core/plik.h"
#include "report/eksport_xml.h"
#include "ui/domyslne_rozszerzenie.h"
#include "ui/postep_xml_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

void eksportujXML(QWidget* oknoGlowne, UslugiDialogow& dialogi, TPostepXMLForm& postep,
                  Otoczenie& otoczenie) {
    const QString katalog =
        plik != nullptr ? QFile::decodeName(plik->podajOstatniKatalog().c_str()) : QString();
    const QString wybrany =
        dialogi.plikDoZapisu(oknoGlowne, tekstQ(1006) + " XML", katalog, QStringLiteral("(*.xml)"));
    // A cancelled dialog gives an empty path, and nothing is exported.
    if (wybrany.isEmpty()) return;
    const QString sciezka = zDomyslnymRozszerzeniem(wybrany, QStringLiteral("xml"));

    postep.pokaz(oknoGlowne);
    std::string powod;
    const WynikZapisu wynik = eksportujXML(
        QFile::encodeName(sciezka).toStdString(),
        [&postep](int wartosc) { postep.ustalPostep(wartosc); }, &otoczenie, &powod);
    postep.hide();
    if (wynik == WynikZapisu::ok) return;
    QString tekst = tekstQ(74002) + '\n' + sciezka;
    if (!powod.empty()) tekst += '\n' + QString::fromLocal8Bit(powod.c_str());
    dialogi.blad(oknoGlowne, tekst);
}
