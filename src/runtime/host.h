#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/geometry.h"
#include "runtime/http.h"

/// What the game needs of the machine it runs on. This base is a machine with no network, sound or screen;
/// the newest host that exists is the current one.
class Host {
public:
    static Host& current();

    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Carries the transfer out and marks it done, between two frames.
    virtual void send(const std::shared_ptr<Http::Transfer>& transfer);
    virtual bool networkReachable() const { return true; }

    virtual void playSound(const std::filesystem::path& /*clip*/) {}
    /// Loops the clip from its start, in place of the music before.
    virtual void playMusic(const std::filesystem::path& /*clip*/) {}
    virtual void stopMusic() {}

    /// Hands a web, mail or store address to the desktop.
    virtual void openAddress(const std::string& /*url*/) {}
    virtual void copyText(const std::string& /*text*/) {}

    /// Takes that area of the screen as it stands now, writes it to `file` as a PNG, and then, between two frames,
    /// tells `done` whether the file was written. Only the taking is done within the frame. Without a screen it fails
    /// at once.
    virtual void captureScreen(Rect area, std::filesystem::path file, std::function<void(bool written)> done);
    /// Whether `file` holds a whole picture that the window can draw; a view that is given a damaged one fails.
    /// Without a window none can be drawn.
    virtual bool drawsPicture(const std::filesystem::path& /*file*/) const { return false; }
    /// The window's size in pixels.
    virtual Vec2 screenSize() const { return designSize; }

    /// Language and country, as `ja_JP`.
    virtual std::string locale() const { return "en_US"; }

private:
    Host* previous_;
};
