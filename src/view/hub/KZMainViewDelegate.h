// What the hub's view reports.
#pragma once

// Numbers the places and button states that the hub view and its delegate share.
struct s_MAIN_VIEW_CONTROL {
  enum State { Normal, Pressed };

  // The places of the town map; those without a name here lead nowhere yet.
  enum SpriteIcon : int {
    // Positions count from zero, while the scene's node names count from one.
    Mine = 1,
    Temple = 2,
    Smithy = 3,
    Arena = 10,
    BlackMarket = 11,
    Guild = 12,
    Airship = 13,
    // Follows the highest place and is therefore 14. It sizes the view's array of scales and
    // bounds its loop over the map, so a new last place belongs above it.
    Count,
  };
};

class KZMainViewDelegate {
 public:
  virtual ~KZMainViewDelegate() = default;

  virtual void onButtonAssociationTouch() = 0;
  virtual void onButtonTeamTouch() = 0;
  virtual void onButtonFightTouch() = 0;
  virtual void onButtonKnapsackTouch() = 0;
  virtual void onButtonMineTouch() = 0;
  virtual void onButtonEquipCardTouch() = 0;

  virtual void onButtonDiamondAddTouch() = 0;
  virtual void onButtonHeadKuangTouch() = 0;
  virtual void onPanelGrowUpGuideTouch() = 0;

  // May receive a value without an enumerator, such as 0 or 5, because the view reports every
  // position on the map.
  virtual void onSpriteClickTouch(s_MAIN_VIEW_CONTROL::SpriteIcon place) = 0;
  virtual void onButtonAdventureTouch() = 0;
  virtual void onButtonExpeditionTouch() = 0;

  virtual void onButtomChatTouch() = 0;
  virtual void onButtomFriendTouch() = 0;
  virtual void onButtomSignTouch() = 0;
  virtual void onButtoEveryTaskTouch() = 0;
  virtual void onButtomActivityTouch() = 0;
  virtual void onButtomMainRankTouch() = 0;
  virtual void onButtomEmailTouch() = 0;
  virtual void onButtomAchievementTouch() = 0;
};
