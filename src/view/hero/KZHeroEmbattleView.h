// The line-up: the team's places and power above the gallery, with its tabs and its sort list.
#pragma once

#include <span>

#include "view/hero/KZHeroEmbattleViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZHeroGalleryList;

class KZHeroEmbattleView : public KZViewBase {
 public:
  bool init(Size size, KZHeroEmbattleViewDelegate* delegate);

  KZHeroGalleryList* getGallery() const { return m_gallery; }

  void setHeroEmbattle(std::span<KZHeroGallerySlotView* const> places);
  void setBattleFightVal(int power);
  void setEditorIsChangeShow(bool editing);
  // The automatic team and the sort button; the sort list closes.
  void setQuickBtnIsShow(bool shown);
  void setRankAboutIsShow(bool open, bool hideButton);
  void setIsVisableCloseBtn(bool shown) { setShown("HeroCloseBtn", shown); }

 private:
  enum class _HERO_TAB_TYPE { Heroes, Skills };

  void bindNotification();
  void setMutualExclusion(_HERO_TAB_TYPE chosen);
  void showOrder(Label* caption, e_HERO_RANK_TYPE order);
  void chooseOrder(Label* choice);

  KZHeroEmbattleViewDelegate* m_delegate = nullptr;
  KZHeroGalleryList* m_gallery = nullptr;
};
