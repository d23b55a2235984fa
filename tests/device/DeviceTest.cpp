/*
 * Checks the desktop's settings store, device identity, keyring, notifications and link filter,
 * using temporary folders for what goes to disk. Persistence is tested by building a second object
 * on the same folder, since a value read from the first could come from memory alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "base/Files.h"
#include "device/desktop/DesktopDevice.h"

namespace tarnwick::device {
namespace {

TEST(KeyValueStore, KeepsOnlyWhatWasSaved) {
    const TemporaryFolder folder;
    KeyValueStore store(folder.Path());
    store.SetString("name", "Zoë \"Z\"\n");
    store.SetString("status", "text");
    // A key holds one kind of value at a time, so the number displaces the text and GetString
    // below gives its fallback.
    store.SetInt("status", 4);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
    // Changed after Save, so it must not reach the file.
    store.SetString("name", "unsaved");

    const KeyValueStore reread(folder.Path());
    EXPECT_EQ(reread.GetString("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(reread.GetInt("status"), 4);
    EXPECT_EQ(reread.GetString("status", "fallback"), "fallback");
    EXPECT_FALSE(reread.HasKey("gone"));
}

TEST(KeyValueStore, StartsEmptyOnADamagedFileAndRetriesAFailedWrite) {
    const TemporaryFolder folder;
    // The JSON breaks off in the middle of a text, as after an interrupted write.
    WriteFileAtomically(folder.Path() + "/settings.json", R"({"texts":{"name":"half)");
    KeyValueStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("name"));

    store.SetInt("status", 2);
    std::filesystem::remove_all(folder.Path());
    // With its folder gone the store cannot write. The change has to stay pending, because the
    // next Save follows without another Set; rereading the file proves that it was really written.
    EXPECT_FALSE(store.Save());
    std::filesystem::create_directory(folder.Path());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(folder.Path()).GetInt("status"), 2);
}

TEST(Identity, IsMadeOnceAndKeptPrivate) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const Identity identity(folder.Path() + "/first");

    // The same folder gives the same identifier, and another folder a different one.
    EXPECT_EQ(Identity(folder.Path() + "/first").UniqueIdentifier(), identity.UniqueIdentifier());
    EXPECT_NE(Identity(folder.Path() + "/second").UniqueIdentifier(), identity.UniqueIdentifier());
    EXPECT_EQ(identity.Fingerprint().find(identity.UniqueIdentifier()), std::string::npos);
    // Compared for equality: group and others get no access at all.
    EXPECT_EQ(std::filesystem::status(folder.Path() + "/first/device-id").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(Identity, IsNeverReplacedWhenItCannotBeRead) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() + "/device-id", "");
    // An empty identity file is an error. Making a new identifier in its place would silently turn
    // the device into another one.
    EXPECT_THROW(Identity{folder.Path()}, std::runtime_error);
}

TEST(Keyring, HoldsThePasswordInMemoryWhenThereIsNoKeyring) {
    // Points the session bus at a socket that does not exist, and does so before the Keyring is
    // built. The setting stays for the rest of the process.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Keyring keyring("test");
    keyring.StorePassword("correct horse");
    EXPECT_EQ(keyring.LoadPassword(), "correct horse");
    // A second Keyring of the same name finds nothing, so the password lived in the first object.
    EXPECT_EQ(Keyring("test").LoadPassword(), "");
}

TEST(DesktopNotifications, PresentsWhatIsDueWhileWaitingForALaterOne) {
    // Declared first so that it outlives the notifications that use it. A promise can be set once,
    // so presenting a second notification would throw.
    std::promise<std::string> presented;
    DesktopNotifications notifications([&](const Notification& shown) { presented.set_value(shown.title); });
    // The distant one goes in first: scheduling an earlier one must cut that wait short, and the
    // test's end must not sit out the two hours.
    notifications.Schedule({.title = "later", .delaySeconds = 7200});
    notifications.Schedule({.title = "due", .delaySeconds = 0.01});
    EXPECT_EQ(presented.get_future().get(), "due");
}

TEST(DesktopLinks, OpensOnlyWebAndMailAddresses) {
    EXPECT_TRUE(DesktopLinks::IsAllowed("https://example.com/community"));
    EXPECT_TRUE(DesktopLinks::IsAllowed("mailto:help@example.com"));
    // A file address could start a local program, so the scheme decides.
    EXPECT_FALSE(DesktopLinks::IsAllowed("file:///usr/share/applications/terminal.desktop"));
    EXPECT_FALSE(DesktopLinks::IsAllowed(""));
}

}  // namespace
}  // namespace tarnwick::device
