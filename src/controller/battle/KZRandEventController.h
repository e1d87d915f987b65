// Spends a try to draw a random event, and carries it out: a monster to fight or a box to open.
#pragma once

#include "protocol/GameProtocol.pb.h"
#include "view/battle/KZRandEventView.h"
#include "view/mode/KZBossInfoView.h"

class KZRandEventController : public Node, KZRandEventViewDelegate, KZBossInfoDelegate {
 public:
  // For the running scene.
  static KZRandEventController* create() { return makeAndInit<KZRandEventController>(); }
  bool init();

 private:
  void fillRoller();
  void showMonster();

  void onButtonRandClose() override { removeFromParent(); }
  void onButtonRandStart() override;
  void onRandEventActStop() override;
  void onDoEventTouch() override;
  void onTouchBossInfoLeft() override;
  void onTouchBossInfoRight() override;

  void onDrawn(unsigned eventId);
  void onDrawFailed();
  void onDone(const gameproto::PBRandomEventData& reply);
  void startFight(const gameproto::PBRandomEventData& reply);
  void openBox(const gameproto::PBRandomEventData& reply);

  KZRandEventView* m_view = nullptr;
  KZBossInfoView* m_bossPanel = nullptr;
  const s_RAND_EVENT* m_event = nullptr;
  bool m_ready = false;  // the event may be carried out
};
