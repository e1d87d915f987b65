/*
 * Shows one owned hero and carries out what can be done from this page: dressing, raising skills
 * and opening the screens for quality, talent and pieces. A request is checked locally first, and
 * the player's data changes when the success event arrives. The handlers then redraw the page, and
 * those that bear on the team's power read it before the change to show the difference. The
 * line-up underneath is hidden while the page is entered, and is told of new power through an
 * event.
 */
#include "controller/hero/KZHeroInfoController.h"

#include "controller/equip/KZChangeEquipController.h"
#include "controller/equip/KZEquipDetailController.h"
#include "controller/hero/KZHeroEmbattleController.h"
#include "controller/hero/KZHeroStrengthenController.h"
#include "controller/hero/KZHeroTalentController.h"
#include "model/config/HeroGrowth.h"
#include "model/player/PlayerEvents.h"
#include "protocol/GameProtocol.pb.h"
#include "view/hero/KZDetailInfoView.h"
#include "view/hero/KZHeroInfoView.h"
#include "view/hero/KZHeroLevelUpgrade.h"
#include "view/widget/KZFightScrollView.h"

namespace {

// What one-touch dressing looks for, whatever the hero's hurt type.
ItemChildType::Enum getEquipChildType(_EQUIP_SLOTS::Enum slot) {
  // Indexed by the slot's value, so the order must follow attack, defence, hp.
  constexpr ItemChildType::Enum kTypes[] = {ItemChildType::PhysicalWeapon, ItemChildType::Armour,
                                            ItemChildType::Charm};
  return kTypes[slot];
}

// What the change screen offers.
ItemChildType::Enum offeredChildType(_EQUIP_SLOTS::Enum slot, _HURT_TYPE::Enum hurtType) {
  // The hurt type matters for the attack slot alone. A hero that is neither physical nor magic
  // gets None there.
  if (slot != _EQUIP_SLOTS::Attack || hurtType == _HURT_TYPE::Physical)
    return getEquipChildType(slot);
  return hurtType == _HURT_TYPE::Magic ? ItemChildType::MagicWeapon : ItemChildType::None;
}

}  // namespace

KZHeroInfoController::KZHeroInfoController() {
  useSheet("UiResource/QualityBgUi.plist");
  useSheet("UiResource/QualityLevelUi.plist");
  listen("hero_upgrade_level_success_event",
         [this](const Event& event) { onExperienceGained(event); });
  listen("hero_upgrade_level_fail_event", refusal("serverError1"));
  listen("hero_dress_equip_success_event", [this](const Event& event) { onDressed(event); });
  listen("hero_dress_equip_fail_event", refusal("serverError1"));
  listen("hero_skill_up_success_event", [this] { onSkillRaised(); });
  listen("hero_skill_up_fail_event", refusal("skill_up_fail"));
  listen(kTalentEvent, [this] { on_REFRESH_HERO_TALENT_ISUP(); });
  // The idle fight's experience raises levels while the page is open; the level is written once
  // the event has been heard.
  listen(kHeroLevelUpEvent, [this](const Event& event) {
    // The event names a hero by its id in decimal, so hero 12 answers to "12"; events about other
    // heroes, or without data, are passed over.
    const auto* heroId = event.data<std::string>();
    if (!heroId || *heroId != std::to_string(m_heroId)) return;
    scheduleOnce("level", 0, [this] {
      showGrowth();
      // Does nothing while the level panel is closed.
      setLevelGuiShowInit(false);
    });
  });

  // The screens in front of this one hear these first, and have applied them by now.
  for (const char* grown :
       {"hero_strength_success_event", "hero_activation_talent_success_event"}) {
    listen(grown, [this] { showGrowth(); });
  }
  for (const char* changed : {kEquipBagEvent, "inherit_equip_success_event"}) {
    listen(changed, [this] { showEquipment(); });
  }
  listen("equip_hero_detailinfo_event", [this] {
    showEquipment();
    // Passes the change on to the line-up, which redraws its power on this event.
    dispatchEvent("hero_battle_fight_refresh_event");
  });
}

// Defined here, where the classes that the header merely declares are complete.
KZHeroInfoController::~KZHeroInfoController() = default;

bool KZHeroInfoController::init(unsigned heroId, Size size) {
  const KZHero* owned = player()->getHeroInfo(heroId);
  // Later code reads the hero and its m_info without a test, so both are checked before anything
  // is built.
  if (!owned || !owned->m_info) {
    logError("----- the hero data error -----");
    return false;
  }
  setName("ctr_hero_info_kz");
  setContentSize(size);
  m_heroId = heroId;
  KZHeroInfoViewDelegate* delegate = this;
  m_view = addChild(makeAndInit<KZHeroInfoView>(size, delegate));
  if (!m_view) return false;
  setGuiShowInit();
  return true;
}

void KZHeroInfoController::setHeroEmbattleController(KZHeroEmbattleController* lineUp) {
  m_lineUp = lineUp;
}

void KZHeroInfoController::onEnter() {
  Node::onEnter();
  // The pointer is weak and is tested here and in onExit, so the page also works without a
  // line-up.
  if (m_lineUp) m_lineUp->setVisible(false);
}

void KZHeroInfoController::onExit() {
  if (m_lineUp) m_lineUp->setVisible(true);
  Node::onExit();
}

// Dereferences without a check, relying on init having found the hero. Take the reference afresh
// instead of keeping it between events.
KZHero& KZHeroInfoController::hero() const { return *player()->getHeroInfo(m_heroId); }

// --- What is on show ---

void KZHeroInfoController::setGuiShowInit() {
  // What stays the same while the page is open is filled in once here; showGrowth draws the rest
  // and is repeated after changes.
  const s_HERO& row = *hero().m_config;
  m_view->setHeroNameShow(row.name);
  m_view->setHeroDescShow(row.desc);
  m_view->setHeroOccShow(KZCommon::getOccupationType(row.occupation));
  m_view->loadingHeroSpine(m_heroId);
  // Needs no later update, since a successful change of the team closes the page.
  m_view->setUpOrDownEmbattleBtnName(hero().m_inTeam);
  showGrowth();
}

// One change bears on the rest: a level allows skills and pieces, a payment reddens a price.
void KZHeroInfoController::showGrowth() {
  showEquipment();
  setHeroInfoQualityAbout();
  setHeroInfoLevelAbout();
  on_REFRESH_HERO_TALENT_ISUP();
  m_view->setSkillShow(*hero().m_info);
}

void KZHeroInfoController::showEquipment() {
  m_view->setHeroFightingShow(hero().onCalFighting());
  setHeroEquipSlotShow();
}

void KZHeroInfoController::setHeroInfoQualityAbout() {
  const _HERO_INFO& info = *hero().m_info;
  m_view->setHeroQualityBgShow(info.quality, static_cast<int>(info.quality_lv));
  m_view->setHeroStarShow(info.star);
}

void KZHeroInfoController::setHeroEquipSlotShow() {
  for (const auto slot : kEquipSlots) {
    m_view->setHeroEquipData(hero().m_equips[slot], slot);
    // The tip uses the same search as one-touch dressing, so a marked slot is one that the button
    // would fill, unless the piece worn there is locked.
    m_view->setIsChangeEquipTips(slot, isChangeEquip(slot) != 0);
  }
}

void KZHeroInfoController::on_REFRESH_HERO_TALENT_ISUP() {
  m_view->setTalentTip(hero().IsHeroUpTalent(false));
}

// --- Other screens ---

void KZHeroInfoController::onEquipSlotClick(_EQUIP_SLOTS::Enum slot) {
  if (!passGate(Feature::EquipSlot)) return;
  // A worn piece opens its detail on top of this page. An empty slot opens the choice of pieces
  // beside the page, in the same parent, with no piece to replace.
  if (KZEquip* piece = hero().m_equips[slot]) {
    auto* detail = addChild(KZEquipDetailController::create(m_heroId, piece, getContentSize()));
    if (detail) detail->setVisibleLockAndSellOut(false);
    return;
  }
  const ItemChildType::Enum type = offeredChildType(slot, hero().m_config->hurt_type);
  getParent()->addChild(KZChangeEquipController::create(m_heroId, nullptr, type, getContentSize()),
                        getLocalZOrder());
}

void KZHeroInfoController::onButtonQualityUpgradeClick() {
  if (!passGate(Feature::HeroQuality)) return;
  addChild(makeAndInit<KZHeroStrengthenController>(getContentSize(), m_heroId));
}

void KZHeroInfoController::onTouchTalentReplace() {
  if (!passGate(Feature::HeroTalent)) return;
  addChild(makeAndInit<KZHeroTalentController>(getContentSize(), m_heroId));
}

void KZHeroInfoController::onDetailButtonTouch() {
  runningScene()->addChild(KZDetailInfoView::create(m_heroId));
}

void KZHeroInfoController::heroUpOrDownEmbattle() {
  // The page closes when the line-up has accepted and sent the change. A refusal, such as a full
  // team, leaves it open; without a line-up the button does nothing.
  if (m_lineUp && m_lineUp->setUpOrDownEmbattleHero(m_heroId)) removeFromParent();
}

// --- Dressing ---

unsigned KZHeroInfoController::isChangeEquip(_EQUIP_SLOTS::Enum slot) const {
  const KZEquip* worn = hero().m_equips[slot];
  // Starting from the worn piece means that a candidate must be strictly better. With 300 worn and
  // 280, 350 and 350 in the bag, the first 350 wins; with just 300 in the bag the result is 0.
  const KZEquip* best = worn;
  for (const KZEquip* piece : player()->getEquipInfo()) {
    // A piece must be of the slot's type, within the hero's level and not locked.
    const bool fits = piece->getItemChildTyper() == getEquipChildType(slot) &&
                      piece->getLevel() <= hero().getLv() && !piece->getEquipLockState();
    if (fits && (!best || piece->getNowFight() > best->getNowFight())) best = piece;
  }
  // Also covers an empty slot for which nothing fits: both pointers are null, and the result is 0
  // without reading a piece.
  return best == worn ? 0 : best->getItemId();
}

void KZHeroInfoController::onTouchQuickReplace() {
  if (!passGate(Feature::EquipSlot)) return;
  gameproto::PBDressEquip request;
  request.set_hero_id(m_heroId);
  for (const auto slot : kEquipSlots) {
    const KZEquip* worn = hero().m_equips[slot];
    // A lock on the worn piece keeps it on the hero even if the bag holds a better one.
    if (worn && worn->getEquipLockState()) continue;
    // Each slot looks for a type of its own, so one piece cannot be chosen for two slots. All
    // choices go out in a single request.
    if (const unsigned pieceId = isChangeEquip(slot)) request.add_equip_ids(pieceId);
  }
  if (request.equip_ids().empty()) return showTip("equipQuaickNull");
  sendAndWait(Msg_Hero_Dress_Equip_Req, request);
}

void KZHeroInfoController::onDressed(const Event& event) {
  const auto& reply = *event.data<gameproto::PBDressEquip>();
  // Read before the pieces change hands, as showPowerChange needs the old figure.
  const int powerBefore = player()->getPlayerFight();
  player()->updateHeroEquip(reply.hero_id(), {reply.equip_ids().begin(), reply.equip_ids().end()});
  hideWait();
  showEquipment();
  showPowerChange(powerBefore);
  dispatchEvent("hero_battle_fight_refresh_event");
}

// --- Skills ---

void KZHeroInfoController::onButtonSkillLevelUp(unsigned number) {
  const auto skill = growth::skillOf(*hero().m_info, number);
  if (!skill || !skill->raisable) return showTip("hero_skill_level_up");
  if (!canAfford(ItemChildType::Coin, skill->cost())) return showTip("lackMoney");
  // Kept for onSkillRaised, which is called without the event and has no other way to know the
  // skill.
  m_requestedSkill = number;
  gameproto::PBHeroGrowup request;
  request.set_hero_id(m_heroId);
  request.set_skill_index(number);
  sendAndWait(Msg_Skill_Upgrade_Req, request);
}

void KZHeroInfoController::onSkillRaised() {
  hideWait();
  _HERO_INFO& info = *hero().m_info;
  const auto skill = growth::skillOf(info, m_requestedSkill);
  if (!skill) return;
  showTip("skill_up_success");
  const int powerBefore = player()->getPlayerFight();
  // The skill was looked up and is paid for while its level is still the old one, so the price
  // matches the one checked before sending.
  pay(ItemChildType::Coin, skill->cost());
  // Skill numbers start at 1 and the array at 0: skill 2 raises skill_level[1].
  ++info.skill_level[m_requestedSkill - 1];
  // The whole page is redrawn, because the coins spent may put other prices out of reach.
  showGrowth();
  finishGrowthStep(powerBefore, _ACTIVE_TASK_TYPE::SkillUpgrade);
}
