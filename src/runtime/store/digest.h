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

/// Texts shorter than this many bits are the longest in which no two changed bits leave the CRC-32 that one other
/// changed bit leaves: the shortest three bits whose changes together leave it as it was span this many. In a longer
/// text, two changed bits can pass for one, and changing that one back makes a text that was never written.
inline constexpr std::size_t mendableBits = 91640;

/// The one bit of `text`, counted from its first byte's lowest, whose change makes its CRC-32 `wanted`; none when no
/// bit does, or more than one. In a text shorter than `mendableBits`, one that one changed bit has damaged is mended
/// by changing that bit back, and one that two changed bits damaged names no bit.
std::optional<std::size_t> oneBitTo(std::string_view text, std::uint32_t wanted);

}  // namespace Digest
