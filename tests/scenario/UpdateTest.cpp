#include <minizip/zip.h>

#include "host/Host.h"
#include "other/update/DownloadInfo.h"
#include "other/update/UpdateArchive.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using server::Release;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Not compressed, so that a test can damage an entry's bytes.
std::string zipOf(const Entries& entries) {
  const TemporaryFolder folder;
  zipFile zip = zipOpen((folder.path() / "a.zip").c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, content] : entries) {
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, content.data(), content.size());
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  return folder.read("a.zip");
}

class Archive : public testing::Test {
 protected:
  Archive() {
    m_home.write("game/version.txt", "old");
    m_home.write("game/data/table.xml", "old");
  }

  bool install(const std::string& archive) {
    m_home.write("update.zip", archive);
    return UpdateArchive(m_home.path() / "update.zip", m_home.path() / "game").install();
  }

  TemporaryFolder m_home;
};

TEST_F(Archive, FillsFoldersThatAreInstalledOrThatItLists) {
  const std::string large(20'000, 'x');
  ASSERT_TRUE(install(
      zipOf({{"version.txt", "new"}, {"data/table.xml", large}, {"a/", ""}, {"./a/b..png", ""}})));
  EXPECT_EQ(m_home.read("game/version.txt"), "new");
  EXPECT_EQ(m_home.read("game/data/table.xml"), large);
  EXPECT_TRUE(m_home.has("game/a/b..png"));
}

TEST_F(Archive, AHostileOrDamagedOneChangesNothing) {
  const auto endingIn = [](const std::string& name) {
    return zipOf({{"version.txt", "new"}, {"fresh/", ""}, {name, "payload"}});
  };
  std::string damaged = endingIn("file");
  damaged[damaged.find("payload")] = 'P';
  const Entries archives = {
      {"climbs out", endingIn("../escaped")},
      {"climbs out later", endingIn("fresh/../../../escaped")},
      {"a folder outside", endingIn("../../escaped/")},
      {"absolute", endingIn(m_home.path() / "escaped")},
      {"a name too long", endingIn(std::string(600, 'n'))},
      {"a file without its folder", endingIn("unlisted/file")},
      {"a file in a folder's place", endingIn("data")},
      {"a folder in a file's place", endingIn("data/table.xml/")},
      {"a wrong checksum", damaged},
      {"cut short", damaged.substr(0, damaged.size() / 2)},
  };
  for (const auto& [fault, archive] : archives) {
    SCOPED_TRACE(fault);
    EXPECT_FALSE(install(archive));
    EXPECT_EQ(m_home.read("game/version.txt"), "old");
    // The archive, and the two folders and two files that were there.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(m_home.path()), {}), 5);
  }
}

TEST(VersionReply, IsBadUnlessWholeAndWithAPlainFileName) {
  const auto kindOf = [](std::string_view rest) {
    const std::string start = R"({"new_version":"2","download_url":"u","md5":"","file_size":1,)";
    return _DOWNLOAD_INFO::parse(start + std::string(rest)).update;
  };
  EXPECT_EQ(kindOf(R"("update":4,"file_name":"a.zip"})"), UpdateKind::Resources);
  EXPECT_EQ(kindOf(R"("update":1,"file_name":""})"), UpdateKind::Current);
  for (const char* rest : {R"("update":1})", R"("update":"1","file_name":""})", R"("update":1)",
                           R"("update":4,"file_name":"../a"})", R"("update":2,"file_name":"/a"})",
                           R"("update":3,"file_name":".."})"}) {
    EXPECT_EQ(kindOf(rest), UpdateKind::BadReply) << rest;
  }
  EXPECT_EQ(_DOWNLOAD_INFO::parse("[]").update, UpdateKind::BadReply);
}

TEST(VersionReply, GivesTheSizeInMegabytesFromOneUp) {
  EXPECT_EQ(_DOWNLOAD_INFO{.file_size = 1'048'575}.sizeText(), "1024.00KB");
  EXPECT_EQ(_DOWNLOAD_INFO{.file_size = 1'048'576}.sizeText(), "1.00MB");
}

class Update : public ScenarioTest {
 protected:
  void accept(const Release& release) {
    server().publish(release);
    untilText("Version " + release.version);
    tap(kBoxOk);
  }

  void expectTheEndAfter(const std::string& words) {
    untilText(words);
    EXPECT_FALSE(Director::getInstance()->hasEnded());
    tap(kBoxOk);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
    EXPECT_FALSE(host::isRestartRequested());
  }

  bool nothingIsDownloaded() { return fs::is_empty(game().dataDir() / "downloads"); }

  static constexpr const char* kBoxOk = "BoxOK_Button";
};

TEST_F(Update, ResourcesAreInUseAfterTheRestart) {
  const std::string board = R"(<scene><image name="Image_PlacardBG" size="500">
      <text text="Fresh news"/><button name="Button_PlacardOk" size="100"/></image></scene>)";
  accept(Release::of(
      Release::Resources, "9.9", "update.zip",
      zipOf({{"version.txt", "9.9\r\n"}, {"scene/", ""}, {"scene/PlacardLayer.xml", board}})));
  untilTrue(host::isRestartRequested);
  EXPECT_TRUE(nothingIsDownloaded());

  game().quit();
  game().launch();
  untilText("Fresh news");
  expect("Version_Label", "9.9");
}

TEST_F(Update, AHostileArchiveEndsInTheFailureBox) {
  accept(Release::of(Release::Resources, "9.9", "update.zip",
                     zipOf({{"version.txt", "9.9"}, {"../escaped", ""}})));
  expectTheEndAfter(language("UpdateVersionTip1"));
  EXPECT_FALSE(fs::exists(game().dataDir() / "version.txt"));
}

TEST_F(Update, ADownloadWithAnotherDigestIsThrownAway) {
  Release release = Release::of(Release::Patch, "9.9", "game.patch", "honest");
  release.content = "forged";
  accept(release);
  expectTheEndAfter(language("UpdateVersionTip1"));
  EXPECT_TRUE(nothingIsDownloaded());
}

TEST_F(Update, ADownloadOfAnotherSizeIsThrownAway) {
  accept({.kind = Release::Package, .version = "9.9", .fileName = "a", .content = "ab", .size = 3});
  expectTheEndAfter(language("UpdateVersionTip1"));
  EXPECT_TRUE(nothingIsDownloaded());
}

TEST_F(Update, APackageIsLeftWhereThePlayerIsTold) {
  accept(Release::of(Release::Package, "9.9%s%n", "game.apk", "package"));
  const fs::path package = game().dataDir() / "downloads/game.apk";
  expectTheEndAfter(package);
  EXPECT_TRUE(fs::exists(package));
}

TEST_F(Update, RefusingItEndsTheGame) {
  server().publish(Release::of(Release::Package, "9.9", "game.apk", "package"));
  tap("BoxCancel_Button");
  EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST_F(Update, WithoutTheServiceThePlayerIsToldAndStaysOnTheUpdatePanel) {
  game().stopServer();
  until("UpdateResPanel");
  untilTip("net_error_msg_1");
  EXPECT_FALSE(shows("Ok_Button"));
}

}  // namespace
