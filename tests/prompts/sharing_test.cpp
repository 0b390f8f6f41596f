#include <unistd.h>

#include "prompts/sharing/screenshot.h"
#include "prompts/sharing/share_button.h"
#include "runtime/android_bridge.h"
#include "runtime/files.h"
#include "tests/support/world_test.h"

namespace {

/// Writes "picture" for a capture, as a disk with room does, and tells it when the test says.
struct CapturingHost : Host {
    void captureScreen(Rect wanted, std::filesystem::path file, std::function<void(bool)> done) override {
        area = wanted;
        tell = [this, file = std::move(file), done = std::move(done)] {
            done(!diskFull && Files::write(file, "picture"));
        };
    }
    Rect area;
    std::function<void()> tell;
    /// The write fails, and leaves what was there.
    bool diskFull = false;
};

class Sharing : public WorldTest {
protected:
    Sharing() { Files::setDataFolder(folder); }
    ~Sharing() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = testing::TempDir() + "marrowgate-sharing-" + std::to_string(getpid());
    CapturingHost screen;
    Component& owner = World::add<Component>();
    vGUIScreenshot screenshot{owner};
};

TEST_F(Sharing, TheMiddleOfTheScreenGoesWithTheServersText) {
    screenshot.show();
    step(3);
    EXPECT_EQ(screen.area, (Rect{0, 88, 450, 624}));
    // Until the host has written the picture, the capture goes on.
    EXPECT_TRUE(screenshot.visible());
    screen.tell();
    step(2);
    EXPECT_FALSE(screenshot.visible());

    AndroidBridge::Arguments shared;
    AndroidBridge::define("SocialSharing", {{{"share", [&](const AndroidBridge::Arguments& all) { shared = all; }}}});
    ShareButton button{owner};
    button.te = 3;
    ShareButton::MAIN_TEXT = "main";
    ShareButton::APP_ANDROID_URL = "url";
    ShareButton::HASH_TAG = "#tag";
    click(button);
    EXPECT_EQ(shared.at(0), "3手詰の問題です。\nmain\n\n\nAndroid版\nurl\n\n#tag");
    EXPECT_EQ(Files::read(shared.at(2).get<std::string>()), "picture");
}

/// The picture of an earlier screen would go with this problem's text.
TEST_F(Sharing, ACaptureThatTheDiskRefusesLeavesNoEarlierPicture) {
    ASSERT_TRUE(Files::write(vGUIScreenshot::imagePath(), "earlier"));
    screen.diskFull = true;
    screenshot.show();
    step(2);
    screen.tell();
    step(2);
    EXPECT_FALSE(screenshot.visible());
    EXPECT_FALSE(std::filesystem::exists(vGUIScreenshot::imagePath()));
}

TEST_F(Sharing, ACaptureThatCannotBeWrittenIsGivenUp) {
    std::filesystem::create_directories(vGUIScreenshot::imagePath());
    screenshot.show();
    step(2);
    screen.tell();
    step(2);
    EXPECT_FALSE(screenshot.visible());
}

}  // namespace
