// The mines. The server decides every dig; its reply is played on the player's copy of the floor.
#pragma once

#include "view/mode/KZGeocachCleanView.h"
#include "view/mode/KZGeocachInfoView.h"
#include "view/mode/KZGeocachMapViewDelegate.h"

class KZGeocachMapView;

// The private bases make it the delegate of the area screen, the cleaning panel and the floor map.
// The methods for areas and for the open floor work on the same three members below.
class KZGeocachController : public Node,
                            KZGeocachInfoViewDelegate,
                            KZGeocachCleanViewDelegate,
                            KZGeocachMapViewDelegate {
 public:
  static KZGeocachController* create(Size size) { return makeAndInit<KZGeocachController>(size); }
  bool init(Size size);

  void onEnter() override;

 private:
  using Area = _MINE_AREA_TYPE::Enum;

  // The areas (KZGeocachController.cpp)

  static std::string getTitleWithAreaType(Area area);
  // Static like its neighbours, since the answer depends on the config and the player alone, not
  // on the screen.
  static bool isOpen(Area area);
  static bool passAreaGate(Area area);
  static void takeFloorsAndBombs(const gameproto::PBTreasureHunt& reply);

  void onReqGeocachInfo();
  void on_GET_MAPINFO_SUC_EVENT(const Event& event);
  void onInitGeocachInfo();
  // Returns whether the player has a floor in any area.
  bool setDigLayerVal(bool report);
  void onInitGeocachMapView();

  void onTouchEnterButtonInfo() override;
  void onTouchCleanButtonInfo() override;
  void onClickAreaTypeButton(Area area) override;
  void onTouchRefreshMineButton(Area area) override;
  void onTouchCleanButtonView() override { showTip("developFunction"); }

  // The floor (KZGeocachControllerFloor.cpp)

  void onTouchCloseMap() override { onClearMapView(); }
  void onClearMapView() override;
  // Cells count from 0 here, and bombId 0 means a dig without a bomb.
  void onReqDigupWithIdx(DigType type, int row, int column, unsigned bombId) override;
  void on_DIGUP_SUC_EVENT(const Event& event);
  void on_DIGUP_FAIL_EVENT();
  void reachNewFloor();
  void startFight(const gameproto::PBTreasureHunt& reply);
  // With beatBoss the map closes and the areas are redrawn; otherwise the changes are played on
  // the map, if one is open.
  void resolvePress(bool dropped, bool beatBoss);

  void onTouchBomb(_e_GEOBOMB_TYPE::Enum kind) override;
  void onTouchCloseBuyBomb() override;
  void onTouchBuyBomb() override { showTip("developFunction"); }
  void setBombTextVal();
  void onUpdateBomb();

  // Changed only by onClickAreaTypeButton. Digs, bombs and the map all refer to it.
  Area m_area = _MINE_AREA_TYPE::First;
  // init fails without it, so the other methods use it unchecked.
  KZGeocachInfoView* m_infoView = nullptr;
  // Null while no floor is open. Replies and the bomb timer can arrive then and must check it; the
  // bomb touches come from the map and do not.
  KZGeocachMapView* m_mapView = nullptr;
};
