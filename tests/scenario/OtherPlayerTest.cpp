// The card of another player, in the shapes that the local server's players never give it.
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"
#include "view/social/KZOtherInfoView.h"

namespace {

// Writes down each callback as a word, so one comparison of the text checks which were called, how
// often and in what order.
struct Listener : KZOtherInfoViewDelegate {
  void onTouchOtherBackground() override { heard += "background "; }
  void onLeftOtherBtnTouch() override { heard += "left "; }
  void onRightOtherBtnTouch() override { heard += "right "; }

  std::string heard;
};

using OtherPlayerTest = ScenarioTest;

// Builds the card directly on the running scene, so the test chooses its data: seven heroes, more
// than the card has places for, and a text for the right button alone.
TEST_F(OtherPlayerTest, ShowsFiveHeroesAtMostAndALoneButtonInTheMiddle) {
  loginVeteran();
  Listener listener;
  KZOtherInfoView* card = runningScene()->addChild(KZOtherInfoView::create(visibleSize()), 1);
  const _HERO_INFO hero{.config_id = 20001, .level = 9, .quality = e_QUALITY_TYPE::Blue};
  card->onInitWithFriend({.friend_name = "Wren", .friend_icon = 2, .friend_consortia_name = "Owls"},
                         std::vector(7, hero), _OTHERVIEW_TYPE::Searched);
  card->setOtherRightText("Add", true);
  card->setOtherDelegate(&listener);
  card->addListenerUI();

  expect("DOtherGild_Text", language("friendGild") + ":Owls");
  EXPECT_EQ(count("DOthHeroList_Panel/CreateHeroGallerySlot"), kTeamPlaces);
  // The tiles stand 180 apart from the left edge, so the fifth, at index 4, lies at 720.
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"DOthHeroList_Panel/CreateHeroGallerySlot[1]", "position", "180, 0"},
                            {"DOthHeroList_Panel/CreateHeroGallerySlot[4]", "position", "720, 0"},
                            {"DOthVipValue_Node", "anchor", "0, 0.5"},
                            {"DOthVipValue_Node", "scale", "1"},
                        }),
      testing::IsEmpty());
  EXPECT_FALSE(shows("DOtherLeft_Button"));
  EXPECT_FLOAT_EQ(node("DOtherRight_Button").getWorldCenter().x, visibleSize().width / 2);
  tap("DOtherRight_Button");
  // A disabled card must ignore the second touch: had it been heard, the text would hold "right "
  // twice.
  card->setUIEnabled(false);
  tapOver("DOtherRight_Button");
  EXPECT_EQ(listener.heard, "right ");
}

}  // namespace
