/*
 * Registers pictures and labels with `Localization` when their components are enabled, so that
 * later language changes reach them.
 */
#include "shell/localized_components.h"

#include <algorithm>

#include "shell/font_manager.h"
#include "shell/localization.h"

void LocalizationImage::onEnable() {
    if (imageList.empty()) return;
    Localization::SetLocalizationImage(*this);
    pickSprite();
}

void LocalizationImage::pickSprite() {
    const auto& languages = Localization::Languages();
    // A language not found gives the list's size, which the next test rejects.
    const auto index = std::ranges::find(languages, Localization::CurrentLanguage()) - languages.begin();
    if (image && index < std::ssize(languages) && index < std::ssize(imageList)) image->source = imageList[index];
}

void LocalizationVGUI::onEnable() {
    if (text) Localization::SetLocalizationText(key, *text);
}

void LocalizationVGUICustom::CahngeKey() {
    if (!text) return;
    // Registering again replaces the label's former key.
    Localization::SetLocalizationText(std::to_string(key), *text);
    if (FontManager::Incetanse) FontManager::Incetanse->ChinieseSet(*text);
}
