/*
 * Loads the hub scene, records its nodes by name, and turns touches on them into calls on the
 * delegate. The tables at the top tie widget names to delegate operations, currencies and
 * features, so most wiring is changed there. init() has to come first, because the lookups through
 * own() read the map that bindControl() fills and throw for a name that is not in it.
 * bindNotification() follows once the delegate is set. The selection in m_selected is shared by
 * the touch handlers and the public setters, and decides which function button may return to its
 * normal icon.
 */
#include "view/hub/KZMainView.h"

#include <ctime>

namespace {

using Delegate = KZMainViewDelegate;
using Operation = void (Delegate::*)();
using Control = s_MAIN_VIEW_CONTROL;

// In the order of e_MAIN_FINCTION_BUTTON. "<name>_Bg" takes the touches for "<name>_Button".
constexpr std::pair<const char*, Operation> kFunctionButtons[] = {
    {"Association", &Delegate::onButtonAssociationTouch},
    {"Fight", &Delegate::onButtonFightTouch},
    {"Mine", &Delegate::onButtonMineTouch},
    {"Team", &Delegate::onButtonTeamTouch},
    {"Knapsack", &Delegate::onButtonKnapsackTouch},
    {"Smithy", &Delegate::onButtonEquipCardTouch},
};

// Chooses the touch event that plays the click sound; the operation itself runs on release in
// every case. With Never, the binding plays no sound of its own.
enum class Click { OnPress, OnRelease, Never };

struct Binding {
  const char* widget;
  Operation operation;  // null for a button that only clicks
  Click click;
};

// Names must match nodes of the scene, since bindNotification() looks up every row. The array has
// static storage, which lets the touch handlers keep references to its rows.
constexpr Binding kBindings[] = {
    {"PlayerHead_Icon", &Delegate::onButtonHeadKuangTouch, Click::OnRelease},
    {"BtnClose", &Delegate::onButtonHeadKuangTouch, Click::OnRelease},
    {"GrowUpGuidePanel", &Delegate::onPanelGrowUpGuideTouch, Click::OnRelease},
    {"GoldAdd_Button", nullptr, Click::OnPress},
    {"FriendAdd_Button", nullptr, Click::OnPress},
    {"DiamondAdd_Button", &Delegate::onButtonDiamondAddTouch, Click::Never},
    {"Chat_Button", &Delegate::onButtomChatTouch, Click::OnPress},
    {"Friend_Button", &Delegate::onButtomFriendTouch, Click::OnPress},
    {"Sign_Button", &Delegate::onButtomSignTouch, Click::OnPress},
    {"Activity_Button", &Delegate::onButtomActivityTouch, Click::OnPress},
    {"everydaytask_Button", &Delegate::onButtoEveryTaskTouch, Click::OnPress},
    {"GameRankList_Button", &Delegate::onButtomMainRankTouch, Click::Never},
    {"gameEmail_Button", &Delegate::onButtomEmailTouch, Click::OnRelease},
    {"Achievement_Button", &Delegate::onButtomAchievementTouch, Click::OnRelease},
    {"Image_MainAdvEnter", &Delegate::onButtonAdventureTouch, Click::OnRelease},
    {"Image_MainExpEnter", &Delegate::onButtonExpeditionTouch, Click::OnRelease},
};

constexpr std::pair<const char*, ItemChildType::Enum> kCurrencyLabels[] = {
    {"DiamondNum_Label", ItemChildType::Diamond},
    {"GoldNum_Label", ItemChildType::Coin},
    {"FriendNum_Label", ItemChildType::FriendPoint},
};

// Places count from zero and the scene's nodes from one: Mine is 1 and gives "mainMap_2", Airship
// is 13 and gives "mainMap_14".
std::string placeName(int place) { return fmt::format("mainMap_{}", place + 1); }

// What wears a padlock until the feature opens.
const std::multimap<Feature::Enum, std::string> kLockedNodes{
    {Feature::Map, "Association_Button"},
    {Feature::Fight, "Fight_Button"},
    {Feature::Mine, "Mine_Button"},
    {Feature::Mine, placeName(Control::Mine)},
    {Feature::CardFlop, "Smithy_Button"},
    {Feature::CardFlop, placeName(Control::Smithy)},
    {Feature::Team, "Team_Button"},
    {Feature::Bag, "Knapsack_Button"},
    {Feature::Draw, placeName(Control::Temple)},
    {Feature::Arena, placeName(Control::Arena)},
    {Feature::Guild, placeName(Control::Guild)},
    {Feature::BlackMarket, placeName(Control::BlackMarket)},
    {Feature::Adventure, "Image_MainAdvEnter"},
    {Feature::Mail, "gameEmail_Button"},
    {Feature::Expedition, "Image_MainExpEnter"},
};

// Added to the scale, not multiplied: a place at 0.8 grows to 0.9.
constexpr float kPressedGrowth = 0.1f;
constexpr Vec2 kBadgeInset{20, 20};
constexpr int kFirstRankHour = 20;
// Inclusive, so the span runs from 20:00 to 22:59.
constexpr int kLastRankHour = 22;

// Hour from 0 to 23 in the time zone of the device. localtime_r fills the caller's own buffer
// instead of a shared one.
int localHour() {
  const std::time_t now = Clock::nowSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour;
}

// A function button's red point hangs from its top right corner; a side button's badge is centred
// on the same place.
void showBadge(Node* button, bool show, const char* name, Vec2 anchor = kAnchorMiddle) {
  // The old badge goes first in both cases, so showing one twice does not stack two sprites, and
  // hiding one that is absent changes nothing.
  button->removeChildByName(name);
  if (!show) return;
  // On a button of 100 by 80 the corner is (100, 80) and the badge is placed at (80, 60).
  const Vec2 corner = button->getContentSize().at(kAnchorTopRight);
  addAt(button, make<Sprite>("tips1.png"), corner - kBadgeInset, anchor)->setName(name);
}

}  // namespace

bool KZMainView::init() {
  Node* root = loadScene("GameMainScene.csb");
  if (!root) return false;
  root->setName("CreateMainNode");
  // Everything after this line looks nodes up through own(), so the map must be filled by now.
  bindControl(root);
  own<ScrollView>("ScrollView_MainMap")->scrollToPercent(50);
  // Only changes icons and perhaps the ranking badge, so it can run before a delegate is set.
  setFunctionButtonIconMutex(FunctionButton::Association);
  openControlAction();
  return true;
}

// Walks the tree depth first, parents before children. emplace keeps the first node of a name, so
// a later duplicate is ignored. The walk happens once, in init(); nodes added afterwards, such as
// badges, padlocks or the screens shown inside the hub, are not in the map. The pointers do not
// own their nodes.
void KZMainView::bindControl(Node* node) {
  m_nodes.emplace(node->getName(), node);
  for (Node* child : node->getChildren()) bindControl(child);
}

void KZMainView::openControlAction() {
  // If the effect cannot be created, the hub goes on without it.
  if (auto* shine = SkeletonAnimation::create("effect/MainShine/MainShine.json",
                                              "effect/MainShine/MainShine.atlas")) {
    shine->setAdditive(true);
    shine->play("Shine", true);
    own("Node_mainMap_Light")->addChild(shine);
  }
  playTimeline(own("Node_MapRipple"), "ActionMapRipple.csb", 0, 84);
  playTimeline(own("Node_MapFlag"), "ActionMapFlag.csb", 0, 36);
  playTimeline(own("Node_MapSmoke"), "ActionMapSmoke.csb", 0, 90);

  Node* airship = own(placeName(Control::Airship));
  // Position and scale are read while the actions are being built, before the airship moves. Both
  // targets are therefore measured from its resting place: glide(3, 0.01f) sinks it by 3 and
  // shrinks it by 0.01, and glide(0, 0) brings it back exactly, with no drift over many rounds.
  // One round takes two seconds.
  const auto glide = [airship](float sink, float shrink) {
    return act::easeSineInOut(act::spawn({act::moveTo(1, airship->getPosition() - Vec2(0, sink)),
                                          act::scaleTo(1, airship->getScale() - shrink)}));
  };
  airship->runAction(act::repeatForever(act::sequence({glide(3, 0.01f), glide(0, 0)})));
}

// --- Touches ---

void KZMainView::bindNotification() {
  bindMap();
  bindFunctionButtons();
  for (const Binding& binding : kBindings) {
    // The row is captured by reference, which is sound because kBindings lives as long as the
    // program.
    own<Widget>(binding.widget)->onTouch([this, &binding](Widget*, TouchEventType type) {
      const bool released = type == TouchEventType::Ended;
      if (binding.click == Click::OnPress && type == TouchEventType::Began) playSound(kClickSound);
      if (binding.click == Click::OnRelease && released) playSound(kClickSound);
      // Runs only when the touch ends as a release; a cancelled touch leaves the delegate
      // uncalled.
      if (released && binding.operation) (m_delegate->*binding.operation)();
    });
  }
  // A press on the panel hides the panel itself.
  own<Widget>("Panel_AdvCopySelect")->onTouch([this](Widget*, TouchEventType type) {
    if (type == TouchEventType::Began) setAdvExpView(false);
  });
}

void KZMainView::bindFunctionButtons() {
  for (int index = 0; index < std::ssize(kFunctionButtons); ++index) {
    const auto handler = [this, index](Widget*, TouchEventType type) {
      // The table index doubles as the enumerator, so a row out of order would light the wrong
      // button.
      const auto button = static_cast<FunctionButton>(index);
      // Without this return a moving finger would fall through to the last line and set the normal
      // icon while the button is still held.
      if (type == TouchEventType::Moved) return;
      if (type == TouchEventType::Began) playSound(kClickSound);
      // The delegate is called before the icon is reset. If it selects this button through
      // setFunctionButtonIconMutex(), the reset below is refused and the button stays pressed; if
      // not, the button goes back to normal.
      if (type == TouchEventType::Ended) (m_delegate->*kFunctionButtons[index].second)();
      setFunctionButtonIcon(button, type == TouchEventType::Began ? State::Pressed : State::Normal);
    };
    own<Widget>(fmt::format("{}_Bg", kFunctionButtons[index].first))->onTouch(handler);
  }
}

// Covers the unnamed places too: all 14 nodes from "mainMap_1" and all 14 buttons from
// "Button_MainMap_1" must exist in the scene.
void KZMainView::bindMap() {
  for (int place = 0; place < Place::Count; ++place) {
    // Kept as the fixed reference for presses, so that repeated touches cannot add up to a growing
    // picture.
    m_baseScales[place] = own(placeName(place))->getScale();
    auto* button = own<Widget>(fmt::format("Button_MainMap_{}", place + 1));
    // The touch is passed on, so a drag that begins on a place can still scroll the map.
    button->setSwallowTouches(false);
    button->onTouch([this, place](Widget*, TouchEventType type) {
      onTouchMainMapImage(static_cast<Place>(place), type);
    });
  }
}

// The button takes the touch, but the picture of the place is what grows. Release and cancel both
// restore the stored scale, and only a release is reported.
void KZMainView::onTouchMainMapImage(Place place, TouchEventType type) {
  if (type == TouchEventType::Moved) return;
  const float growth = type == TouchEventType::Began ? kPressedGrowth : 0;
  own(placeName(place))->setScale(m_baseScales[place] + growth);
  if (type == TouchEventType::Ended) m_delegate->onSpriteClickTouch(place);
}

// --- The top bar ---

void KZMainView::refreshBasicInformationUI(const s_PLAYER_INFO& info, int fightingPower) {
  own<GlyphLabel>("FightingNumNode")->setString(std::to_string(fightingPower));
  own<GlyphLabel>("VipNumNode")->setString(std::to_string(info.vip));
  own<Label>("PlayerName_Label")->setString(info.role_name);
  own<Label>("Text_SystemName")->setString(info.role_name);
  own<Label>("Text_GameRoleId")->setString(fmt::format("ID:{}", info.role_id));

  const std::string head = fmt::format("head_icon/{}.png", info.icon_id);
  for (Sprite* image : {own<Sprite>("PlayerHead_Icon"), own<Sprite>("SpriteHeadIcon")}) {
    // An unchanged head keeps its image, so a refresh that alters only numbers does not set it
    // again.
    if (image->getImageName() != head) image->setImage(head);
  }
  // The amounts come from player(), not from the info passed in, so the player's data must be up
  // to date before this call.
  for (const auto& [label, currency] : kCurrencyLabels) {
    own<Label>(label)->setString(
        KZCommon::moneyNumberTransformation(player()->getCoinNum(currency)));
  }
}

// Toggles the view. On opening, the background starts from scale 0 so that it springs up to full
// size every time; closing is immediate.
void KZMainView::onShowSystemView() {
  Node* view = own("SystemView");
  view->setVisible(!view->isVisible());
  if (!view->isVisible()) return;
  own("ImageBackground")->setScale(0);
  own("ImageBackground")->runAction(act::easeBackOut(act::scaleTo(0.3f, 1)));
}

// --- Selection, badges and padlocks ---

Sprite* KZMainView::imageOf(FunctionButton button) const {
  // The value indexes the table, so None must not be passed.
  return own<Sprite>(fmt::format("{}_Button", kFunctionButtons[static_cast<int>(button)].first));
}

// The node's own name is the stem of the file: "Fight_Button" gives "Fight_Button_Press.png" or
// "Fight_Button_Normal.png".
std::string KZMainView::getFuncStateIconName(const Node* button, State state) {
  return button->getName() + (state == State::Pressed ? "_Press.png" : "_Normal.png");
}

void KZMainView::setFunctionButtonIcon(FunctionButton button, State state) {
  if (button == m_selected && state == State::Normal) return;
  Sprite* image = imageOf(button);
  image->setImage(getFuncStateIconName(image, state));
}

void KZMainView::setFunctionButtonIconMutex(FunctionButton button) {
  // Choosing the current button again does nothing, not even the ranking check below.
  if (button == m_selected) return;
  // The selection changes before the icons do. Going from Fight to Mine, Fight is no longer
  // selected when it is set to normal; in the other order setFunctionButtonIcon() would refuse and
  // both would look pressed.
  const FunctionButton former = std::exchange(m_selected, button);
  // The first selection has no former button, and None has no row in the table.
  if (former != FunctionButton::None) setFunctionButtonIcon(former, State::Normal);
  setFunctionButtonIcon(button, State::Pressed);
  if (button == FunctionButton::Association) onJudgeTime();
}

// The rankings call for attention once, in the evening.
void KZMainView::onJudgeTime() {
  // Static, so it is shared by all hub views and lasts for the run of the program; a newly built
  // hub does not show the tip a second time. It is cleared only when the tip is shown, so a check
  // at 19:00 leaves it for a later one.
  static bool pending = true;
  const int hour = localHour();
  if (!pending || hour < kFirstRankHour || hour > kLastRankHour) return;
  pending = false;
  setRankTip(true);
}

void KZMainView::setFunctionView(FunctionButton button, bool show) {
  showBadge(imageOf(button), show, "RedPoint", kAnchorTopRight);
}

// The badge name is the key by which a later call finds the old sprite, so showing and hiding must
// use the same one.
void KZMainView::setBadge(const std::string& button, bool show, const char* badge) {
  showBadge(own(button), show, badge);
}

void KZMainView::setFunctionOpen(Feature::Enum feature, bool open) {
  // One feature may lock several nodes: Mine covers "Mine_Button" and "mainMap_2". A feature
  // without an entry gives an empty range and changes nothing.
  for (auto [entry, end] = kLockedNodes.equal_range(feature); entry != end; ++entry) {
    Node* node = own(entry->second);
    const std::string lock = entry->second + "Lock";
    KZCommon::setGrey(node, !open);
    // Removed whether the feature opens or stays shut, so repeated calls leave at most one
    // padlock.
    node->removeChildByName(lock);
    if (!open) node->addCentered(make<Sprite>("lock_function.png"))->setName(lock);
  }
}
