// The card draw for gold or diamonds, and the exchange of soul points for a hero.
#pragma once

#include <span>

#include "engine/Prelude.h"
#include "model/player/KZPlayer.h"
#include "view/shop/KZDrawViewDelegate.h"

class KZDrawView;
class KZKnapsackSlotView;
enum class E_REGION_SELECT;

class KZDrawController : public Node, public KZDrawViewDelegate {
 public:
  static KZDrawController* create(Size size) { return makeAndInit<KZDrawController>(size); }
  bool init(Size size);

  void onButtonGoldDrawTouch() override { tryDraw(s_DRAW_TYPE::Gold); }
  void onButtonDiamondDrawTouch() override { tryDraw(s_DRAW_TYPE::Diamond); }
  void onButtonDiamondTenDrawTouch() override;
  void onButtonCloseTouch() override;
  void onShowNewHeroEffect(unsigned heroId) override;
  void onButtonShowAnimation(bool drawAgain) override;
  void onButtonRereshTouch() override;
  void onButtonExchangeTouch() override;

 private:
  // With an offset of -1, the price of the draw just made.
  static int getDrawExpendNum(s_DRAW_TYPE::Enum kind, int offset = 0);
  static ItemChildType::Enum getDrawExpendType(s_DRAW_TYPE::Enum kind);
  static std::string getDrawExpendIcon(s_DRAW_TYPE::Enum kind);

  void listenToReplies();
  void setDrawExpendData(s_DRAW_TYPE::Enum kind);
  void tryDraw(s_DRAW_TYPE::Enum kind);
  void sendDrawMsg(s_DRAW_TYPE::Enum kind);
  void on_DRAW_SUCCESS_MSG(const std::vector<s_ITEM_DATA>& prizes);
  void computerDrawPosition(E_REGION_SELECT region, std::span<KZKnapsackSlotView*> slots);
  void SubsequentActions(bool drawAgain);
  void onExchanged(const _HERO_INFO& hero);

  KZDrawView* m_view = nullptr;
  s_DRAW_TYPE::Enum m_kind = s_DRAW_TYPE::None;  // of the last draw asked for

  // What became of the heroes of that draw.
  KZPlayer::DrawnHeroes m_groups;
  std::vector<_HERO_INFO> m_replaced;
};
