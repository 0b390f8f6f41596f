/*
 * Fills the sheet with the text, link and picture to share, and copies the text on request.
 */
#include "device/dialogs/share_sheet.h"

#include <filesystem>

#include "runtime/host.h"

namespace Device {

ShareSheet::ShareSheet(Bindable& owner) : Dialog(owner, "shareSheet", "phone/ShareSheet.qml", Layer::Phone) {
    copyButton.silent = closeButton.silent = true;
    // The next picture has the same path, so the view must let go of this one.
    onHidden += [this] { sharedPicture.source = ""; };
}

void ShareSheet::open(const std::string& text, const std::string& link, const std::string& imagePath) {
    std::error_code unreadable;
    // With the error code, a path that cannot be read gives false instead of an exception.
    const bool withPicture =
        std::filesystem::is_regular_file(imagePath, unreadable) && Host::current().drawsPicture(imagePath);
    // Without a link no line break is added.
    sharedText.text = link.empty() ? text : text + "\n" + link;
    sharedPicture.source = withPicture ? std::filesystem::absolute(imagePath).string() : "";
    sharedPicture.setVisible(withPicture);
    // Clears the mark left by an earlier share.
    copied = false;
    show();
}

void ShareSheet::copy() {
    Host::current().copyText(sharedText.text);
    copied = true;
}

}  // namespace Device
