// The small window that asks for the name of the site a read is archived under.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TNazwaMiejscaForm : public QDialog {
    Q_OBJECT

public:
    explicit TNazwaMiejscaForm(const QString& domyslna, QWidget* rodzic = nullptr);

    QString podajNazwe() const;
    void ustalNazwe(const QString& nazwa);

private:
    QLabel* NazwaLabel;
    QLineEdit* NazwaEdit;
    QPushButton* OkButton;
    QPushButton* AnulujButton;
};
