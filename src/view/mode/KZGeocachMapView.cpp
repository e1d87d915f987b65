/*
 * Shows one mining floor as a grid of cells and turns taps on it into requests. Scene nodes are
 * looked up first, then the player's floor is read for an area, and one cell is built per slot. A
 * tap reads the slot's current state and ends in a tip, a unit's panel or a dig that goes to the
 * delegate. The model changes elsewhere; the view holds no copy of the slots and reads them again
 * at each redraw. The delegate must be set before the first button press or dig.
 */
#include "view/mode/KZGeocachMapView.h"

#include "view/battle/KZHeroSkeleton.h"
#include "view/mode/KZBossInfoView.h"
#include "view/mode/MineGuide.h"

namespace {

using gameproto::PBTreasureHunt;

constexpr float kBusyAfterReply = 1.2f;
constexpr float kGridMargin = 30;
constexpr int kBuyIcons = 4;

struct BombPlaceNames {
  const char *background, *icon, *effect, *count, *bomb, *fuse;
};

// Indexed by bomb kind once copied into the list of places, so the order here must match the
// enum's values.
constexpr BombPlaceNames kBombPlaces[] = {
    {"Bomb_NormalBg", "Node_NormalBIcon", "Node_NormalEffect", "Text_normalBomb_Val",
     "Sprite_normalBomb", "Line_NormalBomb"},
    {"Bomb_HighBg1", "Node_High1BIcon", "Node_HighEffect1", "Text_HighBomb_Val1",
     "Sprite_HighBomb1", "Line_High1Bomb"},
    {"Bomb_HighBg2", "Node_High2BIcon", "Node_HighEffect2", "Text_HighBomb_Val2",
     "Sprite_HighBomb2", "Line_High2Bomb"},
};

// Hidden finds count too: a prop or stone drops out only when its slot is cleared, not when it is
// merely opened.
bool isUncollected(const _MAP_SLOT& slot) {
  return (slot.slot_type == _MAP_SLOT::kProp || slot.slot_type == _MAP_SLOT::kStone) &&
         slot.slot_status != _MAP_SLOT::kCleared;
}

}  // namespace

bool KZGeocachMapView::init(Size size) {
  setName("view_geocach_map_kz");
  for (const char* effect : {"GeoBoom", "GeoFire", "GeoTail", "Geofog", "BombSelect"}) {
    useSheet(fmt::format("effect/{}.plist", effect));
  }
  if (!loadScene("GeocachMap.csb", size)) return false;
  // Needs the loaded scene, and must come before the scaling below, which reads the grid it finds.
  getGeocachMapUI();
  // A narrow screen has no room for six whole cells.
  const float room = size.width - 2 * kGridMargin;
  // Shrinks but never enlarges. With a view 640 wide the room is 580, so a grid of 906 would get a
  // scale of about 0.64.
  find("Node_Shaft")->setScale(std::min(1.0f, room / m_grid->getContentSize().width));
  return true;
}

// Keeps each icon's resting position as the scene has it, because the bobbing of a selected bomb
// moves the icon away from it.
void KZGeocachMapView::getGeocachMapUI() {
  m_grid = find("Panel_GeocachMap");
  m_keyIcon = find<Sprite>("Sprite_MapKeyIcon");
  for (const BombPlaceNames& names : kBombPlaces) {
    Node* icon = find(names.icon);
    m_places.push_back({find<Widget>(names.background), icon, find(names.effect),
                        find<Label>(names.count), find<Sprite>(names.bomb), find(names.fuse),
                        icon->getPosition()});
  }
}

// The handlers index the list of bomb places, so the scene must have been loaded by now. They read
// the delegate when pressed, not when they are bound.
void KZGeocachMapView::addListenerUI() {
  onRelease(
      "Button_CloseGeoMap", [this] { m_delegate->onTouchCloseMap(); }, kCloseSound);
  for (const auto kind : _e_GEOBOMB_TYPE::kAll) {
    bindRelease(m_places[kind].background, [this, kind] { m_delegate->onTouchBomb(kind); });
  }
  for (const char* name : {"Panel_BuyBomb", "Button_CloseBuyBomb"}) {
    onRelease(
        name, [this] { m_delegate->onTouchCloseBuyBomb(); }, kCloseSound);
  }
  for (const char* name : {"Button_BuyBomb1", "Button_BuyBomb2"}) {
    onRelease(name, [this] { m_delegate->onTouchBuyBomb(); });
  }
}

// --- The floor ---

const _MAP_SLOT& KZGeocachMapView::slotOf(const Cell* cell) const {
  return floor().slots[cell->getRowIdx()][cell->getColIdx()];
}

// False as well when the floor has no config row, so code behind this test may use the row without
// checking it.
bool KZGeocachMapView::isBossFloor() const {
  return m_floorRow && m_floorRow->mine_type == s_MINE_MAP_CONFIG::kBossFloor;
}

void KZGeocachMapView::onInitWithInfo(_MINE_AREA_TYPE::Enum area) {
  // The area comes first because every read of the floor depends on it. The config row must be
  // known before the cells are built, since their images differ on a boss floor.
  m_area = area;
  m_floorRow = config()->getMineMapConfig(area, floor().map_floor);
  if (m_floorRow) setText("Text_GeoLayerName", m_floorRow->mine_name);
  for (const auto kind : _e_GEOBOMB_TYPE::kAll) {
    if (const auto* bomb = bombOf(area, kind)) m_places[kind].bomb->setImage(bomb->icon);
  }
  setBombType(_e_GEOBOMB_TYPE::Normal);
  buildCells();
  // Taken from the model, so a floor whose exit is already open starts with its key shown and does
  // not play the key's flight again.
  m_showsKey = floor().exit_open;
  setMapKeyAction(0);
  showItemsLeft();
  if (isBossFloor() && !floor().exit_open) showBoss();
}

void KZGeocachMapView::buildCells() {
  bool guideWaits = mineGuide::wantsFirstBomb();
  for (int row = 0; row < _MINE_MAP_INFO::kRows; ++row) {
    for (int column = 0; column < _MINE_MAP_INFO::kColumns; ++column) {
      // Cells are placed by their centres: row 0, column 1 lies at 1.5 and 0.5 cells, which is
      // (226.5, 75.5).
      Cell* cell =
          addAt(m_grid, Cell::create(row, column), Cell::kSize.at({column + 0.5f, row + 0.5f}));
      m_cells[row][column] = cell;
      cell->onRelease([this, cell] { onClickMapSlot(cell); });

      const _MAP_SLOT& slot = slotOf(cell);
      // Stays null on a floor without an exit slot, which the key's animation has to allow for.
      if (slot.slot_type == _MAP_SLOT::kExit) m_exit = cell;
      if (slot.slot_type == kEmptySlot && slot.slot_status == _MAP_SLOT::kOpened) {
        player()->updateGeocachSlotInfo(m_area, row, column, static_cast<int>(slot.slot_hp));
        // The exchange clears the flag on first use, so just one cell gets the guide's name: the
        // first opened empty one, counting from the bottom row.
        if (std::exchange(guideWaits, false)) cell->setName(mineGuide::kFirstBombCell);
      }
      redraw(cell);
    }
  }
}

// Takes the slot's state at the moment of the call, so a delayed redraw shows the newest state.
void KZGeocachMapView::redraw(Cell* cell) {
  cell->setUpClodsWithInfo(slotOf(cell), floor().exit_open, isBossFloor());
}

// Call it only on a boss floor, as it uses the config row unchecked. If no skeleton can be made,
// the boss layer still appears, without a figure.
void KZGeocachMapView::showBoss() {
  setShown("Image_BossLayer", true);
  auto* boss = KZHeroSkeleton::createWithCache(m_floorRow->boss_id, _SKELETON_DIRECTION::Front);
  if (!boss) return;
  boss->setName("geocach_boss_skeleon");
  boss->onWin(true);
  boss->setScale(1.5f);
  find("Node_BossGeo")->addChild(boss);
}

void KZGeocachMapView::showItemsLeft() {
  std::ptrdiff_t left = 0;
  for (const auto& row : floor().slots) left += std::ranges::count_if(row, isUncollected);
  setText("Text_GeoLaveVal", fmt::format("X{}", left));
}

// --- The bombs ---

void KZGeocachMapView::setBombType(_e_GEOBOMB_TYPE::Enum kind) {
  constexpr Vec2 kBob{0, 10};
  m_bombKind = kind;
  for (const BombPlace& place : m_places) {
    // Comparing addresses finds the selected place without a separate index.
    const bool selected = &place == &m_places[kind];
    place.background->setImage(selected ? "bg_baseBombSelect.png" : "bg_baseBomb.png");
    place.bomb->setScale(selected ? 1.1f : 1);
    place.fuse->setVisible(selected);
    // Stopping and resetting every icon first keeps a deselected one from freezing in mid-bob, and
    // keeps a bomb selected twice from running two bobs at once.
    place.icon->stopAllActions();
    place.icon->setPosition(place.iconRest);
    place.effect->removeAllChildren();
    if (!selected) continue;
    // One second up by 10 and one second back, so the loop takes two seconds and ends where it
    // began.
    place.icon->runAction(act::repeatForever(
        act::sequence({act::moveTo(1, place.iconRest + kBob), act::moveTo(1, place.iconRest)})));
    addAt(place.effect, makeLoopingEffect("BombSelect", 8, kFrameTime), {}, kAnchorBottom);
  }
}

void KZGeocachMapView::setBombString(_e_GEOBOMB_TYPE::Enum kind, std::string text) {
  m_places[kind].count->setString(std::move(text));
}

// Hiding ignores the kind, so callers may leave it out. Showing a kind without a config row opens
// the panel with its former icons.
void KZGeocachMapView::setBuyBombView(bool show, _e_GEOBOMB_TYPE::Enum kind) {
  setShown("Panel_BuyBomb", show);
  const _s_BOMB_CONFIG* bomb = bombOf(m_area, kind);
  if (!show || !bomb) return;
  for (int i = 1; i <= kBuyIcons; ++i) setImage(fmt::format("Bomb1_IconBuy{}", i), bomb->icon);
}

// --- Taps on the floor ---

void KZGeocachMapView::setSlotTouchState(int row, int column, bool busy) {
  // Positions outside the floor are ignored, so callers may pass on a row and column unchecked.
  if (!_MINE_MAP_INFO::contains(row, column)) return;
  Cell* cell = m_cells[row][column];
  if (busy) return cell->setTouchState(true);
  // The wait of 1.2 s outlasts the reveal of a blast at 0.8875 s, so the cell can't be tapped
  // again before its new state is drawn.
  cell->scheduleOnce("free", kBusyAfterReply, [cell] { cell->setTouchState(false); });
}

// The order of the tests matters. Barriers, covered slots and a closed exit are refused with their
// own tips even while the cell is busy. Past these tests the slot has no clods left, and whatever
// is not an opened prop, a monster, a key or the exit gets a bomb.
void KZGeocachMapView::onClickMapSlot(Cell* cell) {
  if (isBossFloor()) return onClickBossFloor();
  const _MAP_SLOT& slot = slotOf(cell);
  const bool isExit = slot.slot_type == _MAP_SLOT::kExit;
  if (slot.slot_type == _MAP_SLOT::kBarrier) return showTip("MineTips1");
  if (slot.slot_hp > 0) return showTip("MineTips2");
  if (isExit && !floor().exit_open) return showTip("MineTips3");
  if (cell->getTouchState()) return showTip("MineTips6");

  const bool open = slot.slot_status == _MAP_SLOT::kOpened;
  if (open && slot.slot_type == _MAP_SLOT::kProp) {
    dig(PBTreasureHunt::Stone, cell);
  } else if (open && slot.slot_type == _MAP_SLOT::kMonster) {
    // For a monster the slot's item holds the unit's id, not an item's.
    onCreateBossInfoView(cell, slot.slot_item);
  } else if (showsKey(slot)) {
    dig(PBTreasureHunt::Monster, cell);
  } else if (isExit) {
    mineGuide::onExitTaken();
    dig(PBTreasureHunt::Exit, cell);
  } else {
    placeBomb(cell);
  }
}

void KZGeocachMapView::onClickBossFloor() {
  // The whole floor acts as one target here, so the fight is requested for cell (0, 0), whichever
  // cell was tapped.
  if (!floor().exit_open) return onCreateBossInfoView(m_cells[0][0], m_floorRow->boss_id);
  showTip("MineTips5");
  m_delegate->onClearMapView();
}

void KZGeocachMapView::placeBomb(Cell* cell) {
  const _s_BOMB_CONFIG* bomb = bombOf(m_area, m_bombKind);
  if (!isInStock(bomb)) return showTip("bomb_notVal");
  // Marked before the request leaves, so a second tap during the wait gets a tip instead of using
  // another bomb. Plain digs don't mark the cell.
  setSlotTouchState(cell->getRowIdx(), cell->getColIdx(), true);
  dig(PBTreasureHunt::Slot, cell, bomb->id);
}

void KZGeocachMapView::dig(DigType type, const Cell* cell, unsigned bombId) {
  // Recorded before the delegate is told, so the pending press is already there when the delegate
  // acts on the request.
  player()->pushGeocachBoomData({m_area, bombId, cell->getRowIdx(), cell->getColIdx()});
  m_delegate->onReqDigupWithIdx(type, cell->getRowIdx(), cell->getColIdx(), bombId);
}

void KZGeocachMapView::onCreateBossInfoView(const Cell* cell, unsigned unitId) {
  KZBossInfoView* panel = addChild(KZBossInfoView::create(getContentSize()), 10);
  if (!panel) return;
  panel->setBossInfoType(_E_BOSSINFO_TYPE::Encounter);
  panel->onInitWithId(unitId);
  panel->setBossRightButtonTxt(language("BossInfoText3"));
  if (const s_HERO* unit = config()->getHeroByID(unitId)) panel->setBossDrop(unit->drop_id);
  panel->getBossCloseButton()->onRelease([panel] { panel->removeFromParent(); });
  // The panel stays for half a second after the press, then removes itself. The fight is requested
  // as a dig of the monster's cell.
  panel->getBossRightButton()->onRelease([this, panel, cell] {
    showWait();
    dig(PBTreasureHunt::Monster, cell);
    panel->runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
  });
}
