// One player in the table of a ranking.
#pragma once

#include "view/mode/KZRankDelegate.h"
#include "view/widget/KZViewBase.h"

// Fills one row of the ranking's table by writing straight to the scene's named nodes. The table
// adds a row only to an empty cell and otherwise refills the one it finds, so a setter skipped for
// one player would leave the former player's value standing.
class KZRankNodeView : public KZViewBase {
 public:
  static KZRankNodeView* create(Size size) { return makeAndInit<KZRankNodeView>(size); }
  bool init(Size size) { return loadScene("RankItemNode.csb", size) != nullptr; }

  void setRankSeqVal(int place) { setText("Text_RankItemSeqVal", place); }
  void setRankName(const std::string& name) { setText("Label_RankItemName", name); }
  void setRankIcon(const std::string& file) { setImage("Icon_RankItemIcon", file); }
  void setRankValue(const std::string& text) { setText("Label_RankItemValue", text); }

  void setRankVipLevel(int level) {
    find<GlyphLabel>("Node_RankItemVipLv")->setString(std::to_string(level));
  }

  void setRankAward(const RankAward& award) {
    setImage("Image_RankAwardIcon", award.icon);
    setText("Text_RankAwardValue", award.amount);
  }
};
