/*
 * Drives the bag through its three tabs, pieces, props and prizes, and checks what the player sees
 * against what the server holds. A test usually sets the role's bag on the server first, then taps
 * through the client as a player would. Some tests change the client's player directly, to see how
 * an open page reacts. Tests that spend or gain something mostly end by comparing client and
 * server.
 */
#include "tests/scenario/StockedScenario.h"
#include "tests/support/Looks.h"
#include "view/widget/KZPublicSlotView.h"

namespace {

using enum e_QUALITY_TYPE::Enum;
using server::Role;

// The ids that start with 3 are pieces, made with makeEquip(); those that start with 4 are props,
// which stack by count.
constexpr uint32_t kDagger = 31001;
constexpr uint32_t kTunic = 33001;
constexpr uint32_t kWhetstone = 41001;
constexpr uint32_t kDiamondCasket = 42002;
constexpr uint32_t kContract = 42004;
constexpr uint32_t kArmouryChest = 42005;
constexpr uint32_t kBombBundle = 42007;

class BagTest : public StockedScenario {
 protected:
  // Empties both bags, lets `fill` put things in, and opens the page of that tab.
  void openBag(const std::string& tab, const std::function<void(Role&)>& fill) {
    // Pieces that a hero wears are kept, so the team is unchanged; they take no place in the bag's
    // count. The page is opened after the edit, so it lists what `fill` put in.
    editRole([&](Role& role) {
      role.state.clear_props();
      // The list is copied first, because removeEquip() changes the one it would otherwise be
      // walking through.
      for (const auto pieces = role.state.equipment(); const auto& piece : pieces) {
        if (!role.wearerOf(piece.id())) role.removeEquip(piece.id());
      }
      fill(role);
    });
    tap("Knapsack_Bg");
    tap(tab);
  }

  // The bag holds no other prop, so BagProp0 is this one, and the tap opens its details.
  void openProp(uint32_t id, int count) {
    openBag("Props_Button", [=](Role& role) { role.addProps(id, count); });
    tap("BagProp0");
  }

  // Prizes reach the client only with a draw or a sign-in.
  void addPrize(s_ITEM_MAIN_TYPE::Enum type, const google::protobuf::Message& item) {
    // The same prize, with the same id, goes into the server's state and to the client, so that a
    // later claim finds it. The message is filled during the edit and therefore pushed after it.
    // The item is stored as bytes because it may be a piece or a prop.
    gameproto::DrawPrizes pushed;
    server().editRole(roleId(), [&](Role& role) {
      gameobj::PrizeItem& prize = *pushed.add_item();
      prize.set_id(role.newId());
      prize.set_item_type(type);
      prize.set_item_data(item.SerializeAsString());
      *role.state.add_prizes() = prize;
    });
    server().push(roleId(), {ReplyCode::PrizePackMore, pushed});
  }

  static void addPieces(Role& role, uint32_t itemId, int count) {
    while (count-- > 0) role.addEquip(server::makeEquip(itemId, Green));
  }
};

TEST_F(BagTest, AQuickSaleSparesLockedStrengthenedAndWornPieces) {
  // Five daggers, of which two may go: the others are locked, strengthened or of a higher quality.
  // Worn pieces were left in place by openBag().
  openBag("Equip_Button", [](Role& role) {
    addPieces(role, kDagger, 2);
    role.addEquip(server::makeEquip(kDagger, Green)).set_lock_status(true);
    role.addEquip(server::makeEquip(kDagger, Green)).set_strength(1);
    role.addEquip(server::makeEquip(kDagger, Blue));
  });
  // The refused sale must leave both green daggers, so the label still counts 2 afterwards.
  server().gateway().refuseNext(Msg_Equip_Sell_Out_Req);
  tap("Sale_Button");
  expectRefusal("SaleGreen_Button", "serverError1");

  tap("Sale_Button");
  expect("SaleGreen_Label", "Green X2");
  // Nothing purple is for sale, so its button can't be tapped.
  EXPECT_THROW(tap("SalePurple_Button"), drive::Failure);
  tap("SaleGreen_Button");
  untilText("Gold+80");
  // Five less the two sold, at 40 gold each.
  expect("ShowNum_Label", "3/100");
  expectServerAgrees();
}

TEST_F(BagTest, TheListIsFilteredAndKeepsItsPlaceWhenTheBagChanges) {
  openBag("Equip_Button", [](Role& role) {
    addPieces(role, kDagger, 90);
    addPieces(role, kTunic, 6);
  });
  // The list builds 25 slots for 96 pieces, so slots are reused as it scrolls.
  EXPECT_EQ(count("Bag_Page/KZPublicSlotView"), 25);
  for (int page = 0; page < 4; ++page) drag("Bag_Page", {0, 500});
  const Vec2 place = node("BagEquip55").getWorldCenter();
  // Reports a change of the bag that leaves the number of pieces as it was. A list rebuilt from
  // its top would move slot 55.
  player().updateEquipLockState(player().getEquipInfo().front()->getItemId(), false);
  EXPECT_EQ(node("BagEquip55").getWorldCenter(), place);

  tap("Screen_Button");
  expect("ScreenArmor_Label", "Armour X6");
  tap("ScreenArmor_Button");
  EXPECT_EQ(count("Bag_Page/KZPublicSlotView"), 6);
  // The last of the six tunics: slot numbers must follow the filtered list, not the whole bag.
  tap("BagEquip5");
  until("KZEquipDetailController");
}

TEST_F(BagTest, NewItemsMarkTheOtherTabUntilTheirPageIsLeft) {
  openBag("Equip_Button", [](Role& role) { addPieces(role, kDagger, 1); });
  // Adds to the client's bag as new, while the other tab is open.
  player().increaseProps(kWhetstone, 2500, true);
  until("Props_NewMark");
  tap("Props_Button");
  // A tab's mark goes as soon as its page is opened, but the items keep theirs until the page is
  // left.
  EXPECT_FALSE(shows("Equip_NewMark") || shows("Props_NewMark"));
  until("BagProp0/NewMark");
  tap("Equip_Button");
  EXPECT_FALSE(player().getPropByID(kWhetstone)->getNewState());
}

// The bag looks for new items as it opens, before it lists every piece: that clears the new props
// but no new piece. Each look clears the bag that it is told to, and the prize page looks at both.
TEST_F(BagTest, NewItemsAreClearedWhereTheBagLooksForThem) {
  const auto markAllNew = [] {
    for (KZEquip* piece : player().getEquipInfo()) piece->setNewState(true);
    for (KZProps* prop : player().getPropInfo()) prop->setNewState(true);
  };
  const auto newCount = [] {
    return std::ranges::count_if(player().getEquipInfo(), &KZEquip::getNewState) +
           std::ranges::count_if(player().getPropInfo(), &KZProps::getNewState);
  };
  openBag("Equip_Button", [](Role& role) {
    addPieces(role, kDagger, 2);
    role.addProps(kWhetstone, 3);
  });
  tap("Team_Bg");
  // Leaving the bag clears marks, so its page must be gone before new ones are set.
  gone("ctr_knaspack_kz");
  markAllNew();
  tap("Knapsack_Bg");
  until("BagEquip0/NewMark");
  EXPECT_FALSE(shows("Props_NewMark") || player().getPropByID(kWhetstone)->getNewState());
  // The two daggers; the whetstone's mark was cleared on opening.
  EXPECT_EQ(newCount(), 2);

  tap("Reward_Button");
  EXPECT_EQ(newCount(), 0);
  // The marks are set without telling the page. The prop added next is what makes it look again
  // and mark both tabs.
  markAllNew();
  player().increaseProps(kWhetstone, 1, true);
  until("Equip_NewMark");
  until("Props_NewMark");
  tap("Team_Bg");
  gone("ctr_knaspack_kz");
  EXPECT_EQ(newCount(), 0);
}

TEST_F(BagTest, TheBagKeepsItsLooks) {
  openBag("Equip_Button", [](Role& role) { addPieces(role, kDagger, 1); });
  player().increaseProps(kWhetstone, 3, true);
  until("Props_NewMark");
  const auto tab = [](const std::string& which, bool chosen) {
    // A label is named after its tab up to the underscore: Equip_Button holds Equip_Label.
    const std::string label = which + "/" + which.substr(0, which.find('_')) + "_Label";
    return std::vector<tests::Look>{
        {which, "picture", chosen ? "tabsSelected.png" : "tabsUnselect.png"},
        {label, "text color", chosen ? "255, 255, 255" : "217, 198, 152"},
        {label, "outline", chosen ? "26, 26, 78 / 1" : "31, 13, 0 / 1"},
    };
  };
  std::vector<tests::Look> looks{
      {"Props_NewMark", "picture", "tips1.png"},  {"Props_NewMark", "anchor", "0.5, 0.5"},
      {"Props_NewMark", "position", "236, 70"},   {"Props_NewMark", "z", "1"},
      {"ShowNum_Label", "align", "right center"},
  };
  for (const auto& [which, chosen] :
       {std::pair{"Equip_Button", true}, {"Props_Button", false}, {"Reward_Button", false}}) {
    std::ranges::copy(tab(which, chosen), std::back_inserter(looks));
  }
  EXPECT_THAT(tests::departures(*this, looks), testing::IsEmpty());
  EXPECT_FALSE(shows("AllReceive_Button"));

  tap("Reward_Button");
  // The prize page has no expansion button and moves the count to the middle of its background.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"ShowNum_Label", "align", "center center"},
                                    {"ShowNum_Label", "position",
                                     tests::lookOf(node("ViewBackGround_Icon"), "position")},
                                }),
              testing::IsEmpty());
  EXPECT_FALSE(shows("Function_Panel") || shows("Image_AddNumBtn"));
}

TEST_F(BagTest, AFullBagKeepsItsPrizesWaitingUntilItIsExpanded) {
  addPrize(s_ITEM_MAIN_TYPE::Equip, server::makeEquip(kTunic, Blue));
  // The temporary Role lives until the call ends, which is long enough for addPrize() to serialise
  // the prop inside it.
  addPrize(s_ITEM_MAIN_TYPE::Prop, Role().addProps(kWhetstone, 3));
  addPrize(s_ITEM_MAIN_TYPE::Equip, server::makeEquip(kDagger, Purple));
  openBag("Reward_Button", [](Role& role) {
    // Ten pieces in ten places: the bag is full for pieces but not for props.
    role.player().set_equip_limit(10);
    addPieces(role, kDagger, 10);
  });
  expectRefusal("BagDraw0", "BagTips1");
  // The client refuses by itself, without asking the server.
  EXPECT_EQ(requestCount(Msg_Get_One_Prize_Item_Req), 0);
  tapAndSettle("AllReceive_Button");
  // Taking everything brings in the whetstones, and the two pieces wait on.
  expect("ShowNum_Label", "2/200");
  EXPECT_EQ(player().getPropNum(kWhetstone), 3);

  tap("Equip_Button");
  tap("Image_AddNumBtn");
  // An expansion adds ten places, and 19 of them lead from 10 to 200.
  expect("Label_AddCount", "19");
  tapAndSettle("Button_AddBagYes");
  expect("ShowNum_Label", "10/20");

  tap("Reward_Button");
  tapAndSettle("BagDraw1");
  // The purple dagger was taken from place 1, so the tunic must still be in place 0.
  EXPECT_EQ(static_cast<KZPublicSlotView&>(node("BagDraw0")).getSlotTpId(), kTunic);
  tapAndSettle("AllReceive_Button");
  expectRefusal("AllReceive_Button", "DrawBagTips1");
  expectServerAgrees();
}

TEST_F(BagTest, ExpansionNeedsDiamondsAndEndsAtTwoHundredPlaces) {
  openBag("Props_Button", [](Role& role) {
    // Props are one expansion short of 200. Pieces, at 195, have no room for a whole one: 195 + 10
    // would pass the limit.
    role.player().set_prop_limit(190);
    role.player().set_equip_limit(195);
  });
  setBalance(ItemChildType::Diamond, 99);
  tap("Image_AddNumBtn");
  expectRefusal("Button_AddBagYes", "notenoughgem");
  // Enough to pay, so the next refusals have other causes than the price.
  setBalance(ItemChildType::Diamond, 200);
  server().gateway().refuseNext(Msg_Expand_Pack_Req);
  expectRefusal("Button_AddBagYes", "expandfail");
  tapAndSettle("Button_AddBagYes");
  expect("ShowNum_Label", "0/200");
  // At the limit the button can't be tapped.
  EXPECT_THROW(tap("Image_AddNumBtn"), drive::Failure);

  tap("Equip_Button");
  tap("Image_AddNumBtn");
  expectRefusal("Button_AddBagYes", "baglimit");
  expectServerAgrees();
}

TEST_F(BagTest, PropsAreUsedByOneAndByTenUntilNoneIsLeft) {
  openProp(kDiamondCasket, 18);
  const int before = balance(ItemChildType::Diamond);
  // The refused use takes no casket. Then one leaves 17, ten leave 7, and the last press uses
  // those 7 at 20 diamonds each, the 140 shown.
  server().gateway().refuseNext(Msg_Use_Prop_Req);
  expectRefusal("Button_UseOne", "usefail");
  tapAndSettle("Button_UseOne");
  tapAndSettle("Button_UseTen");
  expect("Label_Count_Props", "7");
  tapAndSettle("Button_UseTen");
  untilText("Diamonds+140");
  // With the last casket gone, its details close by themselves.
  EXPECT_FALSE(shows("ctr_prop_detail_kz") || shows("BagProp0"));
  EXPECT_EQ(balance(ItemChildType::Diamond), before + 18 * 20);
  expectServerAgrees();
}

TEST_F(BagTest, AChestOpensOnlyWithRoomForItsPiece) {
  openProp(kArmouryChest, 3);
  // Changed while the details are open, so the check for room has to use the current limit.
  editRole([](Role& role) { role.player().set_equip_limit(0); });
  expectRefusal("Button_UseOne", "bagcounttip");
  editRole([](Role& role) { role.player().set_equip_limit(50); });
  tapAndSettle("Button_UseTen");
  until("KZAwardShowView");
  // The bag was emptied first, so three chests must account for at least three pieces.
  EXPECT_GE(player().getEquipSlotUse(), 3);
  expectServerAgrees();
}

TEST_F(BagTest, ContractsBringHeroes) {
  openProp(kContract, 10);
  tap("Button_UseTen");
  until("Decompose_btn");
  expectServerAgrees();
}

TEST_F(BagTest, ABombBundleAddsBombsOnTheServer) {
  openProp(kBombBundle, 2);
  tapAndSettle("Button_UseOne");
  const auto bombs = [this] { return server().role(roleId()).state.bombs(0).remain_count(); };
  // The first bundle is used before the count is read, because bombs(0) needs an entry to exist.
  const uint32_t before = bombs();
  tapAndSettle("Button_UseOne");
  untilText("Bombs+5");
  EXPECT_EQ(bombs(), before + 5);
}

}  // namespace
