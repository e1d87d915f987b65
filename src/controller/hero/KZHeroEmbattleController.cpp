/*
 * Shows the player's heroes in a sortable gallery beside the places of the team, and turns changes
 * to the team into requests. The places are the working copy: edits go into them and into the
 * heroes' team flags at once, while the stored team changes when the server's reply arrives. The
 * mode decides what follows a reply. Success brings the stored team back on show if a change was
 * under way; a refusal undoes a one-step change but leaves the editor as the player had it.
 */
#include "controller/hero/KZHeroEmbattleController.h"

#include <algorithm>

#include "controller/hero/KZHeroInfoController.h"
#include "model/player/PlayerEvents.h"
#include "other/KZGuideSystem.h"
#include "protocol/GameProtocol.pb.h"
#include "view/hero/KZHeroEmbattleView.h"
#include "view/hero/KZHeroGalleryList.h"
#include "view/widget/KZFightScrollView.h"

namespace {

constexpr int kEquipmentGuideStep = 66017;
constexpr int kEquipmentGuideEntry = 2;
constexpr int kPastTheLastGuideEntry = 100;

// Returns a reference into the player's data, so an assignment through it changes the stored team
// itself.
std::array<unsigned, kTeamPlaces>& storedTeam() { return player()->getPlayerInfo()->hero_ids; }

// The sorts are stable, so heroes that tie keep the order they had before. Power and level run
// from high to low, the combination rank from low to high.
void sortHeroes(KZHeroEmbattleViewDelegate::Gallery& heroes, e_HERO_RANK_TYPE order) {
  switch (order) {
    case e_HERO_RANK_TYPE::Quality: std::ranges::stable_sort(heroes, KZPlayer::complareHero); break;
    case e_HERO_RANK_TYPE::Fighting:
      std::ranges::stable_sort(heroes, std::greater(), &KZHero::onCalFighting);
      break;
    case e_HERO_RANK_TYPE::Combination:
      std::ranges::stable_sort(heroes, {}, [](const KZHero* hero) {
        return config()->getHeroCombinationRankNum(hero->getId());
      });
      break;
    case e_HERO_RANK_TYPE::Level:
      std::ranges::stable_sort(heroes, std::greater(), &KZHero::getLv);
      break;
  }
}

// The guide has an entry for each slot, and points at the first that holds a piece.
void guideToWornPiece(const KZHero* hero) {
  if (player()->getGuideStep() != kEquipmentGuideStep) return;
  if (player()->getGuideId() != kEquipmentGuideEntry) return;
  const auto worn = std::ranges::find_if(
      kEquipSlots, [hero](_EQUIP_SLOTS::Enum slot) { return hero && hero->m_equips[slot]; });
  // The entry is the slot's value plus one, so a first worn piece in the slot of value 1 leads to
  // entry 2. A null hero matches no slot and is treated like one that wears nothing.
  player()->setGuideNextId(worn == std::end(kEquipSlots) ? kPastTheLastGuideEntry : *worn + 1);
  KZGuideSystem::getInstance()->setGuide();
}

}  // namespace

KZHeroEmbattleController::KZHeroEmbattleController() {
  useSheet("plist/skill.plist");
  useSheet("UiResource/QualityLevelUi.plist");
  listen("update_team_suc_event", [this](const Event& event) { onTeamUpdated(event); });
  listen("update_team_fail_event", [this] { onTeamRefused(); });
  for (const char* grown : {"hero_strength_success_event", "hero_upgrade_level_success_event"}) {
    listen(grown, [this] {
      redrawHeroes();
      showPower();
    });
  }
  listen("hero_battle_fight_refresh_event", [this] { showPower(); });
  listen(kTalentEvent, [this] { redrawPlaces(); });
  // The idle fight's experience raises levels while the screen is open; the level is written once
  // the event has been heard.
  listen(kHeroLevelUpEvent, [this] { scheduleOnce("levels", 0, [this] { redrawHeroes(); }); });
}

bool KZHeroEmbattleController::init(Size size) {
  setName("ctr_hero_embattle_kz");
  setContentSize(size);
  // The delegate is a private base, so the conversion has to be made here, inside the class; the
  // code that makes the view could not do it from a plain this.
  KZHeroEmbattleViewDelegate* delegate = this;
  m_view = addChild(makeAndInit<KZHeroEmbattleView>(size, delegate));
  if (!m_view) return false;

  std::vector<KZHero*> heroes;
  player()->getHeroInfoVec(heroes);
  m_gallery.assign(heroes.begin(), heroes.end());
  // Read once, when the screen is made. A value of 3 opens places 0, 1 and 2, and locks those from
  // 3 on.
  m_openPlaces = config()->getHeroSlotOpenVal(player()->getMaxTaskLevel());
  for (int place = 0; place < kTeamPlaces; ++place) {
    auto* slot = m_places[place] = makeAndInit<KZHeroGallerySlotView>();
    slot->setHeroGallerySlotDelegate(this);
    slot->bindingEvent();
    // The tag carries the place's index, by which onItemClick finds the tip of a locked place.
    slot->setTag(place);
    showPlace(place, storedTeam()[place]);
  }
  m_view->setHeroEmbattle(m_places);
  showPower();
  // As the top bar does: the team's power changes with levels and gear on other screens too.
  schedule("power", 0, [this](float) {
    if (player()->getPlayerFight() != m_shownPower) showPower();
  });
  return true;
}

void KZHeroEmbattleController::onExit() {
  // An unfinished edit or request has already changed the heroes' team flags, so they are set
  // again from the stored team before the screen goes.
  if (m_mode != Mode::Normal) player()->refreshHeroIsEmbattleState();
  Node::onExit();
}

void KZHeroEmbattleController::setIsOpenCloseBtn(bool shown) {
  m_view->setIsVisableCloseBtn(shown);
}

// --- What is on show ---

void KZHeroEmbattleController::showPlace(int place, unsigned heroId) {
  KZHeroGallerySlotView* slot = m_places[place];
  const bool editing = m_mode == Mode::Editing;
  // Cleared first, as hero 0 fills in nothing more and would otherwise leave the former hero on
  // show. The lock and background below apply to empty places too.
  slot->clearSlot();
  if (heroId != 0) {
    slot->initSlot(heroId, true, !editing);
    slot->setShowEmbattleCorrelation(true);
    slot->setIsShowEditor(editing, e_HERO_TYPE::InTeam);
  }
  slot->setSlotLock(place >= m_openPlaces);
  slot->setBgEnable(true);
}

void KZHeroEmbattleController::setSlotData(KZHeroGallerySlotView* slot, unsigned heroId) {
  slot->clearSlot();
  slot->initSlot(heroId, true, false);
  slot->setHeroGallerySlotDelegate(this);
  slot->setBgEnable(slot->isOwned());
  slot->setImageName(fmt::format("HeroSlot{}", heroId));
  // The mark depends on both the mode and the hero's team flag, which is why putIn, takeOut and
  // setMode make the gallery reload.
  slot->setIsShowEditor(m_mode == Mode::Editing && !slot->isInTeam(), e_HERO_TYPE::InList);
}

// Reads the team back from the slots, with 0 for an empty place, and keeps the gaps: heroes 5 and
// 7 with a free place between them give 5, 0, 7.
std::array<unsigned, kTeamPlaces> KZHeroEmbattleController::shownTeam() const {
  std::array<unsigned, kTeamPlaces> team{};
  std::ranges::transform(m_places, team.begin(), &KZHeroGallerySlotView::getHeroId);
  return team;
}

void KZHeroEmbattleController::redrawPlaces() {
  // Redraws the heroes already in the places, so unsaved changes survive; showStoredTeam is the
  // one that drops them. The id is passed by value, so clearing the slot cannot lose it.
  for (int place = 0; place < kTeamPlaces; ++place) showPlace(place, m_places[place]->getHeroId());
}

void KZHeroEmbattleController::redrawHeroes() {
  redrawPlaces();
  m_view->getGallery()->reloadInPlace();
}

void KZHeroEmbattleController::showPower() {
  m_shownPower = player()->getPlayerFight();
  m_view->setBattleFightVal(m_shownPower);
}

void KZHeroEmbattleController::setMode(Mode mode) {
  // Set before the redraw, because showPlace and setSlotData read m_mode to decide on the editing
  // marks.
  m_mode = mode;
  m_view->setQuickBtnIsShow(mode != Mode::Editing);
  m_view->setEditorIsChangeShow(mode == Mode::Editing);
  redrawHeroes();
}

void KZHeroEmbattleController::showStoredTeam() {
  player()->refreshHeroIsEmbattleState();
  // The places must be filled before setMode, whose redraw takes the heroes from them. The flags
  // come first of all, since the gallery's slots are drawn from them.
  for (int place = 0; place < kTeamPlaces; ++place) showPlace(place, storedTeam()[place]);
  setMode(Mode::Normal);
}

void KZHeroEmbattleController::heroRank(e_HERO_RANK_TYPE order) {
  sortHeroes(m_gallery, order);
  m_view->getGallery()->reloadData();
}

// --- Touches ---

void KZHeroEmbattleController::onItemClick(KZHeroGallerySlotView* slot) {
  playSound(kClickSound);
  const unsigned heroId = slot->getHeroId();
  if (m_mode == Mode::Editing) {
    // The same touch works from the gallery and from a place, as the hero's flag and not the
    // slot's position decides the direction. An empty slot does nothing while editing.
    if (heroId != 0) slot->isInTeam() ? takeOut(heroId) : putIn(heroId);
  } else if (heroId != 0) {
    showHeroInfoUi(heroId);
  } else if (slot->isLocked()) {
    showTipText(config()->getHeroSlotTip(slot->getTag()));
  }
}

void KZHeroEmbattleController::showHeroInfoUi(unsigned heroId) {
  guideToWornPiece(player()->getHeroInfo(heroId));
  auto* detail = makeAndInit<KZHeroInfoController>(heroId, getParent()->getContentSize());
  if (!detail) return;
  // Has to come before addChild: on entering, the detail hides the line-up through this pointer,
  // and it could not do so if the pointer were set later.
  detail->setHeroEmbattleController(this);
  getParent()->addChild(detail, getLocalZOrder());
}

void KZHeroEmbattleController::onButtonHeroEditorTouch() { setMode(Mode::Editing); }

void KZHeroEmbattleController::onButtonHeroOkEditorTouch() {
  const auto team = shownTeam();
  if (team == decltype(team){}) return showTip("heroTips1");
  // An unchanged team needs no request and just closes the editor. A changed one leaves the mode
  // at Editing until the reply, so that a refusal keeps the player's choice.
  team == storedTeam() ? showStoredTeam() : changeBattleSendMessage(team);
}

void KZHeroEmbattleController::onButtonQuickGoBattleTouch() {
  m_view->setRankAboutIsShow(false, false);
  // Sorted as a copy, so the order that the player chose for the gallery stays.
  Gallery strongest = m_gallery;
  sortHeroes(strongest, e_HERO_RANK_TYPE::Fighting);
  std::vector<unsigned> team;
  for (const KZHero* hero : strongest) {
    if (hero->m_owned && std::ssize(team) < m_openPlaces) team.push_back(hero->getId());
  }
  // Compares as many places as the new team fills. Without an owned hero the team is empty, the
  // comparison holds and nothing is sent.
  if (std::equal(team.begin(), team.end(), storedTeam().begin())) return;
  m_mode = Mode::Requested;
  changeBattleSendMessage(team);
}

// --- Changing the team ---

bool KZHeroEmbattleController::setUpOrDownEmbattleHero(unsigned heroId) {
  const KZHero* hero = player()->getHeroInfo(heroId);
  if (!hero || !(hero->m_inTeam ? takeOut(heroId) : putIn(heroId))) return false;
  // Set after takeOut, which protects the last hero in Normal mode alone. From here on either
  // reply puts the stored team back on show.
  m_mode = Mode::Requested;
  changeBattleSendMessage(shownTeam());
  return true;
}

bool KZHeroEmbattleController::putIn(unsigned heroId) {
  const auto team = shownTeam();
  // The first empty place, or kTeamPlaces when none is left. With 5, 0, 7 that is place 1, which
  // is still refused if just one place is open; the tip tells a full team from a locked place.
  const auto place = static_cast<int>(std::ranges::find(team, 0U) - team.begin());
  if (place >= m_openPlaces) {
    showTip(place == kTeamPlaces ? "heroTips2" : "heroSlotOpenNull");
    return false;
  }
  KZHero* hero = player()->getHeroInfo(heroId);
  hero->m_inTeam = true;
  // The leader is whoever stands in place 0, so a hero put into a gap there takes over the lead.
  hero->m_leader = place == 0;
  showPlace(place, heroId);
  m_view->getGallery()->reloadInPlace();
  return true;
}

bool KZHeroEmbattleController::takeOut(unsigned heroId) {
  // Outside the editor a removal is sent at once, so it may not empty the team. The editor allows
  // an empty team for a while and refuses it on confirmation.
  if (m_mode == Mode::Normal && player()->getBattleValue() <= 1) {
    showTip("heroTips1");
    return false;
  }
  const auto team = shownTeam();
  const auto place = static_cast<int>(std::ranges::find(team, heroId) - team.begin());
  if (place == kTeamPlaces) return false;
  KZHero* hero = player()->getHeroInfo(heroId);
  hero->m_inTeam = hero->m_leader = false;
  // The place stays empty and the others do not move up; the next hero put in takes the first gap.
  showPlace(place, 0);
  m_view->getGallery()->reloadInPlace();
  return true;
}

void KZHeroEmbattleController::changeBattleSendMessage(std::span<const unsigned> places) {
  gameproto::UpdateTeam request;
  for (const unsigned heroId : places) {
    // Gaps are not sent: 5, 0, 7 goes out as 5, 7, so the request carries the order of the heroes
    // and not their places.
    if (heroId != 0) request.add_id(heroId);
  }
  sendAndWait(Msg_Update_Team_Req, request);
}

void KZHeroEmbattleController::onTeamUpdated(const Event& event) {
  const auto& ids = event.data<gameproto::UpdateTeam>()->id();
  const int powerBefore = player()->getPlayerFight();
  // Zeroed first, so a shorter team leaves no former hero in the last places; ids beyond
  // kTeamPlaces are ignored. The power had to be read before this.
  storedTeam() = {};
  std::copy_n(ids.begin(), std::min(ids.size(), kTeamPlaces), storedTeam().begin());
  player()->refreshHeroIsEmbattleState();
  hideWait();
  showPowerChange(powerBefore);
  showPower();
  if (m_mode != Mode::Normal) showStoredTeam();
}

// The editor keeps its changes, for another try.
void KZHeroEmbattleController::onTeamRefused() {
  hideWait();
  showTip("serverError1");
  // The change had already been made in the places and the flags, so it is taken back here.
  if (m_mode == Mode::Requested) showStoredTeam();
}
