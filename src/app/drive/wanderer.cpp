/*
 * Plays the game at random and counts what it meets on the way. Each turn notes the scene,
 * sometimes gathers the cut texts, and then takes one action by chance. A move on the board is
 * tried most often, and when none can be made, a control is used instead. Actions that the driver
 * refuses still count as taken.
 */
#include "app/drive/wanderer.h"

#include "engine/book/sfen_util.h"
#include "runtime/ui/dialog.h"
#include "runtime/world.h"

namespace {
constexpr std::array waitSeconds{0.1, 0.3, 0.3, 0.6, 1.0, 3.0};
constexpr std::array secondsAway{0.0, 5.0, 700.0, 90'000.0};

// Counts from the opposite edge: with a `boardSize` of 9, suji 7 becomes file 3.
nlohmann::json squareAt(Pos pos) {
    return {{"file", boardSize + 1 - pos.suji}, {"rank", boardSize + 1 - pos.dan}};
}
}  // namespace

nlohmann::json Wanderer::wander(int actions) {
    std::map<std::string, int> scenes;
    std::set<std::string> cut;
    std::size_t objects = 0;
    int taken = 0;
    int outside = 0;
    for (; taken < actions && driver_.running(); ++taken) {
        ++scenes[World::sceneName()];
        if (World::sceneName() == "Title") objects = std::max(objects, World::entities().size());
        try {
            if (chance_.oneIn(4)) std::ranges::copy(driver_.inspector().cutTexts(), std::inserter(cut, cut.end()));
            act();
        } catch (const Driver::OutsideWindow&) {
            // Has to be caught ahead of `Refusal`, from which it derives, or it would go
            // uncounted.
            ++outside;
        } catch (const Driver::Refusal&) {
            // The screen has moved on between two steps of an action, as it may under a real finger.
        }
    }
    return {{"actions", taken}, {"scenes", scenes}, {"cut", cut}, {"objects", objects}, {"outside", outside}};
}

// Out of a hundred turns, about 1 pauses, 3 go back, 3 touch anywhere, 2 drag, 16 wait, 15 use a
// control and 60 try a move.
void Wanderer::act() {
    const std::size_t percent = chance_.below(100);
    if (percent < 1) {
        driver_.pause();
        driver_.wait(chance_.pick(secondsAway));
        driver_.resume();
    } else if (percent < 4) {
        driver_.back();
    } else if (percent < 7) {
        driver_.touch(anyPoint());
    } else if (percent < 9) {
        const QPointF from = anyPoint();
        // Goes half the way to a second point: from (100, 200) towards (300, 600) it ends at (200,
        // 400), so both ends stay within the design size.
        driver_.drag(from, (anyPoint() - from) / 2);
    } else if (percent < 25) {
        driver_.wait(chance_.pick(waitSeconds));
    } else if (percent < 40 || !playMove()) {
        useControl();
    }
}

void Wanderer::useControl() {
    // By name first, so that eighty-one squares do not crowd out one button.
    const Inspector& screen = driver_.inspector();
    std::map<std::string, std::vector<BoundControl>> byName;
    for (const BoundControl& control : screen.controls()) {
        if (dynamic_cast<Control*>(control.widget)) byName[pathOf(*control.widget)].push_back(control);
    }
    while (!byName.empty()) {
        const auto& [name, namesakes] = chance_.pick(byName);
        const BoundControl control = chance_.pick(namesakes);
        if (!screen.reachable(*control.item)) {
            if (chance_.oneIn(8)) screen.scrollTo(*control.item);
            // Dropped for this turn even when it was just scrolled to, so that the loop ends. The
            // name is copied because it refers into the entry being erased.
            byName.erase(std::string(name));
            continue;
        }
        const std::string_view kind = control.widget->kind();
        // Counted before the touch, which may change the screen. A widget without options gives 0,
        // for which `below` gives 0 as well.
        const std::size_t options = stateOf(*control.widget)["options"].size();
        driver_.touch(screen.centre(*control.item), chance_.oneIn(25) ? 1.2 : 0);
        if (kind == "input") driver_.type(chance_.oddText());
        if (kind == "dropdown") driver_.chooseOption(static_cast<int>(chance_.below(options)));
        return;
    }
    driver_.touch(anyPoint());
}

bool Wanderer::playMove() {
    int side = 0;
    const auto position = SfenUtil::Sfen2Kyokumen(boardPosition().value_or(""), side);
    if (!position || Dialog::anyOpen()) return false;
    std::vector<Te> moves = position->MakeOute(side);
    // When `MakeOute` finds nothing, and otherwise one time in five, the choice is made from
    // `legalMoves`.
    if (moves.empty() || chance_.oneIn(5)) moves = position->legalMoves(side);
    if (moves.empty()) return false;

    const Te move = chance_.pick(moves);
    const Driver::Place from = move.isDrop() ? driver_.place("hand", {{"side", side}, {"kind", kindOf(move.koma)}})
                                             : driver_.place("square", squareAt(move._from));
    if (!from.reachable) return false;
    driver_.touch(from.point);
    driver_.touch(driver_.place("square", squareAt(move._to)).point);
    driver_.wait(chance_.pick(waitSeconds));
    return true;
}

// Gives whole numbers from 0 to one less than the design size, 0 to 399 for an extent of 400. The
// window's own size is not asked, so a point may lie outside it.
QPointF Wanderer::anyPoint() {
    const auto within = [this](float extent) { return static_cast<qreal>(chance_.below(std::lround(extent))); };
    return {within(designSize.x), within(designSize.y)};
}
