/*
 * Fills one row of the task list from an EVERYDAYACTIVITY. init loads the scene first, since the
 * setters look their widgets up in it, then shows progress, reward and points and binds the
 * button. The row keeps no copy of the task, so a change in progress needs a new row or another
 * call of the setters. What the button does is up to the handler passed in; here only its look and
 * usability are set.
 */
#include "view/social/KZActivitySlotView.h"

namespace {

constexpr Color3B kTaskColor{217, 198, 152};
constexpr Size kTaskTextArea{450, 40};
constexpr int kTaskFontSize = 36;
// The caption's outline goes with the button's colour.
constexpr Color4B kGoOutline{47, 97, 47};
constexpr Color4B kTakeOutline{96, 79, 48};

}  // namespace

bool KZActivitySlotView::init(const EVERYDAYACTIVITY& task, Size size,
                              std::function<void()> onButton) {
  Node* root = loadScene("ActivityItemNode.csb", size);
  if (!root) return false;
  root->setName("node_item_name");
  setItemContent(task.task_name, task.completion_times, task.progress, task.taken);
  setItemReward(task.reward_type, task.reward_id, task.reward_num);
  setItemRewardNum(task.reward_active_num);
  onRelease("AitemBtn", std::move(onButton));
  return true;
}

void KZActivitySlotView::setItemContent(const std::string& format, int target, int progress,
                                        bool taken) {
  // Reaching the target exactly is enough. Progress beyond it is capped in the text: 5 of 3 reads
  // as 3 of 3.
  const bool done = progress >= target;
  Node* place = find("Aitem_textcontent");
  // The text is added as a child, so an earlier one has to go or the two would overlap.
  place->removeAllChildren();
  RichText* text = KZCommon::getStringToRichtext(
      kTaskTextArea, substitute(format, std::min(progress, target), target), done ? kGreen : kRed,
      kTaskColor, kTaskFontSize);
  text->setOverflow(Overflow::Shrink);
  addAt(place, text, {0, 0}, kAnchorBottomLeft);

  auto* button = find<Button>("AitemBtn");
  button->setUsable(!taken);
  button->setImage(done ? "btn7_normal.png" : "btn1_normal.png");
  button->setPressedImage(done ? "btn7_press.png" : "btn1_press.png");
  // Taken is tested before done, because a task whose reward was taken is normally done as well.
  // Image and outline depend on done alone.
  const char* caption = taken  ? "activity_button_1"
                        : done ? "activity_button_3"
                               : "activity_button_2";
  Label* label = setText("AitemBtn_text", language(caption));
  // Only the colour changes; the outline keeps the width it already had.
  label->setOutline(done ? kTakeOutline : kGoOutline, label->getStyle().outlineWidth);
}

// A currency shows its own picture and the bare count, a prop its icon and its name in the colour
// of its quality. For other types, or a prop that the table lacks, only the count is set and the
// picture stays as the scene has it.
void KZActivitySlotView::setItemReward(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id, int count) {
  Label* text = setText("Aitem_num", fmt::format("X{}", count));
  if (mainType == s_ITEM_MAIN_TYPE::Currency) {
    setImage("Aitem_node", KZCommon::getFrameWithCurrent(id, true));
  } else if (const s_ITEM* prop =
                 mainType == s_ITEM_MAIN_TYPE::Prop ? config()->getItem(id) : nullptr) {
    setImage("Aitem_node", prop->icon);
    text->setString(fmt::format("{} X{}", prop->name, count));
    text->setTextColor(KZCommon::getTextQualityColor(prop->quality));
  }
}
