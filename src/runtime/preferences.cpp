/*
 * Gives typed access to one `PreferenceStore`, made at its first use. The getters look the key up
 * in the store's JSON values and check the type found there before converting it, so a mismatch
 * gives the fallback; the setters, opening and saving are handed on to the store.
 */
#include "runtime/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/json_numbers.h"
#include "runtime/store/file_text.h"
#include "runtime/store/store.h"
#include "runtime/store/units.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Preferences {
namespace {

PreferenceStore& theStore() {
    static PreferenceStore store;
    return store;
}

// `hasType` is one of the library's own type tests, such as `is_string`. It must pass before
// `get`, which throws on a value of another type.
template <class T>
T load(const std::string& key, bool (json::*hasType)() const noexcept, const T& fallback) {
    const json& values = theStore().values();
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->template get<T>() : fallback;
}

}  // namespace

bool KeyNames::contains(std::string_view key) const {
    // An empty prefix would match every key.
    return std::ranges::find(names, key) != names.end() ||
           std::ranges::any_of(prefixes, [key](const std::string& prefix) { return key.starts_with(prefix); });
}

void keepTogether(std::vector<Unit> kept) {
    Units::name(std::move(kept));
}

const ReadRefusal& readRefusal() {
    return theStore().readRefusal();
}

OpenResult open(const fs::path& folder) {
    return theStore().open(folder);
}

void close() {
    theStore().close();
}

int getInt(const std::string& key, int fallback) {
    const json& values = theStore().values();
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (found->is_number_float()) {
        // A real that is a whole number within `int` is that integer; any other is no integer.
        const auto number = found->get<double>();
        constexpr auto least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
        // 3.0 gives 3, while 2.5 and 1e10 give the fallback. Infinity equals its own `trunc` and
        // is stopped by the range test, which must come before the cast: converting a double that
        // `int` cannot hold is undefined.
        return std::trunc(number) == number && number >= least && number <= most ? static_cast<int>(number) : fallback;
    }
    return JsonNumbers::toInt(*found).value_or(fallback);
}

float getFloat(const std::string& key, float fallback) {
    // A JSON integer does not count as a real here: 3 reads as the fallback, 3.0 as 3.
    return load(key, &json::is_number_float, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return load(key, &json::is_string, fallback);
}

void setInt(const std::string& key, int value) {
    theStore().store(key, value);
}

void setFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity, and the library writes them as `null`, which would read back as
    // no real at all.
    theStore().store(key, std::isfinite(value) ? value : 0.0f);
}

void setString(const std::string& key, const std::string& value) {
    theStore().store(key, value);
}

bool has(const std::string& key) {
    // True whatever the value's type, so a getter may still give its fallback for a key that is
    // here.
    return theStore().values().contains(key);
}

void remove(const std::string& key) {
    theStore().remove(key);
}

void removeAll() {
    theStore().removeAll();
}

std::string toJson(const std::string& key) {
    return FileText::serialised(theStore().values().value(key, json()));
}

SaveResult save() {
    return theStore().save();
}

SaveResult saveChange(const std::function<void()>& change) {
    return theStore().saveChange(change);
}

void saveIfDue() {
    theStore().saveIfDue();
}

bool unsaved() {
    return theStore().unsaved();
}

void onHeldChange(std::function<void(SaveResult)> listener) {
    theStore().onHeldChange(std::move(listener));
}

void keepInMemory() {
    theStore().keepInMemory();
}

}  // namespace Preferences
