/*
 * Makes the labels, sprites and effects that several views share. The show functions find their
 * decoration again by its name on the node, so they can be called repeatedly without adding a
 * second one.
 */
#include "view/widget/Decorations.h"

namespace {

// The first picture gives the sprite an image before its animation runs.
Sprite* makeEffect(const std::string& prefix) { return make<Sprite>(prefix + "_1.png"); }

}  // namespace

Label* makeLabel(std::string text, float size, Color4B color, float outline) {
  return make<Label>(std::move(text), TextStyle{kGameFont, size, color, kBlack, outline});
}

Sprite* makeTileSprite(const std::string& image) {
  auto* sprite = make<Sprite>(image);
  sprite->setContentSize(kTileSize);
  return sprite;
}

std::string qualityFrame(e_QUALITY_TYPE::Enum quality) {
  const std::string word = e_QUALITY_TYPE::getString(quality);
  // An empty word is returned as it is, so that callers do not get a bare ".png".
  return word.empty() ? word : word + ".png";
}

Sprite* makeLoopingEffect(const std::string& prefix, int count, float secondsPerFrame) {
  Sprite* effect = makeEffect(prefix);
  effect->runAction(
      act::repeatForever(KZCommon::getSpriteAnimation(prefix, count, secondsPerFrame)));
  return effect;
}

Sprite* makeOneShotEffect(const std::string& prefix, int count, float secondsPerFrame) {
  Sprite* effect = makeEffect(prefix);
  // The sprite removes itself after the last picture, so a caller should not keep the pointer
  // beyond that.
  effect->runAction(act::sequence(
      {KZCommon::getSpriteAnimation(prefix, count, secondsPerFrame), act::removeSelf()}));
  return effect;
}

void showQualityFlash(Node* tile, e_QUALITY_TYPE::Enum quality, int zOrder) {
  constexpr const char* kName = "flashEffect";
  tile->removeChildByName(kName);
  if (quality != e_QUALITY_TYPE::Flash) return;
  Sprite* flash = tile->addCentered(makeLoopingEffect("flash", 9, 0.08f), zOrder);
  flash->setName(kName);
  // The flash takes the tile's size, whatever the size of its pictures.
  flash->setContentSize(tile->getContentSize());
}

void showRedDot(Node* node, bool shown) {
  constexpr const char* kName = "RedDot";
  constexpr int kAboveTheRest = 10;
  node->removeChildByName(kName);
  if (!shown) return;
  // The dot reaches 5 beyond the corner: on a node of 100 by 80 its own top right corner lies at
  // (105, 85).
  const Vec2 corner = node->getContentSize().at(kAnchorTopRight) + Vec2(5, 5);
  addAt(node, make<Sprite>("tips1.png"), corner, kAnchorTopRight, kAboveTheRest)->setName(kName);
}

IntervalAction* spinForever(float secondsPerTurn) {
  // A duration cannot be negative, so the sign moves to the angle: -2 turns by -360 in 2 seconds.
  return act::repeatForever(
      act::rotateBy(std::abs(secondsPerTurn), std::copysign(360.f, secondsPerTurn)));
}
