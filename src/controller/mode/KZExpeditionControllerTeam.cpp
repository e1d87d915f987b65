// KZExpeditionController: choosing the line-up.
#include "controller/mode/KZExpeditionController.h"
#include "protocol/GameProtocol.pb.h"
#include "view/mode/KZExpeditionTeamList.h"

// Builds the view, the list and the row of slots before refreshTeamView, which uses the view and
// the list unchecked.
void KZExpeditionController::onInitTeamView() {
  m_teamView = addChild(KZExpeditionTeamView::create(getContentSize()));
  if (!m_teamView) return;
  m_teamView->setDelegate(this);
  m_teamView->addListerUI();
  Node* listPanel = m_teamView->getHeroListPanel();
  m_teamList = make<KZExpeditionTeamList>(listPanel->getContentSize());
  m_teamList->setTeamDelegate(this);
  listPanel->addChild(m_teamList);

  std::vector<KZHero*> rested;
  player()->getExpeditionBattle(rested, true);
  for (size_t place = 0; place < m_lineUp.size(); ++place) {
    auto* slot = makeAndInit<KZHeroGallerySlotView>();
    slot->bindingEvent();
    // Each place gets a slot even without a hero, since join fills m_lineUp[place] later and leave
    // walks the whole row. With two heroes, the slots from the third on stay blank.
    if (place < rested.size()) onInitHeroSlot(slot, rested[place]->getId(), true);
    m_lineUp[place] = slot;
  }
  m_teamView->setHeroEmbattle(m_lineUp);
  refreshTeamView();
}

void KZExpeditionController::refreshTeamView() {
  m_teamView->setTeamFight(player()->getExpeditionFight());
  // Rebuilt before the list reloads, because the list takes its size and its heroes from m_heroes
  // through the delegate calls.
  m_heroes.clear();
  player()->getHeroGainVec(m_heroes);
  // Heroes with equal fights left keep the order in which getHeroGainVec gave them. With 3, 1 and
  // 3 fights left, the first stays ahead, the third comes next and the second goes last.
  std::ranges::stable_sort(m_heroes, std::greater(), [](const KZHero* hero) {
    return player()->getExpeditionPlayVal(hero->getId());
  });
  m_teamList->reloadInPlace();
}

void KZExpeditionController::getExpeditionTeamSlot(KZHeroGallerySlotView* slot, int index) {
  onInitHeroSlot(slot, m_heroes[index]->getId(), false);
}

void KZExpeditionController::onInitHeroSlot(KZHeroGallerySlotView* slot, unsigned heroId,
                                            bool inLineUpRow) {
  // A slot can be filled again for another hero, so what it showed before goes first.
  slot->clearSlot();
  slot->setHeroGallerySlotDelegate(this);
  slot->initSlot(heroId, false, false);
  slot->setIsBattle(player()->getExpeditionIsBattle(heroId), !inLineUpRow);
  slot->setPlayValue(player()->getExpeditionPlayVal(heroId));
  slot->setBgEnable(true);
}

// An empty slot takes no touches.
void KZExpeditionController::onItemClick(KZHeroGallerySlotView* slot) {
  const unsigned heroId = slot->getHeroId();
  // The row and the list share this handler: a touch on a hero in either takes him out if he is in
  // the line-up and puts him in otherwise.
  player()->getExpeditionIsBattle(heroId) ? leave(heroId) : join(heroId);
}

void KZExpeditionController::join(unsigned heroId) {
  // Id 0 stands for nobody: 0 and an id add a hero, an id and 0 remove one. The result is either
  // the place taken or a refusal code, so each code needs its case before the default indexes
  // m_lineUp.
  const int place = player()->updateExpeditionBattle(0, heroId);
  switch (place) {
    case KZPlayer::kNoFightsLeft: return showTip("heroFightValNUll");
    case KZPlayer::kNothingToChange: return showTip("heroInBattle");
    case KZPlayer::kNoSuchPlace: return showTip("heroTips2");
    default: onInitHeroSlot(m_lineUp[place], heroId, true); refreshTeamView();
  }
}

void KZExpeditionController::leave(unsigned heroId) {
  player()->updateExpeditionBattle(heroId, 0);
  // Found by id, as the place is not known here. The other slots keep their heroes, so nobody
  // moves up.
  for (KZHeroGallerySlotView* slot : m_lineUp) {
    if (slot->getHeroId() == heroId) slot->clearSlot();
  }
  refreshTeamView();
}

void KZExpeditionController::onExpeditionTeamStart() {
  std::vector<unsigned> heroIds;
  player()->getExpeditionBattleID(heroIds);
  // An empty line-up is not sent, and the view stays open for choosing.
  if (heroIds.empty()) return showTip("heroTips1");

  // The server reads only the line-up, but expects the other numbers to be there.
  gameproto::PBExpditionData request;
  gameobj::ExpeditionInfo& info = *request.mutable_expedition_info();
  info.set_expedition_config_id(0);
  info.set_kill_boss_index(0);
  info.set_boss_res_hp(0);
  info.set_reset_frequency(0);
  info.set_reset_time(0);
  info.set_boss_state_type(0);
  info.mutable_hero_embattle()->Add(heroIds.begin(), heroIds.end());
  sendAndWait(Msg_Send_Expedition_Dekaron_Req, request);
  // Closes without awaiting the reply. If the server refuses, the tip appears over the boss page,
  // which is drawn anew.
  onExpeditionTeamClose();
}

void KZExpeditionController::onExpeditionTeamClose() {
  // Needs an open view. The members are cleared because the view goes away with the list inside
  // it.
  std::exchange(m_teamView, nullptr)->removeFromParent();
  m_teamList = nullptr;
  m_lineUp = {};
}
