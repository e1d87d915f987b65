// The open floor: its digs and fights, and the stock of bombs.
#include "controller/battle/KZQTEFightController.h"
#include "controller/mode/KZGeocachController.h"
#include "model/reply/KZMainModel.h"
#include "view/mode/KZGeocachMapView.h"
#include "view/mode/MineGuide.h"
#include "view/widget/KZAwardShowView.h"

namespace {

using gameproto::PBTreasureHunt;

constexpr unsigned kWon = 1;
// Given where the area has no config row.
constexpr int kUsualPresent = 5;
constexpr unsigned kSecondsPerMinute = 60;

bool recovers(const _s_BOMB_CONFIG& bomb) {
  return bomb.carry_limit > 0 && bomb.carry_limit < bomb.recover_interval_time;
}

std::string stockText(const _s_BOMB_CONFIG& bomb, _e_GEOBOMB_TYPE::Enum kind) {
  const _BOMB_INFO* stock = player()->getBombInfo(bomb.id);
  if (stock && stock->remain_count > 0) {
    // The normal kind shows its stock against the maximum, such as 3/5, the others the bare
    // number.
    return kind == _e_GEOBOMB_TYPE::Normal
               ? fmt::format("{}/{}", stock->remain_count, stock->max_count)
               : std::to_string(stock->remain_count);
  }
  // With none left, a kind that recovers shows the time to go and the rest show the text for
  // buying. 125 seconds give 02:05.
  if (!stock || !recovers(bomb)) return language("buy_key");
  return fmt::format("{:02}:{:02}", stock->recover_remain_time / kSecondsPerMinute,
                     stock->recover_remain_time % kSecondsPerMinute);
}

const s_MINE_MAP_CONFIG& floorRowOf(_MINE_AREA_TYPE::Enum area) {
  // Static because a reference to it is returned and must outlive the call.
  static const s_MINE_MAP_CONFIG kUnknown;
  // The floor is dereferenced unchecked, so the player must already hold one for this area.
  const auto* row = config()->getMineMapConfig(area, player()->getGeocachMapInfo(area)->map_floor);
  return row ? *row : kUnknown;
}

}  // namespace

void KZGeocachController::onClearMapView() {
  // A second call finds null and does nothing, so callers need not know whether a map is open.
  if (m_mapView) std::exchange(m_mapView, nullptr)->removeFromParent();
}

// --- Digs ---

void KZGeocachController::onReqDigupWithIdx(DigType type, int row, int column, unsigned bombId) {
  PBTreasureHunt request;
  request.set_map_level(m_area);
  // The server counts cells from 1: row 0, column 4 is sent as 1 and 5.
  request.set_row_num(row + 1);
  request.set_col_num(column + 1);
  request.set_dig_type(type);
  if (bombId != 0) request.set_bomb_id(bombId);
  sendRequest(Msg_Dig_Up_Map_Slot_Req, request);
}

void KZGeocachController::on_DIGUP_SUC_EVENT(const Event& event) {
  const PBTreasureHunt& reply = *event.data<PBTreasureHunt>();
  // Taken before the branches, because they redraw the bomb counts and the floors from the
  // player's copy.
  takeFloorsAndBombs(reply);
  // A reply with floors means that the dig led down, one with a fight log that it met an enemy,
  // and any other is a plain dig. Each branch also settles the press that was waiting for this
  // reply.
  if (!reply.map_info().empty()) {
    reachNewFloor();
  } else if (reply.has_fight_log()) {
    startFight(reply);
  } else {
    resolvePress(false, false);
  }
  hideWait();
}

void KZGeocachController::on_DIGUP_FAIL_EVENT() {
  showTip("geocach_digFail");
  std::tuple<int, int> cell;
  // The cell has to be read before the pop, which drops the press that holds it.
  player()->getGeocahcDigIndex(cell);
  player()->popGeocachBoomData();
  if (m_mapView) m_mapView->setSlotTouchState(std::get<0>(cell), std::get<1>(cell), false);
  hideWait();
}

void KZGeocachController::reachNewFloor() {
  // Presses still waiting belong to the floor just left, so they are dropped before the new map
  // opens.
  player()->onClearGeocachBoomData();
  const MINEAREACONFIG* area = config()->getMineConfig(m_area);
  const int present = area ? area->present_count : kUsualPresent;
  // The present is credited before the map opens, because the map's bomb texts are written at that
  // moment.
  if (const auto* bomb = bombOf(m_area, _e_GEOBOMB_TYPE::Normal)) {
    player()->updateBombInfo(bomb->id, present, true);
  }
  showTip("MineTips7", present);
  onInitGeocachMapView();
  // Brings the areas behind the map up to date, without the tip for a missing floor.
  setDigLayerVal(false);
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::MineOrArena, 1);
}

void KZGeocachController::startFight(const PBTreasureHunt& reply) {
  _HOOK_FIGHT_LOG log;
  KZMainModel::getTypeFightLog(reply.fight_log(), log);
  const bool won = log.fight_result == kWon;
  AwardList awards;
  // Drops are credited only for a won fight; after a lost one the list stays empty.
  if (won) player()->addDropInfo(toRecords<_DROP_ITEM_INFO>(reply.drop_item()), awards);

  const s_MINE_MAP_CONFIG& floor = floorRowOf(m_area);
  // By now the drops belong to the player, and the callback only shows them. It carries its own
  // copy of the list, since the local one ends with this method.
  KZQTEFightController::start(
      _KZ_QTE_FIGHT_TYPE::Mine, log, [awards] { KZAwardShowView::create(awards); }, floor.fight_bg,
      floor.mine_name);
  if (won) {
    resolvePress(!reply.drop_item().empty(), floor.mine_type == s_MINE_MAP_CONFIG::kBossFloor);
  } else {
    // A lost fight changes no cell, but its press must still go, or the next reply would be
    // matched with it.
    player()->popGeocachBoomData();
  }
  mineGuide::onFightStarted();
}

// Replies match presses by their order alone, so a press is resolved even if the map has closed.
void KZGeocachController::resolvePress(bool dropped, bool beatBoss) {
  KZPlayer::MineChanges changes;
  player()->onPressGeocachData(changes, dropped);
  // A beaten boss ends the visit to the floor, so the map closes instead of playing the changes.
  if (beatBoss) {
    onInitGeocachInfo();
    onClearMapView();
  } else if (m_mapView) {
    m_mapView->onSquibSuccess(changes);
    setBombTextVal();
  }
}

// --- Bombs ---

void KZGeocachController::onTouchBomb(_e_GEOBOMB_TYPE::Enum kind) {
  if (kind == m_mapView->getBombType()) return;
  // The normal kind can be chosen even with none left; another kind that is out of stock opens the
  // purchase view and leaves the choice as it was.
  if (kind != _e_GEOBOMB_TYPE::Normal && !isInStock(bombOf(m_area, kind))) {
    return m_mapView->setBuyBombView(true, kind);
  }
  m_mapView->setBombType(kind);
}

void KZGeocachController::onTouchCloseBuyBomb() {
  m_mapView->setBuyBombView(false);
  // Falls back to the kind that needs no stock to be chosen.
  m_mapView->setBombType(_e_GEOBOMB_TYPE::Normal);
}

void KZGeocachController::setBombTextVal() {
  // The timer runs on while no map is open, and then there is nothing to write on.
  if (!m_mapView) return;
  for (const auto kind : _e_GEOBOMB_TYPE::kAll) {
    const _s_BOMB_CONFIG* bomb = bombOf(m_area, kind);
    if (bomb) m_mapView->setBombString(kind, stockText(*bomb, kind));
  }
}

// Counts down the recovery of the area's three kinds, in order; a bomb of no kind at hand waits.
void KZGeocachController::onUpdateBomb() {
  for (const auto kind : _e_GEOBOMB_TYPE::kAll) {
    const _s_BOMB_CONFIG* bomb = bombOf(m_area, kind);
    const _BOMB_INFO* stock = bomb ? player()->getBombInfo(bomb->id) : nullptr;
    // Passes over a full stock, a finished countdown and a kind that does not recover. With 2 of 5
    // bombs and 30 seconds to go, this tick takes one second off.
    if (!stock || stock->remain_count >= stock->max_count || stock->recover_remain_time <= 0 ||
        !recovers(*bomb)) {
      continue;
    }
    player()->updateBombTime(bomb->id, -1);
    setBombTextVal();
  }
}
