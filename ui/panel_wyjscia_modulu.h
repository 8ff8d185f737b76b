// One output of an XGN 300 module (the BQA output, or PK1 or PK2 of a BTZ or the BKV module): its
// activation variant with the variant's text, its two messages and its zones in the module
// window's stack copy. The output itself is the XGN 300 window's copy of the module, edited
// directly. A variant that changes the output's assignment mode removes the output's entries
// from the stack copy at once: zones chosen for one kind of criterion mean nothing for another.
#pragma once

#include <QGroupBox>

#include "elements/outputs/stos.h"

class PoleKomunikatu;
class PowiazaniaPol;
class PrzypisaneStrefy;
class QComboBox;
class QPlainTextEdit;
class UslugiDialogow;
struct WyjscieModulu;

class PanelWyjsciaModulu : public QGroupBox {
    Q_OBJECT
public:
    PanelWyjsciaModulu(const QString& tytul, UslugiDialogow& dialogi, Stos& stosRoboczy,
                       WyjscieModulu& wyjscie, const Stos::Klucz& klucz, QWidget* rodzic);

    void odswiez();

    QComboBox* wariant() const { return wariantCombo; }
    PrzypisaneStrefy* strefy() const { return przypisane; }

private:
    Stos& stos;
    WyjscieModulu& wyjscie;
    Stos::Klucz klucz;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* wariantCombo = nullptr;
    QPlainTextEdit* opis = nullptr;
    PoleKomunikatu* uszkodzenie = nullptr;
    PoleKomunikatu* alarm = nullptr;
    PrzypisaneStrefy* przypisane = nullptr;
};
