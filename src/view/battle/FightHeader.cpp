/*
 * Fills the header by node name and keeps no state of its own. The left side comes from the
 * player's data and the right side from the monster's table row, while the power plates are built
 * anew on each call. The header scene must already hang below the given root.
 */
#include "view/battle/FightHeader.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

const char* headFrame(const s_HERO& monster) {
  if (monster.strength_type == s_HERO::Elite) return "image/monster_elite.png";
  return monster.strength_type == s_HERO::Boss ? "image/monster_boss.png" : "qte_HeadImage.png";
}

void onAddFightShow(int power, Node* plate) {
  // Drops what an earlier call built, so that a changed power replaces the old digits.
  plate->removeAllChildren();
  auto* caption = make<Sprite>("fighting_font.png");
  auto* digits = make<GlyphLabel>(std::to_string(power), "number/finghtingNum.png");
  addAt(caption, digits, caption->getContentSize().at(kAnchorRight), kAnchorLeft);
  // Centres caption and digits together on the plate's origin, before scaling. With a caption of
  // 60 and digits of 100 the caption's right edge lies at -20, so the pair spans -80 to 80.
  const float overhang = caption->getContentSize().width - digits->getContentSize().width;
  addAt(plate, caption, {overhang / 2, 0}, kAnchorRight)->setScale(0.9f);
}

}  // namespace

void showFightHeads(Node* root, unsigned monsterId) {
  const s_PLAYER_INFO* role = player()->getPlayerInfo();
  root->find<Label>("heroName")->setString(role->role_name);
  root->find<Sprite>("head1")->setImage(fmt::format("head_icon/{}.png", role->icon_id));

  const s_HERO* monster = config()->getHeroByID(monsterId);
  // The player's side is filled by now, and the monster's side keeps what the scene holds.
  if (!monster) return;
  // An icon of "0" stands for no picture and leaves the scene's own in place.
  if (monster->icon != "0") root->find<Sprite>("head2")->setImage(monster->icon);
  root->find<Label>("MonsterName")->setString(fmt::format("LV{}:{}", monster->lv, monster->name));
  auto* frame = root->find<Sprite>("Image_flowerright");
  frame->setImage(headFrame(*monster));
  // A negative scale mirrors the frame, here for every strength other than Normal.
  frame->setScaleX(monster->strength_type == s_HERO::Normal ? 1 : -1);
}

void showFightPowers(Node* root, int own, int enemy) {
  onAddFightShow(own, root->find("Self_FightNum"));
  onAddFightShow(enemy, root->find("Enemy_FightNum"));
}

int monsterPower(unsigned monsterId) {
  KZHero* monster = KZHero::createMonster(monsterId);
  return monster ? monster->onMonsterCalFighting() : 0;
}

void blinkBloodBars(Node* root, float delay, float seconds) {
  for (const char* name : {"shineline1", "shineline2"}) {
    // Each line runs its own sequence, so both blink at the same time, and the closing hide leaves
    // them invisible whatever state the blinking ends in.
    root->find(name)->runAction(
        act::sequence({act::delay(delay), act::show(), act::blink(seconds, 2), act::hide()}));
  }
}
