#include "prompts/sharing/screenshot.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/log.h"

namespace {

constexpr float bandMargin = 0.11f;
constexpr float bandHeight = 0.78f;

/// Saves the area to `file`, and ends once it is written or has failed.
Routine capture(Rect area, std::filesystem::path file) {
    // The host may tell after the routine has gone.
    const auto written = std::make_shared<std::optional<bool>>();
    Host::current().captureScreen(area, file, [written](bool saved) { *written = saved; });
    while (!written->has_value()) co_await nextFrame();
    if (**written) co_return;
    SystemLog::write("The screen could not be saved to " + file.string(), SystemLog::Level::Warning);
    // What an earlier capture left there is another screen, which must not be shared as this one.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

vGUIScreenshot::vGUIScreenshot(Component& owner) : Group(owner, "vGUIScreenshot", hidden) {
    onShown += [this, &owner] { capture_ = owner.startRoutine(LoadScreenshot()); };
    onHidden += [this] { capture_.stop(); };
}

std::filesystem::path vGUIScreenshot::imagePath() {
    return Files::dataFolder() / "SavedScreen.png";
}

Routine vGUIScreenshot::LoadScreenshot() {
    co_await endOfFrame();
    co_await capture({0, designSize.y * bandMargin, designSize.x, designSize.y * bandHeight}, imagePath());
    co_await nextFrame();
    hide();
}

void SaveRenderTextureToPng::onEnable() {
    startRoutine(capture(RenderTextureRef,
                         Files::dataFolder() / ("Resources/SavePng/SavedScreen" + std::to_string(Number) + ".png")));
}
