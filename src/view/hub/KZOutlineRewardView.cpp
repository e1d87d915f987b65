/*
 * Shows the result of the time away as text and closes on a tap. init() loads the scene and binds
 * the closing touches; setOutLineFightReward() then fills the labels and needs the scene to be
 * loaded.
 */
#include "view/hub/KZOutlineRewardView.h"

#include "protocol/GameObject.pb.h"

namespace {

// Pairs the key of a translated sentence with the label that shows it.
struct DropLine {
  const char* key;
  const char* label;
};

// By quality.
const std::map<unsigned, DropLine> kDropLines{
    {1, {"offLineEquipGreen", "OffLine_Text12"}},  {2, {"offLineEquipBlue", "OffLine_Text11"}},
    {3, {"offLineEquipPurple", "OffLine_Text10"}}, {4, {"offLineEquipOrange", "OffLine_Text9"}},
    {5, {"offLineEquipFlash", "OffLine_Text8"}},
};

// Finds the chapter that holds the player's current stage. The result is empty when the stage has
// no configuration or no chapter matches.
std::string chapterName() {
  const s_LEVEL_CONFIG* stage = config()->getLevelConfig(player()->getHookLevel());
  std::string name;
  for (const s_BIG_LEVEL_CONFIG& chapter : config()->bigLevels) {
    if (stage && std::cmp_equal(chapter.id, stage->big_level_id)) name = chapter.name;
  }
  return name;
}

}  // namespace

bool KZOutlineRewardView::init() {
  setName("view_outline_kz");
  if (!loadScene("OutLineLayer.csb")) return false;
  setClosePanel();
  return true;
}

void KZOutlineRewardView::setClosePanel() {
  for (const char* name : {"OutlinePanel", "OutLine_TrueBtn"}) {
    onRelease(
        name, [this] { onButtonClosePanel(); }, kNoSound);
  }
}

void KZOutlineRewardView::onButtonClosePanel() {
  // Sent before the removal, which may destroy this view.
  dispatchEvent("on_eject_view_event");
  removeFromParent();
}

void KZOutlineRewardView::setOutLineFightReward(const gameobj::OfflineAward& award) {
  const auto away = award.offline_time();
  // Split into hours, minutes and seconds: 3725 gives 1, 2 and 5.
  setText("OffLine_Text1", language("offLineReward", away / 3600, away % 3600 / 60, away % 60));
  setText("OffLine_Text2", chapterName());
  setTextString(award.fight_count(), "OffLine_Text3");
  setTextString(award.win_count(), "OffLine_Text4");
  setTextString(award.lose_count(), "OffLine_Text5");
  setTextString(award.exp(), "OffLine_Text6");
  setTextString(award.coin(), "OffLine_Text7");

  for (const auto& drop : award.equip_drop()) {
    const auto line = kDropLines.find(drop.equip_quality());
    // A quality without a label is skipped, and the other drops are still shown.
    if (line == kDropLines.end()) continue;
    std::string text = language(line->second.key, drop.drop_count());
    // The part about sold pieces is added only when some were sold.
    if (drop.sell_count() != 0) text += language("offLineEquipSell", drop.sell_count());
    setText(line->second.label, text);
  }
}
