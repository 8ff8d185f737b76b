// The configuration's process-wide objects, each reached through one pointer, created at start-up
// and destroyed at exit: the root and the settings object. The other four live with their
// layers: the language object `jezyk` (lang/language.h), the event memory `pamiecZdarzen`
// (memory/pamiec_zdarzen.h), the serial port `portRS` (comm/port_rs.h) and the protocol engine
// `transmisja` (comm/transmisja.h).
#pragma once

class Centrala;
class Plik;

extern Centrala* biezacaCentrala;
extern Plik* plik;
