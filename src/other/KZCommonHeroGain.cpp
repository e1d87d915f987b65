/*
 * Opens the popup for drawn heroes on the running scene, unless there is nothing to show.
 */
#include "other/KZCommon.h"
#include "view/hero/KZHeroDecomposeView.h"
#include "view/widget/Overlay.h"

bool KZCommon::onShowGetHeroEffect(KZPlayer::DrawnHeroes& groups,
                                   const std::vector<_HERO_INFO>& replaced, bool showNewGain,
                                   std::function<void()> onClosed) {
  // New heroes count only when the caller wants them shown; souls and better copies count
  // regardless.
  const bool showsNew = showNewGain && !groups[e_Slot_NewHero].empty();
  if (!showsNew && groups[e_Slot_Soul].empty() && groups[e_Slot_BetterCopy].empty()) return false;
  auto* popup = makeAndInit<KZHeroDecomposeView>(groups, replaced, std::move(onClosed));
  popup->setShowNewGain(showNewGain);
  runningScene()->addChild(popup, OverlayOrder::HeroGain);
  return true;
}
