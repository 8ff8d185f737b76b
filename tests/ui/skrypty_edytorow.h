// Scripted steps shared by the output editors' window tests.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "ui/lista_stref_form.h"

// The zones list of a source answered with zones of this panel (and k, when given), then "Ok".
inline std::function<int(QDialog&)> wybierzStrefy(std::vector<int> strefy, int k = 0) {
    return [strefy, k](QDialog& o) {
        auto& lista = dynamic_cast<TListaStrefForm&>(o);
        for (int s : strefy) lista.ustalFlage(0, s, true);
        if (k != 0) lista.ustalK(k);
        lista.przerysuj();
        lista.findChild<QAbstractButton*>("OkButton")->click();
        return lista.result();
    };
}

// Chooses the entry whose item number is `liczba` as the user does.
inline void wybierz(QComboBox* k, int liczba) {
    ASSERT_NE(k, nullptr);
    const int i = k->findData(liczba);
    ASSERT_GE(i, 0) << liczba;
    k->setCurrentIndex(i);
    emit k->activated(i);
}

inline void wpiszLiczbe(QComboBox* k, int liczba) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), QString::number(liczba));
    emit k->lineEdit()->editingFinished();
}

inline void wpiszTekst(QLineEdit* pole, const QString& tekst) {
    pole->selectAll();
    QTest::keyClicks(pole, tekst);
}

inline void kliknij(QWidget& okno, const char* nazwa) {
    auto* b = okno.findChild<QAbstractButton*>(nazwa);
    ASSERT_NE(b, nullptr) << nazwa;
    b->click();
}
