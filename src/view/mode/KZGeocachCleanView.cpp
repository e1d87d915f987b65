/*
 * Runs the clean-out popup, which closes by itself but leaves the cleaning to its delegate. All
 * four clean buttons make the same call, without saying which was touched.
 */
#include "view/mode/KZGeocachCleanView.h"

#include "view/mode/TileRow.h"

bool KZGeocachCleanView::init(Size size) {
  setName("view_geocach_clean_kz");
  if (!loadScene("GeocachCleanOut.csb", size)) return false;
  // Closing needs no delegate, so it is bound here and works before addListenerUI.
  for (const char* name : {"Button_CloseGeoClean", "Panel_GeoCleanOut"}) {
    onRelease(
        name, [this] { onCloseTouchGeoCL(); }, kCloseSound);
  }
  return true;
}

void KZGeocachCleanView::addListenerUI() {
  for (const char* name :
       {"Button_NormalOnce_CL", "Button_NormalTen_CL", "Button_FixOnce_CL", "Button_FixTen_CL"}) {
    onRelease(
        name, [this] { m_delegate->onTouchCleanButtonView(); }, kTabSound);
  }
}

void KZGeocachCleanView::setCleanTeamView(const std::vector<Node*>& slots) {
  // An empty team is only logged, and the tiles shown before stay.
  if (slots.empty()) return logError("Error! the geocaching produce view false");
  Node* panel = find("Panel_HeroTeamList");
  panel->removeAllChildren();
  const auto [width, height] = panel->getContentSize();
  // The count is capped at one row; slots beyond it are not added to the panel.
  const TileRow tiles{width, std::min(TileRow::kMostTiles, static_cast<int>(slots.size()))};
  for (int i = 0; i < tiles.count; ++i) {
    addAt(panel, slots[i], {tiles.centerOf(i), height / 2})->setName(fmt::format("{}CleanTeam", i));
  }
}
