/*
 * Checks what the game keeps on disk: file lookup, settings and the guest's id, each against a
 * temporary folder that the fixture makes the writable path. Persistence is shown by opening a
 * second store or signing in with a second user, which share nothing with the first but that
 * folder. Damaged files are planted by hand, and the tests then look for the copy set aside and
 * for a sound file in its place.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "kit/channel/ProtocolUser.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
 protected:
  Storage() { m_files->setWritablePath(m_folder.path()); }
  // FileUtils is a singleton, so search paths left here would carry over into the next test.
  ~Storage() override { m_files->setSearchPaths({}); }

  TemporaryFolder m_folder;
  FileUtils* m_files = FileUtils::getInstance();
};

TEST_F(Storage, AnEarlierSearchPathHidesALaterOneOnceTheCacheIsCleared) {
  m_folder.write("shipped/a.txt", "old");
  m_files->setSearchPaths({m_folder.path() / "update", m_folder.path() / "shipped"});
  EXPECT_EQ(m_files->readFile("a.txt"), "old");

  m_folder.write("update/a.txt", "new");
  // The place where a.txt was found is remembered, so the newer file may go unseen until the cache
  // is cleared.
  m_files->clearPathCache();
  EXPECT_EQ(m_files->readFile("a.txt"), "new");
}

TEST_F(Storage, AnEmptyFileIsNotAMissingOne) {
  m_folder.write("folder/empty.txt", "");
  m_files->setSearchPaths({m_folder.path()});
  EXPECT_EQ(m_files->readFile("folder/empty.txt"), "");
  for (const char* name : {"absent.txt", "folder", ""})
    EXPECT_EQ(m_files->readFile(name), std::nullopt);
  EXPECT_FALSE(FileUtils::writeFile(m_folder.path() / "absent/file.txt", "text"));
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsKnownForOne) {
  EXPECT_TRUE(m_files->isWritable());
  // Asking whether the folder is writable must leave no trial file behind.
  EXPECT_TRUE(fs::is_empty(m_folder.path()));

  m_folder.write("file", "");
  // A path that leads through a plain file cannot become a folder, whatever rights the user has.
  m_files->setWritablePath(m_folder.path() / "file/folder");
  EXPECT_FALSE(m_files->isWritable());
  kit::ProtocolUser user;
  user.login();
  EXPECT_EQ(user.getUserID(), "");
}

TEST_F(Storage, SettingsOutlastTheStore) {
  KeyValueStore first;
  first.setInt("a <\"key\">", -7);
  first.setBool("seen", false);

  // Opened while the first store is still alive, so each setting must have reached the disk
  // without waiting for its destructor.
  KeyValueStore second;
  EXPECT_EQ(second.getInt("a <\"key\">"), -7);
  // The fallback is true, so false can only be the stored value.
  EXPECT_FALSE(second.getBool("seen", true));
  EXPECT_EQ(second.getInt("absent", 2), 2);
}

// Garbled text, and a folder that takes no setting, are each set aside beside the copies of
// earlier damage, to be told of once; the settings then start afresh, and are kept.
TEST_F(Storage, DamagedSettingsAreSetAsideAndTold) {
  const std::string garbled = "<settings><entry key='a' val";
  m_folder.write("settings.xml", garbled);
  KeyValueStore first;
  first.setInt("b", 1);
  EXPECT_EQ(first.takeSetAside(), (m_folder.path() / "settings.xml.damaged").string());
  EXPECT_EQ(first.takeSetAside(), "");
  EXPECT_EQ(KeyValueStore().getInt("b"), 1);

  // A folder now stands where the settings belong. The plain .damaged name is taken by the first
  // copy, so this one gets -2.
  fs::remove(m_folder.path() / "settings.xml");
  m_folder.write("settings.xml/notes.txt", "kept");
  KeyValueStore second;
  second.setInt("c", 2);
  EXPECT_EQ(second.takeSetAside(), (m_folder.path() / "settings.xml.damaged-2").string());
  EXPECT_EQ(KeyValueStore().getInt("c"), 2);
  EXPECT_EQ(m_folder.read("settings.xml.damaged"), garbled);
  EXPECT_EQ(m_folder.read("settings.xml.damaged-2/notes.txt"), "kept");

  EXPECT_EQ(KeyValueStore().takeSetAside(), "") << "sound settings";
}

std::string signIn() {
  // A new user each time, so only the folder can carry the id over.
  kit::ProtocolUser user;
  user.login();
  return user.getUserID();
}

TEST_F(Storage, EachWritableFolderKeepsOneGuestForItsOwnerAlone) {
  const std::string guest = signIn();
  EXPECT_FALSE(guest.empty());
  EXPECT_EQ(signIn(), guest);
  EXPECT_EQ(fs::status(m_folder.path() / "user-id").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  m_files->setWritablePath(m_folder.path() / "other");
  EXPECT_NE(signIn(), guest);
}

TEST_F(Storage, AGuestIdThatAnEditorTouchedIsStillTheSame) {
  m_folder.write("user-id", " 0123456789abcdef01234567\r\n");
  EXPECT_EQ(signIn(), "0123456789abcdef01234567");
  EXPECT_FALSE(m_folder.has("user-id.damaged"));
}

// None of these is an id that the game made, so none can lead to the player's role; each is set
// aside for the player to mend, and a new guest signs in.
TEST_F(Storage, ADamagedGuestIdIsSetAsideAndEarlierCopiesAreKept) {
  // An id is 24 lower-case hexadecimal digits. The damage in turn: nothing, a bare newline, 23
  // digits, 25, capitals, two stray bytes at the right length, two ids, and ten megabytes of a
  // digit that is valid in itself.
  const std::string made = "0123456789abcdef01234567";
  const std::vector<std::string> damaged{
      "",
      "\n",
      made.substr(1),
      made + "8",
      "0123456789ABCDEF01234567",
      made.substr(0, 16) + "\xff\xfe" + made.substr(18),
      made + "\n" + made,
      std::string(10 << 20, 'a'),
  };
  for (size_t index = 0; index < damaged.size(); ++index) {
    SCOPED_TRACE(index);
    m_folder.write("user-id", damaged[index]);
    kit::ProtocolUser user;
    user.login();
    EXPECT_EQ(user.getUserID().size(), made.size());
    EXPECT_EQ(m_folder.read("user-id"), user.getUserID());
    // The first copy has no number and the second is 2, so index 1 gives user-id.damaged-2 and
    // index 7 gives user-id.damaged-8.
    const std::string aside =
        index == 0 ? "user-id.damaged" : fmt::format("user-id.damaged-{}", index + 1);
    EXPECT_EQ(user.getSetAside(), (m_folder.path() / aside).string());
    EXPECT_EQ(m_folder.read(aside), damaged[index]);
    EXPECT_EQ(signIn(), user.getUserID());
  }
}

TEST_F(Storage, AFolderInPlaceOfTheGuestIdIsSetAsideToo) {
  m_folder.write("user-id/notes.txt", "kept");
  kit::ProtocolUser user;
  user.login();
  EXPECT_FALSE(user.getUserID().empty());
  EXPECT_EQ(m_folder.read("user-id.damaged/notes.txt"), "kept");
}

}  // namespace
}  // namespace engine
