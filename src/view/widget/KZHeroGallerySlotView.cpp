/*
 * Draws a hero tile as a background with pictures laid over it, each made when first shown and
 * kept in m_parts for later calls. The initSlot() forms look up the hero, record its state and
 * then call the setters. Several setters test m_state.owned, so the state has to be filled before
 * they run. clearSlot() drops pictures and state together, which readies the tile for another
 * hero. Once bindingEvent() has run, taps go to the delegate.
 */
#include "view/widget/KZHeroGallerySlotView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr int kTopmost = 10;
constexpr const char* kLevelText = "LevelText";

constexpr float kTightSpacing = -5;

// The rows are indexed by the value of Part, so a new part needs its row at the same position. A
// row with an empty image relies on the caller of showPart() to name one.
struct PartLook {
  const char* name;
  const char* image;  // empty when it depends on the hero
  Vec2 position;
  int zOrder;
  Vec2 anchor = kAnchorMiddle;
};

// By KZHeroGallerySlotView::Part.
constexpr PartLook kPartLooks[] = {
    {"HeroHead", "", {80, 80}, 0},
    {"HeroLevelBadge", "bg_small3.png", {80, 140}, 1},
    {"HeroQualityFrame", "", {80, 80}, 2},
    {"HeroLeaderMark", "leader_icon.png", {-25, 70}, 3},
    {"HeroOccupation", "", {145, 145}, 4},
    {"HeroValueBadge", "res/image/bg_ExpeditionVal.png", {10, 30}, 5, kAnchorBottomLeft},
    {"HeroStars", "", {80, 15}, 8},
    {"HeroSeal", "image/hero_seal_icon.png", {80, 80}, 9},
    {"HeroQualityLevel", "qualityLevel_bg.png", {25, 140}, 9},
    {"HeroJoinMark", "hero_goEmbattle.png", {25, 135}, kTopmost},
    {"HeroLeaveMark", "hero_downEmbattle.png", {25, 135}, kTopmost},
    {"HeroLock", "lock_function.png", {80, 80}, kTopmost},
};

void fillBadge(Node* badge, Node* content) {
  // Clearing first makes a repeated call replace the content instead of piling a second one on
  // top.
  badge->removeAllChildren();
  badge->addCentered(content);
}

}  // namespace

bool KZHeroGallerySlotView::init() {
  setName("CreateHeroGallerySlot");
  setContentSize(kTileSize);
  auto* background = make<ImageView>("frame.png");
  // Checked before the picture becomes m_background, so a failed init() leaves that pointer null,
  // which is what bindingEvent() tests.
  if (!background->getSpriteFrame()) {
    logError("Error::KZHeroGallerySlotView- 100 not find {}!", "frame.png");
    return false;
  }
  m_background = addAt(this, background, {0, 0}, kAnchorBottomLeft);
  m_background->setContentSize(kTileSize);
  return true;
}

Sprite* KZHeroGallerySlotView::showPart(Part part, const std::string& image) {
  const PartLook& look = kPartLooks[static_cast<size_t>(part)];
  // A reference into the map: a part not yet made gives a null entry, and the assignment below
  // stores the new sprite in it.
  Sprite*& sprite = m_parts[part];
  if (!sprite) {
    sprite = addAt(m_background, make<Sprite>(), look.position, look.anchor, look.zOrder);
    sprite->setName(look.name);
  }
  sprite->setImage(image.empty() ? look.image : image);
  sprite->setVisible(true);
  return sprite;
}

void KZHeroGallerySlotView::hidePart(Part part) {
  // A hidden sprite stays in m_parts, so contains() tells that a part has been made, not that it
  // can be seen.
  if (m_parts.contains(part)) m_parts[part]->setVisible(false);
}

void KZHeroGallerySlotView::initSlot(unsigned heroId, bool showInTeam, bool showTalentTip) {
  const KZHero* hero = showOwnHero(heroId, 121);
  if (!hero) return;
  // A hero that is not owned stops at the grey head and occupation that showOwnHero() has drawn.
  if (hero->m_owned && hero->m_info) {
    m_background->setTouchEnabled(true);
    m_state.inTeam = hero->m_inTeam;
    m_state.leader = hero->m_leader;
    if (showInTeam) setIsBattle(hero->m_inTeam, true);
    showGrowth(*hero->m_info, hero->getLv());
  }
  if (!showTalentTip) return;
  // Stored before setShowTips() is called, since that method reads it.
  m_state.talentRaisable = hero->IsHeroUpTalent(false);
  setShowTips(m_state.talentRaisable);
}

void KZHeroGallerySlotView::initBasicsSlot(unsigned heroId) { showOwnHero(heroId, 208); }

void KZHeroGallerySlotView::initSlot(const _HERO_INFO& hero) {
  const s_HERO* row = hero.config_id ? config()->getHeroByID(hero.config_id) : nullptr;
  if (!row) return logError("Error::KZHeroGallerySlotView- 209 not find hero!");
  // Passed as owned whatever the player has, because the growth setters below do nothing on an
  // unowned tile.
  showHero(*row, true);
  m_state.inTeam = true;
  showGrowth(hero, hero.level);
}

const KZHero* KZHeroGallerySlotView::showOwnHero(unsigned heroId, int messageCode) {
  const KZHero* hero = player()->getHeroInfo(heroId);
  if (hero) {
    showHero(*hero->m_config, hero->m_owned);
  } else {
    logError("Error::KZHeroGallerySlotView- {} not find {} hero!", messageCode, heroId);
  }
  return hero;
}

void KZHeroGallerySlotView::showHero(const s_HERO& hero, bool owned) {
  m_state.heroId = hero.id;
  // Must come before the head and occupation are set, as both turn grey according to this flag.
  m_state.owned = owned;
  setHeadIcon(hero.icon);
  setOccupation(KZCommon::getOccupationType(hero.occupation));
}

void KZHeroGallerySlotView::showGrowth(const _HERO_INFO& info, int level) {
  setLevel(level);
  setStarLevel(info.star);
  setQuality(info.quality);
  setQualityLevel(
      KZCommon::getHeroQualityLevelIcon(info.quality, static_cast<int>(info.quality_lv)));
}

void KZHeroGallerySlotView::clearSlot() {
  stopAllActions();
  m_background->setTouchEnabled(false);
  m_background->removeAllChildren();
  // The sprites have just left the background, so their pointers must go too, or showPart() would
  // reuse removed nodes. The level text is also a child of the background and goes with them.
  m_parts.clear();
  m_state = {};
}

void KZHeroGallerySlotView::setHeadIcon(const std::string& frameName) {
  Sprite* head = showPart(Part::Head, frameName);
  head->setContentSize(kTileSize);
  head->setGrey(!m_state.owned);
}

void KZHeroGallerySlotView::setOccupation(const std::string& frameName) {
  showPart(Part::Occupation, frameName)->setGrey(!m_state.owned);
}

void KZHeroGallerySlotView::setQualityLevel(const std::string& frameName) {
  fillBadge(showPart(Part::QualityLevel), make<Sprite>(frameName));
}

void KZHeroGallerySlotView::setLevel(int level) {
  // Level 0 changes nothing on the tile.
  if (!m_state.owned || level == 0) return;
  showPart(Part::LevelBadge);
  // This label is not kept in m_parts, so it is found by name; after clearSlot() the search fails
  // and a new one is made.
  auto* text = dynamic_cast<Label*>(m_background->getChildByName(kLevelText));
  if (!text) {
    // Centred over the badge, and a little smaller than the tile's other numbers: in our font a
    // level begun at x 62 runs on under the talent tip in the top right corner.
    text = addAt(m_background, makeLabel({}, 32, kWhite, 1), {48, 140}, kAnchorLeft, 5);
    text->setName(kLevelText);
    text->setContentSize({76, 0});
    text->setAlignment(HAlign::Center, VAlign::Center);
    text->setOverflow(Overflow::Shrink);
    text->setLetterSpacing(kTightSpacing);
  }
  text->setString(fmt::format("Lv{}", level));
  text->setVisible(true);
}

void KZHeroGallerySlotView::setStarLevel(int stars) {
  if (!m_state.owned) return;
  if (stars == 0) return hidePart(Part::Stars);
  // Three stars load Star_3.png, so each possible count needs a picture of its own.
  showPart(Part::Stars, fmt::format("Star_{}.png", stars))->setScale(0.6f);
}

void KZHeroGallerySlotView::setQuality(e_QUALITY_TYPE::Enum quality) {
  if (!m_state.owned || quality == e_QUALITY_TYPE::None) return;
  showPart(Part::QualityFrame, qualityFrame(quality))->setContentSize(kTileSize);
  showQualityFlash(m_background, quality, kTopmost);
}

void KZHeroGallerySlotView::showSeal(bool shown) {
  // Ends the earlier pulse, so that showing the seal twice does not leave two endless fades
  // working on one sprite.
  if (m_parts.contains(Part::Seal)) m_parts[Part::Seal]->stopAllActions();
  if (!shown) return hidePart(Part::Seal);
  showPart(Part::Seal)
      ->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 75), act::fadeTo(1, 230)})));
}

void KZHeroGallerySlotView::setIsBattle(bool inTeam, bool show) {
  if (!m_state.owned) return;
  // The membership is recorded even when show is false; only the seal depends on both.
  m_state.inTeam = inTeam;
  showSeal(inTeam && show);
}

void KZHeroGallerySlotView::setIsLeader(bool leader) {
  if (m_state.owned) m_state.leader = leader;
}

void KZHeroGallerySlotView::setIsShowEditor(bool show, e_HERO_TYPE kind) {
  if (!m_state.owned || (kind != e_HERO_TYPE::InList && kind != e_HERO_TYPE::InTeam)) return;
  showPart(kind == e_HERO_TYPE::InList ? Part::JoinMark : Part::LeaveMark)->setVisible(show);
}

void KZHeroGallerySlotView::setShowEmbattleCorrelation(bool showQualityLevel) {
  if (m_state.inTeam) showPart(Part::Leader)->setVisible(m_state.leader);
  showSeal(!m_state.inTeam && m_parts.contains(Part::Seal));
  // Tested first because indexing the map with a part that was never made would add a null entry
  // and then call through it.
  if (m_parts.contains(Part::QualityLevel)) {
    m_parts[Part::QualityLevel]->setVisible(m_state.inTeam && showQualityLevel);
  }
}

void KZHeroGallerySlotView::setShowTips(bool show) {
  // Needs both the caller's wish and talentRaisable, which is set only when initSlot() was asked
  // for the tip. An empty tile, with hero id 0, is left alone.
  if (m_state.heroId != 0) showRedDot(m_background, show && m_state.talentRaisable);
}

void KZHeroGallerySlotView::setPlayValue(int value) {
  m_state.playValue = value;
  if (value > 0) {
    Label* number = makeLabel(std::to_string(value), 42);
    number->setLetterSpacing(kTightSpacing);
    fillBadge(showPart(Part::ValueBadge), number);
  } else {
    hidePart(Part::ValueBadge);
  }
  // With 1 fight left the tile keeps its colours; at 0 or below it turns grey and the badge is
  // hidden.
  setSlotGrey(value < 1);
}

void KZHeroGallerySlotView::setSlotLock(bool locked) {
  // Leaving early when nothing changes also ensures that extract() below finds an entry to take
  // out.
  if (locked == isLocked()) return;
  // Done before the lock is added, so the lock picture itself keeps its colours.
  setSlotGrey(locked);
  if (locked) {
    showPart(Part::Lock);
  } else {
    // Takes the entry out of the map along with the sprite, since isLocked() goes by that entry.
    m_parts.extract(Part::Lock).mapped()->removeFromParent();
  }
}

void KZHeroGallerySlotView::setSlotGrey(bool grey) {
  for (Node* part : m_background->getChildren()) KZCommon::setGrey(part, grey);
}

void KZHeroGallerySlotView::bindingEvent() {
  if (!m_background) {
    return logError("ERROR:KZHeroGallerySlotView-235 m_pHeroMainBg is nullptr, binding fail!");
  }
  // Binding leaves an empty or unowned tile as deaf as it was.
  const bool tookTouches = m_background->isTouchEnabled();
  m_background->onTouch([this](Widget*, TouchEventType type) {
    // Looked up at each touch, so the delegate may be set after binding or changed later.
    if (!m_delegate) return logError("Error: KZHeroGallerySlotView - 606 m_delegate is nullptr");
    if (type == TouchEventType::Ended) m_delegate->onItemClick(this);
  });
  m_background->setTouchEnabled(tookTouches);
}

void KZHeroGallerySlotView::setTouchEnabled(bool enabled) {
  m_background->setTouchEnabled(enabled);
}

void KZHeroGallerySlotView::setBgEnable(bool enabled) {
  setTouchEnabled(enabled);
  setSlotSwallowTouches(false);
}

void KZHeroGallerySlotView::setSlotSwallowTouches(bool swallow) {
  m_background->setSwallowTouches(swallow);
}

void KZHeroGallerySlotView::setImageName(const std::string& name) { m_background->setName(name); }
