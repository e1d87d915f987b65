/*
 * Turns touches on the bag screen into delegate calls and changes the display only when a setter
 * is called. The main scene stays loaded, while each popup is a scene of its own that is loaded on
 * opening and removed on closing. A touch that dismisses a popup is merely reported; the popup
 * goes when setAdditonLayerView is called with false. Since nodes are looked up by name, a popup
 * has to be open before its values are set.
 */
#include "view/bag/KZKnapsackView.h"

#include "view/widget/Tabs.h"

namespace {

struct Tab {
  e_BAG_PAGE_TYPE page;
  const char* button;
  const char* label;
};

// Drives both the touch bindings and the highlighting, so a tab is described in this one place.
constexpr std::array<Tab, 3> kTabs{{{e_Bag_Equip, "Equip_Button", "Equip_Label"},
                                    {e_Bag_Prop, "Props_Button", "Props_Label"},
                                    {e_Bag_Prize, "Reward_Button", "Reward_Label"}}};

struct SaleRow {
  e_QUALITY_TYPE::Enum quality;
  const char* button;
  const char* label;
  const char* key;
};

// The qualities must follow each other without a gap from Green on, because setEquipSellValue uses
// their distance from Green as an index.
constexpr std::array<SaleRow, 4> kSaleRows{{
    {e_QUALITY_TYPE::Green, "SaleGreen_Button", "SaleGreen_Label", "saleGreenEquip"},
    {e_QUALITY_TYPE::Blue, "SaleBlue_Button", "SaleBlue_Label", "saleBlueEquip"},
    {e_QUALITY_TYPE::Purple, "SalePurple_Button", "SalePurple_Label", "salePurple"},
    {e_QUALITY_TYPE::Orange, "SaleOrange_Button", "SaleOrange_Label", "saleOrange"},
}};

// By _BAGPANELTYPE. An open popup is named after its file.
constexpr std::array kPopupFiles{"BagEquipSell.csb", "BagEquipScreen.csb", "BagExpand.csb"};

// A count of 3 gives the translated text followed by " X3".
std::string countText(const char* key, int count) {
  return fmt::format("{} X{}", language(key), count);
}

}  // namespace

bool KZKnapsackView::init(Size size, KZKnapsackViewDelegate* delegate) {
  setName("KnapsackView");
  m_delegate = delegate;
  Node* root = loadScene("Knapsack.csb", size);
  if (!root) return false;
  root->setName("CreateKnapsack");
  // The order must match setBagTagNewState, which takes the distance from e_Bag_Equip as the
  // index: equipment 0, props 1.
  m_newMarks = {find("Equip_NewMark"), find("Props_NewMark")};
  // Remembered before the prize page moves the label, so that the other pages can put it back.
  m_countPlace = find("ShowNum_Label")->getPosition();
  addListenerWidget();
  return true;
}

void KZKnapsackView::addListenerWidget() {
  for (const Tab& tab : kTabs) {
    onRelease(
        tab.button, [this, page = tab.page] { m_delegate->onButtonTagTouch(page); }, kTabSound);
  }
  onPress("Sale_Button", [this] { m_delegate->onButtonBatchSaleTouch(); });
  onPress("Screen_Button", [this] { m_delegate->onButtonScreenTouch(); });
  onPress("AllReceive_Button", [this] { m_delegate->onButtonAllReceiveTouch(); });
  onPress(
      "Image_AddNumBtn", [this] { m_delegate->onButtonAddNumTouch(); }, 0.9f);
}

void KZKnapsackView::onPress(std::string_view name, std::function<void()> action,
                             float pressedScale) {
  // The handler runs for every phase of a touch. The scale follows the pressed state, so the
  // button regains its size when the finger leaves it, but only Ended triggers the action. The
  // action comes last because dismissing a popup can remove the very button that was touched.
  find<Widget>(name)->onTouch([=, action = std::move(action)](Widget* button, TouchEventType type) {
    button->setScale(button->isPressed() ? pressedScale : 1);
    if (type != TouchEventType::Ended) return;
    playSound(kTabSound);
    action();
  });
}

// The prize page has no button for more places, so its count moves to the middle of the
// background; the other pages get the remembered place and right alignment back.
void KZKnapsackView::setKnapsackUiVisible(e_BAG_PAGE_TYPE page) {
  for (const Tab& tab : kTabs) {
    showTab(find<Sprite>(tab.button), find<Label>(tab.label), tab.page == page);
  }
  const bool prizes = page == e_Bag_Prize;
  setShown("Function_Panel", page == e_Bag_Equip);
  setShown("AllReceive_Button", prizes);
  setShown("Image_AddNumBtn", !prizes);
  auto* count = find<Label>("ShowNum_Label");
  count->setAlignment(prizes ? HAlign::Center : HAlign::Right);
  count->setPosition(prizes ? find("ViewBackGround_Icon")->getPosition() : m_countPlace);
}

void KZKnapsackView::setBagSpaceValue(int used, int limit) {
  setText("ShowNum_Label", fmt::format("{}/{}", used, limit));
  setShown("Empty_Node", used == 0);
}

void KZKnapsackView::setBagAddState(bool full) {
  find<Widget>("Image_AddNumBtn")->setUsable(!full);
}

void KZKnapsackView::setBagTagNewState(e_BAG_PAGE_TYPE page, bool shown) {
  // Only equipment and props have a mark; for another page at() throws instead of writing past the
  // array.
  m_newMarks.at(page - e_Bag_Equip)->setVisible(shown);
}

// The visibility of the marks is the only record of this state, so hiding a node by other means
// changes the answer as well.
bool KZKnapsackView::getNewBagState() const {
  return std::ranges::any_of(m_newMarks, &Node::isVisible);
}

void KZKnapsackView::setAdditonLayerView(_BAGPANELTYPE::Enum popup, bool open) {
  // Happens on opening too, so that a popup opened twice is replaced and not stacked.
  removeChildByName(kPopupFiles[popup]);
  if (open) addLayerWithType(popup);
}

void KZKnapsackView::addLayerWithType(_BAGPANELTYPE::Enum popup) {
  Node* root = loadScene(kPopupFiles[popup], getContentSize());
  // Without its scene the popup has no buttons to bind, and the bag screen stays usable.
  if (!root) return;
  root->setName(kPopupFiles[popup]);
  switch (popup) {
    case _BAGPANELTYPE::Sale: return bindSalePopup();
    case _BAGPANELTYPE::Filter: return bindFilterPopup();
    case _BAGPANELTYPE::Expansion: return bindExpansionPopup();
  }
}

void KZKnapsackView::bindSalePopup() {
  const auto dismiss = [this] { m_delegate->onPanelTouch(_BAGPANELTYPE::Sale); };
  onRelease("Sale_Panel", dismiss, kTabSound);
  onPress("SaleClose1_Button", dismiss);
  for (const SaleRow& row : kSaleRows) {
    // Capturing the row by reference is sound because the table has static storage and outlives
    // the callbacks.
    onPress(row.button, [this, &row] { m_delegate->onButtonQualityBatchSaleTouch(row.quality); });
  }
}

// Choosing a filter reports the choice alone; closing the popup is left to the delegate.
void KZKnapsackView::bindFilterPopup() {
  const auto dismiss = [this] { m_delegate->onPanelTouch(_BAGPANELTYPE::Filter); };
  onRelease("Screen_Panel", dismiss, kTabSound);
  onPress("ScreenClose_Button", dismiss);
  onPress("ScreenAll_Button", [this] { m_delegate->onFilterChosen(EquipFilter::All); });
  onPress("ScreenWeapon_Button", [this] { m_delegate->onFilterChosen(EquipFilter::Attack); });
  onPress("ScreenArmor_Button", [this] { m_delegate->onFilterChosen(EquipFilter::Defence); });
  onPress("ScreenOrnament_Button", [this] { m_delegate->onFilterChosen(EquipFilter::Hp); });
}

// The background and the No button share one report, and only the Yes button asks for more places.
void KZKnapsackView::bindExpansionPopup() {
  onRelease(
      "Panel_AddBag", [this] { m_delegate->onCloseAddBagTouch(); }, kTabSound);
  onRelease(
      "Button_AddBagNo", [this] { m_delegate->onCloseAddBagTouch(); }, kTabSound);
  onRelease(
      "Button_AddBagYes", [this] { m_delegate->onButtonAddBagTouch(); }, kNoSound);
}

void KZKnapsackView::setEquipSellValue(const std::array<int, 4>& counts) {
  for (const SaleRow& row : kSaleRows) {
    // Green reads counts[0] and Orange counts[3], which is the last element.
    const int count = counts[row.quality - e_QUALITY_TYPE::Green];
    setText(row.label, countText(row.key, count));
    // A quality without any equipment still shows its zero, but its button cannot be used.
    if (auto* button = find<Widget>(row.button)) button->setUsable(count > 0);
  }
}

void KZKnapsackView::setEquipScreenValue(int attack, int defence, int hp) {
  setText("ScreenWeapon_Label", countText("screenWeapon", attack));
  setText("ScreenArmor_Label", countText("screenArmor", defence));
  setText("ScreenOrnament_Label", countText("screenOrnament", hp));
}

void KZKnapsackView::setAddBagCount(int expansionsLeft) {
  setText("Label_AddCount", expansionsLeft);
}
