// A new player's first hour, by taps alone: it follows the guide wherever it points, hands in each
// goal, fights each goal's boss and walks on to the next stage, until every feature is open. Then
// it uses each feature once.
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

constexpr float kHour = 3600;
constexpr float kLook = 1;            // how often the player looks at the screen, in seconds
constexpr float kLongestEntry = 600;  // a guide that points at one thing longer than this is stuck

// The popups that a player closes as they come.
constexpr const char* kPopups[] = {"Button_CloseAwardBtn", "view_function_open_kz",
                                   "OperAc_closeBtn",      "Sign_close_Button",
                                   "OutLine_TrueBtn",      "Decompose_btn"};

// The popups that show what an action brought. A hero's second copy covers the screen, and the
// soul that it brings shows beneath it.
constexpr const char* kResults[] = {"Decompose_btn", "Button_CloseAwardBtn",
                                    "view_function_open_kz"};

// The ways back from the screens that the guide opens, innermost first.
constexpr const char* kLeaves[] = {"Button_CloseEquipStr",  "Button_Close_EquipDetail",
                                   "ButtonCloseStrengthen", "talent_close_btn",
                                   "Button_Close_HeroInfo", "Close_Button"};

class FirstHourTest : public ScenarioTest {
 protected:
  using Entry = std::pair<unsigned, unsigned>;  // step and id

  float m_played = 0;
  Entry m_entry;
  float m_entrySince = 0;
  std::set<unsigned> m_stepsSeen;
  std::set<std::string> m_popupsClosed;

  static int lastOpeningStage() {
    int last = 0;
    for (const auto& [id, feature] : config()->functions) last = std::max(last, feature.levelId);
    return last;
  }

  static bool everyFeatureOpen() { return player()->getMaxTaskLevel() > lastOpeningStage(); }

  static std::set<unsigned> plannedSteps() {
    std::set<unsigned> planned;
    for (const auto& [stage, plans] : config()->guidePlans) {
      for (const auto& [step, plan] : plans) planned.insert(step);
    }
    return planned;
  }

  static Entry guideEntry() {
    if (!player()->getGuideStatus()) return {};
    return {player()->getGuideStep(), player()->getGuideId()};
  }

  // What the guide points at, when it shows.
  std::string guideTarget() {
    if (!shows("ctr_guide_system_kz")) return {};
    const auto [step, id] = guideEntry();
    const auto* row = config()->getGuideConfig(step, id);
    const auto* view = row ? config()->getGuideViewConfig(row->viewInfo) : nullptr;
    return view ? view->vNode : std::string();
  }

  void look() {
    wait(kLook);
    m_played += kLook;
  }

  // Tells whether the guide has moved to another entry.
  bool noteGuide() {
    const Entry entry = guideEntry();
    const bool moved = entry != m_entry;
    if (moved) {
      m_entry = entry;
      m_entrySince = m_played;
      if (entry.first != 0) m_stepsSeen.insert(entry.first);
    }
    if (entry.first == 0) return moved;
    // The hole, the speaker and the arrow show only over the thing that they are about.
    if (shows("GuideArrow") || shows("GuideSpeaker")) {
      const std::string target = guideTarget();
      EXPECT_TRUE(!target.empty() && shows(target))
          << "the guide points at " << target << ", which does not show, at " << entry.first << "."
          << entry.second;
    }
    EXPECT_LT(m_played - m_entrySince, kLongestEntry)
        << "the guide is stuck at " << entry.first << "." << entry.second << " on stage "
        << player()->getMaxTaskLevel();
    return moved;
  }

  // One thing that a player would do on this screen, if any.
  bool act() {
    for (const char* popup : kPopups) {
      if (shows(popup)) {
        tapOver(popup);
        m_popupsClosed.insert(popup);
        return true;
      }
    }
    if (const std::string target = guideTarget(); !target.empty() && shows(target)) {
      tapOver(target);
      return true;
    }
    if (shows("ctr_qte_fight_kz")) {
      watchSpecialFight();
      return true;
    }
    for (const char* leave : kLeaves) {
      if (shows(leave)) {
        tapOver(leave);
        return true;
      }
    }
    if (!shows("LevelName") && shows("Fight_Button")) {
      tap("Fight_Button");
      return true;
    }
    if (shows("Panel_ChallBoss")) {
      tap("Panel_ChallBoss");
      return true;
    }
    if (shows("Button_LevelGoalBtn") && player()->getStoryTaskState()) {
      tapAt(node("Button_LevelGoalBtn").getWorldCenter());
      return true;
    }
    if (shows("behindBtn") && player()->getHookLevel() < unsigned(player()->getMaxTaskLevel())) {
      tap("behindBtn");
      return true;
    }
    return false;
  }

  // Plays until every feature is open. The call is told of each entry that the guide moves to.
  void playUntilEveryFeatureIsOpen(const std::function<void(Entry)>& onEntry = {}) {
    while (!everyFeatureOpen() && m_played < 2 * kHour) {
      if (noteGuide() && onEntry) onEntry(m_entry);
      if (HasFailure()) return;
      if (!act()) look();
    }
    std::printf("every feature open after %.0f s of play, at stage %d\n", m_played,
                player()->getMaxTaskLevel());
    EXPECT_TRUE(everyFeatureOpen());
    EXPECT_EQ(m_stepsSeen, plannedSteps());
  }

  // Closes the window and starts the game again, on the same folder and server, when the guide
  // comes to each of these entries.
  void playRestartingAt(const std::set<Entry>& stops) {
    std::set<Entry> restarted;
    playUntilEveryFeatureIsOpen([&](Entry entry) {
      if (!stops.contains(entry) || restarted.contains(entry)) return;
      restarted.insert(entry);
      game().quit();
      enterHub();
    });
    EXPECT_EQ(restarted, stops);
    expectServerAgrees();
  }

  // --- Each feature once ---

  int requests(MsgType type) { return server().gateway().requestCount(type); }

  // Waits for a request's answer and for what it shows to be closed.
  void settle() {
    wait(0.5f);
    gone("view_wait_kz", kPatience);
    for (int round = 0; round < 20; ++round) {
      if (shows("ctr_qte_fight_kz")) {
        watchSpecialFight();
      } else if (const char* popup = shownPopup()) {
        tapOver(popup);
        wait(0.5f);
      } else if (shows("KZAwardShowView")) {
        gone("KZAwardShowView");
      } else {
        return;
      }
    }
  }

  const char* shownPopup() {
    for (const char* popup : kResults) {
      if (shows(popup)) return popup;
    }
    return nullptr;
  }

  void toTown() {
    tap("Association_Bg");
    gone("view_wait_kz", kPatience);
  }

  // Taps each of those until one of them sends the request.
  bool tapUntilSent(MsgType type, const std::vector<std::string>& choices) {
    const int before = requests(type);
    for (const std::string& choice : choices) {
      if (!shows(choice)) continue;
      tapOver(choice);
      wait(0.2f);
      if (requests(type) > before) return true;
    }
    return false;
  }

  void draw() {
    toTown();
    tap("Button_MainMap_3");
    until("GoldDraw_Button");
    gone("view_wait_kz", kPatience);
    tapUntilSent(Msg_Draw_Lottery_Req, {"GoldDraw_Button", "DiamondDraw_Button"});
    until("Ok_Button", kLongPatience);
    tap("Ok_Button");
    settle();
    tap("Close_Button");
  }

  void buyInTheMarket() {
    toTown();
    tap("Button_MainMap_12");
    until("KZShopItemView");
    gone("view_wait_kz", kPatience);
    for (int offer = 0; offer < count("Shop_listgoods/KZShopItemView"); ++offer) {
      tap(fmt::format("Shop_listgoods/KZShopItemView[{}]", offer));
      const int before = requests(Msg_Buy_Shop_Item_Req);
      tap("ShopGoods_Yes");
      settle();
      if (requests(Msg_Buy_Shop_Item_Req) > before) break;
      gone("ShopGoods_Yes", kPatience);
    }
    tap("Shop_closeBtn");
  }

  void digTheMine() {
    tap("Mine_Bg");
    tap("Button_EnterGeoCopy");
    until("GeoSlot00");
    std::vector<std::string> cells;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 6; ++column)
        cells.push_back(fmt::format("GeoSlot{}{}", row, column));
    }
    tapUntilSent(Msg_Dig_Up_Map_Slot_Req, cells);
    settle();
    tap("Button_CloseGeoMap");
  }

  void fightInTheArena() {
    toTown();
    tap("Button_MainMap_11");
    until("ctr_pvp_kz");
    gone("view_wait_kz", kPatience);
    tap("Begain_btn");
    watchSpecialFight();
    settle();
    tap("PVP_CloseBtn");
    gone("ctr_pvp_kz");
  }

  void chooseTheAirship(const std::string& entry) {
    toTown();
    tap("Button_MainMap_14");
    tap(entry);
  }

  void fightAnExpeditionBoss() {
    chooseTheAirship("Image_MainExpEnter");
    until("Panel_BookLayer");
    tap("Button_BossInfoRight");
    const int heroes = std::min(count("Panel_BookHeroList/CreateHeroGallerySlot"), kTeamPlaces);
    for (int index = 0; index < heroes; ++index) {
      tap(fmt::format("Panel_BookHeroList/CreateHeroGallerySlot[{}]", index));
    }
    tap("Button_StartBookChall");
    watchSpecialFight();
    settle();
  }

  void fightACopy() {
    chooseTheAirship("Image_MainAdvEnter");
    until("ctr_adventure_kz");
    gone("view_wait_kz", kPatience);
    tap("adventureClassItem0");
    tap("GameCopyBadge0");
    tap("Button_BossInfoRight");
    watchSpecialFight();
    settle();
  }

  void flopACard() {
    tap("Smithy_Bg");
    until("ctr_equip_gambling_kz");
    gone("view_wait_kz", kPatience);
    std::vector<std::string> cards;
    for (int card = 0; card < 9; ++card) cards.push_back(fmt::format("card{}", card));
    tapUntilSent(Msg_Turn_Card_Req, cards);
    settle();
    tap("getequipBtn");
    settle();
    tap("closeBtn");
  }

  void signIn() {
    toTown();
    tap("Sign_Button");
    until("kz_sign_slot_name");
    tap("Sign_getBtn");
    settle();
    tap("Sign_close_Button");
  }

  void takeTheMail() {
    tap("gameEmail_Button");
    until("view_mail_kz");
    tap("Receive_Button");
    settle();
    tap("Mail_Close_Button");
  }

  void askAFriend() {
    toTown();
    tap("Friend_Button");
    tap("Icon_FrindRequestTag");
    tap("TextField_InputSearchFri");
    type("10003");
    tap("Button_OkSearchFriend");
    tap("DOtherRight_Button");
    untilTip("addNewsSendSuc");
    tapAt({540, 300});
    tap("Button_CloseFriend");
  }

  void chat() {
    toTown();
    tap("Chat_Button");
    tap("Chat_EditBox");
    type("Hello, all");
    tap("Send_Button");
    untilText("Hello, all");
    tap("Chat_Closebtn");
  }

  void takeADailyReward() {
    toTown();
    tap("everydaytask_Button");
    until("AitemBtn");
    std::vector<std::string> done;
    for (int task = 0; task < count("AitemBtn"); ++task) {
      const std::string button = fmt::format("AitemBtn[{}]", task);
      if (text(button) == language("activity_button_3")) done.push_back(button);
    }
    tapUntilSent(Msg_Receive_Active_Task_Reward_Req, done);
    settle();
    tap("Activity_close_Button");
  }

  void followAnOffer() {
    toTown();
    tap("Activity_Button");
    tap("OperAc_right");
    tap("OperAc_gobtn");
    until("ctr_mail_kz");
    tap("Mail_Close_Button");
  }

  void readTheRankings() {
    toTown();
    tap("GameRankList_Button");
    until("ctr_rank_kz");
    gone("view_wait_kz", kPatience);
    tap("Button_RankRight");
    until("Text_RankName1");
    tap("Button_CloseRankBtn");
  }

  void levelAHero() {
    tap("Team_Bg");
    tap("HeroSlot20001");
    tap("Button_Up_Level");
    tap("Button_Once_UpLevel");
    settle();
    if (shows("Button_OK")) tap("Button_OK");
    tap("Button_CloseUpLevel");
    tap("Button_Close_HeroInfo");
  }

  void openTheWeapon() {
    tap("Team_Bg");
    tap("HeroSlot20001");
    tap("WeaponBg");
  }

  void closeTheWeapon() {
    tap("Button_Close_EquipDetail");
    tap("Button_Close_HeroInfo");
  }

  void strengthenAPiece() {
    openTheWeapon();
    tap("Button_UpStar_Equip");
    tap("Button_Normal_Strength");
    settle();
    tap("Button_CloseEquipStr");
    closeTheWeapon();
  }

  // An hour of play has not brought the ores that this takes: the screen says which are missing.
  void raiseAPiecesQuality() {
    openTheWeapon();
    tap("Button_UpQuality_Equip");
    tap("Button_Yes_UpQuality");
    untilTip("lackProp");
    tap("Button_CloseUpQuality");
    closeTheWeapon();
  }

  // Only a piece strengthened thrice passes its strength on.
  void passOnAPiecesStrength() {
    openTheWeapon();
    tap("Button_UpStar_Equip");
    const KZEquip& weapon = *player()->getHeroInfo(20001)->m_equips[_EQUIP_SLOTS::Attack];
    for (int tries = 0; weapon.getStrength() < config()->common.inherit.start_lv; ++tries) {
      ASSERT_LT(tries, 5) << "the weapon does not grow";
      tap("Button_Normal_Strength");
      settle();
    }
    tap("Button_CloseEquipStr");
    tap("Button_Polish_Equip");
    tap("Inherit_listPanel/KZPublicSlotView");
    tap("Inherit_Btn");
    settle();
    tap("Inherit_closeBtn");
    closeTheWeapon();
  }

  void sellFromTheBag() {
    tap("Knapsack_Bg");
    tap("BagEquip0");
    tap("Button_SellOut_Equip");
    settle();
  }

  // How often the server has seen each kind of deed done today; it counts none that failed.
  std::vector<int> deedsToday() {
    const server::Role role = server().role(player()->getPlayerInfo()->role_id);
    const auto& counts = role.state.activity();
    std::vector<int> deeds(_ACTIVE_TASK_TYPE::kCount);
    for (size_t kind = 0; kind < deeds.size(); ++kind) {
      if (std::cmp_less(kind, counts.task_completion_times_size())) {
        deeds[kind] = counts.task_completion_times(static_cast<int>(kind));
      }
    }
    return deeds;
  }

  // What, the request that shows it was done (Msg_End for none of the game's own), and how.
  using Use = std::tuple<const char*, MsgType, void (FirstHourTest::*)()>;

  void useEveryFeature() {
    const Use kUses[] = {
        {"the draw", Msg_Draw_Lottery_Req, &FirstHourTest::draw},
        {"the black market", Msg_Buy_Shop_Item_Req, &FirstHourTest::buyInTheMarket},
        {"the mine", Msg_Dig_Up_Map_Slot_Req, &FirstHourTest::digTheMine},
        {"the arena", Msg_Arena_Challenge_Req, &FirstHourTest::fightInTheArena},
        {"the expedition", Msg_Send_Expedition_Dekaron_Req, &FirstHourTest::fightAnExpeditionBoss},
        {"the adventure copies", Msg_Copy_Fight_Award_Req, &FirstHourTest::fightACopy},
        {"the card flop", Msg_Get_Turn_Card_Equip_Req, &FirstHourTest::flopACard},
        {"the sign-in", Msg_Do_Sign_Req, &FirstHourTest::signIn},
        {"the mail", Msg_Get_Mail_Attachment_Req, &FirstHourTest::takeTheMail},
        {"the friends", Msg_Send_AddFriendNews_Req, &FirstHourTest::askAFriend},
        {"the chat", Msg_End, &FirstHourTest::chat},
        {"the offers", Msg_End, &FirstHourTest::followAnOffer},
        {"the rankings", Msg_End, &FirstHourTest::readTheRankings},
        {"a hero's level", Msg_Hero_Upgrade_Level_Req, &FirstHourTest::levelAHero},
        {"a piece's strength", Msg_Equip_Upgrade_Star_Req, &FirstHourTest::strengthenAPiece},
        {"a piece's quality", Msg_End, &FirstHourTest::raiseAPiecesQuality},
        {"an inheritance", Msg_Equip_Inherit_Req, &FirstHourTest::passOnAPiecesStrength},
        {"the bag", Msg_Equip_Sell_Out_Req, &FirstHourTest::sellFromTheBag},
        // By now the day's deeds have earned a reward.
        {"the daily tasks", Msg_Receive_Active_Task_Reward_Req, &FirstHourTest::takeADailyReward},
    };
    const std::vector<int> deedsBefore = deedsToday();
    for (const auto& [what, request, use] : kUses) {
      SCOPED_TRACE(what);
      const int before = requests(request);
      (this->*use)();
      if (request != Msg_End) EXPECT_GT(requests(request), before) << what;
      if (HasFatalFailure()) return;
    }
    const std::vector<int> deeds = deedsToday();
    using Deed = _ACTIVE_TASK_TYPE;
    for (const auto kind : {Deed::CardFlop, Deed::EquipStrength, Deed::EquipInherit,
                            Deed::MineOrArena, Deed::Draw, Deed::Adventure}) {
      EXPECT_GT(deeds[kind], deedsBefore[kind]) << "deeds of kind " << kind;
    }
  }
};

TEST_F(FirstHourTest, ANewPlayerFollowsTheGuideOpensEveryFeatureAndUsesEachOnce) {
  login();
  playUntilEveryFeatureIsOpen();
  EXPECT_LT(m_played, 1.25f * kHour);
  // The offers and the day's sign-in greet the player once they open.
  EXPECT_THAT(m_popupsClosed, testing::IsSupersetOf({"view_function_open_kz", "OperAc_closeBtn",
                                                     "Sign_close_Button"}));
  useEveryFeature();
  expectServerAgrees();
}

// Whatever the guide was showing when the game closed, the player can go on. A step that is cut
// short is not taken up again, so this player learns less and takes longer.
TEST_F(FirstHourTest, TheGuideGoesOnWhenTheGameIsRestartedInAnyStep) {
  login();
  playRestartingAt({
      {66001, 3},  // the first fight runs
      {66003, 1},
      {66016, 1},  // which leaves the team without gear, and so the next step without a piece
      {66017, 1},
      {66006, 1},
      {66009, 4},  // while the prizes of the draw are revealed
      {66011, 4},  // on the mine's floor
      {66014, 3},  // in the hero's detail
      {66012, 4},  // among the talents
  });
}

}  // namespace
