#include "platform/android/url_scheme.h"

#include "runtime/http.h"

namespace Quill::Android {

void UrlScheme::Open(const std::string& url, const std::string& add, const Entity* entity,
                     const std::string& methodName) {
    if (url.empty()) return;
    // The reserved characters of a URI, less `#`, which would cut the rest off as a fragment.
    constexpr std::string_view kept = ":/?[]@!$&'()*+,;=";
    std::string address = url;
    for (const char byte : add) {
        const std::string single(1, byte);
        address += kept.find(byte) == std::string_view::npos ? Http::escape(single) : single;
    }
    CallStatic("open", address, nameOf(entity), methodName);
}

}  // namespace Quill::Android
