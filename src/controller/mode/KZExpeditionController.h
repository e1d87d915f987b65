// The expedition: presents the current boss, picks a line-up, fights, claims rewards and resets.
#pragma once

#include "view/mode/KZBossInfoView.h"
#include "view/mode/KZExpeditionTeamView.h"

class KZExpeditionTeamList;
struct _HOOK_FIGHT_LOG;

namespace gameproto {
class PBExpditionData;
}

// The private bases make it the delegate of the boss panel, the line-up view with its hero list,
// and the hero slots, so their touches arrive here as virtual calls.
class KZExpeditionController : public Node,
                               KZHeroGallerySlotDelegate,
                               KZBossInfoDelegate,
                               KZExpeditionTeamDelegate {
 public:
  static KZExpeditionController* create(Size size) {
    return makeAndInit<KZExpeditionController>(size);
  }
  bool init(Size size);
  void onEnter() override;

 private:
  void listenToReplies();
  void onInitMainView();
  void showBoss(const _s_EXPEDITION_CONFIG::_S_BOSSDATA_INFO& boss, bool neverFought, int hp,
                bool beaten);
  void showResets();

  void onTouchBossInfoLeft() override;
  void onTouchBossInfoRight() override;
  void onAddInitExpeditionTouch() override;

  void onFight(const _HOOK_FIGHT_LOG& log);
  void onAward(const gameproto::PBExpditionData& reply);

  // The line-up (KZExpeditionControllerTeam.cpp)

  void onInitTeamView();
  void refreshTeamView();
  void onInitHeroSlot(KZHeroGallerySlotView* slot, unsigned heroId, bool inLineUpRow);
  void onItemClick(KZHeroGallerySlotView* slot) override;
  void join(unsigned heroId);
  void leave(unsigned heroId);

  void onExpeditionTeamClose() override;
  void onExpeditionTeamStart() override;
  void getExpeditionTeamSlot(KZHeroGallerySlotView* slot, int index) override;
  // Bounds the index with which getExpeditionTeamSlot reads m_heroes unchecked.
  int getHeroListSize() override { return static_cast<int>(m_heroes.size()); }

  KZBossInfoView* m_bossPanel = nullptr;
  // Written by onInitMainView. True makes the right button claim the reward, false makes it open
  // the line-up.
  bool m_rewardWaits = false;

  // This pointer, m_teamList and m_lineUp are set by onInitTeamView and cleared by
  // onExpeditionTeamClose. refreshTeamView, join and leave work only in between.
  KZExpeditionTeamView* m_teamView = nullptr;
  KZExpeditionTeamList* m_teamList = nullptr;
  // Indexed by the place that updateExpeditionBattle returns, so the order must match the player's
  // line-up.
  KZExpeditionTeamView::Slots m_lineUp{};
  std::vector<KZHero*> m_heroes;  // those with the most fights left first
};
