#pragma once

#include <string>

#include "platform/android/android_base.h"

namespace Quill::Android {

/// Opens addresses through the phone.
class UrlScheme : public AndroidBase<UrlScheme> {
public:
    /// Opens `url` followed by `add`, of which only `add` is escaped. The phone answers to `methodName` of `entity`.
    static void Open(const std::string& url, const std::string& add = {}, const Entity* entity = nullptr,
                     const std::string& methodName = {});

    std::string ClassName() const override { return "com.quillbrook.utility.UrlScheme"; }
};

}  // namespace Quill::Android
