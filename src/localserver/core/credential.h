#pragma once

#include <string>
#include <string_view>

/// The secret that proves a request comes from the player it names. The server hands it out once and keeps only its
/// digest, so a copy of the database proves nothing.
namespace Backend::Credential {

/// The form field that carries it.
inline constexpr std::string_view Field = "secret";

/// 128 random bits from the system's generator, as 32 hexadecimal digits. Throws std::runtime_error without entropy.
std::string issue();

/// What the database keeps of `secret`: its SHA-256, as 64 hexadecimal digits.
std::string digest(std::string_view secret);

/// Whether `secret` has the digest `kept`, in a time that does not depend on where they differ.
bool matches(std::string_view secret, std::string_view kept);

}  // namespace Backend::Credential
