/*
 * Builds a popup for one result from a shared scene and plays its opening. The result's action
 * picks the title and the group of nodes to show, and its target decides between a hero's figure
 * and an item's icon. The nodes are filled before the popup joins the running scene, and the OK
 * button is bound only when the opening has finished. Button and timer close the popup through the
 * same method, which runs the callback and then removes it.
 */
#include "view/hero/KZSuccessView.h"

#include "other/SpineCache.h"
#include "view/widget/Overlay.h"

namespace {

constexpr float kNewHeroSeconds = 3;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kTurnSeconds = 8;
constexpr float kBurstDelay = 0.4f;
constexpr Color4B kOldValueColor{255, 222, 159};

// The keys serve twice: they match SuccessResult::action and, with "Node_" in front, name the
// groups of the scene.
const std::map<std::string, std::string> kTitleKeys{
    {"Quality", "upqualitySuc"}, {"Level", "uplevelSuc"}, {"Make", "makeEquipSuc"}};

const std::map<int, std::string> kBackdrops{{e_QUALITY_TYPE::Blue, "UiResource/sui/005.png"},
                                            {e_QUALITY_TYPE::Purple, "UiResource/sui/006.png"},
                                            {e_QUALITY_TYPE::Orange, "UiResource/sui/007.png"},
                                            {e_QUALITY_TYPE::Flash, "UiResource/sui/013.png"}};

void fill(Node* group, std::string_view name, std::string text, Color4B color) {
  auto* label = group->find<Label>(name);
  label->setString(std::move(text));
  label->setTextColor(color);
}

// Node_Quality and Node_Level both use these label names, so the search starts at the group and
// not at the view.
void fillValues(Node* group, const SuccessResult& result) {
  fill(group, "Text_2_1", std::to_string(result.oldValue), kOldValueColor);
  fill(group, "Text_2_0_0", std::to_string(result.newValue), kGreen);
}

// A level of 2 adds "+2" to the quality's name; level 0 adds nothing.
void fillQuality(Node* group, std::string_view name, e_QUALITY_TYPE::Enum quality, int level) {
  std::string text = language(e_QUALITY_TYPE::getString(quality));
  if (level >= 1) text += fmt::format("+{}", level);
  fill(group, name, text, KZCommon::getQualityColor(quality));
}

// Each part takes 0.2 s and starts 0.1 s after the one before, so neighbours overlap: the third
// runs from 0.2 to 0.4 s.
void popOneByOne(Node* title) {
  float delay = 0;
  for (Node* part : title->getChildren()) {
    part->setScale(0);
    part->runAction(
        act::sequence({act::delay(delay), act::scaleTo(0.1f, 1.5f), act::scaleTo(0.1f, 1)}));
    delay += 0.1f;
  }
}

}  // namespace

KZSuccessView* KZSuccessView::show(const SuccessResult& result) {
  auto* popup = makeAndInit<KZSuccessView>();
  popup->createHeroUpgradeQualitySuccess(result);
  return runningScene()->addChild(popup, OverlayOrder::Success);
}

KZSuccessView* KZSuccessView::showNewHero(const _HERO_INFO& hero, std::function<void()> onClosed) {
  // In field order: the old quality equals the new one, the 0 is the old level, and the two values
  // stay at 0.
  KZSuccessView* popup =
      show({"Hero", "Make", hero.config_id, hero.quality, 0, hero.quality, hero.level});
  popup->setCloseCallback(kNewHeroSeconds, std::move(onClosed));
  return popup;
}

// The size has to be set before the scene is loaded to it. The middle anchor lets the popup grow
// from its centre as it opens.
bool KZSuccessView::init() {
  setName("SuccessView");
  setContentSize(visibleSize());
  setAnchorPoint(kAnchorMiddle);
  return true;
}

void KZSuccessView::onEnter() {
  KZViewBase::onEnter();
  playSound("music/audio/up_grade.mp3");
}

// The timer makes the same call as a released OK button, so the callback runs either way.
void KZSuccessView::setCloseCallback(float delay, std::function<void()> callback) {
  m_closeCallback = std::move(callback);
  scheduleOnce("close_view", delay, [this] { onCloseSucView(TouchEventType::Ended); });
}

void KZSuccessView::onCloseSucView(TouchEventType type) {
  if (type == TouchEventType::Began) playSound(kClickSound);
  if (type != TouchEventType::Ended) return;
  // The callback runs while the popup is still in the scene. The removal comes last, since it may
  // destroy the popup and with it the callback.
  if (m_closeCallback) m_closeCallback();
  removeFromParent();
}

void KZSuccessView::createHeroUpgradeQualitySuccess(const SuccessResult& result) {
  removeAllChildren();
  // Without a scene there is no opening whose end would hide the wait view, so it is hidden at
  // once.
  if (!loadScene("Success1.csb", getContentSize())) return hideWait();
  if (const auto* key = findRow(kTitleKeys, result.action)) setText("Text_1", language(*key));
  openBackdrop(result.newQuality);
  result.target == "Hero" ? showHero(result.id) : showItem(result.id);

  // Comes before the calls below, because showMade may hide Node_Make again.
  for (const auto& [action, key] : kTitleKeys) setShown("Node_" + action, action == result.action);
  if (result.action == "Quality") showQualityRise(result);
  if (result.action == "Level") showLevelRise(result);
  if (result.action == "Make") showMade(result);

  // Binding the button here means that a touch during the first 0.2 s does not close the popup.
  const auto finishOpening = [this] {
    find<Widget>("Button_OK")->onTouch([this](Widget*, TouchEventType type) {
      onCloseSucView(type);
    });
    hideWait();
  };
  setScale(0.5f);
  runAction(act::sequence({act::scaleTo(kOpeningSeconds, 1), act::call(finishOpening)}));
}

// A quality without an entry keeps the scene's image. The backdrop grows to 1.8 in 0.2 s, the
// title starts to pop while it settles to 1, and at 0.4 s the two pictures begin to turn in
// opposite directions.
void KZSuccessView::openBackdrop(e_QUALITY_TYPE::Enum quality) {
  if (const auto* image = findRow(kBackdrops, quality)) setImage("Sprite_Quality", *image);
  const auto startTurning = [this] {
    find("Sprite_3")->runAction(spinForever(-kTurnSeconds));
    find("Sprite_Quality")->runAction(spinForever(kTurnSeconds));
  };
  Node* backdrop = find("Node_QualityBackground");
  backdrop->setScale(0);
  backdrop->runAction(act::sequence({act::scaleTo(kOpeningSeconds, 1.8f),
                                     act::call([this] { popOneByOne(find("Node_Title")); }),
                                     act::scaleTo(kOpeningSeconds, 1), act::call(startTurning)}));
}

// Without a figure the place stays empty. The figure fades in as a black shape from 0.2 to 0.5 s,
// stands so until 1.0 s and has its own colours by 1.2 s, since a white tint leaves a texture
// unchanged.
void KZSuccessView::showHero(unsigned heroId) {
  SkeletonAnimation* figure = SpineCache::getInstance()->getSkeletonWithKey(heroId);
  if (!figure) return;
  const Node* place = find("Node_Hero");
  place->getParent()->addChild(figure)->setPosition(place->getPosition());
  figure->play("Back_Win", true);
  figure->setColor(kBlack);
  figure->setOpacity(0);
  figure->runAction(act::sequence(
      {act::delay(0.2f), act::fadeIn(0.3f), act::delay(0.5f), act::tintTo(0.2f, kWhite)}));
}

// The frame takes over the position of Node_Equip, which must be read before that node is removed.
// An unknown item leaves the frame empty.
void KZSuccessView::showItem(unsigned itemId) {
  Node* place = find("Node_Equip");
  Sprite* frame = addAt(place->getParent(), makeTileSprite("frame.png"), place->getPosition());
  place->removeFromParent();
  const s_ITEM* item = config()->getItem(itemId);
  if (!item) return;
  Sprite* icon = frame->addCentered(makeTileSprite(item->icon));
  icon->setScale(5);
  // An icon that is missing has no width to fit.
  const float width = icon->getContentSize().width;
  // The icon shrinks from five times its size to the frame's width: one 60 wide in a frame of 120
  // ends at scale 2.
  icon->runAction(
      act::scaleTo(kOpeningSeconds, width > 0 ? frame->getContentSize().width / width : 1));
}

void KZSuccessView::showQualityRise(const SuccessResult& result) {
  Node* group = find("Node_Quality");
  fillQuality(group, "Text_2", result.oldQuality, result.oldLevel);
  fillQuality(group, "Text_2_0", result.newQuality, result.newLevel);
  fillValues(group, result);

  // Lines come in from alternate sides. At a width of 1000 the first starts 1000 to the left and
  // moves by +1000, the second starts 1000 to the right and moves by -1000, so each ends where the
  // layout put it.
  float offset = -getContentSize().width;
  for (Node* line : group->getChildren()) {
    line->setPositionX(line->getPositionX() + offset);
    line->runAction(act::easeBackInOut(act::moveBy(0.25f, {-offset, 0})));
    offset = -offset;
  }
  for (Node* gain : group->find("Node_3")->getChildren()) {
    gain->runAction(act::sequence({act::delay(kBurstDelay), act::scaleTo(0.1f, 2),
                                   act::easeBackInOut(act::scaleTo(0.1f, 1))}));
  }
  // Goes off together with the gains above, once the slide of 0.25 s is over. The burst hangs
  // beside the backdrop and not under it, so it does not inherit the backdrop's scale.
  scheduleOnce("burst", kBurstDelay, [backdrop = find("Node_QualityBackground")] {
    auto* burst = make<ParticleSystem>("particle/baoxing.plist");
    burst->setRemoveWhenFinished(true);
    addAt(backdrop->getParent(), burst, backdrop->getPosition());
  });
}

void KZSuccessView::showLevelRise(const SuccessResult& result) {
  Node* group = find("Node_Level");
  fill(group, "Text_2", fmt::format("Lv{}", result.oldLevel), kOldValueColor);
  fill(group, "Text_2_0", fmt::format("Lv{}", result.newLevel), kGreen);
  fillValues(group, result);
}

// The make texts name an item. A gained hero is no item: its popup shows the figure alone, without
// the OK button, and closes when its opener said.
void KZSuccessView::showMade(const SuccessResult& result) {
  // This lookup tells an item from a hero, so a hero's id must not be an item's id as well.
  const s_ITEM* item = config()->getItem(result.id);
  setShown("Node_Make", item != nullptr);
  setShown("Button_OK", item != nullptr);
  if (!item) return;
  setText("Text_MakeLv", fmt::format("Lv{}", result.newLevel));
  setText("Text_MakeName", item->name);
}
