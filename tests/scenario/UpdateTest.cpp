/*
 * Builds update archives and version replies, sound and broken, and checks what the client makes
 * of them. The Archive tests run UpdateArchive on a temporary folder, and the VersionReply tests
 * parse replies alone. The Update and VersionService tests go the whole way: the server publishes
 * a release, the player is asked, and the game downloads it and then requests a restart or ends.
 * zipOf() and bombOf() supply archives to both the first and the last group. Throughout, a refused
 * update must leave the installed files as they were.
 */
#include <minizip/zip.h>

#include "host/Host.h"
#include "other/ServiceLimits.h"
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
    // Method 0 stores the bytes as they are. A name that ends in a slash stands for a folder and
    // comes with empty content.
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, content.data(), content.size());
    zipCloseFileInZip(zip);
  }
  // Closing writes the archive's directory at its end, so the file can be read back only after
  // this.
  zipClose(zip, nullptr);
  return folder.read("a.zip");
}

// One compressed entry of that many zeros: a small archive that unpacks to a great deal.
std::string bombOf(size_t bytes) {
  const TemporaryFolder folder;
  zipFile zip = zipOpen((folder.path() / "a.zip").c_str(), APPEND_STATUS_CREATE);
  zipOpenNewFileInZip(zip, "bomb.png", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                      Z_BEST_SPEED);
  const std::string zeros(1 << 20, '\0');
  // Writes in pieces of one mebibyte, the last one shorter: 2.5 MiB go out as 1, 1 and 0.5. The
  // step takes off the same minimum that the body has just written, so left never falls below
  // zero.
  for (size_t left = bytes; left > 0; left -= std::min(left, zeros.size())) {
    zipWriteInFileInZip(zip, zeros.data(), std::min(left, zeros.size()));
  }
  zipCloseFileInZip(zip);
  zipClose(zip, nullptr);
  return folder.read("a.zip");
}

// The same, with headers that announce a few bytes only.
std::string hiddenBombOf(size_t bytes) {
  std::string archive = bombOf(bytes);
  // Overwrites the unpacked size, four bytes with the lowest first, by 16. The length has to be
  // given, as the string would otherwise end at its first zero byte.
  const auto announce = [&archive](std::string_view header, size_t sizeOffset) {
    const size_t at = archive.find(header) + sizeOffset;
    archive.replace(at, 4, std::string("\x10\0\0\0", 4));
  };
  // A zip states the size twice: at byte 22 of the entry's own header and at byte 24 of its record
  // in the directory. Both are changed, so that neither gives the true size away.
  announce("PK\x03\x04", 22);
  announce("PK\x01\x02", 24);
  return archive;
}

class Archive : public testing::Test {
 protected:
  Archive() {
    m_home.write("game/version.txt", "old");
    m_home.write("game/data/table.xml", "old");
  }

  bool install(const std::string& archive) {
    // The archive lies beside the game folder, not in it, so an entry that climbs out of the
    // folder would show up in m_home.
    m_home.write("update.zip", archive);
    return UpdateArchive(m_home.path() / "update.zip", m_home.path() / "game").install();
  }

  TemporaryFolder m_home;
};

TEST_F(Archive, FillsFoldersThatAreInstalledOrThatItLists) {
  const std::string large(20'000, 'x');
  // Names that look suspect but are allowed: two dots inside a file name, a leading "./", and a
  // user-id that is not at the top. The folder data is there already, while a/ is listed before
  // the files that need it.
  ASSERT_TRUE(install(zipOf({{"version.txt", "new"},
                             {"api.xml", "<api/>"},
                             {"data/table.xml", large},
                             {"a/", ""},
                             {"./a/b..png", ""},
                             {"a/user-id", ""}})));
  EXPECT_EQ(m_home.read("game/version.txt"), "new");
  EXPECT_EQ(m_home.read("game/api.xml"), "<api/>");
  EXPECT_TRUE(m_home.has("game/a/user-id"));
  EXPECT_EQ(m_home.read("game/data/table.xml"), large);
  EXPECT_TRUE(m_home.has("game/a/b..png"));
}

TEST_F(Archive, AHostileOrDamagedOneChangesNothing) {
  const auto endingIn = [](const std::string& name) {
    // Two sound entries come before the faulty one, so an installer that wrote entries as it met
    // them would already have replaced version.txt.
    return zipOf({{"version.txt", "new"}, {"fresh/", ""}, {name, "payload"}});
  };
  std::string damaged = endingIn("file");
  // Changes one letter of the stored content and leaves its checksum as it was.
  damaged[damaged.find("payload")] = 'P';
  // The names cover places outside the folder, clashes with what is installed and the player's own
  // files. The bombs are one byte over the limit. The last five have sound names but a version
  // that is not a short plain word; a line end alone after the version is accepted, as the restart
  // test below shows.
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
      {"the player's id", endingIn("user-id")},
      {"the settings", endingIn("./settings.xml")},
      {"settings set aside", endingIn("settings.xml.damaged")},
      {"the roles' journal", endingIn("roles.db-wal")},
      {"the voice messages", endingIn("voice/")},
      {"the downloads", endingIn("downloads/")},
      {"an update on its way in", endingIn(".unpacking/")},
      {"more than an update needs", bombOf(kMostUnpackedUpdateBytes + 1)},
      {"more than its headers say", hiddenBombOf(kMostUnpackedUpdateBytes + 1)},
      {"a version that leads the next check elsewhere",
       zipOf({{"fresh/", ""}, {"version.txt", "9.9.9\r\n/../../x?y#z"}})},
      {"a version with a query", zipOf({{"version.txt", "9.9?x=1"}})},
      {"a version of dots alone", zipOf({{"version.txt", ".."}})},
      {"an empty version", zipOf({{"version.txt", "\n"}})},
      {"a version too long", zipOf({{"version.txt", std::string(33, '9')}})},
  };
  for (const auto& [fault, archive] : archives) {
    SCOPED_TRACE(fault);
    EXPECT_FALSE(install(archive));
    // The folder is shared by all rounds, so whatever one archive left behind would fail its own
    // round and the later ones.
    EXPECT_EQ(m_home.read("game/version.txt"), "old");
    // The archive, and the two folders and two files that were there.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(m_home.path()), {}), 5);
  }
}

TEST(VersionReply, IsBadUnlessWholeAndWithAPlainFileName) {
  // The fixed start ends in a comma, so each rest has to complete the object. That allows a rest
  // which leaves out a field, gives a number as text or lacks the closing brace.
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
  // One byte below a mebibyte is 1023.999 KB, which rounds to 1024.00 but keeps the smaller unit.
  // The unit follows the byte count, not the rounded figure.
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
    // The game must stay up until the player has confirmed the box, and then end without asking
    // for a restart.
    EXPECT_FALSE(Director::getInstance()->hasEnded());
    tap(kBoxOk);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
    EXPECT_FALSE(host::isRestartRequested());
  }

  // The folder itself has to exist, as is_empty() throws for a missing path.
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

  // Only the request for a restart is made by the game; the test carries it out. The text and the
  // version label then come from the installed files, the label without the line end in
  // version.txt.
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
  // As long as "honest", so the size still agrees and only the digest can give the change away.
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
  // The percent signs must reach the box as plain text: accept() waits for the version letter by
  // letter.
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

TEST_F(Update, WithoutTheServiceThePlayerIsToldWhatFailedAndCanTryAgain) {
  game().stopServer();
  until("UpdateResPanel");
  untilTip("net_error_msg_1");
  // What failed and why, joined in one text.
  untilText(language("loginVersionCheckFailed") + " " + language("loginNoAnswer"));
  EXPECT_FALSE(shows("Ok_Button"));

  game().startServer();
  tap(kBoxOk);
  until("view_placard_kz");
}

// A returning player's own files, and a version service that misbehaves in one way.
struct Misbehaviour {
  const char* what;
  std::function<void(server::GameServer&, const fs::path& home)> serve;
  // Tip: no usable answer was fetched, and the update panel stays. FailureBox: an answer came that
  // is no version reply. AskedThenFailureBox: the reply was sound and the player agreed, but the
  // download or its content was refused.
  enum Ending { Tip, FailureBox, AskedThenFailureBox } ending;
};

// gtest finds this by the argument's type and uses it to name the parameter in its messages.
void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) { *out << misbehaviour.what; }

class VersionService : public Update, public testing::WithParamInterface<Misbehaviour> {
 protected:
  VersionService() {
    // The data lies one level below m_home, so that a file written next to it can be noticed.
    options().dataDir = m_home.path() / "data";
    m_home.write("data/user-id", kPlayer);
    m_home.write("data/settings.xml", kSettings);
  }

  TemporaryFolder m_home;

  static constexpr const char* kPlayer = "returning-player";
  static constexpr const char* kSettings = R"(<settings><entry key="a" value="1"/></settings>)";
};

// An update by someone who would take over the player's account, and the resources it brings.
std::string anArchiveOfThePlayersFiles() {
  // Sound entries mixed with the player's own files: the archive has to be refused as a whole,
  // without fresh/news.txt getting through.
  return zipOf({{"version.txt", "9.9"},
                {"fresh/", ""},
                {"fresh/news.txt", "news"},
                {"user-id", "intruder"},
                {"settings.xml", "<settings/>"},
                {"voice/", ""},
                {"roles.db", ""}});
}

void offer(server::GameServer& server, const std::string& archive) {
  server.publish(Release::of(Release::Resources, "9.9", "update.zip", archive));
}

void replaceTheCheck(server::GameServer& server, server::HttpReply reply) {
  server.overrideHttp("/version/", std::move(reply));
}

// "The client is current", padded.
std::string longerThanAnyReply() {
  // Spaces before the closing brace are valid JSON, so the length is the reply's only fault. The
  // padding alone reaches the limit, and the rest goes over it.
  return R"({"new_version":"1","update":1,"download_url":"","file_size":0,"md5":"","file_name":"")" +
         std::string(kMostServiceReplyBytes, ' ') + "}";
}

const Misbehaviour kMisbehaviours[] = {
    {"fails",
     [](auto& server, auto&) {
       replaceTheCheck(server, {"Internal error", "text/plain", 500});
     },
     Misbehaviour::Tip},
    {"answers too much",
     [](auto& server, auto&) { replaceTheCheck(server, {longerThanAnyReply()}); },
     Misbehaviour::Tip},
    {"answers in XML",
     [](auto& server, auto&) { replaceTheCheck(server, {"<update kind=\"1\"/>"}); },
     Misbehaviour::FailureBox},
    {"offers the player's own files",
     [](auto& server, auto&) { offer(server, anArchiveOfThePlayersFiles()); },
     Misbehaviour::AskedThenFailureBox},
    {"offers a file outside the folder",
     [](auto& server, const fs::path& home) {
       offer(server, zipOf({{"version.txt", "9.9"}, {(home / "escaped").string(), ""}}));
     },
     Misbehaviour::AskedThenFailureBox},
    {"offers a zip bomb",
     [](auto& server, auto&) { offer(server, bombOf(kMostUnpackedUpdateBytes + 1)); },
     Misbehaviour::AskedThenFailureBox},
    {"offers a zip cut short",
     [](auto& server, auto&) {
       const std::string whole = zipOf({{"version.txt", "9.9"}, {"fresh/", ""}});
       offer(server, whole.substr(0, whole.size() / 2));
     },
     Misbehaviour::AskedThenFailureBox},
    {"gives no digest",
     [](auto& server, auto&) {
       // The archive itself is sound, which leaves the missing digest as the only reason to refuse
       // it.
       Release release =
           Release::of(Release::Resources, "9.9", "update.zip", zipOf({{"version.txt", "9.9"}}));
       release.md5.clear();
       server.publish(release);
     },
     Misbehaviour::AskedThenFailureBox},
    {"sends more than it announced",
     [](auto& server, auto&) {
       Release release = Release::of(Release::Package, "9.9", "game.apk", "package");
       // Added after the release was described, so a mebibyte follows the few bytes that were
       // announced.
       release.content += std::string(1 << 20, 'x');
       server.publish(release);
     },
     Misbehaviour::AskedThenFailureBox},
};

INSTANTIATE_TEST_SUITE_P(Misbehaving, VersionService, testing::ValuesIn(kMisbehaviours),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // Test names may hold no spaces or apostrophes: "answers in XML"
                           // becomes answersinXML. Two descriptions must therefore differ in more
                           // than those.
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

TEST_P(VersionService, EndsAsTheCheckFailsAndLeavesThePlayersFilesAlone) {
  // The service must misbehave before the game is awaited, so this comes ahead of the waits below.
  GetParam().serve(server(), m_home.path());
  const Misbehaviour::Ending ending = GetParam().ending;
  if (ending == Misbehaviour::Tip) {
    untilTip("net_error_msg_1");
    EXPECT_TRUE(shows("UpdateResPanel"));
  } else {
    if (ending == Misbehaviour::AskedThenFailureBox) {
      untilText("Version 9.9");
      tap(kBoxOk);
    }
    expectTheEndAfter(language("UpdateVersionTip1"));
  }
  EXPECT_EQ(m_home.read("data/user-id"), kPlayer);
  EXPECT_EQ(m_home.read("data/settings.xml"), kSettings);
  EXPECT_FALSE(m_home.has("data/version.txt") || m_home.has("data/fresh"));
  // The downloads folder is looked at only where the player had accepted a download.
  EXPECT_TRUE(ending != Misbehaviour::AskedThenFailureBox || nothingIsDownloaded());
  EXPECT_EQ(std::distance(fs::directory_iterator(m_home.path()), {}), 1);  // the data folder
}

TEST_F(Update, ARefusedArchiveIsOfferedAgainAtTheNextStart) {
  accept(Release::of(Release::Resources, "9.9", "update.zip", anArchiveOfThePlayersFiles()));
  expectTheEndAfter(language("UpdateVersionTip1"));
  game().quit();
  game().launch();
  // The refused archive did not install its version.txt, so the game still counts as the old
  // version and is asked again.
  untilText("Version 9.9");
}

}  // namespace
