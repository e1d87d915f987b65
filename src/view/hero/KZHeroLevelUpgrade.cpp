/*
 * Builds the level-up panel and refreshes its parts separately: level, experience, attributes and
 * prop counts. After init(), the portrait and the prop slots are added once; the other methods may
 * be called again whenever the hero or the bag changes. The list of prop slots is the shared
 * state: a slot's position in it decides which numbered nodes it uses, and its item id drives both
 * the counts and the selection. Touches go to the delegate, except those that close the panel.
 */
#include "view/hero/KZHeroLevelUpgrade.h"

#include "view/hero/HeroLooks.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/KZKnapsackSlotView.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

// The cap on prop slots, which keeps the node names within ItemNode1 to ItemNode4.
constexpr size_t kPropPlaces = 4;
constexpr Color3B kValueColor{231, 193, 122};
constexpr float kValueSize = 32;
constexpr float kExperienceSize = 24;
constexpr Size kExperienceIconSize{35, 25};

// Ties a place on the panel to the attribute shown there and to the growth column that holds its
// gain. With `onlyFor` left at None the line applies to every hero, otherwise only to heroes of
// that damage type.
struct AttributeLine {
  const char* holder;
  Attribute::Enum attribute;
  int s_HEROGROWUP::*gain;
  _HURT_TYPE::Enum onlyFor = _HURT_TYPE::None;
};

// The two attack lines share Node1_UpLevel. That works because a hero has a single hurt type, so
// at most one of them is drawn.
constexpr AttributeLine kLines[] = {
    {"Node1_UpLevel", Attribute::PhyAtk, &s_HEROGROWUP::phy_atk_add, _HURT_TYPE::Physical},
    {"Node1_UpLevel", Attribute::MagAtk, &s_HEROGROWUP::mag_atk_add, _HURT_TYPE::Magic},
    {"Node2_UpLevel", Attribute::Hp, &s_HEROGROWUP::hp_add},
    {"Node3_UpLevel", Attribute::PhyDef, &s_HEROGROWUP::phy_def_add},
    {"Node4_UpLevel", Attribute::Dodge, &s_HEROGROWUP::dodge_add},
    {"Node5_UpLevel", Attribute::MagDef, &s_HEROGROWUP::mag_def_add},
    {"Node6_UpLevel", Attribute::Crit, &s_HEROGROWUP::crit_add},
};

// Scales the hero's growth by the factor of its quality, in which kFactorOne means 1: a growth of
// 40 with a factor of one and a half times kFactorOne gives 60. Without a growth row or a factor
// the gain is 0.
int gainOf(const KZHero& hero, const AttributeLine& line) {
  const s_HEROGROWUP* growth = findRow(config()->heroGrowth, static_cast<int>(hero.getId()));
  const s_HEROQUALITYFACTOR* factor = config()->getHeroQualityFactor(hero.m_info->quality);
  if (!growth || !factor) return 0;
  // The product is taken as a double, so it can't overflow an int before stats::saturate()
  // converts it.
  return stats::saturate(static_cast<double>(growth->*line.gain) * factor->property_factor /
                         kFactorOne);
}

RichText* makeExperienceCaption(int experience) {
  auto* caption = make<RichText>();
  auto* icon = make<Sprite>("icon_exp_txt.png");
  KZCommon::scaleNode(icon, kExperienceIconSize);
  caption->addNode(icon);
  caption->addText(std::to_string(experience), {kGameFont, kExperienceSize, kValueColor});
  return caption;
}

}  // namespace

bool KZHeroLevelUpgrade::init(Size size, KZHeroInfoViewDelegate* delegate) {
  Node* root = loadScene("UpLevel.csb", size);
  if (!root) return false;
  root->setName("CreateHeroLevelUpgrade");
  setName("HeroLevelUpgradeView");
  m_delegate = delegate;
  bindNotification();
  return true;
}

void KZHeroLevelUpgrade::bindNotification() {
  // A release on Panel_UpLevel closes the view just as the close button does.
  for (const char* name : {"Button_CloseUpLevel", "Panel_UpLevel"}) {
    onRelease(name, [this] { removeFromParent(); });
  }
  onRelease("Button_Once_UpLevel", [this] { m_delegate->onButtonUseOnceClick(); });
  onRelease("Button_Tenth_UpLevel", [this] { m_delegate->onButtonUseTenClick(); });
  // onTouch passes on the type of each event, so the delegate can tell a press from a release; the
  // other buttons report only the release.
  find<Widget>("Button_Unknow")->onTouch([this](Widget*, TouchEventType type) {
    m_delegate->onButtonSeeSurplusUpgardeExpCtrl(type);
  });
}

void KZHeroLevelUpgrade::showPortrait(const KZHero& hero) {
  // A new slot is added on each call and none is removed, so a second call would lay another
  // portrait over the first.
  auto* slot = addAt(find("Node_UpLevel"), makeAndInit<KZHeroGallerySlotView>(), {0, 0});
  slot->initSlot(hero.getId(), false, false);
  slot->setTouchEnabled(false);
  slot->setIsBattle(true, false);
  setImage("Icon_NowQua_Ring_ForLevel",
           fmt::format("ring_{}_quality.png", qualityWord(hero.m_info->quality)));
}

void KZHeroLevelUpgrade::addItemSlot(const s_ITEM& prop) {
  // Props beyond the fourth are ignored.
  if (m_propSlots.size() == kPropPlaces) return;
  // The slot joins the list first, so that the size of the list is its place counted from 1
  // further down: the second prop goes to ItemNode2.
  KZKnapsackSlotView* slot = m_propSlots.emplace_back(KZKnapsackSlotView::create());
  const int propId = static_cast<int>(prop.id);
  slot->setSlotItemType(e_ITEM_TYPE::Prop);
  slot->setSlotItemID(propId);
  slot->setSlotItemIcon(prop.icon);
  slot->setSlotItemQuality(prop.quality);
  slot->setSlotItemIsOpenQualityEffect(false);

  // The caption hangs from the top of the badge whose place it takes, at the slot's right edge.
  Node* levelBadge = slot->find("ItemLevelBg_Icon");
  levelBadge->setVisible(false);
  Node* panel = slot->find("Item_Panel");
  // The badge is hidden, but its box still gives the position. The smaller value keeps the caption
  // inside the panel: a badge ending at 150 on a panel 140 wide gives 140.
  const float right = std::min(levelBadge->getBoundingBox().maxX(), panel->getContentSize().width);
  addAt(panel, makeExperienceCaption(stats::propExperience(prop.id, 1)),
        {right, levelBadge->getBoundingBox().maxY()}, kAnchorTopRight);

  addAt(find(fmt::format("ItemNode{}", m_propSlots.size())), slot, {0, 0}, kAnchorBottomLeft);
  // The id is captured by value because `prop` is a reference that need not outlast this call.
  bindRelease(slot, [this, propId] { m_delegate->onButtonPropClick(propId); });
}

void KZHeroLevelUpgrade::showLevel(int level, bool atMaximum) {
  setText("Label_NowLevel", fmt::format("LV{}", level));
  setText("Label_NowLevel1", fmt::format("LV{}", level));
  setText("Label_ThenLevel1", fmt::format("LV{}", level + 1));
  // Exactly one of the two is visible: the maximum icon or the panel with the levels.
  setShown("Icon_MaxLevel", atMaximum);
  setShown("Panel_HeroLevel", !atMaximum);
}

void KZHeroLevelUpgrade::showExperience(float ratio, int missing) {
  find<LoadingBar>("Loading_ExpLoadTop_UpLevel")->setPercent(ratio * 100);
  setText("Label_ExpRatio", missing);
}

void KZHeroLevelUpgrade::showAttributes(const KZHero& hero, bool withGains) {
  const _HURT_TYPE::Enum hurtType = hero.m_config->hurt_type;
  setShown("Label_PhyAtk_Key_ForLevel", hurtType == _HURT_TYPE::Physical);
  setShown("Label_MagAtt_Key_ForLevel", hurtType == _HURT_TYPE::Magic);
  for (const AttributeLine& line : kLines) {
    // The skip must come before the holder is cleared. For a physical hero the magic line would
    // otherwise wipe the attack value that the line before it has just put in the same holder.
    if (line.onlyFor != _HURT_TYPE::None && line.onlyFor != hurtType) continue;
    auto* text = make<RichText>();
    text->addText(std::to_string(totalAttribute(hero, line.attribute)),
                  {kGameFont, kValueSize, kValueColor});
    if (withGains) {
      text->addNode(make<Sprite>("image/icon_arrow_recv.png"));
      text->addText(std::to_string(gainOf(hero, line)), {kGameFont, kValueSize, kGreen});
    }
    Node* holder = find(line.holder);
    // Removes the text of the previous call, so the method can be repeated after each level
    // gained.
    holder->removeAllChildren();
    addAt(holder, text, {0, 0}, kAnchorLeft);
  }
}

void KZHeroLevelUpgrade::showPropCounts() {
  for (size_t i = 0; i < m_propSlots.size(); ++i) {
    // Labels are numbered like the places in addItemSlot(), so index 1 writes ItemSurplus_Label2.
    // The count is read from the player at this moment and needs another call after props are
    // used.
    setText(fmt::format("ItemSurplus_Label{}", i + 1),
            player()->getPropNum(m_propSlots[i]->m_itemId));
  }
}

void KZHeroLevelUpgrade::itemRadio(int selectedPropId) {
  for (KZKnapsackSlotView* slot : m_propSlots) {
    // Every slot is set, not just the chosen one, which clears the earlier choice. An id that no
    // slot holds clears them all.
    slot->isShowIsSelectedState(slot->m_itemId == selectedPropId);
  }
}
