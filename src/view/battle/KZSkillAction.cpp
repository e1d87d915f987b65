/*
 * Builds three kinds of timed card out of sprites whose actions are all queued up front. The
 * constructor already starts the timer that takes the layer away and reports the end; the
 * factories then look up a table row and fill the layer if they find one, so the end is reported
 * even when there is nothing to show. The pictures run on clocks of their own: their waits and
 * durations must fit into the layer's lifetime, or they are cut off.
 */
#include "view/battle/KZSkillAction.h"

#include <algorithm>

#include "model/config/ConfigData.h"
#include "other/KZCommon.h"

namespace {

constexpr int kTeamSkillId = 63101;
constexpr int kFinisherSkillId = 63102;

constexpr float kCardSeconds = 1.5f;
constexpr float kTeamSeconds = 2.3f;
constexpr float kFinisherSeconds = 1.2f;

constexpr float kBandHeight = 350;
constexpr float kFinisherHeight = 718;

std::string cardImage(const std::string& name) { return "skill_head_card/" + name; }

// In quickly, and then slowly to the left for the rest of the card's time.
IntervalAction* rushThenDrift(float rush, float drift) {
  // The two moves fill the card's 1.5 seconds, 0.1 and then 1.4. `rush` carries its own sign while
  // `drift` is a distance to the left, so (-600, 270) ends 870 left of the start.
  constexpr float kRushSeconds = 0.1f;
  return act::sequence({act::moveBy(kRushSeconds, {rush, 0}),
                        act::moveBy(kCardSeconds - kRushSeconds, {-drift, 0})});
}

IntervalAction* thenFade(IntervalAction* action) {
  return act::sequence({action, act::fadeOut(0.1f)});
}

// Waits 0.3 seconds and plays seven frames of 0.0875, so the glint is hidden again after about
// 0.91 of the card's 1.5 seconds.
Sprite* createEyeGlint() {
  auto* eye = make<Sprite>("eye_1.png");
  eye->setPosition({180, 100});
  eye->setScale(0.7f);
  eye->setVisible(false);
  eye->runAction(act::sequence({act::delay(0.3f), act::show(),
                                KZCommon::getSpriteAnimation("eye", 7, 0.0875f), act::hide()}));
  return eye;
}

}  // namespace

KZSkillAction* KZSkillAction::create(int skillId, bool ownSide, Callback onEnd) {
  auto* card = make<KZSkillAction>(kCardSeconds, std::move(onEnd));
  const s_SKILL_CONFIG* skill = findRow(ConfigData::getInstance()->skills, skillId);
  if (skill) card->showCard(*skill, ownSide);
  return card;
}

KZSkillAction* KZSkillAction::createQTE(Callback onEnd) {
  auto* strip = make<KZSkillAction>(kTeamSeconds, std::move(onEnd));
  const auto& teams = ConfigData::getInstance()->heroCombinations;
  const auto team =
      std::ranges::find(teams, kTeamSkillId, &s_HERO_COMBINATION_CONFIG::unlock_skill_id);
  // Without a matching combination only the banners are left out; the caption still comes.
  if (team != teams.end()) strip->showTeam(team->combination_skill_hero_id);
  strip->showTeamCaption();
  return strip;
}

KZSkillAction* KZSkillAction::createQTECard(Callback onEnd) {
  auto* card = make<KZSkillAction>(kFinisherSeconds, std::move(onEnd));
  const s_SKILL_CONFIG* skill = findRow(ConfigData::getInstance()->skills, kFinisherSkillId);
  if (skill) card->showFinisher(*skill);
  return card;
}

KZSkillAction::KZSkillAction(float seconds, Callback onEnd) {
  // The card has left its parent by the time `onEnd` runs. `onEnd` must hold a function, since
  // calling an empty std::function throws.
  runAction(act::sequence({act::delay(seconds), act::call([this, onEnd = std::move(onEnd)] {
                             removeFromParent();
                             onEnd();
                           })}));
}

void KZSkillAction::showCard(const s_SKILL_CONFIG& skill, bool ownSide) {
  useSheet("effect/eye.plist");
  useSheet("effect/blackLine.plist");
  useSheet("effect/skilleffect.plist");

  // The holder slides right throughout and carries its children along. During the 1.4 seconds of
  // drift it covers about 205, so the own portrait, drifting 270 left, creeps only some 65 left on
  // the screen, and the enemy's, drifting 170, some 35 right.
  constexpr Vec2 kSlide{220, 0};
  auto* holder = make<Sprite>(cardImage(ownSide ? "skillback.jpg" : "monsterskillback.png"));
  holder->setAnchorPoint(kAnchorBottomLeft);
  holder->setPosition(-kSlide);
  holder->runAction(act::moveBy(kCardSeconds, kSlide));
  holder->addChild(createPortrait(skill, ownSide), 3);
  holder->addChild(createTitle(skill, ownSide));
  holder->addChild(createBand("blackLine", 0.0375f, 0.1f));

  auto* clip = addChild(make<ClippingNode>(createBand("skill", 0.075f, 0)), 2);
  // The stencil is never seen itself: inverted and with a threshold of 0, it lets the card show
  // only where its current frame is fully transparent.
  clip->setInverted(true);
  clip->setAlphaThreshold(0);
  clip->addChild(holder);
}

Sprite* KZSkillAction::createPortrait(const s_SKILL_CONFIG& skill, bool ownSide) const {
  const float width = getContentSize().width;
  auto* portrait = make<Sprite>(cardImage(skill.skillcard_headid));
  portrait->setAnchorPoint(kAnchorBottom);
  portrait->setScale(3);
  portrait->setPosition({ownSide ? width : 0, 0});
  portrait->runAction(ownSide ? rushThenDrift(-600, 270) : rushThenDrift(width / 2 + 400, 170));
  portrait->addChild(createEyeGlint());
  return portrait;
}

Sprite* KZSkillAction::createTitle(const s_SKILL_CONFIG& skill, bool ownSide) const {
  const float width = getContentSize().width;
  auto* title = make<Sprite>(cardImage(skill.skillcard_iconid));
  const float titleWidth = title->getContentSize().width;
  title->setScale(2);
  title->setAnchorPoint(ownSide ? kAnchorBottomRight : kAnchorBottomLeft);
  title->setPosition({ownSide ? 0 : width, -50});
  title->runAction(ownSide ? rushThenDrift(width + titleWidth - 50, 170)
                           : rushThenDrift(titleWidth - width - 100, 270));
  return title;
}

// A sprite of the band's size that loops eight frames.
Sprite* KZSkillAction::createBand(const std::string& frames, float secondsPerFrame,
                                  float delay) const {
  auto* band = make<Sprite>(frames + "_1.png");
  band->setAnchorPoint(kAnchorBottomLeft);
  band->setContentSize({getContentSize().width, kBandHeight});
  band->runAction(act::sequence({act::delay(delay), act::repeatForever(KZCommon::getSpriteAnimation(
                                                        frames, 8, secondsPerFrame))}));
  return band;
}

void KZSkillAction::showTeam(const std::vector<unsigned>& heroIds) {
  constexpr Size kBanner{194, 413};
  constexpr float kRows[] = {2, 1, 0, 1, 2};
  // One rise brings a banner from below the layer to its middle, and a second takes it out at the
  // top. With a layer 1000 high it is 500 + 413 = 913, so the middle banner's foot goes from -913
  // to 0 and on to 913.
  const Vec2 rise{0, getContentSize().height / 2 + kBanner.height};
  for (size_t i = 0; i < std::min(heroIds.size(), std::size(kRows)); ++i) {
    auto* banner = addChild(make<Sprite>(cardImage(fmt::format("qte_{}.png", heroIds[i]))), 1);
    banner->setAnchorPoint(kAnchorBottom);
    // The 2.0 keeps this in floating point; with an integer 2 the unsigned `i` would wrap from 3
    // on. The first hero stands rightmost, at x 388, the fifth at -388.
    banner->setPosition(Vec2(kBanner.width * (2.0 - i), -30 * kRows[i]) - rise);
    // The middle banner sets off first, after 0.2 seconds, and the outermost last, after 0.4.
    // Those finish at 0.4 + 0.2 + 1 + 0.3 + 0.1 = 2.0, within the strip's 2.3.
    banner->runAction(act::sequence({act::delay(kRows[i] * 0.1f + 0.2f),
                                     act::easeBackOut(act::moveBy(0.2f, rise)), act::delay(1),
                                     thenFade(act::easeBackIn(act::moveBy(0.3f, rise)))}));
  }
}

void KZSkillAction::showTeamCaption() {
  IntervalAction* stamp =
      act::sequence({act::easeBackOut(act::scaleTo(0.2f, 1)), act::delay(1),
                     act::spawn({act::scaleTo(0.5f, 2.5f), act::fadeOut(0.2f)})});
  Sprite* caption = addAppearing(cardImage("qte_army_attack.png"), {}, 0.4f, stamp);
  caption->setLocalZOrder(2);
  caption->setScale(1.6f);
}

void KZSkillAction::showFinisher(const s_SKILL_CONFIG& skill) {
  useSheet("effect/skillCardFra_new.plist");
  useSheet("effect/ink.plist");

  const Size stage{getContentSize().width, kFinisherHeight};
  addChild(make<Sprite>(cardImage("qteskillback.png")))->setContentSize(stage);
  Sprite* frame = addChild(make<Sprite>("skillCard_1.png"));
  frame->setContentSize(stage);
  frame->runAction(KZCommon::getSpriteAnimation("skillCard", 9, 0.1333f));

  // The longest pieces wait 0.3 seconds, act for 0.7 and fade for 0.1, so they are gone at 1.1,
  // just before the card ends at 1.2.
  constexpr float kWait = 0.3f;
  constexpr Vec2 kCardPlace{0, 20};
  Sprite* back =
      addAppearing(cardImage("skillback.jpg"), kCardPlace, kWait, thenFade(act::delay(0.7f)));
  addAppearing(cardImage(skill.skillcard_headid), kCardPlace, kWait,
               thenFade(act::scaleTo(0.7f, 3.5f)))
      ->setScale(2);
  Sprite* ink = addAppearing("ink_1.png", {}, kWait,
                             thenFade(KZCommon::getSpriteAnimation("ink", 9, 0.0778f)));
  KZCommon::scaleNode(ink, back->getContentSize());
  // Has to follow the fit to the card's size, as it replaces whatever vertical scale that gave.
  ink->setScaleY(2);
  IntervalAction* stamp =
      act::sequence({act::easeBackOut(act::scaleTo(0.1f, 1)), act::scaleTo(0.5f, 5.5f)});
  addAppearing(cardImage(skill.skillcard_iconid), {0, 200}, kWait, thenFade(stamp))->setScale(4);
}

// A sprite that stays hidden for the delay, and then shows and runs an action.
Sprite* KZSkillAction::addAppearing(const std::string& image, Vec2 position, float delay,
                                    IntervalAction* then) {
  // Callers set a scale on the returned sprite after its action was handed over. That works
  // because the delay runs first, so `then` starts from their scale.
  Sprite* sprite = addChild(make<Sprite>(image));
  sprite->setPosition(position);
  sprite->setVisible(false);
  sprite->runAction(act::sequence({act::delay(delay), act::show(), then}));
  return sprite;
}
