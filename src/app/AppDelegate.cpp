/*
 * Brings the game up and carries it through the background and back. Launching opens the window,
 * sets the search paths, starts plugins and analytics, shows the splash and leaves the login view
 * to the scheduler, with the voice kit started last. From then on a scheduled call drives
 * analytics, while a dispatch node serves the voice kit. Going to the background notes whether the
 * music was already paused, and returning to the foreground relies on that note.
 */
#include "app/AppDelegate.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "controller/login/KZLoginController.h"
#include "engine/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "kit/channel/AgentManager.h"
#include "other/PluginChannel.h"

namespace {

constexpr Size kDesignSize{1080, 1920};

bool prepareWindow() {
  Director* director = Director::getInstance();
  // A window that already exists is kept. If none can be opened, the launch ends before anything
  // else is set up.
  if (!director->getWindow() && !director->openWindow({.title = "My Game"})) return false;
  director->setDesignSize(kDesignSize);
  return true;
}

// The writable folder comes first, so that what an update unpacked hides what was shipped.
void installSearchPaths() {
  FileUtils* files = FileUtils::getInstance();
  const std::string& writable = files->getWritablePath();
  // Folder names are appended directly, so the writable path has to end in a separator. Listing
  // the music folders lets their files be found by bare name.
  files->setSearchPaths({writable, writable + "res", writable + "res/music/bg",
                         writable + "res/music/audio", "font", "res", "res/music/bg",
                         "res/music/audio"});
}

void showSplash() {
  auto* scene = make<Scene>();
  Node* paper = scene->addChild(make<ColorLayer>(kWhite, visibleSize()));
  paper->addCentered(make<Sprite>("image/splash.png"));
  Director::getInstance()->runScene(scene);
}

}  // namespace

AppDelegate::~AppDelegate() {
  // The scheduled analytics call captures `this` and must not run once the object is gone.
  Scheduler::getInstance()->unscheduleAll(this);
  m_voicePump = nullptr;
  kit::MobClickCpp::end();
}

bool AppDelegate::applicationDidFinishLaunching() {
  if (!prepareWindow()) return false;
  installSearchPaths();
  PluginChannel::getInstance()->onInitPlugins();
  startAnalytics();
  showSplash();
  // Left to the scheduler rather than called here, so the splash scene is handed to the director
  // first.
  Scheduler::getInstance()->scheduleOnce(this, "LoginView", 0,
                                         [](float) { KZLoginController::fadeIn(); });
  // The pump is set at the end of startVoiceKit(), so it also tells whether the kit was started
  // before.
  if (!m_voicePump) startVoiceKit();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Director::getInstance()->stopAnimation();
  Audio* audio = Audio::getInstance();
  // Has to be read before pauseMusic(), after which the music would count as paused in any case.
  m_musicWasPaused = audio->isMusicPaused();
  audio->pauseMusic();
  audio->pauseEffects();
  kit::MobClickCpp::applicationDidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
  Director::getInstance()->startAnimation();
  Audio* audio = Audio::getInstance();
  // Music that was paused before the game left the foreground stays paused.
  if (!m_musicWasPaused) audio->resumeMusic();
  audio->resumeEffects();
  kit::MobClickCpp::applicationWillEnterForeground();
}

void AppDelegate::startAnalytics() {
  const std::string channelId = kit::AgentManager::getInstance()->getChannelId();
  logInfo("Umeng Init - ChannelID:{}", channelId);
  // Created before the call below is scheduled, as that call uses it on each run.
  m_analytics = make<kit::MobClickCppDelegate>();
  Scheduler::getInstance()->schedule(this, "analytics", 0,
                                     [this](float seconds) { m_analytics->mainloop(seconds); });
  kit::MobClickCpp::doNotCallItFromYourCode(settings::kAnalyticsAppKey, channelId);
  kit::MobClickCpp::setLogEnabled(true);
}

void AppDelegate::startVoiceKit() {
  using enum kit::ConfigType;
  kit::YVPlatform* voice = kit::YVPlatform::getSingletonPtr();
  kit::YVConfigManager& config = voice->getConfigManager();
  config.setConfig(AppId, std::atoi(settings::kVoiceAppId));
  config.setConfig(TemporaryFolder, FileUtils::getInstance()->getWritablePath());
  config.setConfig(InitFlag, false);
  config.setConfig(ChannelKeys, std::vector<std::string>{"0x001"});
  config.setConfig(LoginText, std::string("1"));
  config.setConfig(KitFlag, true);
  // Comes after all the settings above, so that the kit starts with them in place.
  voice->init();
  m_voicePump = make<kit::DispatchMsgNode>();
  m_voicePump->startDispatch();
}
