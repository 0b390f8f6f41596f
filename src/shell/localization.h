#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/widgets.h"

class LocalizationImage;

/// The text table, `assets/texts/*.tsv`: on each line a key and its Japanese, English and Chinese text, with tabs
/// between them and `\n` for a line break. Empty lines and those that start with `#` are skipped.
class Localization {
public:
    struct KeyValue {
        std::string key;
        /// By language index.
        std::vector<std::string> values;
    };

    static constexpr const char* LocalizationPath = "texts";

    /// Reads the table at first use.
    static Localization& Instance();
    static std::vector<KeyValue> parse(std::string_view source);

    static const std::vector<KeyValue>& Data() { return Instance()._data; }
    static const std::vector<std::string>& Keys() { return Instance()._keys; }
    static const std::vector<std::string>& Languages() { return Instance()._languages; }
    static const std::string& CurrentLanguage() { return Instance()._mainLanguage; }
    /// 0 for a language that the table lacks.
    static int GetLanguageIndex(const std::string& language);

    /// Switches the views' `texts` and every registered label and image to that language.
    static bool Initialize(const std::string& language);

    /// Empty for an unknown key.
    static std::string GetText(std::string_view key);
    /// The first entry with that key, or null.
    static const KeyValue* GetKeyValue(std::string_view key, std::span<const KeyValue> list);

    /// Writes the key's text into the label, now and at every change of language. The label's last key holds.
    static void SetLocalizationText(const std::string& key, Label& text);
    static void SetLocalizationText(const std::string& key, Label& text, const std::string& language);
    static void SetLocalizationImage(LocalizationImage& image);

private:
    struct KeyAndVGUIText {
        std::string key;
        Weak<Label> text;
    };

    static constexpr char _split = '\t';

    Localization();
    static std::string textIn(const std::string& language, const KeyValue* entry);

    std::string _mainLanguage = "Japanese";
    std::vector<std::string> _languages;
    std::vector<std::string> _keys;
    std::vector<KeyValue> _data;
    std::vector<KeyAndVGUIText> _keyAndVGUITextList;
    std::vector<Weak<LocalizationImage>> _lcalizationImageList;
};
