// Work another thread does on the current configuration root: the protocol engine's reply
// handlers write into the table during a read. Whoever replaces the root or rebuilds its table
// holds that work first and resumes it once the new table stands, so no handler meets half a
// table or a freed one.
#pragma once

class PracaNaCentrali {
public:
    virtual ~PracaNaCentrali() = default;

    // Returns once no handler is running; none runs again until wznow.
    virtual void wstrzymaj() = 0;
    virtual void wznow() = 0;
};
