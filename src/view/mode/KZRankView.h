// The rankings: their kinds, the podium of the chosen one, and the player's own place and reward.
#pragma once

#include "view/mode/KZRankDelegate.h"
#include "view/widget/KZViewBase.h"

class KZRankView : public KZViewBase {
 public:
  static constexpr int kPodiumPlaces = 3;

  struct Winner {
    std::string head;
    RankAward award;
    std::string name;
    std::string value;
  };

  static KZRankView* create(Size size) { return makeAndInit<KZRankView>(size); }
  bool init(Size size);

  void setRankDelegate(KZRankDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  Node* getRankListPanel() { return find("Panel_RankList"); }

  void setRankClassList(std::span<const _RANKING_TYPE::Enum> kinds);
  void setRankClassArrow(_RANKING_TYPE::Enum kind);
  void setRankPodium(const std::vector<Winner>& winners);

  void setRamkMyState(const std::string& text) { setText("Text_RankMyState", text); }
  void setRankMyAward(const RankAward& award);
  // Only the look: a dark button still explains itself when tapped.
  void setRankGetButtonEnable(bool bright);
  // In the button's place stands when the next reward comes.
  void setRankGetBtnView(bool shown);
  void setRankMyView(bool shown) { setShown("Image_RankMyInfoBg", shown); }
  void setRankNullView(bool shown) { setShown("Text_RankDataNull", shown); }
  // What stands in an empty list's place: that nobody is ranked, or that the list was not read.
  void setRankNullText(const std::string& text) { setText("Text_RankDataNull", text); }

 private:
  KZRankDelegate* m_delegate = nullptr;
  ListView* m_classList = nullptr;
};
