#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The digest by which the store tells a copy that is not as it was written: CRC-32 (IEEE). It tells every change of
/// up to four neighbouring bytes, and so any one byte that is not as written. The file keeps it as 8 lower-case
/// hexadecimal digits.
namespace Digest {

std::uint32_t crc32(std::string_view text);

/// The digest of `text`, as the file keeps it.
std::string of(std::string_view text);

}  // namespace Digest
