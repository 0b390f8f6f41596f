#pragma once

#include <string>
#include <string_view>
#include <vector>

/// AES-256 in CBC mode, written as Base64. The key and the vector come from the password and the setting
/// `cipher.salt` alone, so equal texts give equal cipher texts. Every failure throws `std::runtime_error`.
namespace Quill::SecurityCustom {

using Bytes = std::vector<unsigned char>;

/// The setting `cipher.password`.
std::string defaultPassword();

std::string EncryptString(std::string_view sourceString, std::string_view password = defaultPassword());
std::string DecryptString(std::string_view sourceString, std::string_view password = defaultPassword());

/// The sizes are in bits.
void GenerateKeyFromPassword(std::string_view password, int keySize, Bytes& key, int blockSize, Bytes& iv);

}  // namespace Quill::SecurityCustom
