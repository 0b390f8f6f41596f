#pragma once

#include <QAnimationDriver>
#include <atomic>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/drive/drive_host.h"
#include "app/drive/inspector.h"
#include "app/game.h"
#include "runtime/date_time.h"

/// The whole game without a display, on a stepped clock, worked by real pointer and key events.
/// The game starts with the first action, so saved values and the clock can be set before it.
class Driver {
public:
    /// Thrown for what cannot be done.
    struct Refusal : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// A touch, or the start or end of a drag, that would land outside the window, where nothing would take it.
    struct OutsideWindow : Refusal {
        explicit OutsideWindow(QPointF point);
    };

    /// `locale` is the simulated phone's, as `ja_JP`.
    Driver(Game::Options options, std::string locale);

    /// Which control is meant: a name or the end of a path, and for copies of a row, the row's number.
    struct Target {
        std::string name;
        std::optional<int> index;
    };

    /// Starts the game if need be, and lays the screen out.
    void present();
    nlohmann::json look();
    /// Scrolls to the control and describes it.
    nlohmann::json read(const Target& target);
    /// The middle of the control, once it has been scrolled to, and whether a tap there reaches it.
    struct Place {
        QPointF point;
        bool reachable;
    };
    Place place(const Target& target);
    /// The same for the control of that name whose properties hold these values.
    Place place(const std::string& name, const nlohmann::json& properties);

    /// Both throw `OutsideWindow` rather than touch outside the window.
    void touch(QPointF point, double holdSeconds = 0);
    void drag(QPointF from, QPointF by);
    /// Replaces the text of the field that has the focus, and leaves the field.
    void type(const std::string& text);
    /// Taps a line of the drop-down list that is open.
    void chooseOption(int index);
    void back();
    /// As the player closes the window; whether it closed.
    bool closeWindow();
    void pause();
    void resume();

    void wait(double duration);
    void await(const std::string& scene);
    void setClock(DateTime time);

    void saveScreenshot(const std::string& file);
    DriveHost& host() { return host_; }
    /// Of the screen as it stands now.
    const Inspector& inspector();

    bool running() const { return !ended_; }
    void quit();
    /// QML warnings and widgets that no view binds.
    const std::set<std::string>& faults() { return window_.views().faults(); }

private:
    class SteppedAnimations : public QAnimationDriver {
    public:
        void nextFrame();
        qint64 elapsed() const override;

    private:
        void start() override;

        qint64 frames_ = 0;
    };

    Game::Options onOwnClock(Game::Options options);
    BoundControl find(const Target& target);
    void step(int frames = 1);

    SteppedAnimations animations_;
    GameWindow window_;
    DriveHost host_;
    Inspector inspector_{window_.stage()};
    /// The game's clock, for the local server's threads.
    std::atomic<std::int64_t> unixTime_ = 0;
    Game game_;
    bool ended_ = false;
};
