// The line-up: the player sorts the heroes, picks the team, and opens a hero's detail.
#pragma once

#include <array>

#include "model/player/RoleInfo.h"
#include "view/hero/KZHeroEmbattleViewDelegate.h"
#include "view/widget/KZHeroGallerySlotView.h"

class KZHeroEmbattleView;

class KZHeroEmbattleController : public Node,
                                 private KZHeroEmbattleViewDelegate,
                                 private KZHeroGallerySlotDelegate {
 public:
  static KZHeroEmbattleController* create(Size size) {
    return makeAndInit<KZHeroEmbattleController>(size);
  }

  KZHeroEmbattleController();
  bool init(Size size);
  void onExit() override;

  void setIsOpenCloseBtn(bool shown);

  // Takes the hero out of the team, or puts it in, and sends the line-up. False when it cannot.
  bool setUpOrDownEmbattleHero(unsigned heroId);

 private:
  enum class Mode {
    Normal,
    Requested,  // the automatic team, or a change from the hero detail, awaits its reply
    Editing,
  };

  const Gallery& getHeroItem() const override { return m_gallery; }
  void setSlotData(KZHeroGallerySlotView* slot, unsigned heroId) override;
  void showHeroInfoUi(unsigned heroId) override;
  void heroRank(e_HERO_RANK_TYPE order) override;
  void onButtonHeroEditorTouch() override;
  void onButtonQuickGoBattleTouch() override;
  void onButtonHeroOkEditorTouch() override;
  void onItemClick(KZHeroGallerySlotView* slot) override;

  // The places hold the team on show, which differs from the player's while it is being changed.
  void showPlace(int place, unsigned heroId);
  std::array<unsigned, kTeamPlaces> shownTeam() const;
  void redrawPlaces();
  void redrawHeroes();
  void showPower();
  void setMode(Mode mode);
  void showStoredTeam();

  bool putIn(unsigned heroId);
  bool takeOut(unsigned heroId);
  void changeBattleSendMessage(std::span<const unsigned> places);
  void onTeamUpdated(const Event& event);
  void onTeamRefused();

  KZHeroEmbattleView* m_view = nullptr;
  std::array<KZHeroGallerySlotView*, kTeamPlaces> m_places{};
  Gallery m_gallery;
  int m_openPlaces = 1;
  int m_shownPower = 0;
  Mode m_mode = Mode::Normal;
};
