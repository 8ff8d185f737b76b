// Whole-file reads and writes that never leave a damaged file behind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

constexpr std::uint64_t maksRozmiarPliku = 64u << 20;

// Writes the bytes with ZapisAtomowy (platform/zapis_atomowy.h): the previous file survives any
// failure. False, with the system's words for it ("No space left on device"), when anything
// failed.
bool zapiszPlik(const std::string& sciezka, std::span<const std::uint8_t> dane,
                std::string* powod = nullptr);

// The whole file; nullopt, with the system's words for why, when it cannot be read, is not a
// regular file or is larger than `maksRozmiar`.
std::optional<std::vector<std::uint8_t>> czytajPlik(const std::string& sciezka,
                                                    std::uint64_t maksRozmiar = maksRozmiarPliku,
                                                    std::string* powod = nullptr);

} // namespace platform
