// The base of the mining screen: the three areas, and the progress and produce of the chosen one.
#pragma once

#include "view/widget/KZViewBase.h"

// Defines the mining screen's base view and the touches it reports. The enter and clean-out calls
// carry no area, so the delegate has to remember which one it last selected through
// setAreaSelectAct.
class KZGeocachInfoViewDelegate {
 public:
  virtual ~KZGeocachInfoViewDelegate() = default;

  virtual void onTouchEnterButtonInfo() = 0;
  virtual void onTouchCleanButtonInfo() = 0;
  virtual void onClickAreaTypeButton(_MINE_AREA_TYPE::Enum area) = 0;
  virtual void onTouchRefreshMineButton(_MINE_AREA_TYPE::Enum area) = 0;
};

// The view builds and binds its cards from this list, so another area here also needs a word in
// getGeocachCopyUI and its own nodes in the scene.
inline constexpr std::array kMineAreas{_MINE_AREA_TYPE::First, _MINE_AREA_TYPE::Second,
                                       _MINE_AREA_TYPE::Third};

class KZGeocachInfoView : public KZViewBase {
 public:
  static KZGeocachInfoView* create(Size size) { return makeAndInit<KZGeocachInfoView>(size); }
  bool init(Size size);

  void setDelegate(KZGeocachInfoViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  void setAreaSelectAct(_MINE_AREA_TYPE::Enum area);
  void setAreaStatgeClear(_MINE_AREA_TYPE::Enum area, bool cleared);
  bool getAreaStatgeClear(_MINE_AREA_TYPE::Enum area) const;
  void setResetButtonGrey(_MINE_AREA_TYPE::Enum area, bool grey);

  void setGeoInfoLayer(int current, int total);
  // At most two rows of five.
  void setProduceView(const std::vector<Node*>& slots);

 private:
  // The nodes belong to the loaded scene; a card only points at them.
  struct AreaCard {
    Widget* picture;
    Node* tick;
    Node* clearedMark;
    Widget* resetButton;
  };

  void getGeocachCopyUI();

  std::map<_MINE_AREA_TYPE::Enum, AreaCard> m_cards;
  Node* m_shine = nullptr;
  // Null until the first setGeoInfoLayer, then the text now on show.
  RichText* m_floorText = nullptr;
  KZGeocachInfoViewDelegate* m_delegate = nullptr;
};
