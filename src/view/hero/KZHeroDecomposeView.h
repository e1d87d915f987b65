// Presents gained heroes in turn: the new ones, the better copies, and those that became souls.
#pragma once

#include <functional>

#include "engine/Prelude.h"
#include "model/player/KZPlayer.h"

class KZHeroSkeleton;

class KZHeroDecomposeView : public Layer {
 public:
  KZHeroDecomposeView();

  // `replaced` holds the former record of each hero that a better copy has improved.
  bool init(KZPlayer::DrawnHeroes groups, std::vector<_HERO_INFO> replaced,
            std::function<void()> onClosed);
  void setShowNewGain(bool show) { m_showNewGain = show; }

  void onEnter() override;

 private:
  void onShowNewGain();
  void onShowDealHero();
  void showNext();
  void onShowComposite();
  void onShowDecompose();
  KZHeroSkeleton* showOnPedestal(std::string_view nodeName, const _HERO_INFO& hero);
  void showCaptions(const _HERO_INFO& hero, bool becameSoul);
  void onCloseView();

  // Each is used from its end.
  std::vector<_HERO_INFO> m_newHeroes;
  std::vector<_HERO_INFO> m_duplicates;
  std::vector<_HERO_INFO> m_betterCopies;

  std::vector<_HERO_INFO> m_replaced;
  std::function<void()> m_closeCallback;
  bool m_showNewGain = false;
};
