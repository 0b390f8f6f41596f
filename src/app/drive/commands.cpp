/*
 * Reads one line of the driver's language, looks its first word up in a table and runs the command
 * found there. Each command takes its own arguments from `Words`, strictly from left to right, and
 * calls the driver or its host. Failures are thrown as exceptions, and `runCommand` turns them
 * into an answer, so a bad line does not end the session.
 */
#include "app/drive/commands.h"

#include <sstream>
#include <stdexcept>

#include "app/drive/wanderer.h"
#include "runtime/preferences.h"

using nlohmann::json;

namespace {

/// The words of a command after its first.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T = std::string>
    T next() {
        T word;
        if (!(stream_ >> word)) throw std::runtime_error("An argument is missing or malformed");
        return word;
    }

    // Skips blanks before it looks for the end, so trailing spaces do not count as another word.
    bool more() { return !(stream_ >> std::ws).eof(); }

    std::string rest() {
        std::string text;
        // Drops just the one character that separates the text from the word before it. Further
        // blanks belong to the text, and a line that ends after that word gives empty text.
        stream_.ignore();
        std::getline(stream_, text);
        return text;
    }

    // Braces evaluate their parts from left to right, which is what reads x before y here, and the
    // name before the index in `nameAndIndex`.
    QPointF point() { return {next<double>(), next<double>()}; }
    Driver::Target name() { return {next()}; }
    Driver::Target nameAndIndex() { return {next(), more() ? std::optional(next<int>()) : std::nullopt}; }

private:
    std::istringstream stream_;
};

json tapAt(Driver& driver, Driver::Place place, double holdSeconds = 0) {
    // The touch is made even where something covers the control; the answer tells whether it could
    // be reached. `focus` refuses in that case instead, because typing would then go elsewhere.
    driver.touch(place.point, holdSeconds);
    return {{"reachable", place.reachable}};
}

void focus(Driver& driver, const Driver::Target& target) {
    const Driver::Place place = driver.place(target);
    if (!place.reachable) throw std::runtime_error(target.name + " is covered");
    driver.touch(place.point);
}

json tapSquare(Driver& driver, Words& words) {
    const int square = words.next<int>();
    // The tens are the file and the units the rank: 76 is file 7, rank 6.
    return tapAt(driver, driver.place("square", {{"file", square / 10}, {"rank", square % 10}}));
}

json tapHand(Driver& driver, Words& words) {
    constexpr std::array<std::string_view, 8> kinds{"FU", "KY", "KE", "GI", "KI", "KA", "HI", "OU"};
    const int side = words.next<int>();
    // Kinds count from 1, so FU is 1 and OU is 8. A word that is not in the list gives 9.
    const auto kind = std::ranges::find(kinds, words.next()) - kinds.begin() + 1;
    return tapAt(driver, driver.place("hand", {{"side", side}, {"kind", kind}}));
}

void setClock(Driver& driver, Words& words) {
    const auto time = DateTime::parse(words.rest());
    if (!time) throw std::runtime_error("A time is written as 2026-01-05T09:00:00");
    driver.setClock(*time);
}

void setNetwork(Driver& driver, Words& words) {
    using enum DriveHost::Network;
    const std::map<std::string, DriveHost::Network> states{
        {"healthy", Healthy}, {"slow", Slow}, {"down", Down}, {"rubbish", Rubbish}};
    const auto state = states.find(words.next());
    if (state == states.end()) throw std::runtime_error("The network is healthy, slow, down or rubbish");
    driver.host().network = state->second;
}

json wander(Driver& driver, Words& words) {
    const int actions = words.next<int>();
    // The number of actions stands first on the line, so it is read before the number that the
    // `Wanderer` is built with.
    return Wanderer(driver, words.next<unsigned>()).wander(actions);
}

void setSaved(Driver&, Words& words) {
    const std::string key = words.next();
    // The JSON type decides how the value is stored: 5 goes to `setInt`, 5.0 to `setFloat` and "5"
    // in quotes to `setString`, while null removes the key.
    const json value = json::parse(words.rest());
    if (value.is_null()) {
        Preferences::remove(key);
    } else if (value.is_string()) {
        Preferences::setString(key, value);
    } else if (value.is_number_float()) {
        Preferences::setFloat(key, value);
    } else {
        Preferences::setInt(key, value);
    }
}

using Command = std::function<json(Driver&, Words&)>;

/// A command that has nothing to add to its "ok".
template <class Body>
Command plain(Body body) {
    return [body](Driver& driver, Words& words) {
        body(driver, words);
        return json::object();
    };
}

const std::map<std::string, Command> commands{
    {"look", [](Driver& driver, Words&) { return driver.look(); }},
    {"read", [](Driver& driver, Words& words) { return driver.read(words.nameAndIndex()); }},
    {"tap", [](Driver& driver, Words& words) { return tapAt(driver, driver.place(words.nameAndIndex())); }},
    {"hold",
     [](Driver& driver, Words& words) {
         const Driver::Place place = driver.place(words.name());
         return tapAt(driver, place, words.next<double>());
     }},
    {"drag", plain([](Driver& driver, Words& words) {
         const Driver::Place place = driver.place(words.name());
         // The two numbers are the distance to drag, not the point to end at.
         driver.drag(place.point, words.point());
     })},
    {"type", plain([](Driver& driver, Words& words) {
         focus(driver, words.name());
         driver.type(words.rest());
     })},
    {"choose", plain([](Driver& driver, Words& words) {
         const Driver::Target list = words.name();
         // Read before the list is touched, so that a missing index fails without having opened
         // it.
         const int index = words.next<int>();
         focus(driver, list);
         driver.chooseOption(index);
     })},
    {"square", tapSquare},
    {"hand", tapHand},
    {"touch", plain([](Driver& driver, Words& words) { driver.touch(words.point()); })},
    {"back", plain([](Driver& driver, Words&) { driver.back(); })},
    {"close",
     [](Driver& driver, Words&) {
         return json{{"closed", driver.closeWindow()}};
     }},
    {"pause", plain([](Driver& driver, Words&) { driver.pause(); })},
    {"resume", plain([](Driver& driver, Words&) { driver.resume(); })},
    {"wait", plain([](Driver& driver, Words& words) { driver.wait(words.next<double>()); })},
    {"await", plain([](Driver& driver, Words& words) { driver.await(words.next()); })},
    {"network", plain(setNetwork)},
    {"wander", wander},
    {"clock", plain(setClock)},
    {"get",
     [](Driver&, Words& words) {
         return json{{"value", json::parse(Preferences::toJson(words.next()))}};
     }},
    {"set", plain(setSaved)},
    {"requests",
     [](Driver& driver, Words&) {
         return json{{"requests", driver.host().requests}};
     }},
    {"effects",
     [](Driver& driver, Words&) {
         return json{
             {"sounds", driver.host().sounds}, {"addresses", driver.host().addresses}, {"quit", !driver.running()}};
     }},
    {"shot", plain([](Driver& driver, Words& words) { driver.saveScreenshot(words.rest()); })},
};

}  // namespace

// The handler covers the whole body, so a missing argument, malformed JSON and a refusal by the
// driver all give `ok` false with the message. What a command did before it failed is not undone.
// Words left over after a command's arguments are ignored.
json runCommand(Driver& driver, const std::string& line) try {
    Words words(line);
    const std::string name = words.next();
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("There is no command " + name);
    json answer = command->second(driver, words);
    answer["ok"] = true;
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}
