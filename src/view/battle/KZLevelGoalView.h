// The story's goal on the current stage: its progress, its description and prizes, and its boss.
#pragma once

#include "view/widget/KZViewBase.h"

class KZLevelGoalDelegate {
 public:
  virtual void onTouchToSwitchDesc() = 0;
  virtual void onTouchToFightBoss() = 0;

 protected:
  ~KZLevelGoalDelegate() = default;
};

class KZLevelGoalView : public KZViewBase {
 public:
  static KZLevelGoalView* create(Size size) { return makeAndInit<KZLevelGoalView>(size); }

  bool init(Size size);

  void setDelegate(KZLevelGoalDelegate* delegate) { m_delegate = delegate; }
  void addUIListener();

  void onInitView(unsigned level);
  void setLevelGoalVal(const std::string& text);
  void setButtonComplete(bool reached);
  void setLevelDescView(bool show);

  bool isReached() const { return m_reached; }
  bool isDescShown() const { return m_description->isVisible(); }
  // The free bag places that the prizes need, for equipment or for props.
  int getDropCount(bool equipment) const { return equipment ? m_equipDrops : m_propDrops; }

 private:
  void setButtonText(const std::string& text) { setText("Text_LevelGoalBtn", text); }
  void setLevelTaskDesc(const std::string& text);
  void setLevelDrop(unsigned dropId);
  void setChallengeView(bool show);
  void setReachedLight(bool show);

  KZLevelGoalDelegate* m_delegate = nullptr;
  Button* m_button = nullptr;
  Node* m_description = nullptr;
  int m_equipDrops = 0;
  int m_propDrops = 0;
  bool m_reached = false;
};
