/*
 * Passes the line-up panel's close and start touches to the delegate and places the given hero
 * slots and power figure in the scene.
 */
#include "view/mode/KZExpeditionTeamView.h"

bool KZExpeditionTeamView::init(Size size) {
  setName("view_expedition_team_kz");
  return loadScene("expeditionTeamLayer.csb", size) != nullptr;
}

void KZExpeditionTeamView::addListerUI() {
  onRelease(
      "Button_CloseBookTeam", [this] { m_delegate->onExpeditionTeamClose(); }, kCloseSound);
  onRelease(
      "Button_StartBookChall", [this] { m_delegate->onExpeditionTeamStart(); }, kTabSound);
}

void KZExpeditionTeamView::setHeroEmbattle(const Slots& slots) {
  for (size_t index = 0; index < slots.size(); ++index) {
    // Places count from 1, so slots[0] goes to Node_BookTeam1. The node is only a marker: the slot
    // becomes its sibling at the same position.
    Node* place = find(fmt::format("Node_BookTeam{}", index + 1));
    addAt(place->getParent(), slots[index], place->getPosition(), kAnchorBottomLeft);
  }
}

void KZExpeditionTeamView::setTeamFight(int power) {
  find<GlyphLabel>("Node_BookTeamFVal")->setString(std::to_string(power));
}
