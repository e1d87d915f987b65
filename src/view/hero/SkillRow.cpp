/*
 * Builds the row for one skill from its scene: icon, name, level, description and price. The
 * description depends on the skill's state and kind: a locked skill names what it needs, an active
 * one its effect, a passive one its additions. The row displays state and binds no touch itself.
 */
#include "view/hero/SkillRow.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr int kActiveSkill = 1;
constexpr Color3B kDescriptionColor{209, 160, 77};
constexpr int kDescriptionSize = 36;
constexpr Size kDescriptionBox{500, 100};
constexpr Size kIconSize{160, 160};

// In a narrow window the row leaves the text less room than it would take.
Size narrowest(Size wanted, Size room) {
  // Each side is limited by itself: 500 by 100 in a room of 420 by 120 gives 420 by 100.
  return {std::min(wanted.width, room.width), std::min(wanted.height, room.height)};
}

// Level 1 has the base effect and each further level adds one step: a base of 1200 with steps of
// 50 is 1300 at level 3, before formatting.
std::string describeActive(const growth::HeroSkill& skill) {
  const s_SKILL_CONFIG& row = skill.row;
  std::string effect;
  KZCommon::setNumToDiffentShow(
      row.initiative_hurt_effect + (skill.level - 1) * row.initiative_upgrade_addtion, true,
      effect);
  return substitute(row.desc, effect + "%");
}

// The lists begin with attribute 1, so attribute 2 is at index 1; a list that ends early counts as
// 0. With 30 there, a step of 5 and level 3, the value is 30 + 2 * 5 = 40. The description is
// repeated for each attribute with a value, and the text is empty if there is none.
std::string describePassive(const growth::HeroSkill& skill) {
  std::string text;
  for (size_t attribute = 1; attribute < s_ATTRIBUTE_ITEM_TYPE::kCount; ++attribute) {
    const auto entry = [attribute](const std::vector<unsigned>& list) {
      return attribute <= list.size() ? static_cast<int>(list[attribute - 1]) : 0;
    };
    const int value = entry(skill.row.passivity_addtion_effect) +
                      (skill.level - 1) * entry(skill.row.passivity_upgrade_addtion);
    if (value == 0) continue;
    std::string effect;
    KZCommon::getAttributeToDiffentString(static_cast<s_ATTRIBUTE_ITEM_TYPE::Enum>(attribute),
                                          value, effect);
    text += substitute(skill.row.desc, effect);
  }
  return text;
}

std::string describe(const growth::HeroSkill& skill) {
  if (!skill.unlocked) {
    return language(fmt::format("EQualityType_skill_{}", skill.row.need_hero_quality));
  }
  return skill.row.skill_free_type == kActiveSkill ? describeActive(skill) : describePassive(skill);
}

}  // namespace

Node* makeSkillRow(const growth::HeroSkill& skill, Size area) {
  Node* row = loadSceneFile("HeroSkill.csb", area);
  if (!row) return nullptr;
  auto* icon = row->find<Sprite>("Icon_SkillIcon");
  // An icon of "0" leaves the scene's picture as it is. Scaling follows the change of image,
  // because the factor depends on the image's size.
  if (skill.row.icon != "0") {
    icon->setImage(skill.row.icon);
    KZCommon::scaleNode(icon, kIconSize);
  }
  KZCommon::setGrey(icon, !skill.unlocked);
  row->find<Label>("Label_skillName")->setString(skill.row.name);
  row->find<Label>("Label_skillLv")->setString(fmt::format("LV {}", skill.level));

  Node* holder = row->find("Label_Descript_Skill");
  addAt(holder,
        KZCommon::getStringToRichtext(narrowest(kDescriptionBox, holder->getContentSize()),
                                      describe(skill), kDescriptionColor, kDescriptionSize),
        {0, 0}, kAnchorBottomLeft);

  row->find("Skill_upNode")->setVisible(skill.unlocked);
  KZCommon::setGrey(row->find("Skill_addBtn"), !skill.raisable);
  auto* cost = row->find<Label>("Skill_consumeNum");
  cost->setString(std::to_string(skill.cost()));
  if (!canAfford(ItemChildType::Coin, skill.cost())) cost->setTextColor(kRed);
  return row;
}
