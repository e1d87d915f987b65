/*
 * Builds the small pictures that hero screens share, hanging them on a node of the caller's.
 */
#include "view/hero/HeroLooks.h"

#include <fmt/format.h>

std::string getStarLvIcon(int stars) { return stars > 0 ? fmt::format("Star_{}.png", stars) : ""; }

KZHeroSkeleton* addStandingFigure(Node* holder, unsigned heroId) {
  auto* figure =
      holder->addChild(KZHeroSkeleton::createWithFile(heroId, _SKELETON_DIRECTION::Front));
  if (figure) figure->onStand();
  return figure;
}

void showCornerTip(Node* node, const std::string& name, bool shown) {
  if (!shown) {
    // The name is the tip's identity on its node: showing and hiding must use the same one, and
    // differently named tips can coexist.
    node->removeChildByName(name);
  } else if (!node->getChildByName(name)) {
    addAt(node, make<Sprite>("tips1.png"), node->getContentSize().at(kAnchorTopRight))
        ->setName(name);
  }
}

void playAdvanceEffect(Node* holder, float y, int zOrder) {
  addAt(holder, makeOneShotEffect("advanced", 16, 0.1f), {0, y}, kAnchorBottom, zOrder)
      ->setScale(2);
}
