/*
 * Shows the task table and the track of boxes, and passes touches on a box to the delegate. init
 * loads the scene before initTrack, which looks up the title and the chests in it. It fills in
 * neither tasks nor points: showTasks and refreshViewDisplay do that, and can be called
 * separately.
 */
#include "view/social/KZActivityView.h"

#include "view/social/KZActiTableView.h"

namespace {

// With 75 points the bar is half full, and from 150 on it stays full.
constexpr int kPointsOfFullBar = 150;

}  // namespace

bool KZActivityView::init(Size size, KZActivityViewDelegate& delegate) {
  if (!loadScene("ActivityLayer.csb", size)) return false;
  setName("view_activity_kz");
  m_delegate = &delegate;
  initTrack({"Activity_name", "Activity_loadingbar", "Activity_light", "Activity_package",
             "Activity_packeagebg"},
            [this](int index) { m_delegate->onImageViewGetReward(index); });
  onRelease(
      "Activity_bg1", [this] { close(); }, kNoSound);
  onRelease(
      "Activity_close_Button", [this] { close(); }, kNoSound);
  return true;
}

void KZActivityView::showTasks() {
  Node* panel = find("Activity_panel1");
  panel->removeAllChildren();
  panel->addChild(make<KZActiTableView>(*m_delegate, panel->getContentSize()));
}

void KZActivityView::refreshViewDisplay() {
  const int points = player()->m_activity.total_active_num;
  setText("Activity_degreenum", points);
  showProgress(points, kPointsOfFullBar);
  const std::vector<ActivityBox>& boxes = config()->activityBoxes;
  // Bounded by both counts: the scene's chests and the configured boxes, of which there may be
  // fewer.
  for (int i = 0; i < std::min<int>(kChests, std::ssize(boxes)); ++i) {
    showChest(i, boxes[i].points, boxes[i].taken);
  }
}

void KZActivityView::close() {
  dispatchEvent("Chat_Button_View_Event");
  closeViewFromParent();
}
