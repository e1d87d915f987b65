/*
 * Prepares pictures and skeletons between login and hub while a runner moves along a progress bar.
 * onEnter() loads the shared sheets at once and queues the skeleton names; update() then takes one
 * name a frame and opens the hub when none is left. A forced log-off or a lost connection stops
 * the updates, so that the hub does not open over the message.
 */
#include "controller/login/KZloadingScene.h"

#include "controller/hub/KZMainController.h"
#include "controller/login/KZLoginController.h"
#include "engine/io/FileUtils.h"
#include "model/config/ConfigData.h"
#include "net/KZSocketClient.h"
#include "other/KZCommon.h"
#include "other/SpineCache.h"

namespace {

// 25 frames of 0.04 seconds make one round of the animation last a second.
constexpr int kRunnerFrames = 25;
constexpr float kRunnerFrameSeconds = 0.04f;

// Any screen may use these, so they stay loaded.
constexpr const char* kSharedSheets[] = {"UiResource/CommonUi.plist", "plist/hero.plist",
                                         "plist/equip.plist",         "plist/props.plist",
                                         "UiResource/BagUi.plist",    "effect/flash.plist"};

std::vector<std::string> readSkeletonNames() {
  const std::string list = FileUtils::getInstance()->readFile("data/loading_ids.txt").value_or("");
  std::vector<std::string> names;
  // Only the first line counts: "12,34\r\n56" yields 12 and 34. Without a line break the whole
  // text is taken, and a missing file yields an empty one.
  ConfigData::split(names, list.substr(0, list.find_first_of("\r\n")), ",");
  return names;
}

}  // namespace

bool KZloadingScene::init() {
  ImageCache::getInstance()->removeUnused();
  if (!addChild(loadSceneFile("LoadingScene.csb"))) return false;
  m_bar = find<LoadingBar>("LoadingBar");
  m_barBackground = find("LoadingBarBg");
  addRunner();
  listen("froced_offline_event", [this] { on_Froced_off_Line_Event(); });
  // The hub would not hear of it: a game without its server goes no further.
  listen(KZSocketClient::kConnectionFailureEvent, [this] {
    unscheduleUpdate();
    KZMainController::on_SCOKET_CLIENT_CONNECTION_FAILURE();
  });
  return true;
}

void KZloadingScene::addRunner() {
  useSheet("effect/Loading_1.plist");
  Node* place = find("LoadingAnimate");
  m_runner = m_barBackground->addChild(make<Sprite>("Loading_1_1.png"));
  // As a child of the bar's background the runner can be placed by that node's width, as update()
  // does.
  m_runner->setAnchorPoint(kAnchorBottom);
  m_runner->setPosition(place->getPosition());
  m_runner->runAction(act::repeatForever(
      KZCommon::getSpriteAnimation("Loading_1", kRunnerFrames, kRunnerFrameSeconds, 1)));
  place->removeFromParent();
}

void KZloadingScene::onEnter() {
  Scene::onEnter();
  ImageCache::getInstance()->removeUnused();
  for (const char* sheet : kSharedSheets) ImageCache::getInstance()->addSheet(sheet);
  m_namesToLoad = readSkeletonNames();
  if (!m_namesToLoad.empty()) m_percentPerName = 100.f / m_namesToLoad.size();
  scheduleUpdate();
}

void KZloadingScene::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  // The scene before may have held pictures until the transition ended, so what it alone used can
  // go now.
  ImageCache::getInstance()->removeUnused();
}

void KZloadingScene::update(float) {
  if (m_namesToLoad.empty()) return openHub();
  logDebug("LoadingHero HeroIDs:{}", m_namesToLoad.back());
  SpineCache::getInstance()->load(m_namesToLoad.back());
  m_namesToLoad.pop_back();
  // With four names each adds 25, so after the first one a bar 600 wide has its runner at x = 150.
  m_bar->setPercent(m_bar->getPercent() + m_percentPerName);
  m_runner->setPositionX(m_barBackground->getContentSize().width * m_bar->getPercent() / 100);
}

void KZloadingScene::openHub() {
  // Another update() would find the list still empty and open a second hub.
  unscheduleAll();
  logDebug("{}", ImageCache::getInstance()->summary());
  auto* hub = makeAndInit<KZMainController>();
  if (!hub) return;
  hub->PlayerInfoModelInit();
  Director::getInstance()->runScene(hub);
}

void KZloadingScene::on_Froced_off_Line_Event() {
  unscheduleUpdate();
  KZLoginController::offerNewLogin(this);
}
