/*
 * Explains things in a popup with one of two layouts, for a single thing or for the contents of a
 * package. createFor() picks the layout and fills it only if it has loaded; init() loads it and
 * wires the controls that close it. The single form chooses its texts by main type. The package
 * form lays out a tile for each entry, and a tap on one opens a single popup on top.
 */
#include "view/widget/KZItemInfomationView.h"

namespace {

constexpr Color4B kDescriptionColor{217, 198, 152};
constexpr Color4B kSpecialColor{255, 162, 0};
constexpr float kPopSeconds = 0.2f;
constexpr int kTilesInUpperRow = 4;
constexpr float kUpperRowHeight = 180;

const std::map<s_ITEM_MAIN_TYPE::Enum, std::string> kTitles{
    {s_ITEM_MAIN_TYPE::Equip, "image/item_info_equip.png"},
    {s_ITEM_MAIN_TYPE::Prop, "image/item_info_prop.png"},
    {s_ITEM_MAIN_TYPE::Hero, "image/item_info_hero.png"},
    {s_ITEM_MAIN_TYPE::Currency, "image/item_info_curreny.png"},
};

// Up to four tiles share one row; any more go into a row beneath the first four.
Vec2 tilePlace(int index, int count, float width) {
  // Leaves equal gaps between the tiles and at both ends: three tiles on a width of 600 stand at
  // 150, 300 and 450.
  if (count <= kTilesInUpperRow) return {width * (index + 1) / (count + 1), 0};
  // The inner call passes a count of four, so it returns from the first branch. On a width of 600
  // the upper row stands at 120, 240, 360 and 480.
  if (index < kTilesInUpperRow)
    return tilePlace(index, kTilesInUpperRow, width) + Vec2(0, kUpperRowHeight);
  // Everything after the first four shares this row. With seven tiles on a width of 600, indexes
  // 4, 5 and 6 stand at 150, 300 and 450; beyond eight tiles the row is tighter than the one
  // above.
  return {width * (index - kTilesInUpperRow + 1) / (count - kTilesInUpperRow + 1), 0};
}

}  // namespace

KZItemInfomationView* KZItemInfomationView::createFor(const ItemIdentity& item) {
  KZItemInfomationView* popup = create(ITEMINFOTYPE::Single);
  if (popup) popup->initItemInfomationDisplay(item);
  return popup;
}

KZItemInfomationView* KZItemInfomationView::createFor(const AwardList& contents) {
  KZItemInfomationView* popup = create(ITEMINFOTYPE::Package);
  if (popup) popup->initItemInfomationDisplay(contents);
  return popup;
}

bool KZItemInfomationView::init(ITEMINFOTYPE form) {
  setName("view_item_information_kz");
  return form == ITEMINFOTYPE::Single ? initSingle() : initPackage();
}

bool KZItemInfomationView::initSingle() {
  if (!loadScene("ItemInfomationLayer.csb")) return false;
  Node* box = find("ItemInfo_bg");
  box->setScale(0.1f);
  box->runAction(act::easeBackOut(act::scaleTo(kPopSeconds, 1)));
  const auto close = [this, box] {
    box->runAction(act::easeBackIn(act::scaleTo(kPopSeconds, 0.1f)));
    // The popup waits as long as its box takes to shrink, since removing it at once would cut the
    // animation off.
    runAction(act::sequence({act::delay(kPopSeconds), act::removeSelf()}));
  };
  onRelease("ItemInfo_closeBtn", close, kNoSound);
  onRelease("ItemInfo_panel", close, kNoSound);
  return true;
}

bool KZItemInfomationView::initPackage() {
  if (!loadScene("ItemPackageLayer.csb")) return false;
  const auto close = [this] { removeFromParent(); };
  onRelease("ItemPack_closeBtn", close, kNoSound);
  onRelease("ItemPack_panel", close, kNoSound);
  return true;
}

void KZItemInfomationView::initItemInfomationDisplay(const ItemIdentity& item) {
  const auto [mainType, id, quality] = item;
  // A main type without a row here keeps the title that the layout came with.
  if (const std::string* title = findRow(kTitles, mainType)) setImage("ItemInfo_title", *title);
  setImage("ItemInfo_Icon", KZCommon::getSlotNameIconWithType(mainType, id, false));
  setText("ItemInfo_name", KZCommon::getSlotNameIconWithType(mainType, id, true));
  setImage("ItemInfo_quality", qualityFrame(shownQuality(item)));
  // The shimmer of the top quality plays over the middle of the picture.
  if (Node* icon = find("ItemInfo_Icon")) {
    showQualityFlash(icon, shownQuality(item));
    if (Node* flash = icon->getChildByName("flashEffect")) flash->setContentSize({80, 80});
  }

  if (mainType == s_ITEM_MAIN_TYPE::Equip) {
    showQuality(shownQuality(item));
    describeEquipment(shownQuality(item));
  } else if (mainType == s_ITEM_MAIN_TYPE::Prop) {
    showOwned(std::to_string(player()->getPropNum(id)));
    // An id that the tables lack leaves the description as the layout has it.
    if (const s_ITEM* prop = config()->getItem(id))
      describe(1, prop->description, kDescriptionColor);
  } else if (mainType == s_ITEM_MAIN_TYPE::Hero) {
    showQuality(shownQuality(item));
    if (const s_HERO* hero = config()->getHeroByID(id)) describe(1, hero->desc, kDescriptionColor);
  } else if (mainType == s_ITEM_MAIN_TYPE::Currency) {
    const auto currency = static_cast<ItemChildType::Enum>(id);
    showOwned(KZCommon::moneyNumberTransformation(player()->getCoinNum(currency)));
    const std::string* description = findRow(config()->common.item_kind_desc, currency);
    if (description) describe(1, *description, kDescriptionColor);
  }
}

void KZItemInfomationView::showQuality(e_QUALITY_TYPE::Enum quality) {
  setText("ItemInfo_text1", language("item_info_quality"));
  // The text key ends in the number of the enum value, so each quality needs a language entry
  // under its number.
  setText("ItemInfo_num", language(fmt::format("EQualityType_color_{}", static_cast<int>(quality))),
          KZCommon::getTextQualityColor(quality));
}

void KZItemInfomationView::showOwned(const std::string& amount) {
  // Uses the same two labels as showQuality(), so a thing shows either its quality or the amount
  // owned.
  setText("ItemInfo_text1", language("item_info_have"));
  setText("ItemInfo_num", amount);
}

void KZItemInfomationView::describeEquipment(e_QUALITY_TYPE::Enum quality) {
  describe(1, language("item_infomation_desc"), kDescriptionColor);
  if (quality == e_QUALITY_TYPE::Green) return;
  const bool isTop = quality == e_QUALITY_TYPE::Flash;
  // Relies on the numbering of the enum: a quality with the value 3 gives 2, and renumbering would
  // change the text. The top quality has a fixed 2 and gets a third line below.
  const int extraLines = isTop ? 2 : quality - 1;
  describe(2, language("item_infomation_equip", extraLines),
           KZCommon::getTextQualityColor(quality));
  if (isTop) describe(3, language("item_information_specil"), kSpecialColor);
}

void KZItemInfomationView::describe(int line, const std::string& text, Color4B color) {
  setText(fmt::format("ItemInfo_desc{}", line), text, color);
}

void KZItemInfomationView::initItemInfomationDisplay(const AwardList& contents) {
  setImage("ItemPack_title", "image/item_info_package.png");
  Node* area = find("ItemPack_package");
  const int count = static_cast<int>(contents.size());
  for (int i = 0; i < count; ++i) {
    // An award holds its amount before its quality, while create() takes the quality first, so the
    // last two change places in the call.
    const auto& [mainType, id, amount, quality] = contents[i];
    auto* tile = KZItemInfoSlotView::create(mainType, id, quality, amount);
    addAt(area, tile, tilePlace(i, count, area->getContentSize().width), kAnchorBottom)->setTag(i);
    // The single popup becomes a child of this one, so it goes too when the package is closed.
    tile->onRelease([this, tile] { addChild(createFor(tile->getItem())); });
  }
  // Three tiles or fewer, and an empty package too, go on to the shrinking below.
  if (count >= kTilesInUpperRow) return;

  // A short row needs a lower box, whose heading comes down with its top edge.
  Node* box = find("ItemPack_bg1");
  const Size size = box->getContentSize();
  // A box 600 high loses 180 and ends at 420. Positions count from the bottom edge, so the parts
  // must be moved down by the same 180 to keep their distance from the top; the tile area stays
  // where it is.
  const float lost = size.height * 0.3f;
  box->setContentSize({size.width, size.height - lost});
  for (Node* part : box->getChildren()) {
    if (part != area) part->setPositionY(part->getPositionY() - lost);
  }
  setShown("ItemPack_cutline", false);
}
