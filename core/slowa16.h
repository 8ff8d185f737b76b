// 16-bit words in byte strings: the big-endian fields of records and of the file's trailer, and
// the 16-bit byte sum that checks frames and configuration files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>

// Bytes `od` and `od` + 1, high byte first.
inline int czytaj16(std::span<const std::uint8_t> bajty, std::size_t od) {
    return bajty[od] << 8 | bajty[od + 1];
}

inline void zapisz16(std::span<std::uint8_t> bajty, std::size_t od, int wartosc) {
    bajty[od] = static_cast<std::uint8_t>((wartosc >> 8) & 0xFF);
    bajty[od + 1] = static_cast<std::uint8_t>(wartosc & 0xFF);
}

// The sum of the bytes, carries beyond 16 bits dropped.
inline std::uint16_t sumaBajtow16(std::span<const std::uint8_t> bajty) {
    return static_cast<std::uint16_t>(std::accumulate(bajty.begin(), bajty.end(), 0u));
}
