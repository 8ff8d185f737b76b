// The file error window: a file whose checksum, signature or version stamp is wrong.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TBladPlikuForm : public QDialog {
    Q_OBJECT
public:
    explicit TBladPlikuForm(QWidget* rodzic = nullptr);
    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QLabel* Label1;
    QPushButton* Button1;
};
