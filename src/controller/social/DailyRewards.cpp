/*
 * Holds the reward and navigation steps that several screens share, as free functions without
 * state of their own. Rewards are first credited to the player and then shown; a preview reads the
 * configuration and credits nothing.
 */
#include "controller/social/DailyRewards.h"

#include "controller/mode/KZPVPController.h"
#include "controller/social/KZSignController.h"
#include "view/widget/KZAwardShowView.h"
#include "view/widget/KZItemInfomationView.h"
#include "view/widget/Overlay.h"

namespace {

constexpr size_t kMostPreviewed = 6;

// Features whose screens are opened by dispatching an event instead of being created here.
const std::map<Feature::Enum, const char*> kHubEvents{
    {Feature::Fight, "goto_fight_scene_event"},         {Feature::Mine, "goto_mine_scene_event"},
    {Feature::CardFlop, "goto_card_scene_event"},       {Feature::Team, "goto_hero_scene_event"},
    {Feature::Bag, "goto_equip_scene_event"},           {Feature::Mail, "goto_mail_scene_event"},
    {Feature::DailyTasks, "goto_activity_scene_event"},
};

}  // namespace

void receivePropOrCurrency(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id, int count) {
  if (mainType == s_ITEM_MAIN_TYPE::Currency) {
    player()->updateExistingMoneyNum(static_cast<ItemChildType::Enum>(id), count);
    KZAwardShowView::create({{mainType, id, count, e_QUALITY_TYPE::Orange}});
  } else if (const s_ITEM* prop =
                 mainType == s_ITEM_MAIN_TYPE::Prop ? config()->getItem(id) : nullptr) {
    player()->increaseProps(id, count, true);
    KZAwardShowView::create({{mainType, id, count, prop->quality}});
  }
}

void receiveDrops(const std::vector<_DROP_ITEM_INFO>& drops) {
  AwardList awards;
  player()->addDropInfo(drops, awards);
  KZAwardShowView::create(awards);
}

void previewDrop(unsigned dropId) {
  const s_DROP_CONFIG* drop = config()->getDropConfig(dropId);
  if (!drop) return;
  AwardList contents;
  for (const auto& entry : drop->drop_content) {
    // Keeps the first six entries in their configured order; of eight, the last two are left out.
    if (contents.size() == kMostPreviewed) break;
    // A quality without a frame would have nothing to draw, so Orange stands in for it.
    const bool hasQuality = !qualityFrame(entry.quality).empty();
    contents.emplace_back(entry.main_type, entry.id, entry.count,
                          hasQuality ? entry.quality : e_QUALITY_TYPE::Orange);
  }
  runningScene()->addChild(KZItemInfomationView::createFor(contents),
                           OverlayOrder::ItemInformation);
}

void visitFeature(Feature::Enum feature) {
  if (feature == Feature::SignIn) {
    runningScene()->addChild(KZSignController::create(), KZSignController::kZOrder);
  } else if (feature == Feature::Arena) {
    runningScene()->addChild(makeAndInit<KZPVPController>());
  } else {
    // Throws std::out_of_range for a feature not in kHubEvents. Draw and Adventure are not listed,
    // so a caller has to open those itself, as the daily activities do.
    dispatchEvent(kHubEvents.at(feature));
  }
}
