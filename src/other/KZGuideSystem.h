// The tutorial's overlay: it dims all but one widget, talks about it and waits for a touch on it.
#pragma once

#include "engine/Prelude.h"
#include "model/config/GuideRecords.h"

class KZGuideSystem : public Layer {
 public:
  // The guide on the running scene, which is made when there is none.
  static KZGuideSystem* getInstance();
  static void onCloseGuide();

  KZGuideSystem();

  // Shows the player's current entry as soon as its target shows, or closes when there is none.
  // Screens call it after any change that a step may be waiting for.
  void setGuide();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  static void onSendGuideMsg(bool dialog, unsigned id1, unsigned id2);

  void awaitTarget();
  void onUpdateNext();
  void aimAt(Node* target);
  void reaimIfHandedOn();

  bool hasTipsLeft() const { return m_nextTip < m_row->tip.size(); }
  void setGuideTip();
  void showSpeaker(const _S_GUIDE_TIPS_CONFIG& tip);
  float speakerY(float speakerHeight) const;
  void dismissSpeaker();
  void setGuideArrow(bool show);
  void onGuideAction();

  // With `click`, the guide has kept the touch and must press the target itself.
  void onJudgeGuideJump(bool click);
  void onNextGuide(bool click);
  void onActivateGuideNode();

  static WeakPtr<KZGuideSystem> m_pGuideInstance;

  const _S_GUIDE_CONFIG* m_row = nullptr;
  WeakPtr<Node> m_target;
  Rect m_targetBox;
  size_t m_nextTip = 0;
  bool m_ready = false;      // the target has been found
  bool m_accepting = false;  // no animation is running

  Node* m_mask = nullptr;
  Sprite* m_hole = nullptr;
  Sprite* m_arrow = nullptr;
  Sprite* m_speaker = nullptr;
};
