// The toolbox of every screen: nodes, frames, sounds and overlays, and how values are shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "model/player/KZPlayer.h"

inline constexpr const char* kGameFont = "res/HKW7.TTF";

enum e_SOUND_TYPE { e_Sound_Effect = 1, e_Sound_Music };

// The kind of a combat number.
enum e_HURT_EFFECT : int {
  e_Hurt_Damage = 1,
  e_Hurt_Critical,
  e_Hurt_Dodge,
  e_Hurt_Heal,
  e_Hurt_LifeSteal,
  e_Hurt_Reflected,
};

class KZCommon {
 public:
  KZCommon() = delete;

  // Nodes, frames, sounds and overlays (KZCommon.cpp)

  // Depth first, starting with the root; null when there is no such node.
  static Node* findNode(Node* root, const std::string& name);
  // Follows a path of direct children.
  static Node* getNode(Node* root, const std::string& path, const std::string& separator = "/");

  // Scales a node to a size: both sides, or evenly to its width, or evenly to its height.
  static void scaleNode(Node* node, Size size);
  static void scaleXnode(Node* node, Size size);
  static void scaleYnode(Node* node, Size size);
  static Size getSpriteSize(const Sprite* sprite);

  // Appends "prefix_1.png" to "prefix_<count>.png".
  static void getSpriteFrames(std::vector<SpriteFrame*>& frames, const std::string& prefix,
                              int count);
  static IntervalAction* getSpriteAnimation(const std::string& prefix, int count, float delay,
                                            int loops = 1);

  // Only pictures change, and not their children; a button also stops, or starts, being bright.
  static void spriteToGrey(Node* node);
  static void restoreSprite(Node* node);
  static void setGrey(Node* node, bool grey) { grey ? spriteToGrey(node) : restoreSprite(node); }

  static void PlayingAudioFile(e_SOUND_TYPE kind, const std::string& path);
  static void setPauseBackMusic(bool pause);

  // The overlay that blocks touches while a request is out, and an invisible one for animations.
  // There is one of each at most, and it goes with its scene.
  static Layout* onShowWaitView(bool show);
  static Layout* onShowOpenView(bool show);

  // A wait overlay that has stood this long, in seconds of play, gives up on the server: it goes,
  // and the connection is closed as lost, so that the player is asked what a lost connection asks
  // and no late reply lands on a screen that has moved on. Each showing has its own patience.
  static constexpr float kWaitPatience = 15;
  // How long the wait overlay has stood; 0 when none is shown.
  static float getWaitViewSeconds();

  // From 0 to n - 1.
  static int getRandomNum(int n);

  // Whether the text holds ASCII punctuation or white space.
  static bool onCheckSpecialChar(const std::string& text);

  // Counts an action towards the daily activities of its kind.
  static void refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Enum type, int amount);

  // Presents what KZPlayer::drawHeroDataUpdate has sorted. When there is nothing to show it gives
  // false and does not call back (KZCommonHeroGain.cpp).
  static bool onShowGetHeroEffect(KZPlayer::DrawnHeroes& groups,
                                  const std::vector<_HERO_INFO>& replaced, bool showNewGain,
                                  std::function<void()> onClosed = {});

  // Rich texts (KZCommonRichText.cpp)

  // Appends a text in which "[FF0000]words[FF0000]" are drawn in that colour.
  static void getStringToRichtext(RichText* target, const std::string& text, float fontSize,
                                  Color3B color);
  // The same markup, and "/01/" for the emoticon of that code.
  static RichText* getStringToRichtext(Size size, const std::string& text, Color3B color,
                                       int fontSize);
  // Draws "[words]" in the bracket colour, without the brackets.
  static RichText* getStringToRichtext(Size size, const std::string& text, Color3B bracketColor,
                                       Color3B textColor, int fontSize);
  static Color3B getColorWithHexString(const std::string& hex);

  // Numbers, colours and icons (KZCommonValues.cpp)

  // Shortens amounts from `unit` times ten thousand.
  static std::string moneyNumberTransformation(int amount, int unit = 10);
  static void setNumToDiffentShow(int value, bool hundredths, std::string& out);
  static void getAttributeToDiffentString(s_ATTRIBUTE_ITEM_TYPE::Enum type, int value,
                                          std::string& out);

  static std::string getOccupationType(_OCCUPATION_TYPE::Enum occupation);
  // A language key.
  static std::string getAttString(s_ATTRIBUTE_ITEM_TYPE::Enum type);
  static Color4B getQualityColor(e_QUALITY_TYPE::Enum quality);
  static Color4B getTextQualityColor(e_QUALITY_TYPE::Enum quality);
  static Color4B getColorWithAttType(e_ATTRIBUTE_TYPE::Enum kind);
  static std::string getHeroQualityLevelIcon(e_QUALITY_TYPE::Enum quality, int level);

  // A currency's icon, and the language key of its name.
  static std::string getFrameWithCurrent(unsigned currency, bool drop = false);
  static std::string getFrameWithCurrentName(unsigned currency);
  static ItemChildType::Enum getItemChildTypeByShop(_SHOP_TYPE::Enum shop);

  // The name or the icon of any reward; empty for an id that the tables lack.
  static std::string getSlotNameIconWithType(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id,
                                             bool name);

  // Combat numbers (KZCommonCombat.cpp)

  static Node* getNumberImage(const std::string& digits, e_HURT_EFFECT effect);
  // Lets the number float away and remove itself.
  static void onShowFightBloodEffect(e_HURT_EFFECT effect, Node* number);
};
