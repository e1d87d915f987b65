/*
 * Lists a hero's attributes in a popup, each the sum of the hero's own and that of the equipment.
 * init fills the lines from the kLines table through valueText, and either button removes the
 * popup.
 */
#include "view/hero/KZDetailInfoView.h"

#include "view/hero/HeroLooks.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

struct Line {
  const char* name;
  Attribute::Enum attribute;
  bool always = false;  // the others keep the scene's text until the hero has some
};

constexpr Line kLines[] = {
    {"Text_PhyAtk_Value", Attribute::PhyAtk, true},
    {"Text_PhyDef_Value", Attribute::PhyDef},
    {"Text_Hp_Value", Attribute::Hp, true},
    {"Text_Dodge_Value", Attribute::Dodge},
    {"Text_CritAtk_Value", Attribute::Crit},
    {"Text_CritHurt_Value", Attribute::CritHurt},
    {"Text_Speed_Value", Attribute::AtkSpeed},
    {"Text_BackHurt_Value", Attribute::BackHurt, true},
    {"Text_SuckBlood_Value", Attribute::SuckBlood, true},
};

std::string valueText(Attribute::Enum attribute, int value) {
  std::string text;
  if (attribute != Attribute::AtkSpeed) {
    KZCommon::getAttributeToDiffentString(attribute, value, text);
    return text;
  }
  // Turns speed into seconds per turn: 50 gives 120 / 60 + 1 = 3, passed on as 300 hundredths.
  // More speed shortens the turn but never to one second, and the 10 keeps a speed of 0 from
  // dividing by zero.
  const float secondsPerTurn = 120.f / static_cast<float>(value + 10) + 1;
  KZCommon::setNumToDiffentShow(static_cast<int>(secondsPerTurn * 100), true, text);
  return fmt::format("{}{}/{}", text, language("timesecond"), language("bout"));
}

}  // namespace

bool KZDetailInfoView::init(unsigned heroId) {
  Node* root = loadScene("DeatilInfo.csb");
  if (!root) return false;
  root->setName("DetailInfoCSB");
  setName("DetailInfoView");
  for (const char* name : {"Button_SureDetailInfo", "Button_CloseDeatilInfo"}) {
    onRelease(name, [this] { removeFromParent(); });
  }
  onSetHeroInfo(heroId);
  return true;
}

void KZDetailInfoView::onSetHeroInfo(unsigned heroId) {
  const KZHero* hero = player()->getHeroInfo(heroId);
  // An unknown hero leaves the scene's own texts, and init still succeeds.
  if (!hero) return;
  for (const auto& [name, attribute, always] : kLines) {
    const int value = totalAttribute(*hero, attribute);
    // A dodge of 0 is skipped, while a physical attack of 0 is written out.
    if (always || value > 0) setText(name, valueText(attribute, value));
  }
}
