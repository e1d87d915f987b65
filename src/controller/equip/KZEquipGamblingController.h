// The card flop: the player turns cards for coins, and takes the piece that they bring up.
#pragma once

#include <optional>

#include "view/equip/KZEquipGamblingView.h"

class KZEquipGamblingController : public Node, public KZEquipGamblingViewDeledate {
 public:
  static KZEquipGamblingController* create(Size size) {
    return makeAndInit<KZEquipGamblingController>(size);
  }
  bool init(Size size);

 private:
  void onButtonRestart() override;
  void onButtonGetEquip() override;
  void onSendInfomation(int index) override;
  void onShowPrizeDetail() override;

  static void onToSendNews(MsgType request) { sendAndWait(request); }
  static void onBoardRefused();

  void listenToReplies();
  void onBoard();
  void onCardTurned();
  void onPrizeTaken();

  KZEquipGamblingView* m_view = nullptr;
  std::optional<int> m_turning;
};
