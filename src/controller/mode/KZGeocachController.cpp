/*
 * Runs the screen of the mine areas: selects an area, shows its progress and products, opens the
 * map of its current floor and asks for resets. The player's copy of floors and bombs is the
 * shared state; takeFloorsAndBombs fills it from replies and onInitGeocachInfo draws from it. A
 * floor not yet held is requested if its area is open, whereas a closed area is drawn without
 * asking. Once a floor is known, a timer of one second counts down the recovery of bombs.
 */
#include "controller/mode/KZGeocachController.h"

#include "view/mode/KZGeocachMapView.h"
#include "view/widget/KZConfirmationBoxView.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/KZItemInfoSlotView.h"

namespace {

constexpr size_t kMostProduce = 10;
constexpr const char* kBombTimer = "bombs";

// The best first.
std::vector<Node*> makeProduceSlots(_MINE_AREA_TYPE::Enum area) {
  std::vector<unsigned> ids;
  config()->getMineProduce(area, ids);
  std::ranges::reverse(ids);
  std::vector<Node*> slots;
  for (unsigned id : ids) {
    const s_ITEM* item = config()->getItem(id);
    // Unknown items are passed over without using up a place: twelve ids with one unknown still
    // give ten slots.
    if (!item || slots.size() == kMostProduce) continue;
    slots.push_back(KZItemInfoSlotView::create(s_ITEM_MAIN_TYPE::Prop, id, item->quality));
  }
  return slots;
}

std::vector<Node*> makeTeamSlots() {
  std::vector<Node*> slots;
  for (unsigned id : player()->getPlayerInfo()->hero_ids) {
    // Id 0 marks a place of the team without a hero.
    if (id == 0) continue;
    auto* slot = makeAndInit<KZHeroGallerySlotView>();
    slot->initSlot(id, false, false);
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace

bool KZGeocachController::init(Size size) {
  setName("ctr_geocach_map_kz");
  setContentSize(size);
  m_infoView = addChild(KZGeocachInfoView::create(size));
  if (!m_infoView) return false;
  m_infoView->setDelegate(this);
  m_infoView->addListenerUI();

  // The reply to a reset arrives as one to entering.
  listen("geocach_enter_success_event",
         [this](const Event& event) { on_GET_MAPINFO_SUC_EVENT(event); });
  listen("geocach_enter_fail_event", refusal("enterfail"));
  listen("geocach_rest_fail_event", refusal("reset_fail"));
  listen("geocach_digup_success_event", [this](const Event& event) { on_DIGUP_SUC_EVENT(event); });
  listen("geocach_digup_fail_event", [this] { on_DIGUP_FAIL_EVENT(); });
  return true;
}

void KZGeocachController::onEnter() {
  Node::onEnter();
  onReqGeocachInfo();
}

std::string KZGeocachController::getTitleWithAreaType(Area area) {
  return language(fmt::format("GeocachArea{}", static_cast<int>(area)));
}

bool KZGeocachController::isOpen(Area area) {
  const MINEAREACONFIG* row = config()->getMineConfig(area);
  // The level must be exceeded, not just reached: with open_level_id 20, a value of 20 keeps the
  // area closed and 21 opens it. An area without a row counts as closed.
  return row && player()->getMaxTaskLevel() > row->open_level_id;
}

// The same test as isOpen, but it tells the player why. An area without a row is refused without a
// tip, as there is no section to name.
bool KZGeocachController::passAreaGate(Area area) {
  if (isOpen(area)) return true;
  if (const auto* row = config()->getMineConfig(area)) showTip("notopen1", row->open_section);
  return false;
}

void KZGeocachController::takeFloorsAndBombs(const gameproto::PBTreasureHunt& reply) {
  player()->addBombInfo(toRecords<_BOMB_INFO>(reply.bomb_info()));
  player()->addGeocachMapInfo(toRecords<_MINE_MAP_INFO>(reply.map_info()));
}

void KZGeocachController::onReqGeocachInfo() {
  // A closed area has no floor to ask for, but it is still drawn, so that the selection and the
  // products change.
  if (!isOpen(m_area)) return onInitGeocachInfo();
  gameproto::PBTreasureHunt request;
  request.set_need_map_info(true);
  sendAndWait(Msg_Enter_Mine_Map_Req, request);
}

void KZGeocachController::on_GET_MAPINFO_SUC_EVENT(const Event& event) {
  // These floors hold every earlier dig, also one whose reply nobody heard.
  player()->onClearGeocachBoomData();
  // Must precede the redraw, which looks the floors up in the player's copy.
  takeFloorsAndBombs(*event.data<gameproto::PBTreasureHunt>());
  onInitGeocachInfo();
  hideWait();
}

void KZGeocachController::onInitGeocachInfo() {
  m_infoView->setAreaSelectAct(m_area);
  m_infoView->setProduceView(makeProduceSlots(m_area));
  // setDigLayerVal does the drawing and so has to stand first, where it runs each time. The check
  // of the timer keeps repeated redraws from starting a second one.
  if (setDigLayerVal(true) && !isScheduled(kBombTimer)) {
    schedule(kBombTimer, 1, [this](float) { onUpdateBomb(); });
  }
}

// Sets the clear mark and the reset button of the areas, and the floor count of the chosen one. An
// area without a stored floor is drawn from a blank record.
bool KZGeocachController::setDigLayerVal(bool report) {
  bool anyFloor = false;
  for (const Area area : kMineAreas) {
    const bool stored = isOpen(area) && player()->getGeocachHas(area);
    const _MINE_MAP_INFO map = stored ? *player()->getGeocachMapInfo(area) : _MINE_MAP_INFO{};
    const int floors = config()->getMineMapLayerVal(area);
    // The floor number can run past the last floor; 11 in an area of 10 is shown as 10.
    const int reached = std::min(static_cast<int>(map.map_floor), floors);
    // Standing on the last floor is not enough, its exit must be open too.
    m_infoView->setAreaStatgeClear(area, reached == floors && map.exit_open);
    m_infoView->setResetButtonGrey(area, map.reset_count == 0);
    anyFloor |= stored;
    if (area != m_area) continue;
    m_infoView->setGeoInfoLayer(reached, floors);
    // The chosen area should have come with the server's word: that it has not is all there is
    // to tell, and the areas after it are left as they were.
    if (report && isOpen(area) && !stored) {
      showTip("net_error_msg_1");
      return anyFloor;
    }
  }
  return anyFloor;
}

void KZGeocachController::onClickAreaTypeButton(Area area) {
  // Selects and compares in one step, so a touch on the area already chosen changes nothing.
  if (std::exchange(m_area, area) == area) return;
  // A floor already held is drawn at once; only a missing one costs a request.
  player()->getGeocachHas(area) ? onInitGeocachInfo() : onReqGeocachInfo();
}

void KZGeocachController::onTouchEnterButtonInfo() {
  if (m_infoView->getAreaStatgeClear(m_area)) return showTip("MineTips5");
  onInitGeocachMapView();
}

void KZGeocachController::onInitGeocachMapView() {
  if (!passAreaGate(m_area)) return;
  if (!player()->getGeocachHas(m_area)) return showTip("net_error_msg_1");
  // A dig that leads down arrives here with the old floor's map still open, so that goes before
  // the new one is added.
  onClearMapView();

  const int floor = static_cast<int>(player()->getGeocachMapInfo(m_area)->map_floor);
  const int floors = config()->getMineMapLayerVal(m_area);
  m_infoView->setGeoInfoLayer(std::min(floor, floors), floors);
  // A number past the last floor means that the area is finished. Floor 11 of 10 shows 10 of 10,
  // sets the clear mark and opens no map.
  if (floor > floors) {
    m_infoView->setAreaStatgeClear(m_area, true);
    return showTip("geoRefresh");
  }

  m_mapView = addChild(KZGeocachMapView::create(getContentSize()));
  if (!m_mapView) return;
  m_mapView->setDelegate(this);
  m_mapView->addListenerUI();
  m_mapView->onInitWithInfo(m_area);
  setBombTextVal();
}

void KZGeocachController::onTouchRefreshMineButton(Area area) {
  if (!passAreaGate(area)) return;
  if (!player()->getGeocachHas(area) || player()->getGeocachMapInfo(area)->reset_count == 0) {
    return showTip("resetValNullFind");
  }
  // The reply redraws the chosen area, so the one to be reset is chosen first.
  onClickAreaTypeButton(area);
  const std::string question = language("resetFindTips", config()->getMineConfig(area)->name);
  // The area is captured by value, because the answer comes after this method has returned.
  confirm(this, language("resetTitle"), question, [area] {
    gameproto::PBTreasureHunt request;
    request.set_map_level(area);
    sendAndWait(Msg_Reset_Treasure_Map_Req, request);
  });
}

void KZGeocachController::onTouchCleanButtonInfo() {
  KZGeocachCleanView* panel = addChild(KZGeocachCleanView::create(getContentSize()));
  if (!panel) return;
  panel->setDelegate(this);
  panel->addListenerUI();
  panel->setCleanTitle(getTitleWithAreaType(m_area));
  panel->setCleanTeamView(makeTeamSlots());
  panel->setCleanBombVal(0);
}
