/*
 * Lays out one row for a piece: its slot on the left, its texts in the middle and a worn mark or a
 * button on the right. The constructor sizes the row by the number of attributes and then places
 * the parts from that size. A candidate's button gets its caption, name and listener through
 * separate calls afterwards.
 */
#include "view/equip/KZChangeEquipItemView.h"

#include "view/equip/EquipLooks.h"
#include "view/widget/KZPublicSlotView.h"
#include "view/widget/KZViewBase.h"

namespace {

constexpr float kWidth = 740;
constexpr float kHeightPerLine = 50;
constexpr int kLinesBesideAttributes = 4;
constexpr float kTextLeft = 200;
constexpr float kLinePitch = 54;
constexpr Size kButtonSize{190, 88};
constexpr int kCaptionZ = 4;
constexpr int kAboveTheSlot = 1;

constexpr Color3B kLevelColor{97, 206, 0};
constexpr Color3B kPowerColor{220, 178, 107};
constexpr Color3B kCaptionOutline{47, 97, 47};

}  // namespace

Size KZChangeEquipItemView::sizeFor(KZEquip& piece) {
  // A piece without attributes is sized as if it had one: (1 + 4) * 50 = 250 high. Three
  // attributes give 350.
  const auto lines = std::max<size_t>(1, piece.getEquipInfo()->attris.size());
  return {kWidth, (lines + kLinesBesideAttributes) * kHeightPerLine};
}

KZChangeEquipItemView::KZChangeEquipItemView(KZEquip& piece, _EQUIPITEMTYPE type)
    : m_pieceId(piece.getItemId()) {
  // The size comes first, because the middle and the text lines are measured from it.
  setContentSize(sizeFor(piece));
  const float middle = getContentSize().height / 2;
  const bool worn = type == _EQUIPITEMTYPE::Worn;
  addAt(this, KZPublicSlotView::create(), {100, middle})
      ->initWithEquip(*piece.getEquipInfo(), false);

  Sprite* line = addAt(this, make<Sprite>(worn ? "cutOff_icon2.png" : "cutOff_icon.png"),
                       {kWidth / 2, 0}, kAnchorMiddle, kAboveTheSlot);
  line->setContentSize({kWidth, line->getContentSize().height});

  // The button's centre is at 740 - 95 = 645, which puts its right edge on that of the row.
  const Vec2 buttonPlace{kWidth - kButtonSize.width / 2, middle};
  if (worn) {
    addAt(this, make<Sprite>("has_equip.png"), buttonPlace, kAnchorMiddle, kAboveTheSlot);
  } else {
    m_button = addAt(this, make<Button>("btn1_normal.png", "btn1_press.png"), buttonPlace,
                     kAnchorMiddle, kAboveTheSlot);
    m_button->setContentSize(kButtonSize);
  }
  addLabels(piece);
}

void KZChangeEquipItemView::addLabels(KZEquip& piece) {
  // In a row 350 high the lines stand at 270 for the level, 216 for the power, then 162, 108 and
  // 54 for three attributes.
  Vec2 place{kTextLeft, getContentSize().height - 80};
  const auto addLine = [&](Label* label) {
    addAt(this, label, place, kAnchorBottomLeft, kAboveTheSlot);
    place.y -= kLinePitch;
    return label;
  };

  // The level's box is kept because the name shares its line, 16 beyond its right end. The name is
  // therefore added without addLine, which would move the place down again.
  const Rect level =
      addLine(makeLabel(fmt::format("Lv{}", piece.getLevel()), 38, kLevelColor))->getBoundingBox();
  addAt(this, makeLabel(piece.getConfigInfo()->name, 38, kWhite, 1),
        level.origin + Vec2(level.size.width + 16, 0), kAnchorBottomLeft, kAboveTheSlot);
  addLine(makeLabel(fmt::format("{} {}", language("fightpower"), piece.getNowFight()), 36,
                    kPowerColor));
  for (const s_ATTRI_ITEM& line : piece.getEquipInfo()->attris) {
    addLine(makeAttributeLabel(piece, line));
  }
}

void KZChangeEquipItemView::setChangeEquipButtonText(const std::string& text) {
  if (!m_button) return;
  // Later calls change the text of the same label.
  if (!m_caption) {
    m_caption = m_button->addCentered(makeLabel({}, 42), kCaptionZ);
    m_caption->setOutline(kCaptionOutline, 2);
  }
  m_caption->setString(text);
}

void KZChangeEquipItemView::setButtonName(int index) {
  // The row is named first, as the button's name is built on it: index 2 gives changItem2 and
  // changItem2Btn.
  setName(fmt::format("changItem{}", index));
  m_button->setName(getName() + "Btn");
}

void KZChangeEquipItemView::addControlListening(KZChangeEquipViewDelegate* delegate) {
  // The delegate is held by pointer and must live as long as the button can be released.
  bindRelease(m_button, [this, delegate] { delegate->onButtonChangeEquipClick(getEquipId()); });
}
