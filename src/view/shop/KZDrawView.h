// The draw screen: three draws with the reveal of their prizes, and the carousel of heroes on
// offer.
#pragma once

#include <array>

#include "view/shop/KZDrawViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZHeroSkeleton;
class KZKnapsackSlotView;

// Above the band for the bonus prize, and on it.
enum class E_REGION_SELECT { Upper, Lower };

// One place of the carousel. It is empty while the hero id is 0.
struct DRAWHEROINFO {
  int listIndex = 0;  // among the player's offers
  unsigned heroId = 0;
  e_QUALITY_TYPE::Enum quality{};
  int cost = 0;  // in soul points
  bool exchanged = false;
  Node* node = nullptr;
  KZHeroSkeleton* figure = nullptr;
  Vec2 position;
  Vec2 anchor;  // what the path from here to the next position bends towards
};

class KZDrawView : public KZViewBase {
 public:
  static KZDrawView* create(Size size, KZDrawViewDelegate* delegate) {
    return makeAndInit<KZDrawView>(size, delegate);
  }
  bool init(Size size, KZDrawViewDelegate* delegate);

  // The draws (KZDrawView.cpp)

  void setDrawExpendDataShow(int tenCost, int diamondCost, int goldCost);
  // The price of drawing the same again.
  void setDrawExpendShow(const std::string& icon, int amount);
  void showSoul();

  Rect getResultRegion(E_REGION_SELECT region);
  // Reveals the slots one by one, each at the position that it has.
  void setDrawShow(const std::vector<KZKnapsackSlotView*>& slots);
  void onCloseCallback();
  void hideResult();

  // The exchange (KZDrawViewExchange.cpp)

  void onShowExchangeUIDisplay();
  const DRAWHEROINFO& getFrontOffer() const { return m_places[m_front]; }
  // The front one, when no offer is of that hero.
  const DRAWHEROINFO& getOfferOf(unsigned heroId) const;
  void onExchangeHeroSuccess();

 private:
  void initUI();
  void setTabsOnShow(bool exchange);
  void revealHero(KZKnapsackSlotView* slot, float delay);
  void finishReveal();

  void initCarousel();
  void showOffer(int listIndex, const s_EXCHANGE_HERO_INFO::s_HERP_POS_INFO& offer);
  void refreshButtonDisplay(bool usable);
  void onRefreshHeroAttrSKillDisplay();
  void showFirstSkill(const s_HERO& hero);
  void onShowSkeletonDisplay(bool forward);

  KZDrawViewDelegate* m_delegate = nullptr;
  Node* m_resultPanel = nullptr;
  SkeletonAnimation* m_circle = nullptr;
  std::vector<KZKnapsackSlotView*> m_resultSlots;

  std::array<DRAWHEROINFO, 3> m_places;
  int m_front = 1;
  bool m_turning = false;
};
