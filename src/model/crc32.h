#pragma once

#include <cstdint>
#include <string_view>

namespace gux {

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), continued from `crc` over `bytes`: the journal of
// unsaved changes recognises a record that was half written or damaged by it, and every chunk of a PNG file
// carries one.
[[nodiscard]] std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace gux
