/*
 * Plays the game from outside: it finds controls, sends touches and keys to the window, and runs
 * the game frame by frame. Time passes only in `step`, which moves the game, the server's clock,
 * the views, the animations and the network together. Methods that look for or touch something
 * call `present` first, so that they work on a screen that is up to date. What cannot be done is
 * thrown as a `Refusal`.
 */
#include "app/drive/driver.h"

#include <QTest>

#include "runtime/world.h"
#include "shell/quit_guard.h"

namespace {

constexpr int framesPerEvent = 2;
constexpr int dragSteps = 8;
constexpr int awaitSeconds = 30;

int framesIn(double duration) {
    constexpr double longest = 7 * DateTime::secondsPerDay;
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(duration >= 0 && duration <= longest)) throw Driver::Refusal("The time is out of range");
    return static_cast<int>(std::lround(duration * Time::framesPerSecond));
}

void runPostedEvents() {
    QCoreApplication::sendPostedEvents();
    // Qt holds deferred deletes back from the plain call at the same loop level, so objects given
    // to `deleteLater` need this second call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void Driver::SteppedAnimations::start() {
    frames_ = 0;
    QAnimationDriver::start();
}

void Driver::SteppedAnimations::nextFrame() {
    ++frames_;
    if (isRunning()) advance();
}

qint64 Driver::SteppedAnimations::elapsed() const {
    // Animation time comes from the frames counted, not from a real clock: at 60 frames a second,
    // frame 90 is 1500 ms. Multiplying first keeps the integer division from dropping the part of
    // a second.
    return frames_ * 1000 / Time::framesPerSecond;
}

Driver::Driver(Game::Options options, std::string locale)
    : host_(window_, std::move(locale)), game_(onOwnClock(std::move(options))) {
    animations_.install();
    // As the game's window: a change that cannot be saved is told of before the window goes.
    window_.guardClose([] { return QuitGuard::mayQuit(); });
    window_.show();
    window_.requestActivate();
    QCoreApplication::processEvents();
}

Game::Options Driver::onOwnClock(Game::Options options) {
    setClock(Clock::now());
    // The server asks the driver for the time, so it sees the same clock as the game. The lambda
    // holds `this`, so the driver must stay in place as long as the server may call it.
    options.serverClock = [this] { return unixTime_.load(); };
    return options;
}

nlohmann::json Driver::look() {
    present();
    nlohmann::json controls = nlohmann::json::array();
    for (const BoundControl& control : inspector_.controls()) controls.push_back(inspector_.describe(control));
    nlohmann::json screen{{"scene", World::sceneName()}, {"controls", controls}, {"cut", inspector_.cutTexts()}};
    if (const auto sfen = boardPosition()) screen["sfen"] = *sfen;
    return screen;
}

const Inspector& Driver::inspector() {
    present();
    return inspector_;
}

nlohmann::json Driver::read(const Target& target) {
    return inspector_.describe(find(target));
}

BoundControl Driver::find(const Target& target) {
    present();
    const auto candidates = [&] {
        std::vector<BoundControl> controls = inspector_.controls();
        std::erase_if(controls, [&](const BoundControl& control) {
            // Without an index in the target, the control's index is compared with itself, so
            // every row matches.
            return !goesBy(*control.widget, target.name) || control.index != target.index.value_or(control.index);
        });
        return controls;
    };

    std::vector<BoundControl> found = candidates();
    if (found.empty()) {
        // Nothing by that name is visible, so the row is scrolled into view and the controls are
        // gathered again. A target without an index means row 0 here.
        for (const Widget* widget : widgetsOnScreen()) {
            if (!goesBy(*widget, target.name) || rowOf(*widget) != target.index.value_or(0)) continue;
            inspector_.scrollToRowOf(*widget);
            present();
        }
        found = candidates();
    }
    if (found.empty()) throw Refusal("No control named " + target.name + " is visible");

    // The lowest index comes first, and the first control that nothing covers wins. If all are
    // covered, the first is scrolled to and returned anyway, and `place` reports whether it can be
    // reached.
    std::ranges::stable_sort(found, {}, &BoundControl::index);
    const auto free =
        std::ranges::find_if(found, [this](const auto& each) { return inspector_.reachable(*each.item); });
    if (free != found.end()) return *free;
    inspector_.scrollTo(*found.front().item);
    present();
    return found.front();
}

Driver::Place Driver::place(const Target& target) {
    QQuickItem& item = *find(target).item;
    return {inspector_.centre(item), inspector_.reachable(item)};
}

Driver::Place Driver::place(const std::string& name, const nlohmann::json& properties) {
    present();
    for (const BoundControl& control : inspector_.controls()) {
        if (control.widget->name() != name) continue;
        nlohmann::json state = stateOf(*control.widget);
        // A property that the control lacks reads as null from this copy, and so does not match a
        // number.
        const auto holds = [&state](const auto& wanted) { return state[wanted.key()] == wanted.value(); };
        if (const auto wanted = properties.items(); std::all_of(wanted.begin(), wanted.end(), holds)) {
            return {inspector_.centre(*control.item), inspector_.reachable(*control.item)};
        }
    }
    throw Refusal("No such " + name + " is visible");
}

Driver::OutsideWindow::OutsideWindow(QPointF point)
    : Refusal("The touch at " + std::to_string(qRound(point.x())) + ", " + std::to_string(qRound(point.y())) +
              " would fall outside the window") {}

void Driver::touch(QPointF point, double holdSeconds) {
    // Even a plain tap lasts two frames, so that the game sees the press before the release. The
    // time and the point are both checked before the press, so a refusal leaves no button held
    // down.
    const int frames = std::max(framesIn(holdSeconds), framesPerEvent);
    present();
    if (!inspector_.inWindow(point)) throw OutsideWindow(point);
    QTest::mousePress(&window_, Qt::LeftButton, {}, point.toPoint());
    step(frames);
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, point.toPoint());
    step(framesPerEvent);
}

void Driver::drag(QPointF from, QPointF by) {
    constexpr int frameMs = 1000 / Time::framesPerSecond;
    // Resting before the release keeps a list from rolling on.
    constexpr int restMs = 200;
    for (const QPointF end : {from, from + by}) {
        if (!inspector_.inWindow(end)) throw OutsideWindow(end);
    }
    QTest::mousePress(&window_, Qt::LeftButton, {}, from.toPoint());
    // The way is split into eight moves with a frame before each: a drag by 80 goes in steps of
    // 10.
    for (int done = 1; done <= dragSteps; ++done) {
        step();
        QTest::mouseMove(&window_, (from + by * done / dragSteps).toPoint(), frameMs);
    }
    step();
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, (from + by).toPoint(), restMs);
    step(framesPerEvent);
}

void Driver::type(const std::string& text) {
    QQuickItem* editor = window_.activeFocusItem();
    if (!editor || !editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
        throw Refusal("No text field took the focus");
    }
    // Handling the text may destroy the field, so it is watched through a `QPointer` and tested
    // before its focus is taken.
    const QPointer<QQuickItem> field = editor;
    // With everything selected, the committed text replaces the old content. Empty text would
    // replace nothing, so Delete clears the field in that case.
    QTest::keySequence(&window_, QKeySequence::SelectAll);
    if (text.empty()) QTest::keyClick(&window_, Qt::Key_Delete);
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(editor, &composed);
    step();
    if (field) field->setFocus(false);
    step(framesPerEvent);
}

void Driver::chooseOption(int index) {
    present();
    QQuickItem* option = inspector_.findItem("option", index);
    if (!option) throw Refusal("There is no such line to choose");
    inspector_.scrollTo(*option);
    // The centre is measured after the scrolling, which may have moved the line.
    touch(inspector_.centre(*option));
}

void Driver::back() {
    present();
    QTest::keyClick(&window_, Qt::Key_Escape);
    step(framesPerEvent);
}

bool Driver::closeWindow() {
    // False when the guard set in the constructor refuses the close.
    const bool closed = window_.close();
    QCoreApplication::processEvents();
    return closed;
}

void Driver::pause() {
    present();
    World::pause();
    // `step` does nothing while the world is paused, so the requests under way are settled here.
    host_.settle();
}

void Driver::resume() {
    World::resume();
    step();
}

void Driver::wait(double duration) {
    const int frames = framesIn(duration);
    // No frames run during a pause, so the clock is moved instead, by whole seconds: at 60 frames
    // a second, 1.5 seconds are 90 frames and move it by 1.
    if (World::paused()) return setClock(Clock::now().addSeconds(frames / Time::framesPerSecond));
    step(frames);
}

void Driver::await(const std::string& scene) {
    // The name alone is not enough, since another load may still be pending.
    const auto arrived = [&] { return World::sceneName() == scene && !World::loadPending(); };
    for (int frame = 0; !arrived() && running() && frame < awaitSeconds * Time::framesPerSecond; ++frame) step();
    if (!arrived()) throw Refusal("The scene is " + World::sceneName() + ", not " + scene);
    // The fade-in, and the replies to what the scene asks for as it opens.
    wait(0.3);
}

void Driver::setClock(DateTime time) {
    Clock::set(time);
    // Keeps the server's clock equal to the game's from the moment of the change.
    unixTime_ = Clock::unixTime();
}

void Driver::saveScreenshot(const std::string& file) {
    present();
    if (!window_.grabWindow().save(QString::fromStdString(file), "PNG")) {
        throw Refusal("Could not write " + file);
    }
}

void Driver::quit() {
    // A second call does nothing. The host is settled last, so that requests the game makes as it
    // quits are still waited for.
    if (std::exchange(ended_, true)) return;
    window_.closeViews();
    game_.quit();
    host_.settle();
}

void Driver::step(int frames) {
    for (; frames > 0 && running() && !World::paused(); --frames) {
        game_.step();
        // Drops the frames that are left, since the views are closed once `quit` returns.
        if (World::quitRequested()) return quit();
        if (Time::frame() % Time::framesPerSecond == 0) unixTime_ = Clock::unixTime();
        window_.views().refresh();
        runPostedEvents();
        animations_.nextFrame();
        // Replies are handed over at the end of a frame, so the game's next step is the first to
        // find them.
        host_.settle();
    }
}

void Driver::present() {
    // Before the first frame there is nothing to show, so one is run.
    if (Time::frame() == 0) step();
    if (!running()) throw Refusal("The game has quit");
    window_.views().refresh();
    QEvent redraw(QEvent::UpdateRequest);
    // Sent directly rather than posted, so the window handles the redraw before this call returns.
    QCoreApplication::sendEvent(&window_, &redraw);
    runPostedEvents();
    for (const std::string& path : inspector_.unboundWidgets()) {
        window_.views().report("No view of " + World::sceneName() + " binds " + path);
    }
}
