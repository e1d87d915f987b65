// Everything that the client knows about the signed-in player.
#pragma once

#include <list>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "model/config/Unserialize.h"
#include "model/player/ItemInfo.h"
#include "model/player/KZEquip.h"
#include "model/player/KZHero.h"
#include "model/player/KZProps.h"
#include "model/player/ModeInfo.h"
#include "model/player/PlayerEvents.h"
#include "model/player/RoleInfo.h"
#include "model/player/SocialInfo.h"

// An item dies when it leaves its bag: a screen that keeps one holds it by a RefPtr.
using PropBag = std::vector<engine::RefPtr<KZProps>>;

enum e_BAG_PAGE_TYPE : int { e_Bag_None, e_Bag_Equip, e_Bag_Prop, e_Bag_Prize };

// What became of a drawn hero.
enum e_Slot_ANIMATION_TYPE : int { e_Slot_NewHero = 1, e_Slot_Soul, e_Slot_BetterCopy };

class KZPlayer {
 public:
  using Currency = ItemChildType::Enum;
  using DrawnHeroes = std::map<e_Slot_ANIMATION_TYPE, std::vector<_HERO_INFO>>;
  using MinePress = std::tuple<_MINE_AREA_TYPE::Enum, unsigned, int, int>;  // bomb id, row, column
  using MineChanges = std::vector<std::tuple<int, int, bool>>;  // row, column, has a reward

  static constexpr int kPrizePackPlaces = 200;
  static constexpr unsigned kMostBagPlaces = 200;
  static constexpr unsigned kBagEnlargement = 10;
  static constexpr int kBagEnlargementPrice = 100;  // diamonds
  static constexpr int kNoStack = -1;
  static constexpr int kMostRandomEvents = 10;
  static constexpr unsigned kMiningGuideStep = 66011;

  // What updateExpeditionBattle() answers in place of the line-up place that changed.
  static constexpr int kNoFightsLeft = 5;
  static constexpr int kNothingToChange = 6;
  static constexpr int kNoSuchPlace = 7;

  static KZPlayer* getInstance();

  // The role (KZPlayer.cpp).

  // A login and a role just created. Both forget everything but the server id first.
  void init(const s_PLAYER_INFO& role, const std::vector<s_EQUIP_INFO>& equips,
            const std::vector<_HERO_INFO>& heroes, const std::vector<s_PROP_INFO>& props,
            const std::vector<_TASK_INFO>& tasks, const std::vector<_LEVEL_INFO>& levels);
  void init(const s_PLAYER_INFO& role, const std::vector<_HERO_INFO>& heroes,
            const _TASK_INFO& task);

  // A login of the same role after a lost connection. The state of the features stays.
  void refurbishLoginData(const s_PLAYER_INFO& role, const std::vector<s_EQUIP_INFO>& equips,
                          const std::vector<_HERO_INFO>& heroes,
                          const std::vector<s_PROP_INFO>& props,
                          const std::vector<_TASK_INFO>& tasks);

  void setServerId(int id) { m_serverId = id; }
  int getServerId() const { return m_serverId; }
  s_PLAYER_INFO* getPlayerInfo() { return &m_role; }
  unsigned getHookLevel() const { return m_role.hook_level_id; }

  // Reads, sets and adds to a currency, which never goes below 0.
  int getCoinNum(Currency currency) const;
  void updateExistingCoinNum(Currency currency, int amount);
  void updateExistingMoneyNum(Currency currency, int delta);

  // Puts the skill away when it is carried, and carries it otherwise.
  void updateQteSkill(unsigned skillId);

  // Adds to the random events waiting.
  void setRandomEventVal(int delta);
  int getRandEventVal() const { return m_role.event_count; }

  // The bags and the prize pack (KZPlayerBags.cpp).

  static bool complareEquip(const KZEquip* a, const KZEquip* b) { return *a > *b; }
  static bool complareProp(const KZProps* a, const KZProps* b) { return *a > *b; }

  // Worn pieces are not in the bag.
  EquipBag& getEquipInfo() { return m_equips; }
  KZEquip* getEquipByID(unsigned pieceId) const;
  void increaseEquip(const std::vector<s_EQUIP_INFO>& records, bool flagNew);
  void deleteEquip(const std::vector<unsigned>& pieceIds);
  void updateEquipLockState(unsigned pieceId, bool lock);

  // Applies the growth of a piece that the hero wears or, with hero id 0, of one in the bag.
  void updateEquipQua(unsigned heroId, const s_EQUIP_INFO& record);

  // Dresses the hero in pieces from the bag, which takes back those that they replace.
  void updateHeroEquip(unsigned heroId, const std::list<unsigned>& pieceIds);

  PropBag& getPropInfo() { return m_props; }
  KZProps* getPropByID(unsigned itemId) const;
  int getPropNum(unsigned itemId) const;

  // Adds `delta` to a stack or, with `replace`, makes it the count. Returns the new count, or
  // kNoStack.
  int updateExistingPropNum(int itemId, int delta, bool notify, bool replace);
  void increaseProps(const std::vector<s_PROP_INFO>& records, bool notify, bool replace);
  void increaseProps(unsigned itemId, int count, bool notify);

  int getEquipSlotUse() const { return static_cast<int>(m_equips.size()); }
  int getEquipSlotSpace() const { return m_role.equip_limit - getEquipSlotUse(); }
  int getPropSlotUse() const;
  int getPropSlotSpace() const { return m_role.prop_limit - getPropSlotUse(); }
  int getDrawSlotUse() const { return static_cast<int>(m_prizePack.size()); }
  int getDrawSlotSpace() const { return kPrizePackPlaces - getDrawSlotUse(); }

  // Enlarges a bag and pays for it.
  void addBagNum(e_BAG_PAGE_TYPE page);

  std::list<s_ITEM_DATA>& getDrawBagInfo() { return m_prizePack; }
  void addItemIntoLotteryPack(const std::vector<s_ITEM_DATA>& items, bool clear);

  // Moves prizes into the bags. The pieces among them take their ids from `equipIds`, in order.
  void updateGetAllDrawData(const std::vector<unsigned>& prizeIds,
                            const std::vector<unsigned>& equipIds);
  int& getGoldDrawTime() { return m_goldDrawTime; }

  // Rewards and experience (KZPlayerRewards.cpp).

  // A prop drop carries the new total; its award counts the gain. The drops of a message are
  // toRecords<_DROP_ITEM_INFO>(message.award()).
  void addDropInfo(const std::vector<_DROP_ITEM_INFO>& drops, AwardList& awards);
  void addFightAward(const s_FIGHT_AWARD& award);

  // Shares experience over the team; gives the same to each of the team; gives it to one hero.
  void onAverageDealExp(int exp);
  void onUpdateHeroLVExp(int share);
  void onUpdateHeroLVExp(int heroId, int exp);

  // Gives the hero the experience of (item id, count). The props stay in the bag.
  void updateHeroLevelExp(int heroId, std::tuple<int, int> itemAndCount);

  // Each hero is new, a better copy, or turns into soul points; `shown` sorts them so.
  // `replaced` gets the former record of each hero that a better copy improved.
  void drawHeroDataUpdate(const std::vector<_HERO_INFO>& heroes, DrawnHeroes& shown,
                          std::vector<_HERO_INFO>& replaced);
  void drawHeroDataUpdate(const std::vector<_HERO_INFO>& heroes);

  // Heroes and the team (KZPlayerTeam.cpp).

  static bool complareHero(const KZHero* a, const KZHero* b) { return *a > *b; }

  // Every hero of the table has one, owned or not.
  KZHero* getHeroInfo(unsigned heroId) const;

  // Append all heroes, or the owned ones, and sort; getFightHero appends the team in its order.
  void getHeroInfoVec(std::vector<KZHero*>& out) const;
  void getHeroGainVec(std::vector<KZHero*>& out) const;
  void getFightHero(std::vector<KZHero*>& out) const;

  // Sets the heroes' in-team and leader flags from the role's hero_ids.
  void refreshHeroIsEmbattleState();

  // The number of heroes in the team, and their fighting power.
  int getBattleValue() const;
  int getPlayerFight() const;

  int getLevelWinRate(unsigned stageId) const;
  void updateLevelFightInfo(int winProb);

  // Whether the story has come far enough for talents.
  bool areTalentsOpen() const;

  // Announces whether a hero of the team can raise its talent.
  void onGetHeroUpTalentEvent() const;

  // Tasks and the tutorial (KZPlayerTasks.cpp).

  void getTaskInfo(_TASK_TYPE::Enum type, std::vector<_TASK_INFO>& out) const;

  // Adds nothing while the player has a list of that type.
  void addTaskData(_TASK_TYPE::Enum type, const std::vector<_TASK_INFO>& tasks);
  void deleteTaskData(unsigned taskId);
  void updateQTETaskData(_TASK_TYPE::Enum type);
  const _TASK_INFO* getStoryTask() const;
  unsigned getMaxTaskId() const;

  // The stage of the story task, which is what opens features.
  int getMaxTaskLevel() const;

  // Whether the story task's target is reached.
  bool getStoryTaskState() const;

  // With `check`, a step that this role has seen does not start again.
  void setGuideStep(unsigned step, bool check);
  int getGuideStep() const { return m_guide.step; }
  int getGuideId() const { return m_guide.entry; }
  void setGuideNextId(int entries);

  // Whether the step has entries left to show; ends the step when it has not.
  bool getGuideStatus();

  // Mining (KZPlayerMining.cpp).

  void addGeocachMapInfo(const std::vector<_MINE_MAP_INFO>& maps);
  _MINE_MAP_INFO* getGeocachMapInfo(_MINE_AREA_TYPE::Enum area) { return &m_mineMaps[area]; }
  bool getGeocachHas(_MINE_AREA_TYPE::Enum area) const { return m_mineMaps.contains(area); }

  // Hits a cell, as a tap when the damage is 0. False when there is nothing to hit.
  bool updateGeocachSlotInfo(_MINE_AREA_TYPE::Enum area, int row, int column, int damage);

  // Presses wait here for their replies. It is the oldest that is read, dropped or resolved.
  void pushGeocachBoomData(const MinePress& press) { m_minePresses.push_back(press); }
  void popGeocachBoomData();
  void onClearGeocachBoomData() { m_minePresses.clear(); }
  void getGeocahcDigIndex(std::tuple<int, int>& out) const;

  // Appends (bomb id, 0, false) and then the cells to animate, the pressed one first.
  void onPressGeocachData(MineChanges& out, bool dropped);

  void addBombInfo(const std::vector<_BOMB_INFO>& bombs);
  _BOMB_INFO* getBombInfo(unsigned bombId);
  void updateBombInfo(unsigned bombId, int delta, bool capped);
  void updateBombTime(unsigned bombId, int delta);

  // The expedition, copies, shops and the card flop (KZPlayerModes.cpp).

  s_EXPEDITION_INFO* getExpeditionInfo() { return &m_expedition; }
  void setExpeditionInfo(const s_EXPEDITION_INFO& info) { m_expedition = info; }
  int getExpeditionResetVal() const { return m_expedition.reset_frequency; }
  void updateExpeditionResetVal(int resets) { m_expedition.reset_frequency = resets; }

  // The expedition fights that the hero has left.
  int getExpeditionPlayVal(unsigned heroId) const;
  bool getExpeditionIsBattle(unsigned heroId) const;
  void getExpeditionBattleID(std::vector<unsigned>& out) const;
  KZHero* getExpeditionBattle(int index) const;

  // With `onlyAvailable`, empty places and spent heroes first leave the line-up.
  void getExpeditionBattle(std::vector<KZHero*>& out, bool onlyAvailable);
  int getExpeditionFight() const;

  // Puts `newId` where `oldId` stands; 0 is an empty place.
  int updateExpeditionBattle(unsigned oldId, unsigned newId);

  void addGameCopyData(const std::vector<_COPY_INFO>& copies);
  void updateCopyData(_COPY_TYPE::Enum type, bool isChallenge, int delta, unsigned copyId);

  // The copy of that type that was finished last.
  unsigned getCopyMax(_COPY_TYPE::Enum type) const;
  int getCopyChanllengeCount(_COPY_TYPE::Enum type) const;
  int getCopyBuyCount(_COPY_TYPE::Enum type) const;

  void setPlayerShopInfo(_SHOP_TYPE::Enum type, const _SHOP_INFO& shop) { m_shops[type] = shop; }
  _SHOP_INFO* getPlayerShopInfo(_SHOP_TYPE::Enum type);

  // True until the card flop has asked the server for its board.
  bool getFirstCard() const { return m_firstCard; }
  void setFirstCard(bool first) { m_firstCard = first; }
  _EQUIP_CARD_INFO* getCardInfoView() { return &m_cards; }
  void setCardInfoView(const _EQUIP_CARD_INFO& cards) { m_cards = cards; }

  // Mail, friends and the daily red points (KZPlayerSocial.cpp).

  std::vector<CLIENT_MAIL_INFO>& getPlayerAllMailInfo() { return m_mails; }
  void initPlayerEmailRead();

  // Rebuilds the list of mails that are open and not expired. This marks none as seen.
  std::vector<CLIENT_MAIL_INFO>& getPlayerOpenMailInfo();

  // The same for the mail screen: from the next listing on, these mails count as seen.
  std::vector<CLIENT_MAIL_INFO>& readOpenMails();

  // True, once, when a mail has opened since the last listing. Also sets m_mailExpired.
  bool getPlayerHasNewMail();

  std::vector<s_FRIEND_INFO>& getFriendInfo() { return m_friends; }
  std::list<s_FRIEND_INFO>& getFriendReqInfo() { return m_friendRequests; }
  int getFriendCount() const { return static_cast<int>(m_friends.size()); }
  int getFriendReqCount() const { return static_cast<int>(m_friendRequests.size()); }
  bool getIsCanAddFriend(unsigned roleId) const;
  bool getFriendNewState() const;
  bool getFriendReqNewState() const { return !m_friendRequests.empty(); }
  void addFriendInfo(const std::vector<s_FRIEND_INFO>& friends);
  void addFriendReqInfo(const std::vector<s_FRIEND_INFO>& requests);

  // Write the player's progress into the rows of ConfigData; true when something can be taken.
  bool synPlayerSignInfo();
  bool synPlayerActivityInfo();

  // Runs both and announces the red point of the map.
  void getMainHasRedPoint();

  // State that the replies and the screens read and write directly.

  unsigned m_onlineTime = 0;
  bool m_mailExpired = false;  // the mail screen clears it
  s_EXCHANGE_HERO_INFO m_exchange;
  bool m_exchangeReceived = false;
  SignState m_sign;
  bool m_signReceived = false;
  ActivityState m_activity;
  ARENA_RANK_INFO m_arena;
  bool m_arenaNeedsSync = true;
  unsigned m_arenaEnemyFighting = 0;  // of the last opponent
  std::set<_SHOP_TYPE::Enum> m_shopsReceived;

 private:
  struct GuideState {
    int step = 0;
    int entry = 0;
    int entryCount = 0;
  };

  void takeRole(const s_PLAYER_INFO& role);
  void takeHeroes(const std::vector<_HERO_INFO>& heroes);
  void takeTasks(const std::vector<_TASK_INFO>& tasks);

  // These leave the bag unsorted, announce nothing, and tell whether they flagged an item new.
  bool addPiece(const s_EQUIP_INFO& record, bool flagNew);
  bool addStack(const s_PROP_INFO& record, bool flagNew);
  bool replaceEquips(const std::vector<s_EQUIP_INFO>& records);
  bool replaceProps(const std::vector<s_PROP_INFO>& records, bool flagNew);

  void sortEquips();
  void sortProps();
  void equipBagChanged();

  // Both pass over the ids that name no hero.
  std::vector<KZHero*> heroesOf(std::span<const unsigned> ids) const;
  int fightingOf(std::span<const unsigned> ids) const;

  // Returns whether the dig earned a reward.
  bool dig(_MINE_AREA_TYPE::Enum area, int row, int column, bool dropped);
  void blast(_MINE_AREA_TYPE::Enum area, unsigned bombId, int row, int column, MineChanges& out);

  int m_serverId = 0;
  s_PLAYER_INFO m_role;
  EquipBag m_equips;
  PropBag m_props;
  std::list<s_ITEM_DATA> m_prizePack;
  int m_goldDrawTime = 0;
  std::map<unsigned, engine::RefPtr<KZHero>> m_heroes;
  std::map<unsigned, _LEVEL_INFO> m_winRates;
  std::map<_TASK_TYPE::Enum, std::vector<_TASK_INFO>> m_tasks;
  GuideState m_guide;
  std::map<_MINE_AREA_TYPE::Enum, _MINE_MAP_INFO> m_mineMaps;
  std::list<MinePress> m_minePresses;
  std::map<unsigned, _BOMB_INFO> m_bombs;
  s_EXPEDITION_INFO m_expedition;
  std::map<_COPY_TYPE::Enum, _COPY_INFO> m_copies;
  std::map<_SHOP_TYPE::Enum, _SHOP_INFO> m_shops;
  bool m_firstCard = true;
  _EQUIP_CARD_INFO m_cards;
  std::vector<CLIENT_MAIL_INFO> m_mails;
  std::vector<CLIENT_MAIL_INFO> m_openMails;
  std::vector<s_FRIEND_INFO> m_friends;
  std::list<s_FRIEND_INFO> m_friendRequests;
};
