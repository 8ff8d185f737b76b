// Adopting a panel model when the connection attempt is over: the connected panel's model, else
// the one remembered from the last run, else the user's choice, else the 7800.
#pragma once

class OtoczenieOkien;
class QWidget;

void przyjmijCentrale(bool polaczono, QWidget* rodzic, OtoczenieOkien& otoczenie);
