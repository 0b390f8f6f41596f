/*
 * Checks the notifications and the text files of the app against a simulated phone. Scheduled ids
 * are kept as a comma-separated preference, which is what cancelling all of them works from, so
 * the tests compare that text with the notifications logged as time passes. The file tests write
 * through FileExtensions and look for the result directly on disk.
 */
#include <unistd.h>

#include "platform/file_extensions.h"
#include "platform/local_notification.h"
#include "platform/packages/phone_class.h"
#include "runtime/files.h"
#include "tests/support/phone_test.h"

namespace {

namespace fs = std::filesystem;
using QB::FileExtensions;
using QB::LocalNotification;
using testing::ElementsAre;
using testing::SizeIs;

class NotificationTest : public PhoneTest {
protected:
    static void schedule(int id, int delay) {
        LocalNotification::SetNotificationAndroid(id, "No. " + std::to_string(id), "Play", "", "", delay, true);
    }
    static std::string storedIds() { return Preferences::getString(LocalNotification::IdsKey); }
};

TEST_F(NotificationTest, OnlyThoseNotCancelledFallDue) {
    schedule(3, 1);
    schedule(5, 1);
    schedule(7, 3);
    // Scheduling an id again does not list it twice.
    schedule(3, 1);
    EXPECT_EQ(storedIds(), "3,5,7");
    LocalNotification::CancelLocalNotification(3);
    EXPECT_EQ(storedIds(), "5,7");

    // After two seconds only 5 has fallen due. The second wait goes past the three seconds of 7 to
    // show that its cancellation held.
    wait(2);
    LocalNotification::CancelAllLocalNotifications();
    wait(2);
    EXPECT_THAT(logged("Notification: "), ElementsAre("Notification: No. 5: Play"));
    EXPECT_FALSE(Preferences::has(LocalNotification::IdsKey));
}

TEST_F(NotificationTest, AFailureOfThePhoneReachesTheCallerAndKeepsTheIds) {
    schedule(3, 1);
    AndroidBridge::forgetAll();
    EXPECT_THROW(schedule(5, 1), PhoneFailure);
    EXPECT_THROW(LocalNotification::CancelAllLocalNotifications(), PhoneFailure);
    // Neither failed call touched the list: 5 was not added and 3 was not removed.
    EXPECT_EQ(storedIds(), "3");
}

class TextFileTest : public PhoneTest {
protected:
    // Runs after a failed assertion as well, and a folder that was never created is no error to
    // remove_all.
    ~TextFileTest() override { fs::remove_all(storage); }

    const fs::path storage = fs::temp_directory_path() / ("marrowgate-storage-" + std::to_string(getpid()));
};

TEST_F(TextFileTest, FilesLiveInTheAppsFolderOfTheStorage) {
    setDevice({{"externalStorage", storage.string()}});
    const fs::path base = storage / "Quillbrook" / "com.quillbrook.marrowgate";
    EXPECT_EQ(FileExtensions::ReadTextFile("notes"), "");
    EXPECT_FALSE(fs::exists(storage));

    FileExtensions::WriteTextFile("notes", "a longer first text");
    // Shorter than the first text, so a remainder of that one would show up in the read below.
    FileExtensions::WriteTextFile("notes", "詰み");
    // A name that has an extension keeps it, while plain notes becomes notes.txt. The subfolder is
    // created on the way.
    FileExtensions::WriteTextFile("old/a.txt.bak", "kept");
    EXPECT_EQ(Files::read(base / "notes.txt"), "詰み");
    EXPECT_TRUE(FileExtensions::CreateFile(base / "old/a.txt.bak", false));
    EXPECT_EQ(FileExtensions::ReadTextFile("old/a.txt.bak"), "kept");

    // notes.txt is already a file, so no folder of that name can be made; this is logged once and
    // not thrown.
    FileExtensions::WriteTextFile("notes.txt/inside", "a file is in the folder's way");
    EXPECT_THAT(logged("フォルダ作成失敗"), SizeIs(1));
}

TEST_F(TextFileTest, WithoutAStorageTheyLiveInTheDataFolder) {
    Files::setDataFolder(storage);
    FileExtensions::WriteTextFile("notes", "text");
    EXPECT_EQ(Files::read(storage / "notes.txt"), "text");
}

}  // namespace
