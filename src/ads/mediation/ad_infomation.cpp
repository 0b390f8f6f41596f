/*
 * Decodes the setting into the nested records and returns them even when decoding fails, which
 * leaves just a warning in the log.
 */
#include "ads/mediation/ad_infomation.h"

#include "runtime/log.h"
#include "runtime/settings.h"

namespace Quill::Android::Ad {

AdInfomation AdInfomation::fromSettings() {
    AdInfomation ids;
    if (!Wire::Reader::decodeValue(Settings::value("ads.mediation"), ids)) {
        SystemLog::write("The setting ads.mediation is malformed", SystemLog::Level::Warning);
    }
    return ids;
}

}  // namespace Quill::Android::Ad
