// One floor of a mining area. It decides what a tap on a cell means and animates the outcome.
#pragma once

#include "view/mode/KZGeocachMapViewDelegate.h"
#include "view/mode/KZGeocachSlotView.h"
#include "view/widget/KZViewBase.h"

class KZGeocachMapView : public KZViewBase {
 public:
  static KZGeocachMapView* create(Size size) { return makeAndInit<KZGeocachMapView>(size); }
  bool init(Size size);

  void setDelegate(KZGeocachMapViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  // Builds the player's floor of that area, once.
  void onInitWithInfo(_MINE_AREA_TYPE::Enum area);

  _e_GEOBOMB_TYPE::Enum getBombType() const { return m_bombKind; }
  void setBombType(_e_GEOBOMB_TYPE::Enum kind);
  void setBombString(_e_GEOBOMB_TYPE::Enum kind, std::string text);
  void setBuyBombView(bool show, _e_GEOBOMB_TYPE::Enum kind = {});

  // A cell is freed only after the time that a blast takes.
  void setSlotTouchState(int row, int column, bool busy);
  // The player's floor has changed already.
  void onSquibSuccess(const KZPlayer::MineChanges& changes);

 private:
  using Cell = KZGeocachSlotView;
  using DigType = KZGeocachMapViewDelegate::DigType;

  static constexpr float kFrameTime = 1.0f / 16;

  struct BombPlace {
    Widget* background;
    Node* icon;
    Node* effect;
    Label* count;
    Sprite* bomb;
    Node* fuse;
    Vec2 iconRest;
  };

  const _MINE_MAP_INFO& floor() const { return *player()->getGeocachMapInfo(m_area); }
  const _MAP_SLOT& slotOf(const Cell* cell) const;
  bool isBossFloor() const;

  void getGeocachMapUI();
  void buildCells();
  void showBoss();
  void showItemsLeft();
  void redraw(Cell* cell);

  void onClickMapSlot(Cell* cell);
  void onClickBossFloor();
  void placeBomb(Cell* cell);
  void dig(DigType type, const Cell* cell, unsigned bombId = 0);
  void onCreateBossInfoView(const Cell* cell, unsigned unitId);

  // The animations (KZGeocachMapViewEffects.cpp)

  void showBlast(const _s_BOMB_CONFIG& bomb, Cell* origin, const std::vector<Cell*>& hit);
  void showHit(const _s_BOMB_CONFIG& bomb, const Cell* origin, Cell* cell);
  Sprite* addEffect(const std::string& name, int frames, float delay, const Cell* cell, int zOrder);
  void showDig(Cell* cell, bool rewarded);
  // Returns how long the key flies.
  float onClickKey(const Cell* cell);
  void setMapKeyAction(float delay);
  void onFlyToBag(const Cell* cell, unsigned itemId);

  _MINE_AREA_TYPE::Enum m_area{};
  const s_MINE_MAP_CONFIG* m_floorRow = nullptr;
  Node* m_grid = nullptr;
  std::array<std::array<Cell*, _MINE_MAP_INFO::kColumns>, _MINE_MAP_INFO::kRows> m_cells{};
  Cell* m_exit = nullptr;
  Sprite* m_keyIcon = nullptr;
  bool m_showsKey = false;
  std::vector<BombPlace> m_places;
  _e_GEOBOMB_TYPE::Enum m_bombKind{};
  KZGeocachMapViewDelegate* m_delegate = nullptr;
};
