#pragma once

#include <map>
#include <memory>

#include "runtime/qt/window_host.h"

class QSoundEffect;

/// The player's own machine: also sound, the clipboard and other programs. Without an audio device it stays silent.
class DesktopHost : public WindowHost {
public:
    explicit DesktopHost(GameWindow& window);
    ~DesktopHost() override;

    void playSound(const std::filesystem::path& clip) override;
    void playMusic(const std::filesystem::path& clip) override;
    void stopMusic() override;
    /// Keeps the music quiet while the game is in the background.
    void setMuted(bool muted);

    void openAddress(const std::string& url) override;
    void copyText(const std::string& text) override;
    std::string locale() const override;

private:
    /// Null without an audio device.
    QSoundEffect* effect(const std::filesystem::path& clip);

    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* music_ = nullptr;
};
