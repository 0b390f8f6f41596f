/*
 * Runs reward components against a network whose transfers a test can inspect. A test adds a
 * component through start, which lets time pass and settles its requests, then taps widgets by
 * path and reads what was sent from network.finished through posted or history. For a request
 * still in network.waiting, answer supplies the reply itself.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "shell/language.h"
#include "shell/save_data.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"

class RewardsTest : public LiveServerTest {
protected:
    using Fields = std::map<std::string, std::string>;

    RewardsTest() { Language::NowLanguage = Language::English; }

    /// Adds the component and lets its first requests finish.
    template <class T, class... Arguments>
    T& start(Arguments&&... arguments) {
        T& component = World::add<T>(std::forward<Arguments>(arguments)...);
        wait(0.2);
        settle();
        return component;
    }

    static void tap(const Bindable& owner, const std::string& path) { click(widgetAt(owner, path)); }
    static bool shown(const Bindable& owner, const std::string& path) { return widgetAt(owner, path).visible(); }

    /// The forms posted to `operation` so far.
    std::vector<Fields> posted(std::string_view operation) {
        settle();
        std::vector<Fields> forms;
        for (const Http::Transfer& transfer : network.finished) {
            if (!transfer.url.ends_with(operation)) continue;
            Fields& fields = forms.emplace_back();
            // A matching transfer has to carry a form. When a field name repeats, the last value
            // wins.
            for (const Http::Field& field : transfer.form.value()) fields[field.name] = field.value.value();
        }
        return forms;
    }

    /// Each history event as its type, subject and numbers: "9 Sakin 7 2 2 10".
    std::vector<std::string> history() {
        std::vector<std::string> events;
        // Copied, because operator[] needs a mutable map; a missing key reads as an empty string.
        for (Fields fields : posted("insertCommonHistory")) {
            std::string& event = events.emplace_back(fields["type"] + " " + fields["string02"]);
            // The map is sorted by name, so int01 comes before int02 whatever order they were
            // posted in.
            for (const auto& [name, value] : fields) {
                if (name.starts_with("int0")) event += " " + value;
            }
        }
        return events;
    }

    /// Answers the oldest waiting request in the server's place.
    void answer(const nlohmann::json& reply) {
        // Held here so that it outlives the erase; at(0) throws when nothing is waiting.
        const auto transfer = network.waiting.at(0);
        network.waiting.erase(network.waiting.begin());
        transfer->text = reply.dump();
        transfer->done = true;
        step(2);
    }
};
