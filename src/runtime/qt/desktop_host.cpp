/*
 * Plays clips through a cache of one effect per path, and hands addresses and text to the desktop.
 * Music and sounds share that cache, so `music_` only borrows an effect that the map owns.
 */
#include "runtime/qt/desktop_host.h"

#include <QAudioDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>

#include "runtime/log.h"

DesktopHost::DesktopHost(GameWindow& window) : WindowHost(window) {}

// Defined here because `unique_ptr` needs the complete QSoundEffect to delete it, and the header
// only declares that class.
DesktopHost::~DesktopHost() = default;

QSoundEffect* DesktopHost::effect(const std::filesystem::path& clip) {
    // Asked at the first call only; the answer then holds until the program ends.
    static const bool audible = !QMediaDevices::audioOutputs().isEmpty();
    std::unique_ptr<QSoundEffect>& effect = effects_[clip];
    if (!effect && audible) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(clip)));
    }
    return effect.get();
}

void DesktopHost::playSound(const std::filesystem::path& clip) {
    if (QSoundEffect* sound = effect(clip)) sound->play();
}

void DesktopHost::playMusic(const std::filesystem::path& clip) {
    stopMusic();
    music_ = effect(clip);
    if (!music_) return;
    music_->setLoopCount(QSoundEffect::Infinite);
    music_->play();
}

void DesktopHost::stopMusic() {
    // Clearing the pointer makes a second stop harmless. The effect itself stays in the cache.
    if (music_) std::exchange(music_, nullptr)->stop();
}

void DesktopHost::setMuted(bool muted) {
    if (music_) music_->setMuted(muted);
}

void DesktopHost::openAddress(const std::string& url) {
    // An address may come from the server, which has no business opening the player's files.
    const QUrl address(QString::fromStdString(url));
    // QUrl gives the scheme in lower case, so HTTPS matches too. An address without a scheme is
    // refused.
    const bool allowed = QStringList{"http", "https", "mailto", "market"}.contains(address.scheme());
    if (!allowed || !QDesktopServices::openUrl(address)) {
        // The query stays out of the log: that of a feedback mail holds the user id.
        SystemLog::write("Could not open " + url.substr(0, url.find('?')), SystemLog::Level::Warning);
    }
}

void DesktopHost::copyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string DesktopHost::locale() const {
    return QLocale::system().name().toStdString();
}
