/*
 * Runs the title screen: it loads the scene, puts text fields where the scene marks them, and
 * forwards taps to the delegate together with the widget that was tapped. The controller answers
 * through the public setters, which switch panels and fill labels. init() must succeed before
 * those are used, since getUI() sets the field and figure pointers. m_chosen links role selection
 * to update(), which animates the chosen figure and does nothing until there is one.
 */
#include "view/login/KZLoginView.h"

#include "model/config/KZLog.h"
#include "other/KZCommon.h"
#include "view/login/KZServerSelectView.h"

namespace {

constexpr Vec2 kInputOffset{15, 0};
constexpr float kInputFontSize = 48;
constexpr Color4B kInputColor{228, 111, 8};
constexpr int kInputLength = 15;

constexpr float kChosenScale = 1.3f;
constexpr float kTurnSeconds = 10;
constexpr float kBobSeconds = 2;
constexpr float kShortestRestSeconds = 0.5f;
constexpr int kRestChoices = 3;  // a second apart

// A fifth of the figure's own height: 40 for one that is 200 high.
float restingHeight(const Node* figure) { return figure->getContentSize().height / 5; }

// One rotation by the given angle takes ten seconds and is then repeated; a negative angle turns
// the other way.
void turnForever(Node* node, float degrees) {
  node->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, degrees)));
}

}  // namespace

bool KZLoginView::init(KZLoginViewDelegate* delegate) {
  m_delegate = delegate;
  Node* root = loadScene("LoginScene.csb");
  if (!root) return false;
  root->setName("CreateLoginNode");
  getUI();
  addUIListener();
  scheduleUpdate();
  return true;
}

void KZLoginView::getUI() {
  m_account = makeInputBox("Account_Input");
  m_password = makeInputBox("Password_Input");
  m_password->setPassword(true);
  m_roleName = find<TextField>("Input_Label");
  m_roleName->setAlignment(HAlign::Center);
  m_man = findFigure("Man");
  m_woman = findFigure("Woman");
}

// The prefix "Man" finds "ManEffect", "ManBg_Icon" and "ManExpression".
KZLoginView::Figure KZLoginView::findFigure(const std::string& prefix) {
  return {find(prefix + "Effect"), find(prefix + "Bg_Icon"), find(prefix + "Expression")};
}

// The scene's node serves as a template for size, anchor and position. The field joins the same
// parent, so the copied position means the same spot, moved 15 to the right.
TextField* KZLoginView::makeInputBox(const std::string& placeName) {
  const Node* place = find(placeName);
  auto* box = make<TextField>(place->getContentSize(), "image/input_bg.png");
  box->setAnchorPoint(place->getAnchorPoint());
  box->setPosition(place->getPosition() + kInputOffset);
  box->setTextStyle({.font = "res/HKW7.TTF", .size = kInputFontSize, .color = kInputColor});
  box->setMaxLength(kInputLength);
  return place->getParent()->addChild(box);
}

void KZLoginView::addUIListener() {
  using Delegate = KZLoginViewDelegate;
  static constexpr std::pair<const char*, void (Delegate::*)(Widget*)> kBindings[] = {
      {"NameRandom_Button", &Delegate::onButtonCreateNameTouch},
      {kWomanIcon, &Delegate::onImageViewSexTouch},
      {kManIcon, &Delegate::onImageViewSexTouch},
      {"Strat_Button", &Delegate::onButtonCreateRoleTouch},
      {"Button_LastLogin", &Delegate::onButtonDistrictTouch},
      {"Ok_Button", &Delegate::onButtonLoginTouch},
      {kSelectButton, &Delegate::onButtonLoginTouch},
      {"Submit_Button", &Delegate::onButtonLogonTouch},
  };
  for (const auto& [name, report] : kBindings) {
    // The widget is looked up once, here, and passed with each report. Two buttons share
    // onButtonLoginTouch and both figures share onImageViewSexTouch, so the sender is what tells
    // them apart.
    onRelease(name, [this, report, sender = find<Widget>(name)] { (m_delegate->*report)(sender); });
  }
}

void KZLoginView::setMainPanelShow(bool show) {
  setShown("Login", show);
  setShown("UpdateResPanel", !show);
}

void KZLoginView::onShowUpdateProgress(float percent) {
  find<LoadingBar>("UpdateLoadingBar")->setPercent(percent);
}

void KZLoginView::onUpdateVersion(const std::string& version) { setText("Version_Label", version); }

void KZLoginView::onLoadConfigFail() {
  // A scene without this tip is accepted.
  if (Node* tip = findByName("Text_Tip")) tip->setVisible(true);
}

void KZLoginView::buildServerList() {
  Node* panel = find("Panel_SeverList");
  // Each call adds another list, so one call per view is enough.
  panel->addChild(make<KZServerSelectView>(panel->getContentSize(), m_delegate));
}

void KZLoginView::showServerPanel() { setShown("Server_Panel", true); }

void KZLoginView::refreshLoginUI(const std::string& name, bool fromLastLogin, int index) {
  const KZLog trace(__func__, __LINE__);
  setText("ServerName_Label", name);
  if (fromLastLogin) {
    setText("LastLogin_Value", name);
    // The tag carries the server's index to onButtonDistrictTouch, which receives this button as
    // its sender.
    find("Button_LastLogin")->setTag(index);
  }
  setShown("Server_Panel", false);
}

void KZLoginView::setCreateRoleShow(bool show) {
  // Hidden whichever way the role panel is switched.
  setShown("Logon_Panel", false);
  setShown("CreateRole", show);
}

void KZLoginView::setCreatePlayerSelect(const std::string& widgetName) {
  // Any other widget name leaves the choice as it is.
  if (widgetName != kManIcon && widgetName != kWomanIcon) return;
  logDebug("{}", widgetName);
  const Figure* figure = widgetName == kManIcon ? &m_man : &m_woman;
  // Choosing the same figure again would start a second pair of endless turns on top of the first.
  if (figure == m_chosen) return;
  m_chosen = figure;
  (figure == &m_man ? m_woman : m_man).setAside();
  figure->choose();
}

void KZLoginView::Figure::choose() const {
  effect->setVisible(true);
  effect->setScale(kChosenScale);
  background->setScale(kChosenScale);
  turnForever(effect, 360);
  turnForever(background, -360);
}

// The endless turns have to be stopped here, as they do not end by themselves. Putting the
// expression back at its resting height makes its next move a rise when the figure is chosen
// again.
void KZLoginView::Figure::setAside() const {
  for (Node* part : {effect, background, expression}) part->stopAllActions();
  effect->setVisible(false);
  effect->setScale(1);
  background->setScale(1);
  expression->setPositionY(restingHeight(expression));
}

// The chosen figure rises and sinks, with a random rest after each move.
void KZLoginView::update(float) {
  // The rest is part of the sequence, so a new move is planned only after the last one and its
  // rest are over.
  if (!m_chosen || m_chosen->expression->hasActions()) return;
  Node* figure = m_chosen->expression;
  // The middle of the figure's height decides the direction. At a height of 200 it rests at 40,
  // which is below 100, so it rises to 200; from there it sinks back to 40.
  const bool isLow = figure->getPositionY() < figure->getContentSize().height / 2;
  const float height = isLow ? figure->getContentSize().height : restingHeight(figure);
  // The rest lasts 0.5, 1.5 or 2.5 seconds.
  figure->runAction(act::sequence({
      act::moveTo(kBobSeconds, {figure->getPositionX(), height}),
      act::delay(kShortestRestSeconds + KZCommon::getRandomNum(kRestChoices)),
  }));
}
