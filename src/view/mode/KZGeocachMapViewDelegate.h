// What a mining floor asks of its controller.
#pragma once

#include "protocol/GameProtocol.pb.h"
#include "view/mode/MineBombs.h"

class KZGeocachMapViewDelegate {
 public:
  using DigType = gameproto::PBTreasureHunt::DigObjType;

  virtual ~KZGeocachMapViewDelegate() = default;

  virtual void onTouchCloseMap() = 0;
  virtual void onTouchBomb(_e_GEOBOMB_TYPE::Enum kind) = 0;
  virtual void onTouchCloseBuyBomb() = 0;
  virtual void onTouchBuyBomb() = 0;
  virtual void onClearMapView() = 0;
  // The press is pending by then. The bomb is 0 for a plain dig.
  virtual void onReqDigupWithIdx(DigType type, int row, int column, unsigned bombId) = 0;
};
