/*
 * Fills a template with random digits; the fixed 4 marks a version 4 UUID.
 */
#include "platform/uuid.h"

#include <random>
#include <string_view>

std::string newUuid() {
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::string_view variantDigits = "89ab";
    static std::mt19937_64 generator{std::random_device{}()};

    std::string uuid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        if (place == 'x') place = digits[generator() % digits.size()];
        // The variant digit must be 8, 9, a or b. No hexadecimal digit is 'v', so a place just
        // filled is not changed again.
        if (place == 'v') place = variantDigits[generator() % variantDigits.size()];
    }
    return uuid;
}
