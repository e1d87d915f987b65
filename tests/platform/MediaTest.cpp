// Sound and video: what is missing or broken is named and stays silent, and a video always ends.
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/scene/VideoPlayer.h"
#include "tests/platform/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MediaTest : public EngineTest {
 protected:
  // Sound is only ever mixed on the real clock. The device is opened once for the process.
  static Audio& audioWithDriver(const char* driver) {
    // The driver is read when the device is opened, so it must be set before the first
    // getInstance. The next SetUp turns the virtual clock on again.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Clock::useRealTime();
    return *Audio::getInstance();
  }
};

TEST_F(MediaTest, TheIntroPlaysToItsEndAndABrokenOrMissingVideoEndsAtOnce) {
  writeFile("broken.mp4", "not a film");
  std::vector<std::string> ended;
  for (const char* name : {"broken.mp4", "absent.mp4", "vd.mp4"}) {
    auto* video = scene()->addChild(make<VideoPlayer>());
    video->setPosition(visibleSize().center());
    // The name is captured by value, because the loop variable is gone by the time a video ends.
    video->play(name, [&ended, name] { ended.emplace_back(name); });
  }
  // Two frames are enough for the videos that cannot play to end and be reported, in the order
  // they were started, while the real one goes on.
  step(2);
  EXPECT_THAT(ended, ElementsAre("broken.mp4", "absent.mp4"));
  EXPECT_THAT(m_missing, ElementsAre("broken.mp4", "absent.mp4"));

  bool shown = false;
  // Looks once a virtual second whether the centre has shown anything but black. The limit of 60
  // keeps a video that never ends from hanging the test.
  for (int second = 0; second < 60 && ended.size() < 3; ++second) {
    shown = shown || colorAt(visibleSize().center()) != kBlack;
    wait(1);
  }
  EXPECT_TRUE(shown);
  EXPECT_THAT(ended, ElementsAre("broken.mp4", "absent.mp4", "vd.mp4"));
}

TEST_F(MediaTest, WithoutASoundCardTheGamePlaysOnSilentlyAndStillNamesWhatIsMissing) {
  Audio& audio = audioWithDriver("no-such-card");
  audio.playMusic("res/music/audio/Open.mp3");
  audio.playEffect("res/music/audio/getGoods.mp3");
  audio.playEffect("absent.mp3");
  audio.pauseMusic();
  audio.resumeEffects();
  // The music's name is remembered even though nothing can be heard.
  EXPECT_EQ(audio.getMusicName(), "res/music/audio/Open.mp3");
  EXPECT_THAT(m_missing, ElementsAre("absent.mp3"));
}

TEST_F(MediaTest, ABrokenSoundIsNamedAndTheRestStillPlays) {
  writeFile("broken.mp3", "not a sound");
  Audio& audio = audioWithDriver("dummy");
  audio.playEffect("broken.mp3");
  audio.playMusic("broken.mp3");
  audio.playEffect("res/music/audio/getGoods.mp3");
  // One report for the effect and one for the music. This is an ASSERT because the lines below
  // index the list.
  ASSERT_EQ(m_missing.size(), 2u);
  EXPECT_THAT(m_missing[0], HasSubstr("broken.mp3"));
  EXPECT_THAT(m_missing[1], HasSubstr("broken.mp3"));
}

}  // namespace
