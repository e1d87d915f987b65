// What the line-up's view and its gallery ask of their controller.
#pragma once

#include <vector>

#include "model/player/KZHero.h"

class KZHeroGallerySlotView;

// The orders of the gallery.
enum class e_HERO_RANK_TYPE { Quality, Fighting, Combination, Level };

class KZHeroEmbattleViewDelegate {
 public:
  using Gallery = std::vector<engine::RefPtr<KZHero>>;

  virtual ~KZHeroEmbattleViewDelegate() = default;

  virtual const Gallery& getHeroItem() const = 0;
  virtual void setSlotData(KZHeroGallerySlotView* slot, unsigned heroId) = 0;
  virtual void showHeroInfoUi(unsigned heroId) = 0;
  virtual void heroRank(e_HERO_RANK_TYPE order) = 0;
  virtual void onButtonHeroEditorTouch() = 0;
  virtual void onButtonQuickGoBattleTouch() = 0;
  virtual void onButtonHeroOkEditorTouch() = 0;
};
