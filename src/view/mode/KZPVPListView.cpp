/*
 * Lists the prizes of all grades and shows the player's own above the claim and shop buttons,
 * which report to the delegate. Load the scene first, then fill the list once, since each call
 * adds six more rows.
 */
#include "view/mode/KZPVPListView.h"

#include "model/config/Prizes.h"
#include "view/mode/KZPVPItemView.h"

bool KZPVPListView::init(Size size) {
  setName("KZPVPListView");
  if (!loadScene("PVPRewardLayer.csb", size)) return false;
  for (const char* name : {"Close_btn", "Panel_1"}) {
    onRelease(
        name, [this] { removeFromParent(); }, kNoSound);
  }
  return true;
}

void KZPVPListView::addListView(const ARENA_RANK_INFO& standing) {
  onRelease(
      "PVP_shopbtn", [this] { m_delegate->onButtonShop(); }, kNoSound);
  onRelease(
      "PVP_rewardbtn", [this] { m_delegate->onButtonGetReward(); }, kNoSound);
  setClaimable(standing.prize_flag);
  showOwnPrize(standing.rank_type);

  // The six grades, the highest first, whatever else the table holds.
  constexpr unsigned kHighestGrade = 6;
  auto* list = find<ListView>("PVP_ListView");
  // Ends at 1, as an unsigned counter never falls below zero.
  for (unsigned grade = kHighestGrade; grade >= 1; --grade) {
    auto* row = KZPVPItemView::create(list->getContentSize().width);
    // The row joins the list first and is filled afterwards; one whose scene fails to load is
    // skipped.
    if (row) list->addItem(row)->setBattleIcon(grade);
  }
}

// The player has no grade until the server has told it.
void KZPVPListView::showOwnPrize(unsigned grade) {
  const DropEntry* prize = arenaPrize(grade);
  // The scene's own texts stay when there is no prize.
  if (!prize) return;
  setText("PVP_texttype", config()->arenaRewards.at(grade).rank_name);
  setImage("PVPReward_node1", KZCommon::getFrameWithCurrent(prize->id, true));
  setText("PVPReward_num1", fmt::format("X{}", prize->count));
}
