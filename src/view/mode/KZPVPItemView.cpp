/*
 * Fills one row of the reward list from a grade: the badge comes from an image file, the texts
 * from the arena's table and the prize from the first entry of its drop.
 */
#include "view/mode/KZPVPItemView.h"

#include "engine/io/FileUtils.h"
#include "model/config/Prizes.h"

// Grade 3 looks for "image/rank_badge3.png".
std::string gradeBadge(unsigned grade) {
  const std::string file = fmt::format("image/rank_badge{}.png", grade);
  return FileUtils::getInstance()->exists(file) ? file : "";
}

bool KZPVPItemView::init(float width) {
  constexpr float kHeight = 150;
  setName("KZPVPItemView");
  Node* root = loadScene("PVPRewardNode.csb", {width, kHeight});
  if (!root) return false;
  root->setName("PVPItemNode");
  return true;
}

void KZPVPItemView::setBattleIcon(unsigned grade) {
  setImage("PVPReward_grade", gradeBadge(grade));
  const PVPRANKREWARDCONFIG* row = findRow(config()->arenaRewards, grade);
  // Each early return leaves the remaining nodes as the scene has them.
  if (!row) return;
  setText("PVPReward_name", row->rank_name);
  setText("PVPReward_desc", row->rank_desc);
  const DropEntry* prize = firstOfDrop(row->drop_id);
  if (!prize) return;
  setImage("PVPReward_node", KZCommon::getFrameWithCurrent(prize->id, true));
  setText("PVPReward_num", fmt::format("X{}", prize->count));
}
