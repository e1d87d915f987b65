/*
 * Fills the hero detail scene with the values handed to its setters and forwards touches to a
 * delegate. init() must succeed first, since the setters look up their nodes by name in the loaded
 * scene. The nodes of the equipment slots are addressed through one prefix per slot, and the skill
 * rows are rebuilt from the hero's record on each call. The figure takes a different path: it is
 * added in a callback of the skeleton cache.
 */
#include "view/hero/KZHeroInfoView.h"

#include "other/SpineCache.h"
#include "view/hero/HeroLooks.h"
#include "view/hero/SkillRow.h"

namespace {

// By _EQUIP_SLOTS: how the names of a slot's nodes begin.
const std::string kSlotPrefixes[] = {"Weapon", "Armor", "Ornament"};

}  // namespace

bool KZHeroInfoView::init(Size size, KZHeroInfoViewDelegate* delegate) {
  Node* root = loadScene("HeroInfo.csb", size);
  if (!root) return false;
  root->setName("CreateHeroInfo");
  setName("view_hero_info_kz");
  m_delegate = delegate;
  find<Label>("Label_Hero_Tip")->setLineHeight(45);
  // Whether the two features are open is read once, while the view is built; the setters don't
  // refresh the grey state.
  KZCommon::setGrey(find("Button_Up_Quality"), !isFeatureOpen(Feature::HeroQuality));
  KZCommon::setGrey(find("Button_Up_Talent"), !isFeatureOpen(Feature::HeroTalent));
  bindNotification();
  return true;
}

void KZHeroInfoView::bindNotification() {
  onRelease("Button_Close_HeroInfo", [this] { m_delegate->onButtonCloseClick(); });
  onRelease("QuickReplace", [this] { m_delegate->onTouchQuickReplace(); });
  onRelease("Button_Up_Talent", [this] { m_delegate->onTouchTalentReplace(); });
  onRelease("Button_Up_Quality", [this] { m_delegate->onButtonQualityUpgradeClick(); });
  onRelease("Button_Up_Level", [this] { m_delegate->onButtonLevelUpgradeClick(); });
  onRelease("Button_Battle_Hero", [this] { m_delegate->onButtonUpOrDownEmbattleClick(); });
  onRelease("DetailHero_Icon", [this] { m_delegate->onDetailButtonTouch(); });
  // `slot` is captured by value, so each handler reports its own slot. It also indexes
  // kSlotPrefixes, which therefore needs an entry for every value in kEquipSlots.
  for (const auto slot : kEquipSlots) {
    onRelease(kSlotPrefixes[slot] + "Bg", [this, slot] { m_delegate->onEquipSlotClick(slot); });
  }
}

void KZHeroInfoView::loadingHeroSpine(unsigned heroId) {
  SpineCache::getInstance()->addSkeletonWithFileAsync(
      {heroId}, [this](const std::vector<unsigned>&, const std::vector<Node*>& nodes) {
        auto* figure = static_cast<SkeletonAnimation*>(nodes.front());
        // A null node survives the cast as null, and the stand is then left as it was.
        if (!figure) return;
        figure->setScale(0.8f);
        figure->play("Back_Win", true);
        find("HeroStand_Node")->addChild(figure);
      });
}

// The button names the action on offer, not the present state: a hero in the team gets the
// "downbattle" text and the btn6 images.
void KZHeroInfoView::setUpOrDownEmbattleBtnName(bool inTeam) {
  setText("Label_Battle_Txt", language(inTeam ? "downbattle" : "upbattle"));
  auto* button = find<Button>("Button_Battle_Hero");
  button->setImage(inTeam ? "btn6_normal.png" : "btn5_normal.png");
  button->setPressedImage(inTeam ? "btn6_press.png" : "btn5_press.png");
}

void KZHeroInfoView::setHeroLevelShow(int level) {
  setText("HeroInfoLevelNum", fmt::format("Lv{}", level));
}

void KZHeroInfoView::setHeroExp(float ratio) {
  auto* bar = find<LoadingBar>("Image_HeroExpLoad");
  // The ratio is a share of 1 and the bar takes percent, so 0.35 fills it to 35. At zero the whole
  // bar is hidden.
  bar->setVisible(ratio > 0);
  bar->setPercent(ratio * 100);
}

void KZHeroInfoView::setHeroStarShow(int stars) {
  // The visibility is set on every call, so an icon hidden for zero stars comes back when the hero
  // has its first.
  setImage("HeroInfoStarLevel", getStarLvIcon(stars))->setVisible(stars > 0);
}

void KZHeroInfoView::setHeroQualityBgShow(e_QUALITY_TYPE::Enum quality, int qualityLevel) {
  setShown("FlashEffect", quality == e_QUALITY_TYPE::Flash);
  setImage("Icon_Quality_Item", pedestalImage(quality));
  setImage("HeroInfoQualityLevel", KZCommon::getHeroQualityLevelIcon(quality, qualityLevel));
}

void KZHeroInfoView::setHeroFightingShow(int power) {
  find("Node_Fighting_Value")->find<GlyphLabel>("Power")->setString(std::to_string(power));
}

void KZHeroInfoView::setHeroEquipData(const KZEquip* piece, _EQUIP_SLOTS::Enum slot) {
  const std::string& prefix = kSlotPrefixes[slot];
  for (const char* part : {"Icon", "Quality", "Level", "StrLevel"}) {
    // The four parts of a worn piece and the tip icon of an empty slot are shown in turn, never
    // together. This runs before the null test so that taking a piece off hides its old picture
    // and texts.
    setShown(prefix + part, piece != nullptr);
  }
  setShown(prefix + "TipIcon", !piece);
  if (!piece) return;

  const auto quality = static_cast<e_QUALITY_TYPE::Enum>(piece->getQuality());
  const int strength = piece->getStrength();
  setImage(prefix + "Icon", piece->getConfigInfo()->icon);
  setText(prefix + "Level", fmt::format("Lv{}", piece->getLevel()));
  // A strength of 3 reads "+3"; zero clears the text that an earlier piece may have left.
  setText(prefix + "StrLevel", strength > 0 ? fmt::format("+{}", strength) : "");
  showQualityFlash(setImage(prefix + "Quality", qualityFrame(quality)), quality);
}

void KZHeroInfoView::setTalentTip(bool raisable) {
  showCornerTip(find("Button_Up_Talent"), "heroHaveTips", raisable);
}

void KZHeroInfoView::setIsChangeEquipTips(_EQUIP_SLOTS::Enum slot, bool betterInBag) {
  showCornerTip(find(kSlotPrefixes[slot] + "Bg"), fmt::format("equip_{}", static_cast<int>(slot)),
                betterInBag);
}

// The list clips its rows, which keeps touches from the buttons that have scrolled out of it.
void KZHeroInfoView::setSkillShow(const _HERO_INFO& hero) {
  auto* list = find<ListView>("HeroSkill_List");
  // Without this a second call would add the rows again below the old ones.
  list->removeAllItems();
  // Skill numbers start at 1, hence the `<=`: three stored levels give the numbers 1, 2 and 3.
  for (unsigned number = 1; number <= hero.skill_level.size(); ++number) {
    const auto skill = growth::skillOf(hero, number);
    Node* row = skill ? makeSkillRow(*skill, list->getContentSize()) : nullptr;
    // A skill that isn't found, or whose row can't be made, is left out without renumbering the
    // rest: if number 2 is missing, the second row still reports 3.
    if (!row) continue;
    bindRelease(row->find<Widget>("Skill_addBtn"),
                [this, number] { m_delegate->onButtonSkillLevelUp(number); });
    list->addItem(row);
  }
}
