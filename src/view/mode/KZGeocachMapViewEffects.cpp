// The floor's animations: blasts, the key and the items that fly to the bag.
#include "view/battle/KZShake.h"
#include "view/mode/KZGeocachMapView.h"
#include "view/mode/MineGuide.h"
#include "view/widget/Overlay.h"

namespace {

// The moments of a blast, in seconds after the bomb is placed.
constexpr float kBangAt = 0.3f;
// Three frames of 1/16 s after the bang: 0.3 + 0.1875.
constexpr float kFireAt = 0.4875f;
constexpr float kSmokeAt = 0.6375f;
constexpr float kRevealAt = 0.8875f;

// The bang is drawn lowest. The bomb gets 3, one above the flames and smoke.
enum GridOrder { kBangZ = -1, kFireZ = 2, kBombZ };

}  // namespace

// The list has a fixed layout: the first entry starts with the bomb's id, the second is the tapped
// cell with its reward flag, and the rest are the cells that were hit. A list that isn't empty
// must therefore have at least two entries. With entries (7), (2, 3, 0), (2, 4), bomb 7 goes off
// at row 2, column 3 and hits column 4.
void KZGeocachMapView::onSquibSuccess(const KZPlayer::MineChanges& changes) {
  if (changes.empty()) return logError("Error! on touch pos error, row and col idx null");
  const int bombId = std::get<0>(changes[0]);
  const auto [row, column, rewarded] = changes[1];
  setSlotTouchState(row, column, false);
  // The counter follows the model at once, ahead of the animation.
  showItemsLeft();

  const _s_BOMB_CONFIG* bomb = config()->getBombConfig(bombId);
  // An id without a bomb row is shown as a plain dig, and any further entries are left unread.
  if (!bomb) return showDig(m_cells[row][column], rewarded);
  std::vector<Cell*> hit;
  for (size_t i = 2; i < changes.size(); ++i) {
    hit.push_back(m_cells[std::get<0>(changes[i])][std::get<1>(changes[i])]);
  }
  showBlast(*bomb, m_cells[row][column], hit);
}

// --- Blasts ---

void KZGeocachMapView::showBlast(const _s_BOMB_CONFIG& bomb, Cell* origin,
                                 const std::vector<Cell*>& hit) {
  // Raised by 0.3 of a cell, about 45 units above its centre.
  const Vec2 raised = origin->getPosition() + Cell::kSize.at({0, 0.3f});
  Sprite* placed = addAt(m_grid, make<Sprite>(bomb.icon), raised, kAnchorMiddle, kBombZ);
  KZCommon::scaleXnode(placed, Cell::kSize);
  playSound("music/audio/place.mp3");
  // The callback holds the bomb by reference until the bang, so the argument must be a lasting
  // config row and not a temporary.
  placed->runAction(act::sequence({act::delay(kBangAt),
                                   act::call([&bomb] { playSound("music/audio/" + bomb.sound); }),
                                   act::removeSelf()}));
  addEffect("GeoBoom", 13, kBangAt, origin, kBangZ);

  bool guided = false;
  for (Cell* cell : hit) {
    showHit(bomb, origin, cell);
    // The guide is asked cell by cell until it first answers true. The hits themselves are all
    // still shown.
    guided = guided || mineGuide::onBlasted(floor(), slotOf(cell), cell);
  }
}

void KZGeocachMapView::showHit(const _s_BOMB_CONFIG& bomb, const Cell* origin, Cell* cell) {
  const int above = cell->getRowIdx() - origin->getRowIdx();
  const int right = cell->getColIdx() - origin->getColIdx();
  // With a reach of 2 and the bomb at (2, 2), the cell at (2, 4) gets the flame's tail and the one
  // at (2, 3) a middle piece.
  const bool atTheEnd = std::abs(above) == bomb.penetrating || std::abs(right) == bomb.penetrating;

  // The flames are drawn pointing up.
  Sprite* fire = addEffect(atTheEnd ? "GeoTail" : "GeoFire", 12, kFireAt, cell, kFireZ);
  const float stretch = Cell::kSize.height / fire->getContentSize().height;
  // The quarter turn makes an upright flame point left. Flames to the right are therefore flipped
  // as well as turned, those going down are only flipped, and those going up need neither.
  fire->setScaleY(above < 0 || right > 0 ? -stretch : stretch);
  if (above == 0) fire->setRotation(-90);
  addEffect("Geofog", 13, kSmokeAt, cell, kFireZ)->setScale(2);

  cell->runAction(act::sequence({act::delay(kSmokeAt), KZShake::create(1, 0.1f)}));
  // A separate action, so the redraw happens during the smoke and doesn't wait for the shake to
  // end. The old picture stays until then, although the model has already changed.
  cell->runAction(
      act::sequence({act::delay(kRevealAt), act::call([this, cell] { redraw(cell); })}));
}

// The sprite waits unseen for its delay, plays its frames and removes itself; 13 frames take
// 0.8125 s. Use the returned pointer for immediate setup and don't keep it.
Sprite* KZGeocachMapView::addEffect(const std::string& name, int frames, float delay,
                                    const Cell* cell, int zOrder) {
  Sprite* effect =
      addAt(m_grid, make<Sprite>(name + "_1.png"), cell->getPosition(), kAnchorMiddle, zOrder);
  effect->setVisible(false);
  effect->runAction(
      act::sequence({act::delay(delay), act::show(),
                     KZCommon::getSpriteAnimation(name, frames, kFrameTime), act::removeSelf()}));
  return effect;
}

// --- Plain digs ---

void KZGeocachMapView::showDig(Cell* cell, bool rewarded) {
  const _MAP_SLOT& slot = slotOf(cell);
  redraw(cell);
  // The guide may have renamed this cell to point at it; once dug, it goes by its place again.
  cell->nameByPlace();
  if (rewarded && slot.slot_type == _MAP_SLOT::kProp) onFlyToBag(cell, slot.slot_item);
  if (showsKey(slot)) mineGuide::onKeyDropped(floor(), cell);
  // The key flies once per floor: the flag is set during the flight, so later digs stop here.
  if (m_showsKey || !floor().exit_open) return;

  const float flight = onClickKey(cell);
  if (!m_exit) return;
  // The exit is drawn open only when the key has landed, though the model opened it earlier.
  scheduleOnce("open the exit", flight, [this] { redraw(m_exit); });
  if (slotOf(m_exit).slot_status == _MAP_SLOT::kOpened) mineGuide::onExitUnlocked(floor(), m_exit);
}

float KZGeocachMapView::onClickKey(const Cell* cell) {
  playSound("music/audio/geo_dropkey.mp3");
  Node* screen = m_keyIcon->getParent();
  const Vec2 center = screen->getContentSize().center();
  addAt(screen, makeBackdrop(200), center, kAnchorMiddle, 2)
      ->runAction(act::sequence({act::delay(1), act::removeSelf()}));

  // The steps add up to 0.3 + 0.8 + 0.5 + 0.5 = 2.1 s. The key shrinks to half size at the end,
  // the size from which the icon then grows, so the two join up.
  IntervalAction* flight = act::sequence({
      act::spawn({act::moveTo(0.3f, center), act::rotateBy(0.3f, 360)}),
      act::repeat(act::sequence({act::scaleTo(0.2f, 2.8f), act::scaleTo(0.2f, 3.5f)}), 2),
      act::spawn({act::moveTo(0.5f, m_keyIcon->getPosition()), act::scaleTo(0.5f, 1)}),
      act::scaleTo(0.5f, 0.5f),
      act::removeSelf(),
  });
  addAt(screen, make<Sprite>(Cell::keyImage(true, isBossFloor())),
        screen->convertToNodeSpace(cell->getWorldCenter()), kAnchorMiddle, 3)
      ->runAction(flight);
  // Set before the icon's change is scheduled, because that change reads the flag when it runs.
  m_showsKey = true;
  setMapKeyAction(flight->getDuration());
  return flight->getDuration();
}

// Does nothing but log when the floor has no config row. The image is chosen when the delay ends,
// not when this is called.
void KZGeocachMapView::setMapKeyAction(float delay) {
  if (!m_floorRow) return logError("---- Error! Mine Map Local Config Error! ----");
  m_keyIcon->scheduleOnce("change", delay, [this] {
    m_keyIcon->setImage(Cell::keyImage(m_showsKey, isBossFloor()));
    m_keyIcon->setScale(0.5f);
    m_keyIcon->runAction(act::scaleTo(0.5f, 1));
  });
}

void KZGeocachMapView::onFlyToBag(const Cell* cell, unsigned itemId) {
  playSound(kClickSound);
  const s_ITEM* item = config()->getItem(itemId);
  // The bag lies outside this view, so it is sought in the whole scene and its position converted.
  // Without a bag or an item row, only the click is heard.
  const Node* bag = runningScene()->find("Knapsack_Bg");
  if (!item || !bag) return;

  Sprite* icon = addAt(this, make<Sprite>(item->icon), convertToNodeSpace(cell->getWorldCenter()),
                       kAnchorMiddle, 11);
  // Counts from one, unlike the cells' own names: row 0, column 2 gives "1GeoItem3".
  icon->setName(fmt::format("{}GeoItem{}", cell->getRowIdx() + 1, cell->getColIdx() + 1));
  KZCommon::scaleNode(icon, Cell::kSize);
  icon->runAction(act::sequence({
      act::jumpBy(0.5f, {KZCommon::getRandomNum(150) - 75, 75}, 150),
      act::delay(0.2f),
      act::spawn(
          {act::moveTo(0.3f, convertToNodeSpace(bag->getWorldCenter())), act::scaleTo(0.3f, 0.5f)}),
      act::removeSelf(),
  }));
}
