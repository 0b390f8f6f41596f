#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The digest by which the store tells a copy that is not as it was written: CRC-32 (IEEE). It tells every change of
/// up to four neighbouring bytes, and so any one byte that is not as written. The file keeps it as 8 lower-case
/// hexadecimal digits.
namespace Digest {

std::uint32_t crc32(std::string_view text);

/// The digest of `text`, as the file keeps it.
std::string of(std::string_view text);

/// How many bits two texts of one length differ in.
int bitsApart(std::string_view one, std::string_view other);

/// The one bit of `text`, counted from its first byte's lowest, whose change makes its CRC-32 `wanted`; none when no
/// bit does, or more than one. CRC-32 tells apart every two texts that differ in one bit or two, so a text that one
/// changed bit has damaged is mended by changing that bit back.
std::optional<std::size_t> oneBitTo(std::string_view text, std::uint32_t wanted);

}  // namespace Digest
