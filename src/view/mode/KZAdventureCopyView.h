// The map of one kind of adventure copy: a badge for each stage that is open, with its boss on it.
#pragma once

#include "view/widget/KZViewBase.h"

class KZBossInfoView;

class KZAdventureCopyDelegate {
 public:
  virtual ~KZAdventureCopyDelegate() = default;

  virtual void onReturnTouch() = 0;
  virtual void onRequestFightInfo(unsigned copyId) = 0;
  // The player wants to fight and has no challenge left.
  virtual void onChallengesSpent() = 0;
};

// What is left today of that allowance and of the challenges bought.
int remainingChallenges(_COPY_TYPE::Enum type, int allowance);

class KZAdventureCopyView : public KZViewBase {
 public:
  static KZAdventureCopyView* create(Size size, _COPY_TYPE::Enum type) {
    return makeAndInit<KZAdventureCopyView>(size, type);
  }
  bool init(Size size, _COPY_TYPE::Enum type);
  void onEnter() override;

  void setCopyDelegate(KZAdventureCopyDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  // The badges up to this index are open.
  void setPassId(unsigned passIndex) { m_passIndex = passIndex; }
  void onLoadMonsterSpine();

 private:
  struct Badge {
    Widget* widget;
    Node* card;
  };

  void findBadges();
  void addMonster(unsigned index);
  void onUpdate();

  void onMonsterTouch(unsigned index);
  void onInitWithMonster(const s_GAME_COPY_CONFIG& stage);
  void onChallengeTouch(const s_GAME_COPY_CONFIG& stage);
  void onCloseMonsterLayer();

  KZAdventureCopyDelegate* m_delegate = nullptr;
  KZBossInfoView* m_bossPanel = nullptr;
  _COPY_TYPE::Enum m_type{};
  std::vector<s_GAME_COPY_CONFIG> m_stages;
  std::vector<Badge> m_badges;  // by stage
  unsigned m_passIndex = 0;
};
