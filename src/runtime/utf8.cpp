/*
 * Converts between UTF-8 and code points, and measures and cuts UTF-8 text in UTF-16 units.
 * Everything that reads text goes through `takeCharacter`, so all agree on malformed input, which
 * becomes U+FFFD.
 */
#include "runtime/utf8.h"

#include <array>
#include <bit>

namespace Utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> firstOfSize{0, 0x80, 0x800, 0x10000};

// Removes at least one byte, so that loops over it end; `text` must not be empty. A lead byte
// whose following bytes are missing or wrong is removed alone, and reading resumes right after it.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the size: 0xE2 is 11100010, so three bytes. A stray following byte
    // has a single one and is refused.
    const int size = std::countl_one(lead);
    if (size < 2 || size > 4 || std::ssize(text) < size - 1) return replacement;
    // Keeps the lead's own bits: 0xE2 leaves 2, and with 0x82 and 0xAC that makes 0x20AC.
    char32_t character = lead & (0x7F >> size);
    for (const unsigned char byte : text.substr(0, size - 1)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(size - 1);
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses forms longer than needed: 0xC0 0x80 gives 0, which is below the 0x80 where two bytes
    // start.
    return character < firstOfSize[size - 1] || character > 0x10FFFF || surrogate ? replacement : character;
}

std::size_t unitsOf(char32_t character) {
    return character < firstOfSize.back() ? 1 : 2;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int following = 3;
        while (character < firstOfSize[following]) --following;
        // For three bytes, 0xFF80 >> 2 ends in 0xE0, and the cast drops the bits above.
        const unsigned lead = following == 0 ? 0 : 0xFF80u >> following;
        text += static_cast<char>(lead | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += unitsOf(takeCharacter(text));
    return units;
}

std::string left(std::string_view text, std::size_t units) {
    std::size_t kept = 0;
    // `kept` moves on only after a character has fitted, so with one unit left a two-unit
    // character is left out whole.
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        const std::size_t needed = unitsOf(takeCharacter(rest));
        if (needed > units) break;
        units -= needed;
    }
    return std::string(text.substr(0, kept));
}

}  // namespace Utf8
