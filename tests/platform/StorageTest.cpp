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
  ~Storage() override { m_files->setSearchPaths({}); }

  TemporaryFolder m_folder;
  FileUtils* m_files = FileUtils::getInstance();
};

TEST_F(Storage, AnEarlierSearchPathHidesALaterOneOnceTheCacheIsCleared) {
  m_folder.write("shipped/a.txt", "old");
  m_files->setSearchPaths({m_folder.path() / "update", m_folder.path() / "shipped"});
  EXPECT_EQ(m_files->readFile("a.txt"), "old");

  m_folder.write("update/a.txt", "new");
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

TEST_F(Storage, SettingsOutlastTheStore) {
  KeyValueStore first;
  first.setInt("a <\"key\">", -7);
  first.setBool("seen", false);

  KeyValueStore second;
  EXPECT_EQ(second.getInt("a <\"key\">"), -7);
  EXPECT_FALSE(second.getBool("seen", true));
  EXPECT_EQ(second.getInt("absent", 2), 2);
}

TEST_F(Storage, DamagedSettingsAreSetAside) {
  m_folder.write("settings.xml", "<settings><entry key='a' val");
  KeyValueStore().setInt("b", 1);
  EXPECT_EQ(KeyValueStore().getInt("b"), 1);
  EXPECT_EQ(m_folder.read("settings.xml.damaged"), "<settings><entry key='a' val");
}

TEST_F(Storage, EachWritableFolderKeepsOneGuestForItsOwnerAlone) {
  const auto signIn = [] {
    kit::ProtocolUser user;
    user.login();
    return user.getUserID();
  };
  const std::string guest = signIn();
  EXPECT_FALSE(guest.empty());
  EXPECT_EQ(signIn(), guest);
  EXPECT_EQ(fs::status(m_folder.path() / "user-id").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  m_files->setWritablePath(m_folder.path() / "other");
  EXPECT_NE(signIn(), guest);
}

}  // namespace
}  // namespace engine
