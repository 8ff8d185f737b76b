// Another configuration root made the current one for a while: a second configuration (the one a
// panel is believed to hold) is walked and compared beside the current one, and the kinds reach
// their root only through the process-wide pointer.
#pragma once

class Centrala;
class PracaNaCentrali;

class JakoBiezaca {
public:
    // While another root is current, the work on the current one (the engine's worker) is held,
    // so no reply is applied to the other root. Making the current root current does nothing.
    explicit JakoBiezaca(Centrala& c);
    ~JakoBiezaca();
    JakoBiezaca(const JakoBiezaca&) = delete;
    JakoBiezaca& operator=(const JakoBiezaca&) = delete;

private:
    Centrala* poprzednia;
    PracaNaCentrali* praca = nullptr;
};
