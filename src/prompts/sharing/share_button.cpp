/*
 * Composes the invitation text and shares it with the picture file. A `te` of 3 makes it begin
 * with "3手詰".
 */
#include "prompts/sharing/share_button.h"

#include "platform/social_sharing.h"
#include "prompts/sharing/screenshot.h"

void ShareButton::OnShare() const {
    const std::string message = std::to_string(te) + "手詰の問題です。\n" + MAIN_TEXT + "\n\n\nAndroid版\n" +
                                APP_ANDROID_URL.get() + "\n\n" + HASH_TAG;
    SocialSharing::Share(message, "", vGUIScreenshot::imagePath());
}
