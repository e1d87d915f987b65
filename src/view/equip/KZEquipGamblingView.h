// The card table: nine cards, the price of the next one, and the prize that they have brought up.
#pragma once

#include "view/widget/KZViewBase.h"

class KZEquipGamblingViewDeledate {
 public:
  virtual ~KZEquipGamblingViewDeledate() = default;
  virtual void onButtonRestart() = 0;
  virtual void onButtonGetEquip() = 0;
  // Asks for the card at that place, counted from 0, to be turned.
  virtual void onSendInfomation(int index) = 0;
  virtual void onShowPrizeDetail() = 0;
};

class KZEquipGamblingView : public KZViewBase {
 public:
  bool init(Size size);
  void setdelegate(KZEquipGamblingViewDeledate* delegate) { m_delegate = delegate; }
  void addListenerInLayer();

  // These show the board that the player state holds.
  void onShowCardView();
  void showTurnCradSuccess(int index);
  void showPrizeTaken();

  void setCardIsClick(bool allowed) { m_mayTurn = allowed; }

  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;

 private:
  void getEquipGamblingUi();
  void turnCard(int index);
  void changCardImage(int index);
  void onShowMoneyNum();
  void onShowEquipInfo();
  void celebratePrize();

  KZEquipGamblingViewDeledate* m_delegate = nullptr;
  std::vector<Sprite*> m_cards;
  Node* m_prizeHolder = nullptr;
  Widget* m_restartButton = nullptr;
  Widget* m_takeButton = nullptr;
  bool m_mayTurn = true;
  bool m_prizeSoundDue = false;
};
