/*
 * Loads the text files once into a table, and keeps labels, images and the views' shared texts in
 * the chosen language. The constructor parses the files at first use; `Initialize` then sets the
 * language and rewrites whatever has registered. Labels and images are held weakly, so they may
 * die without signing off, and their dead entries are cleared at the next registration of their
 * kind.
 */
#include "shell/localization.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "runtime/files.h"
#include "runtime/ui/shared_values.h"
#include "shell/font_manager.h"
#include "shell/language.h"
#include "shell/localized_components.h"
#include "util/string_custom.h"

namespace {

// The set sorts the paths, since directory order is unspecified and the first entry of a repeated
// key wins in `GetKeyValue`.
std::set<std::filesystem::path> tableFiles() {
    std::set<std::filesystem::path> files;
    std::error_code unreadable;
    const auto folder = Files::asset(Localization::LocalizationPath);
    // With the error code, a folder that cannot be opened gives an empty set instead of throwing.
    for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
        if (file.path().extension() == ".tsv") files.insert(file.path());
    }
    return files;
}

}  // namespace

Localization::Localization() : _languages(Language::names.begin(), Language::names.end()) {
    for (const auto& file : tableFiles()) {
        for (KeyValue& entry : parse(Files::read(file).value_or(""))) {
            _keys.push_back(entry.key);
            _data.push_back(std::move(entry));
        }
    }
}

Localization& Localization::Instance() {
    static Localization table;
    return table;
}

std::vector<Localization::KeyValue> Localization::parse(std::string_view source) {
    std::vector<KeyValue> entries;
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;

        KeyValue& entry = entries.emplace_back();
        // The added separator keeps a last text that is empty.
        std::istringstream cells(line + _split);
        std::getline(cells, entry.key, _split);
        // Cells after the key go in by position: key, tab, A, tab gains one more tab and yields
        // "A" and an empty text.
        for (std::string cell; std::getline(cells, cell, _split);)
            entry.values.push_back(Quill::StringCustom::WithLineBreaks(cell));
    }
    return entries;
}

int Localization::GetLanguageIndex(const std::string& language) {
    const auto found = std::ranges::find(Languages(), language);
    return found == Languages().end() ? 0 : static_cast<int>(found - Languages().begin());
}

bool Localization::Initialize(const std::string& language) {
    Localization& table = Instance();
    // Set first, because `GetText` and `pickSprite` below read the current language from the
    // table.
    table._mainLanguage = language;
    for (const KeyValue& entry : table._data) SharedValues::texts().set(entry.key, textIn(language, &entry));

    for (const KeyAndVGUIText& entry : table._keyAndVGUITextList) {
        if (!entry.text) continue;
        entry.text->text = GetText(entry.key);
        if (FontManager::Incetanse) FontManager::Incetanse->ChinieseSet(*entry.text);
    }
    for (const auto& image : table._lcalizationImageList) {
        if (image) image->pickSprite();
    }
    return true;
}

std::string Localization::GetText(std::string_view key) {
    return textIn(CurrentLanguage(), GetKeyValue(key, Data()));
}

const Localization::KeyValue* Localization::GetKeyValue(std::string_view key, std::span<const KeyValue> list) {
    const auto found = std::ranges::find(list, key, &KeyValue::key);
    return found == list.end() ? nullptr : &*found;
}

std::string Localization::textIn(const std::string& language, const KeyValue* entry) {
    const int index = GetLanguageIndex(language);
    // Short lines are allowed: an entry with one text gives an empty string for index 2.
    return entry && index < std::ssize(entry->values) ? entry->values[index] : std::string();
}

void Localization::SetLocalizationText(const std::string& key, Label& text) {
    SetLocalizationText(key, text, CurrentLanguage());
}

void Localization::SetLocalizationText(const std::string& key, Label& text, const std::string& language) {
    // An empty key keeps both the label's text and its earlier registration.
    if (key.empty()) return;
    auto& registered = Instance()._keyAndVGUITextList;
    std::erase_if(registered, [&text](const KeyAndVGUIText& entry) { return !entry.text || entry.text == &text; });
    registered.push_back({key, &text});
    // `language` counts for this write only; the next `Initialize` refills the label in its own.
    text.text = textIn(language, GetKeyValue(key, Data()));
}

void Localization::SetLocalizationImage(LocalizationImage& image) {
    auto& registered = Instance()._lcalizationImageList;
    std::erase_if(registered, [&image](const auto& entry) { return !entry || entry == &image; });
    registered.emplace_back(&image);
}
