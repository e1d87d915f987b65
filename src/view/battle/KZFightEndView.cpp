/*
 * Lays a dark shade over the fight and plays the animation of its result on top. Victory stamps an
 * emblem down and shakes a node at the impact; defeat slides a head and then a word in from the
 * top.
 */
#include "view/battle/KZFightEndView.h"

#include "other/Shortcuts.h"
#include "view/battle/KZShake.h"
#include "view/widget/Decorations.h"

namespace {

constexpr Color4B kShade{0, 0, 0, 180};
constexpr float kStampSeconds = 0.2f;

}  // namespace

KZFightEndView::KZFightEndView() : ColorLayer(kShade) { useSheet("UiResource/FightEnd.plist"); }

bool KZFightEndView::init(_FIGHT_RESULT::Enum result, Size size, Node* shakeNode) {
  setContentSize(size);
  // A result of None leaves the bare shade.
  if (result == _FIGHT_RESULT::Win) showVictory(shakeNode ? shakeNode : runningScene());
  if (result == _FIGHT_RESULT::Lose) showDefeat();
  return true;
}

void KZFightEndView::showVictory(Node* shakeNode) {
  playSound("music/audio/fight_Victory.mp3");
  const Vec2 place = getContentSize().at({0.5f, 0.6f});
  addAt(this, make<ParticleSystem>("particle/firework.plist"), place)->setScale(2);

  Sprite* shine = addAt(this, make<Sprite>("image/fightwinshine.png"), place);
  shine->setScale(4);
  shine->setAdditive(true);
  shine->runAction(spinForever(6));

  Sprite* emblem = addAt(this, make<Sprite>("fightWin.png"), place + Vec2{0, 200});
  emblem->setName("Victory");
  emblem->setScale(6);
  emblem->runAction(
      act::spawn({act::scaleTo(kStampSeconds, 3), act::moveTo(kStampSeconds, place)}));
  // Waits for the 0.2 seconds of the stamp, so the shake starts as the emblem lands. The last step
  // sets the scale to 1 whatever it was before, which suits a node that normally stands at 1.
  shakeNode->runAction(
      act::sequence({act::delay(kStampSeconds), KZShake::create(0.5f, 0.2f), act::scaleTo(0, 1)}));
}

void KZFightEndView::showDefeat() {
  playSound("music/audio/fight_Failure.mp3");
  const Vec2 top = getContentSize().at({0.5f, 1});
  const Vec2 centre = getContentSize().center();

  Sprite* head = addAt(this, make<Sprite>("loseHead.png"), top);
  head->setScale(4);
  head->runAction(act::moveTo(0.5f, centre));

  Sprite* word = addAt(this, make<Sprite>("fightlose.png"), top, {0.5f, 0});
  word->setName("Defeat");
  word->setScale(4);
  // The head needs 0.5 seconds and the word then takes 1, so the whole lasts 1.5, as long as
  // KZFightView keeps the banner.
  word->runAction(act::sequence({act::delay(0.5f), act::moveTo(1, centre)}));
}
