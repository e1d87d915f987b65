/*
 * Builds combat numbers and sends them floating. Both functions find their effect in kLooks: the
 * first takes the pictures from the row, the second the starting offset and the swelling.
 */
#include <map>

#include "model/config/ConfigData.h"
#include "other/KZCommon.h"

namespace {

struct NumberLook {
  const char* digits;
  // Is drawn alone when digits is null, as for a dodge.
  const char* sign;
  bool swells = false;
  float startsAbove = 0;
};

constexpr const char* kDamageDigits = "number/hurt_num.png";
constexpr const char* kHealDigits = "number/treat_num.png";

const std::map<e_HURT_EFFECT, NumberLook> kLooks{
    {e_Hurt_Damage, {kDamageDigits, "image/hurt_minus.png"}},
    {e_Hurt_Critical, {"number/crit_num.png", "image/crit.png", true}},
    {e_Hurt_Dodge, {nullptr, "image/dodge.png", true}},
    {e_Hurt_Heal, {kHealDigits, "image/treat_plus.png", true}},
    {e_Hurt_LifeSteal, {kHealDigits, "image/suck_blood.png", false, -80}},
    {e_Hurt_Reflected, {kDamageDigits, "image/back_hurt.png", false, 80}},
};

}  // namespace

Node* KZCommon::getNumberImage(const std::string& digits, e_HURT_EFFECT effect) {
  const NumberLook* look = findRow(kLooks, effect);
  // An effect without a row still gets plain digits, without a sign.
  if (!look) return make<GlyphLabel>(digits, kDamageDigits);
  auto* sign = make<Sprite>(look->sign);
  if (!look->digits) return sign;

  auto* label = sign->addChild(make<GlyphLabel>(digits, look->digits));
  label->setAnchorPoint(kAnchorLeft);
  label->setPosition(sign->getContentSize().at(kAnchorRight));
  sign->setAnchorPoint(kAnchorBottomLeft);
  // Centres sign and digits together on x = 0: a sign 40 wide with digits 60 wide starts at -50.
  sign->setPositionX(-(sign->getContentSize().width + label->getContentSize().width) / 2);
  return sign;
}

void KZCommon::onShowFightBloodEffect(e_HURT_EFFECT effect, Node* number) {
  const NumberLook* look = findRow(kLooks, effect);
  if (!look) return;
  number->setPositionY(number->getPositionY() + look->startsAbove);
  if (look->swells) number->runAction(act::easeBackOut(act::scaleTo(0.5f, 1.5f)));
  // Runs alongside the swelling; removal comes last, after 0.5 s of rising and 0.3 s of fading.
  number->runAction(
      act::sequence({act::moveBy(0.5f, {0, 150}), act::fadeOut(0.3f), act::removeSelf()}));
}
