// Writing a report file so that a failure never leaves half a document: the bytes go to a new
// temporary file in the target's folder, which replaces the target only when all was written
// (platform/zapis_atomowy.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/zapis_atomowy.h"

// Results of the report writers; 0 is success.
enum class WynikZapisu {
    ok = 0,
    brakKonfiguracji, // no root, or its table is not built
    nieMoznaUtworzyc, // the file cannot be created in that folder
    bladZapisu,       // writing failed part way; the target is as it was
    nieMoznaZastapic, // all was written but the target cannot be replaced; it is as it was
};

class ZapisZastepujacy {
public:
    explicit ZapisZastepujacy(const std::string& cel) : zapis(cel) {}

    bool czyOtwarty() const { return zapis.czyOtwarty(); }
    // False once any write has failed; later writes are skipped.
    bool zapisz(std::string_view bajty) { return zapis.zapisz(bajty); }
    // Closes the temporary file and renames it over the target.
    WynikZapisu zatwierdz();
    // The system's words for the failure, for the message that reports it.
    const std::string& podajPowod() const { return zapis.podajPowod(); }

private:
    platform::ZapisAtomowy zapis;
};
