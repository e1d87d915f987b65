// The slot machine that draws a random event, and the treasure box that some events turn into.
#pragma once

#include "view/widget/KZViewBase.h"

class KZRandEventViewDelegate {
 public:
  virtual ~KZRandEventViewDelegate() = default;

  virtual void onButtonRandClose() = 0;
  virtual void onButtonRandStart() = 0;
  virtual void onDoEventTouch() = 0;
  virtual void onRandEventActStop() = 0;
};

class KZRandEventView : public KZViewBase {
 public:
  static constexpr int kNames = 10;

  static KZRandEventView* create(Size size) { return makeAndInit<KZRandEventView>(size); }
  bool init(Size size);

  void setdelegate(KZRandEventViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  void setRandStartValTxt(int tries);
  // From 0.
  void setRandName(int index, const std::string& name);
  // The name that the roll will come to rest on.
  void setRandSelect(const std::string& name);

  void onStartRandAnimate();
  // Lets the roll slow down, once it has run long enough.
  void onStopAct() { m_stopping = true; }
  // Shuts the doors.
  void onInit(int tries);

  // Puts a shut box in the machine's place.
  void onInitWithBox();
  // Opens it, and tells how many seconds that takes.
  float setActionWithBox();

  void update(float seconds) override;

 private:
  static constexpr float kFullSpeed = 90;  // units a frame

  void placeRollers(float firstY);
  void resetRoll();
  void endRoll();
  void showButtons(bool shown);

  KZRandEventViewDelegate* m_delegate = nullptr;
  Node* m_machine = nullptr;
  Node* m_leftDoor = nullptr;
  Node* m_rightDoor = nullptr;
  Node* m_firstRoller = nullptr;
  Node* m_secondRoller = nullptr;
  Vec2 m_leftDoorHome;
  Vec2 m_rightDoorHome;
  float m_rollerHeight = 0;
  float m_speed = kFullSpeed;
  int m_frames = 0;
  bool m_stopping = false;
  Sprite* m_shutBox = nullptr;
};
