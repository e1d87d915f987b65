// The portrait tile of one hero, with its level, stars, quality and the marks of the line-up.
#pragma once

#include <map>

#include "engine/Prelude.h"
#include "model/config/HeroInfo.h"
#include "model/config/HeroRecords.h"

class KZHero;
class KZHeroGallerySlotView;

class KZHeroGallerySlotDelegate {
 public:
  virtual ~KZHeroGallerySlotDelegate() = default;
  virtual void onItemClick(KZHeroGallerySlotView* slot) = 0;
};

// Where a hero stands in the line-up editor, and so whether it may join the team or leave it.
enum class e_HERO_TYPE { InList = 1, InTeam };

class KZHeroGallerySlotView : public Node {
 public:
  // As makeAndInit<KZHeroGallerySlotView>() calls it.
  bool init();

  KZHeroGallerySlotDelegate* getHeroGallerySlotDelegate() const { return m_delegate; }
  void setHeroGallerySlotDelegate(KZHeroGallerySlotDelegate* delegate) { m_delegate = delegate; }

  // One of the player's heroes, owned or not; with its head and occupation only; another player's.
  void initSlot(unsigned heroId, bool showInTeam, bool showTalentTip);
  void initBasicsSlot(unsigned heroId);
  void initSlot(const _HERO_INFO& hero);
  // Keeps the delegate.
  void clearSlot();

  void setHeadIcon(const std::string& frameName);
  void setOccupation(const std::string& frameName);
  void setQualityLevel(const std::string& frameName);

  // These do nothing for a hero that is not owned.
  void setLevel(int level);
  void setStarLevel(int stars);
  void setQuality(e_QUALITY_TYPE::Enum quality);
  void setIsBattle(bool inTeam, bool show);
  void setIsLeader(bool leader);
  void setIsShowEditor(bool show, e_HERO_TYPE kind);

  void setShowEmbattleCorrelation(bool showQualityLevel);
  // The talent tip, when the hero's talent can be raised.
  void setShowTips(bool show);
  // The fights that the hero has left; with none it turns grey.
  void setPlayValue(int value);
  void setSlotLock(bool locked);
  void setSlotGrey(bool grey);

  // Reports taps to the delegate.
  void bindingEvent();
  void setTouchEnabled(bool enabled);
  // The same, and a list beneath hears the touch too.
  void setBgEnable(bool enabled);
  void setSlotSwallowTouches(bool swallow);
  // Names the part that takes touches, for the guide to find.
  void setImageName(const std::string& name);

  unsigned getHeroId() const { return m_state.heroId; }
  bool isOwned() const { return m_state.owned; }
  bool isInTeam() const { return m_state.inTeam; }
  bool isLocked() const { return m_parts.contains(Part::Lock); }
  int getPlayValue() const { return m_state.playValue; }
  // A selection flag for the owner's use.
  void setUp(bool up) { m_state.up = up; }
  bool getUp() const { return m_state.up; }

 private:
  enum class Part {
    Head,
    LevelBadge,
    QualityFrame,
    Leader,
    Occupation,
    ValueBadge,
    Stars,
    Seal,
    QualityLevel,
    JoinMark,
    LeaveMark,
    Lock,
  };

  struct State {
    unsigned heroId = 0;
    int playValue = 0;
    bool owned = false;
    bool inTeam = false;
    bool leader = false;
    bool talentRaisable = false;
    bool up = false;
  };

  // Shows a picture of the tile, which is made on first use.
  Sprite* showPart(Part part, const std::string& image = {});
  void hidePart(Part part);
  void showSeal(bool shown);

  // Logs the id under that code of message when the player state lacks the hero.
  const KZHero* showOwnHero(unsigned heroId, int messageCode);
  void showHero(const s_HERO& hero, bool owned);
  void showGrowth(const _HERO_INFO& info, int level);

  KZHeroGallerySlotDelegate* m_delegate = nullptr;
  ImageView* m_background = nullptr;
  std::map<Part, Sprite*> m_parts;
  State m_state;
};
