/*
 * Shows an item on a tile whose parts come from a scene file. init() looks the parts up and hides
 * them, and the setters then reveal the ones that an item needs. A setter that returns early
 * leaves its part as it was, hidden on a new tile. The setters for level and number choose their
 * text by the item type, and the glow looks at the stored quality, so those two values have to be
 * set first.
 */
#include "view/widget/KZKnapsackSlotView.h"

#include "view/widget/Decorations.h"

namespace {

// Hangs from the top of its strip under the tile.
constexpr float kLevelFontSize = 25;

}  // namespace

// Stores the result even when it is null, and the false return then makes init() fail.
template <class T>
bool KZKnapsackSlotView::findHidden(T*& widget, std::string_view name) {
  widget = find<T>(name);
  if (widget) widget->setVisible(false);
  return widget != nullptr;
}

bool KZKnapsackSlotView::init() {
  Node* root = addChild(loadSceneFile("KnapsackItem.csb"));
  const Node* panel = find("Item_Panel");
  if (!panel) return false;
  root->setName("CreateKnapsackSlot");
  setContentSize(panel->getContentSize());
  // Stops at the first missing widget and leaves the later fields null. The setters use the fields
  // unchecked, so the tile is usable only when this is true.
  return findHidden(m_icon, "Item_Icon") && findHidden(m_qualityFrame, "Quality_Icon") &&
         findHidden(m_glow, "ItemQualityEffect_Icon") && findHidden(m_newMark, "NewGet_Icon") &&
         findHidden(m_occupationIcon, "Occupation_Icon") &&
         findHidden(m_selectedFrame, "Selected_Icon") &&
         findHidden(m_numberText, "StrengthenLevel_Label") &&
         findHidden(m_levelText, "ItemLevel_Label") && findHidden(m_lockMark, "Icon_Lock_Equip") &&
         findHidden(m_numberBackground, "Icon_PropNum_Bg");
}

void KZKnapsackSlotView::setSlotItemIcon(const std::string& frameName) {
  m_icon->setVisible(true);
  m_icon->setImage(frameName);
}

void KZKnapsackSlotView::SetSlotItemLevelOrName(const std::string& text) {
  if (m_itemType == e_ITEM_TYPE::None) return;
  m_levelText->setVisible(true);
  // Only the size changes; the rest of the label's style is read back and kept.
  TextStyle style = m_levelText->getStyle();
  style.size = kLevelFontSize;
  m_levelText->setStyle(style);
  m_levelText->setAlignment(HAlign::Center, VAlign::Top);
  m_levelText->setString(m_itemType == e_ITEM_TYPE::Equip ? "LV." + text : text);
}

// Equipment of strength 5 shows "+5" in the centre and of strength 0 nothing. A prop counted 5
// shows "5" at the right on its background, and a single one nothing.
void KZKnapsackSlotView::setSlotStrengOrOverlayNum(int number) {
  const bool isStrength = m_itemType == e_ITEM_TYPE::Equip && number != 0;
  const bool isCount = m_itemType == e_ITEM_TYPE::Prop && number > 1;
  if (!isStrength && !isCount) return;
  m_numberText->setVisible(true);
  m_numberText->setString(fmt::format("{}{}", isStrength ? "+" : "", number));
  m_numberText->setAlignment(isStrength ? HAlign::Center : HAlign::Right, VAlign::Top);
  m_numberBackground->setVisible(isCount);
}

void KZKnapsackSlotView::setSlotItemQuality(e_QUALITY_TYPE::Enum quality) {
  m_quality = quality;
  // Flash borrows the orange frame and adds the glow, while m_quality keeps Flash itself.
  if (quality == e_QUALITY_TYPE::Flash) {
    quality = e_QUALITY_TYPE::Orange;
    m_glow->setVisible(true);
  }
  const std::string frame = qualityFrame(quality);
  if (frame.empty()) return;
  m_qualityFrame->setImage(frame);
  m_qualityFrame->setVisible(true);
  m_glow->setImage("draw_effect_" + frame);
}

void KZKnapsackSlotView::setSlotItemIsOpenQualityEffect(bool open) {
  if (m_quality == e_QUALITY_TYPE::None) return;
  m_glow->setVisible(open);
  // Ends the spin of an earlier call; otherwise repeated calls would run several rotations at
  // once.
  m_glow->stopAllActions();
  if (!open) return;
  m_glow->setScale(1.2f);
  m_glow->runAction(spinForever(6));
}

void KZKnapsackSlotView::setSlotItemIsOpenNewIcon(bool open) { m_newMark->setVisible(open); }

void KZKnapsackSlotView::setSlotItemIsOpenHeroOccIcon(bool show, const std::string& frameName) {
  if (frameName.empty()) return;
  m_occupationIcon->setVisible(show);
  if (show) m_occupationIcon->setImage(frameName);
}

void KZKnapsackSlotView::isShowIsSelectedState(bool selected) {
  m_selectedFrame->setVisible(selected);
}
