/*
 * Builds a tile from a frame, an icon, a quality border and a count, for anything that an
 * ItemIdentity can name. setItemSlotIcon() settles the quality and stores the identity, which the
 * tap handler reads to open the information popup. The count is written separately, as a plain
 * number or as the amount needed against the amount held.
 */
#include "view/widget/KZItemInfoSlotView.h"

#include "view/widget/KZItemInfomationView.h"
#include "view/widget/Overlay.h"

e_QUALITY_TYPE::Enum shownQuality(const ItemIdentity& item) {
  auto [mainType, id, quality] = item;
  const s_ITEM* prop = mainType == s_ITEM_MAIN_TYPE::Prop ? config()->getItem(id) : nullptr;
  // A prop found in the tables overrides the quality passed in, so a green prop asked for with
  // None is shown green. A hero passed with None falls through to orange.
  if (prop) quality = prop->quality;
  return quality == e_QUALITY_TYPE::None ? e_QUALITY_TYPE::Orange : quality;
}

KZItemInfoSlotView* KZItemInfoSlotView::create(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id,
                                               e_QUALITY_TYPE::Enum quality, int count) {
  KZItemInfoSlotView* tile = create();
  tile->setItemSlotIcon(mainType, id, quality);
  tile->setItemSlotNum(count);
  return tile;
}

KZItemInfoSlotView* KZItemInfoSlotView::createCost(unsigned propId, int need) {
  KZItemInfoSlotView* tile = create(s_ITEM_MAIN_TYPE::Prop, propId, e_QUALITY_TYPE::None);
  // create() leaves the count blank for its default of 1, so the pair is the first text written.
  tile->setItemSlotNum(need, player()->getPropNum(propId));
  return tile;
}

KZItemInfoSlotView::KZItemInfoSlotView() {
  setContentSize(kTileSize);
  addCentered(makeTileSprite("frame.png"));
  m_icon = addCentered(makeTileSprite("diamond_icon.png"));
  m_qualityFrame = addCentered(makeTileSprite("blue.png"));
  m_countText =
      addAt(this, makeLabel({}, 42, kWhite, 3), {kTileSize.width - 15, 15}, kAnchorBottomRight, 1);
  m_countText->setContentSize({kTileSize.width - 25, 0});
  m_countText->setAlignment(HAlign::Right);
  m_countText->setOverflow(Overflow::Shrink);

  // Lets a touch travel on to what lies beneath, so a list can still be dragged by its tiles.
  setSwallowTouches(false);
  onRelease([this] {
    runningScene()->addChild(KZItemInfomationView::createFor(m_item),
                             OverlayOrder::ItemInformation);
  });
}

void KZItemInfoSlotView::setItemSlotIcon(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id,
                                         e_QUALITY_TYPE::Enum quality) {
  quality = shownQuality({mainType, id, quality});
  // Keeps the settled quality, so the popup opened from here matches the border. Settling it a
  // second time there gives the same result.
  m_item = {mainType, id, quality};
  // Only what the game gives has a picture; a tile keeps the one it has for anything else.
  const bool known = mainType >= s_ITEM_MAIN_TYPE::Equip && mainType <= s_ITEM_MAIN_TYPE::Currency;
  const std::string icon = known ? KZCommon::getSlotNameIconWithType(mainType, id, false) : "";
  if (!icon.empty()) m_icon->setImage(icon);
  m_qualityFrame->setImage(qualityFrame(quality));
  showQualityFlash(this, quality);
}

void KZItemInfoSlotView::setItemSlotNum(int count) {
  if (count > 1) m_countText->setString(std::to_string(count));
}

void KZItemInfoSlotView::setItemSlotNum(int need, int have) {
  m_countText->setString(fmt::format("{}/{}", need, have));
  // With 5 needed and 3 held the text is 5/3 in red; holding exactly 5 is enough for green.
  m_countText->setTextColor(have < need ? kRed : kGreen);
}

std::string KZItemInfoSlotView::getItemName() const {
  return KZCommon::getSlotNameIconWithType(std::get<0>(m_item), std::get<1>(m_item), true);
}
