/*
 * Turns the stored choices into the languages in use and tells the views and listeners. The
 * interface language falls back to the device's, the pieces' lettering to Japanese.
 */
#include "shell/language.h"

#include <optional>
#include <vector>

#include "platform/utility.h"
#include "runtime/ui/shared_values.h"
#include "shell/localization.h"

namespace {

struct Listener {
    Weak<const Trackable> owner;
    Action redraw;
};

std::vector<Listener> listeners;

std::optional<Language::LANGUAGE> asLanguage(int stored) {
    // With three names, 0 to 2 pass; -1 and 3 give no value.
    if (stored < 0 || stored >= std::ssize(Language::names)) return std::nullopt;
    return static_cast<Language::LANGUAGE>(stored);
}

Language::LANGUAGE deviceLanguage() {
    if (Utility::Japanese()) return Language::Japanese;
    return Utility::Chinese() ? Language::Chinese : Language::English;
}

void announce() {
    SharedValues::app().set("language", Language::NowLanguage);
    SharedValues::app().set("komaLanguage", Language::KomaLanguage);
    for (const Listener& listener : std::vector(listeners)) {
        if (listener.owner) listener.redraw();
    }
}

}  // namespace

void Language::SetLanguage() {
    NowLanguage = asLanguage(LanguageKey).value_or(deviceLanguage());
    // The texts must be switched before `announce`, or redraws would still find the old ones.
    Localization::Initialize(std::string(names[NowLanguage]));
    announce();
}

void Language::SetKomaLanguage() {
    KomaLanguage = asLanguage(KomaLanguageKey).value_or(Japanese);
    announce();
}

void Language::whenChanged(const Trackable& owner, Action redraw) {
    // Only dead owners are dropped, so a living one may hold several redraws.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    listeners.push_back({&owner, std::move(redraw)});
}
