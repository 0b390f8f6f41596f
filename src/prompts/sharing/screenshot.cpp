#include "prompts/sharing/screenshot.h"

#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/log.h"

namespace {

constexpr float bandMargin = 0.11f;
constexpr float bandHeight = 0.78f;

void capture(Rect area, const std::filesystem::path& file) {
    const auto png = Host::current().captureScreen(area);
    if (png && !png->empty() && Files::write(file, *png)) return;
    SystemLog::write("The screen could not be saved to " + file.string(), SystemLog::Level::Warning);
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
    capture({0, designSize.y * bandMargin, designSize.x, designSize.y * bandHeight}, imagePath());
    co_await nextFrame();
    hide();
}

void SaveRenderTextureToPng::onEnable() {
    capture(RenderTextureRef,
            Files::dataFolder() / ("Resources/SavePng/SavedScreen" + std::to_string(Number) + ".png"));
}
