/*
 * Presents the servers as a table whose cells borrow ready-made buttons from the delegate.
 * makeButton() builds such a button and stores the server's index in its tag; the table later
 * places the buttons in cells and reads the tag back when a cell is touched. The delegate's vector
 * holds the references that keep the buttons alive between cells, and its order is the order of
 * the rows.
 */
#include "view/login/KZServerSelectView.h"

#include "other/KZCommon.h"

namespace {

constexpr int kCellsInSight = 4;
constexpr float kButtonRowShare = 0.2f;  // of the view's height; the badge has the cell's rest
constexpr float kBadgeRise = 20;
constexpr float kNameMargin = 60;  // on either side, clear of the badge

const TextStyle kNameStyle{
    .font = "HKW7.TTF", .size = 55, .outlineColor = {82, 44, 0}, .outlineWidth = 2};

void addBadge(Button* button, const std::string& image) {
  const Size size = button->getContentSize();
  Sprite* badge = button->addChild(make<Sprite>(image));
  badge->setAnchorPoint(kAnchorTopRight);
  badge->setPosition({size.width, size.height + kBadgeRise});
}

}  // namespace

KZServerSelectView::KZServerSelectView(Size size, KZLoginViewDelegate* delegate)
    : TableView(size), m_delegate(delegate) {
  setName("ServerList");
}

Button* KZServerSelectView::makeButton(const s_SERVER_INFO& server, int index) {
  if (!server.isListed()) return nullptr;
  auto* button = make<Button>("login_19.png", "login_20.png");
  button->setName("Server_Button");
  button->setTag(index);
  button->setAnchorPoint(kAnchorBottomLeft);
  // Lets the touch through to the table, which reports the choice in tableCellTouched().
  button->setSwallowTouches(false);
  // A server's name is the list's to choose, and may be long.
  auto* name = button->addCentered(make<Label>(server.name, kNameStyle));
  // Leaves 60 free on both sides: a button 500 wide gives the name 380, and a longer name is
  // shrunk to fit.
  name->setContentSize({button->getContentSize().width - 2 * kNameMargin, 0});
  name->setOverflow(Overflow::Shrink);
  if (server.state == s_SERVER_INFO::kClosed) {
    // A closed server is grey and disabled and gets no badge.
    button->setEnabled(false);
    KZCommon::spriteToGrey(button);
  } else {
    addBadge(button, server.state == s_SERVER_INFO::kNew ? "login_21.png" : "login_22.png");
  }
  return button;
}

int KZServerSelectView::numberOfCellsInTableView() { return m_delegate->getServerVector().size(); }

// A view 800 high has cells of 200.
Size KZServerSelectView::tableCellSizeForIndex(int) {
  return {getContentSize().width, getContentSize().height / kCellsInSight};
}

void KZServerSelectView::tableCellAtIndex(Node* cell, int index) {
  cell->removeAllChildren();
  Button* button = m_delegate->getServerVector()[index];
  // A node can have only one parent, and the button may still sit in a cell that showed it
  // earlier.
  button->removeFromParent();
  // Centres the button in the lower part of the cell. In a view 800 high that part is 160, so a
  // button of 100 stands at 30, and the upper 40 of the cell is left for the badge.
  const float rowHeight = getContentSize().height * kButtonRowShare;
  button->setPosition({0, (rowHeight - button->getContentSize().height) / 2});
  cell->addChild(button);
}

// Unlisted servers have no cell, so a cell's index is not its server's.
void KZServerSelectView::tableCellTouched(int index) {
  // With servers 0, 1 and 2 and the second unlisted, cell 1 holds the button tagged 2, and 2 is
  // reported.
  m_delegate->onSelectServer(m_delegate->getServerVector()[index]->getTag(), false);
}
