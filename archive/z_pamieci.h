// A read held in the event memory container, ready for the archive.
#pragma once

#include <string>

#include "archive/odczyt_do_archiwum.h"

class PamiecZdarzen;

namespace archiwum {

// The records of the read in reading order (oldest first), their texts converted from the
// current language's code page to UTF-8; the rest of the description is the caller's.
OdczytDoArchiwum odczytZPamieci(const PamiecZdarzen& pamiec);

} // namespace archiwum
