/*
 * Exercises the chat page together with the voice kit beneath it. Lines come in three ways: typed
 * or spoken through the page, sent by a second running game, or handed straight to the
 * controller's listener, which skips the relay. Tests then look at the list, at the number of
 * lines kept, and at whether playing a voice pauses the music and gives it back. Every test starts
 * logged in, and voices need the input switched from text to speech first.
 */
#include "controller/social/KZChatController.h"
#include "engine/audio/Audio.h"
#include "kit/voice/YVPlatform.h"
#include "protocol/GameProtocol.pb.h"
#include "tests/net/FloodingPeer.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/scenario/SecondPlayer.h"
#include "tests/support/Looks.h"
#include "voice/Relay.pb.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class ChatTest : public ScenarioTest {
 protected:
  void SetUp() override { loginVeteran(); }

  // Looked up at each call rather than kept. It is also found while the page is closed, when lines
  // still come in.
  static KZChatController& chat() { return *runningScene()->find<KZChatController>("ctr_chat_kz"); }
  static kit::YVPlatform& kit() { return *kit::YVPlatform::getSingletonPtr(); }
  static kit::YVToolManager& tools() { return kit().getToolManager(); }

  void say(const std::string& words) {
    tap("Chat_EditBox");
    type(words);
    tap("Send_Button");
  }

  // Needs Input_Btn to have been tapped, which turns the text field's place into the button to
  // hold.
  void talkFor(float seconds) {
    press("Textbg_Image");
    wait(seconds);
    release();
  }

  // Hands the listener what the relay would deliver: a serialised payload as the line's text. No
  // network is involved, so a test can send odd channels and heads.
  static void receive(unsigned channel, const std::string& words, unsigned head = 1) {
    gameproto::ReqChat payload;
    payload.set_channel(channel);
    payload.set_head_icon(head);
    payload.set_chat(words);
    chat().onChannelChatListern({.senderId = "someone", .text = payload.SerializeAsString()});
  }

  // The lines that the list shows now.
  std::set<const Node*> shownLines() {
    // Holds the nodes' addresses, which tell whether a line was kept or built anew. They are
    // compared but not followed, since a line may be gone by then.
    std::set<const Node*> lines;
    for (int i = 0; shows(fmt::format("chat_tableview_item[{}]", i)); ++i) {
      lines.insert(&node(fmt::format("chat_tableview_item[{}]", i)));
    }
    return lines;
  }
};

TEST_F(ChatTest, TwoGamesExchangeTextAndVoice) {
  SecondPlayer other(game());
  // The other game sends a text, waits to see it, then records for two seconds and waits for its
  // own voice to show.
  other.play(
      "login\ntap Chat_Button\ntap Chat_EditBox\ntype 你好, friend\ntap Send_Button\n"
      "until chat_tableview_item\ntap Input_Btn\npress Textbg_Image\nwait 2\nrelease\n"
      "until kz_chat_tem_audio");

  until("Chat_Button/haveNewEvent");
  tap("Chat_Button");
  untilText("你好, friend");
  tapOver("kz_chat_tem_audio");
  untilTrue([] { return tools().isPlaying(); });
  EXPECT_TRUE(shows("chat_item_effect_bg"));
  EXPECT_TRUE(Audio::getInstance()->isMusicPaused());
  // Longer than the two seconds recorded, so the voice has ended and the music must be back.
  wait(2.5f);
  EXPECT_FALSE(Audio::getInstance()->isMusicPaused());

  const std::string refused = ConfigData::getInstance()->refusedWords.front();
  say("hi " + refused);
  step(5);
  // A refused word is masked with one star for each of its bytes, so a word of 3 bytes becomes
  // "***". Here it is the other game's third line, after its own text and voice.
  EXPECT_THAT(other.play("until chat_tableview_item[2]\ntext chat_tableview_item[2]"),
              HasSubstr("hi " + std::string(refused.size(), '*')));
  expectServerAgrees();
}

TEST_F(ChatTest, ARecordingIsSentOnlyWhenLongEnoughAndReleasedOnTheButton) {
  tap("Chat_Button");
  tap("Input_Btn");
  talkFor(0.5f);
  untilTip("chat_audio_time_less");

  press("Textbg_Image");
  wait(2);
  // Slides off the button before letting go, which drops the recording though it was long enough.
  moveTo({540, 1000});
  release();
  wait(1);
  EXPECT_FALSE(tools().isRecording());
  EXPECT_FALSE(Audio::getInstance()->isMusicPaused());
  EXPECT_EQ(chat().getAchItem(), 0);

  talkFor(1.5f);
  until("kz_chat_tem_audio");
}

TEST_F(ChatTest, KeepsTheNewestFiftyLinesWithTheirVoicesWhileClosed) {
  tap("Chat_Button");
  tap("Input_Btn");
  // With the voice, these make 50 lines. The two that arrive after closing push out the two
  // oldest, and the voice must remain and still play.
  for (int i = 0; i < 49; ++i) receive(1, "early");
  talkFor(1.5f);
  until("kz_chat_tem_audio");
  tap("Chat_Closebtn");
  step();
  postNotification("recv_chat");
  for (int i = 0; i < 2; ++i) receive(1, "late");
  EXPECT_EQ(chat().getAchItem(), 50);

  tap("Chat_Button");
  tapOver("kz_chat_tem_audio");
  untilTrue([] { return tools().isPlaying(); });
}

TEST_F(ChatTest, ANewLineIsBuiltAloneAndTheOldestGoesPastFifty) {
  tap("Chat_Button");
  for (int i = 0; i < 50; ++i) receive(1, fmt::format("line {}", i));
  step();
  const std::set<const Node*> before = shownLines();
  // With too few lines on show, the comparison below would prove little.
  ASSERT_GT(before.size(), 2);

  receive(1, "line 50");
  step();
  untilText("line 50");
  std::vector<const Node*> kept;
  std::ranges::set_intersection(before, shownLines(), std::back_inserter(kept));
  // All the shown lines but the one that scrolled out must be the same nodes, so the new line was
  // added without rebuilding the list.
  EXPECT_EQ(kept.size(), before.size() - 1);
  EXPECT_EQ(chat().getAchItem(), 50);

  for (int i = 0; i < 40; ++i) drag("LIstInfomation_Panel", {0, -1000});
  const std::string oldest = text("LIstInfomation_Panel");
  EXPECT_THAT(oldest, HasSubstr("line 1 "));
  EXPECT_THAT(oldest, Not(HasSubstr("line 0 ")));
}

// A relay that lets the player in and then pushes lines of 640 KB: each fits in what the kit takes
// from its relay at once, for a voice, but is far longer than any line that a relay passes on.
TEST_F(ChatTest, AFloodOfLongLinesFromTheRelayIsDroppedWhereItArrives) {
  constexpr int kLineCount = 4;
  relay::Report welcome;
  welcome.set_logged_in(true);
  gameproto::ReqChat payload;
  payload.set_channel(1);
  payload.set_chat(std::string(size_t{640} << 10, 'x'));
  relay::Report line;
  line.mutable_line()->set_channel(1);
  line.mutable_line()->set_text(payload.SerializeAsString());
  const FloodingPeer relay(welcome.SerializeAsString(), line.SerializeAsString(), kLineCount);

  tap("Chat_Button");
  // Shows a line first, so that what the list needs to draw one isn't counted as growth.
  receive(1, "before the flood");
  untilText("before the flood");
  const Memory before;
  // The address must be set before the login that connects to it.
  kit().getConfigManager().setConfig(kit::ConfigType::RelayAddress, relay.url());
  kit().getPlayerManager().cpLogin("7", "7");
  double longest = 0;
  // Steps the game while the relay pushes, and keeps the longest frame, so a stall is noticed even
  // if memory stays low.
  const Memory most = relay.playWhilePushing(before, [&] {
    const auto start = std::chrono::steady_clock::now();
    step();
    longest = std::max(
        longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  const Memory after;
  fmt::print(
      "pushed {} of {}; resident {} MB before, {} MB at most, {} MB after; longest frame {:.3f} "
      "s\n",
      relay.pushed(), kLineCount, before.residentMegabytes(), most.residentMegabytes(),
      after.residentMegabytes(), longest);

  // All four lines must really have been pushed, or the limits below would hold for nothing. The
  // one line kept is the earlier one.
  EXPECT_EQ(relay.pushed(), kLineCount);
  EXPECT_EQ(chat().getAchItem(), 1);
  EXPECT_LT(most.heapMegabytes() - before.heapMegabytes(), 20);
  EXPECT_LT(longest, 0.5);
}

TEST_F(ChatTest, ShowsOddLinesPlainlyAndEachInItsOwnTab) {
  tap("Chat_Button");
  // Starts with a stray byte and a character cut short, then has something like colour markup, a
  // code with no emoticon and one without its end. All of it must show as plain text.
  receive(1, "\xff\xe4\xb8 [FF0000]open /99/ /0", 12345);
  receive(3, "Maintenance at noon");
  // Channel 7 belongs to no tab, the next text isn't a payload, and the last is of another message
  // type. None may add a line.
  receive(7, "nowhere");
  chat().onChannelChatListern({.text = "\xff\xff not a payload"});
  gameproto::ReqChat picture;
  picture.set_channel(1);
  picture.set_chat("a kind of message that is no line");
  chat().onChannelChatListern(
      {.type = static_cast<kit::YVMessageType>(1), .text = picture.SerializeAsString()});
  untilText("[FF0000]open /99/ /0");
  EXPECT_EQ(chat().getAchItem(), 1);

  tap("Image_2");
  untilTip("chat_no_guild_channel");
  tap("Image_3");
  untilText("Maintenance at noon");
  EXPECT_FALSE(shows("Send_Button"));
}

// A line sent at noon in London reads 15:00:00 for a player three hours east of it.
TEST_F(ChatTest, ALineShowsTheTimeInThePlayersOwnZone) {
  struct ZoneOfThreeHoursEast {
    // POSIX counts a zone's offset westward, so EAST-3 lies three hours east. The former value is
    // copied, as setenv() may overwrite the text that getenv() points to.
    ZoneOfThreeHoursEast() {
      if (const char* zone = std::getenv("TZ")) former = zone;
      setenv("TZ", "EAST-3", 1);
      tzset();
    }
    // Puts the zone back even if the test fails midway, as later tests share the process. An unset
    // zone is unset again, not left empty.
    ~ZoneOfThreeHoursEast() {
      former ? setenv("TZ", former->c_str(), 1) : unsetenv("TZ");
      tzset();
    }
    std::optional<std::string> former;
  } zone;
  // Divided by the 86,400 seconds of a day it leaves exactly half a day, which is noon in UTC.
  constexpr int64_t kNoonOfMarch10 = 1'741'608'000;
  tap("Chat_Button");
  gameproto::ReqChat payload;
  payload.set_channel(1);
  payload.set_chat("Noon here");
  chat().onChannelChatListern(
      {.senderId = "someone", .sendTime = kNoonOfMarch10, .text = payload.SerializeAsString()});
  untilText("Noon here");
  untilText("15:00:00", kPatience);
}

TEST_F(ChatTest, TabsAndLinesTakeTheLooksOfTheChat) {
  tap("Chat_Button");
  receive(1, "hello there");
  say("hi");
  tap("Input_Btn");
  talkFor(1.5f);
  until("kz_chat_tem_audio");
  const Size bubble = node("kz_chat_tem_audio").getParent()->getContentSize();
  // A text's bubble is 60 wider and higher than the text, and its line grows by as much as the
  // bubble outgrows the voice's.
  const auto textLooks = [&](int line, const char* place) {
    const std::string item = fmt::format("chat_tableview_item[{}]", line);
    const Size text = node(item + "/RichText").getContentSize();
    const Size voiceLine = node("chat_tableview_item[2]").getContentSize();
    return std::vector<tests::Look>{
        {item + "/RichText", "anchor", "0, 0"},
        {item + "/RichText", "position", place},
        {item + "/Chat_Bubble", "size", tests::lookPair(text.width + 60, text.height + 60)},
        {item, "size",
         tests::lookPair(voiceLine.width, voiceLine.height + text.height + 60 - bubble.height)},
    };
  };
  EXPECT_THAT(tests::departures(*this, textLooks(0, "40, 40")), testing::IsEmpty());
  // One's own is the mirror image, with the wider margin beside the head.
  EXPECT_THAT(tests::departures(*this, textLooks(1, "20, 40")), testing::IsEmpty());
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"World_Text", "text color", "255, 255, 255"},
                                    {"World_Text", "outline", "26, 26, 78 / 1"},
                                    {"System_Text", "text color", "217, 198, 152"},
                                    {"System_Text", "outline", "31, 13, 0 / 1"},
                                    {"Image_1", "picture", "tabsSelected.png"},
                                    {"Image_3", "picture", "tabsUnselect.png"},
                                    {"Input_Btn", "picture", "chat_text.png"},
                                    {"Chat_Bubble/RichText", "font size", "48"},
                                    {"Chat_Bubble/RichText", "run colors", "255, 244, 223"},
                                    {"kz_chat_tem_audio", "anchor", "0, 0.5"},
                                    {"kz_chat_tem_audio", "position",
                                     tests::lookPair(bubble.height / 4, bubble.height / 2)},
                                }),
              testing::IsEmpty());
  // Another's bubble hangs from a point of the head beside it; one's own is its mirror image.
  for (const char* content : {"Chat_Bubble/RichText", "kz_chat_tem_audio"}) {
    const Node& bubble = *node(content).getParent();
    const Rect head = bubble.getParent()->find("headFrame")->getBoundingBox();
    // The anchor tells whose bubble it is: one's own hangs from its right edge. With a head at 20,
    // 10, another's bubble is at 180, 123 and one's own at 20, 123.
    const bool own = bubble.getAnchorPoint().x == 1;
    EXPECT_EQ(tests::lookOf(bubble, "position"),
              tests::lookPair(own ? head.minX() : head.minX() + 160, head.minY() + 113))
        << content;
  }
  // The voice's length has no name to look it up by, so it is found as the label beside the voice.
  const Node* length = nullptr;
  for (const Node* child : node("kz_chat_tem_audio").getParent()->getChildren())
    if (dynamic_cast<const Label*>(child)) length = child;
  ASSERT_TRUE(length);
  EXPECT_EQ(tests::lookOf(*length, "font size"), "48");
  EXPECT_EQ(tests::lookOf(*length, "anchor"), "0.5, 0.5");
  EXPECT_EQ(tests::lookOf(*length, "position"),
            tests::lookPair(bubble.width / 2, bubble.height / 2));
}

TEST_F(ChatTest, EmoticonsAreTypedAsCodesUpToTheLimit) {
  tap("Chat_Button");
  tap("Send_Button");
  untilTip("chatInfoSend");
  tap("Chat_EditBox");
  type(std::string(39, 'a'));
  tap("Expression_Button");
  tap("Look_03");
  tap("Look_04");
  // 39 letters and one code make 43 characters. A second code would make 47, and is left out whole
  // rather than cut.
  EXPECT_EQ(dynamic_cast<TextField&>(node("Chat_EditBox")).getString(),
            std::string(39, 'a') + "/03/");
}

// Counts what the kit reports of fetching and playing.
struct Reports : kit::YVListern::YVDownLoadFileListern, kit::YVListern::YVFinishPlayListern {
  // Registers itself with the kit, so an instance must stay where it is while it listens.
  Reports() {
    kit::YVPlatform::getSingletonPtr()->addDownLoadFileListern(this);
    kit::YVPlatform::getSingletonPtr()->addFinishPlayListern(this);
  }
  // Takes both registrations back, or the kit would go on calling an object that is gone.
  ~Reports() override {
    kit::YVPlatform::getSingletonPtr()->delDownLoadFileListern(this);
    kit::YVPlatform::getSingletonPtr()->delFinishPlayListern(this);
  }
  void onDownLoadFileListern(const kit::VoiceFile&) override { ++fetched; }
  // Adds 1 for a voice that played to its end and 0 for a failed one.
  void onFinishPlayListern(const kit::YVResult& result) override { played += result.succeeded; }

  int fetched = 0;
  int played = 0;
};

TEST_F(ChatTest, FetchingAndPlayingEndWithAReportUnlessStopped) {
  tap("Chat_Button");
  tap("Input_Btn");
  talkFor(1.5f);
  until("kz_chat_tem_audio");
  Reports reports;

  chat().playerAudio(0);
  // Stopped with no frame in between, so the fetch must not be reported at all.
  tools().stopPlay();
  wait(1);
  EXPECT_EQ(reports.fetched, 0);

  chat().playerAudio(0);
  untilTrue([] { return tools().isPlaying(); });
  // Stopped while playing: the fetch counts, but there is no report of an end.
  tools().stopPlay();
  wait(3);
  EXPECT_EQ(reports.fetched, 1);
  EXPECT_EQ(reports.played, 0);

  chat().playerAudio(0);
  // Long enough for the 1.5 seconds of voice to play out. The counts go on from before: a second
  // fetch, the first finished play.
  wait(3);
  EXPECT_EQ(reports.fetched, 2);
  EXPECT_EQ(reports.played, 1);
}

TEST_F(ChatTest, AVoiceThatCannotBeFetchedStillGivesTheMusicBack) {
  tap("Chat_Button");
  tap("Input_Btn");
  talkFor(1.5f);
  until("kz_chat_tem_audio");
  // The voice was sent while the server ran, so just its fetching fails.
  game().stopServer();
  chat().playerAudio(0);
  // Leaves time for the fetch to give up; only then must the music be back.
  wait(12);
  EXPECT_FALSE(Audio::getInstance()->isMusicPaused());
  EXPECT_FALSE(tools().isPlaying());
}

}  // namespace
