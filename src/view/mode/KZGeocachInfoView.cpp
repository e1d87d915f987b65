/*
 * Shows the mining areas as cards, with a tick and a pulsing shine on the chosen one, and the
 * chosen area's floor and produce. init fills m_cards first, because the other methods look cards
 * up with at, which throws for an area that isn't there. A touch on a card only informs the
 * delegate; the marks move when setAreaSelectAct is called.
 */
#include "view/mode/KZGeocachInfoView.h"

#include "view/mode/TileRow.h"

bool KZGeocachInfoView::init(Size size) {
  setName("view_geocach_info_kz");
  if (!loadScene("GeocachInfo.csb", size)) return false;
  // This finds m_shine, which the next lines use.
  getGeocachCopyUI();
  m_shine->setColor(kGreen);
  // One pulse lasts 1.5 seconds: a second to dim and shrink to normal size, then half a second to
  // brighten and grow by a twentieth.
  m_shine->runAction(act::repeatForever(act::sequence({
      act::spawn({act::fadeTo(1, 75), act::scaleTo(1, 1)}),
      act::spawn({act::fadeTo(0.5f, 255), act::scaleTo(0.5f, 1.05f)}),
  })));
  return true;
}

void KZGeocachInfoView::getGeocachCopyUI() {
  constexpr std::array kLevels{"Early", "Middle", "High"};
  m_shine = find("Image_LevelShine");
  for (const auto area : kMineAreas) {
    // The area's value serves as a number from 1: area 1 takes the word at index 0, Early, for its
    // picture and tick, and the number itself for its cleared mark and reset button. A value
    // outside 1 to 3 would read past the words.
    const int number = area;
    m_cards[area] = {find<Widget>(fmt::format("Image_Level{}", kLevels[number - 1])),
                     find(fmt::format("Tick_Level{}", kLevels[number - 1])),
                     find(fmt::format("StatgeClear_GeoArea{}", number)),
                     find<Widget>(fmt::format("Button_ResetGeoMap{}", number))};
  }
}

void KZGeocachInfoView::addListenerUI() {
  for (const auto area : kMineAreas) {
    const AreaCard& card = m_cards.at(area);
    // The area is captured by value, so each button keeps reporting its own after the loop has
    // moved on.
    bindRelease(
        card.picture, [this, area] { m_delegate->onClickAreaTypeButton(area); }, kTabSound);
    bindRelease(
        card.resetButton, [this, area] { m_delegate->onTouchRefreshMineButton(area); }, kTabSound);
  }
  onRelease(
      "Button_EnterGeoCopy", [this] { m_delegate->onTouchEnterButtonInfo(); }, kTabSound);
  onRelease(
      "Button_CleanOutGeoCopy", [this] { m_delegate->onTouchCleanButtonInfo(); }, kTabSound);
}

void KZGeocachInfoView::setAreaSelectAct(_MINE_AREA_TYPE::Enum area) {
  for (const auto& [other, card] : m_cards) card.tick->setVisible(other == area);
  // Positions are relative to the parent, so the shine lines up with the picture only while both
  // have the same one.
  m_shine->setPosition(m_cards.at(area).picture->getPosition());
}

void KZGeocachInfoView::setAreaStatgeClear(_MINE_AREA_TYPE::Enum area, bool cleared) {
  m_cards.at(area).clearedMark->setVisible(cleared);
}

bool KZGeocachInfoView::getAreaStatgeClear(_MINE_AREA_TYPE::Enum area) const {
  // The mark's visibility is the only record of a cleared area, so hiding the mark for another
  // reason would change this answer.
  return m_cards.at(area).clearedMark->isVisible();
}

void KZGeocachInfoView::setResetButtonGrey(_MINE_AREA_TYPE::Enum area, bool grey) {
  KZCommon::setGrey(m_cards.at(area).resetButton, grey);
}

void KZGeocachInfoView::setGeoInfoLayer(int current, int total) {
  constexpr float kFontSize = 42;
  constexpr Color3B kWordColor{255, 233, 189};
  // The text is built anew on each call, and the old one has to go first or the two would overlap.
  if (m_floorText) m_floorText->removeFromParent();
  m_floorText = make<RichText>();
  m_floorText->setName("FloorText");
  m_floorText->addText(language("GeoNowLayer"), {kGameFont, kFontSize, kWordColor});
  // The progress is red while no floor is reached, as in 0/30, and green from the first floor on.
  m_floorText->addText(fmt::format("{}/{}", current, total),
                       {kGameFont, kFontSize, current == 0 ? kRed : kGreen});
  m_floorText->addText(language("layerTxt"), {kGameFont, kFontSize, kWordColor});
  const Node* place = find("Node_LevelText");
  addAt(place->getParent(), m_floorText, place->getPosition());
}

void KZGeocachInfoView::setProduceView(const std::vector<Node*>& slots) {
  if (slots.empty()) return logError("Error! the geocaching produce view false");
  Node* panel = find("Panel_ProduceList");
  panel->removeAllChildren();
  const auto add = [panel](Node* node, Vec2 position, std::string name) {
    addAt(panel, node, position)->setName(std::move(name));
  };

  const auto [width, height] = panel->getContentSize();
  const int count = static_cast<int>(slots.size());
  // Seven slots make two rows, of five and two. In a panel 300 high each band is 150, the rows'
  // tops are at 300 and 150, and their centers at 225 and 75.
  const int rows = count > TileRow::kMostTiles ? 2 : 1;
  const float band = height / rows;
  for (int row = 0; row < rows; ++row) {
    const int first = row * TileRow::kMostTiles;
    // The second row is capped as well, so slots after the tenth are not added.
    const TileRow tiles{width, std::min(count - first, TileRow::kMostTiles)};
    const float top = height - row * band;
    add(make<Sprite>("cutOff_icon3.png.png"), {width / 2, top}, fmt::format("{}cellLineUp", row));
    for (int i = 0; i < tiles.count; ++i) {
      const Vec2 center{tiles.centerOf(i), top - band / 2};
      add(slots[first + i], center, fmt::format("{}cellItem{}", row, i));
      // The last tile of a row gets no divider after it.
      if (i + 1 == tiles.count) break;
      // The divider stands halfway between this tile's center and the next.
      add(make<Sprite>("cutOff_icon4.png.png"), center + Vec2(tiles.step() / 2, 0),
          fmt::format("{}cellLine{}", row, i));
    }
  }
}
