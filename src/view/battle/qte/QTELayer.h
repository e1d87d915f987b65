// What the touch challenges share: the dark layer, the countdown, the finger's trail and the
// report.
#pragma once

#include "engine/Prelude.h"

class QTELayer;

class QTEViewDelegate {
 public:
  enum QTEGrade { Missed, Good, Perfect };

  virtual ~QTEViewDelegate() = default;
  virtual void onQTEEnd(QTELayer* layer, QTEGrade grade) = 0;
};

class QTELayer : public ColorLayer {
 public:
  QTELayer();

  // It hears of the grade once; after that the layer ignores touches and time.
  void setDelegate(QTEViewDelegate* delegate) { m_delegate = delegate; }

  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) final;
  void onTouchMoved(const Touch& touch) final;
  void onTouchEnded(const Touch&) final { lift(false); }
  void onTouchCancelled(const Touch&) final { lift(true); }

 protected:
  using Grade = QTEViewDelegate::QTEGrade;

  // What the tapping challenges allow, whatever their table says.
  static constexpr float kTappingSeconds = 30;
  static constexpr float kBlinkSeconds = 0.1f;

  // Shows the challenge's scene under the countdown and starts it. Null when it cannot be read.
  Node* start(const std::string& file, float limit, const std::string& hintKey);
  void report(Grade grade);
  bool hasReported() const { return m_reported; }

  // True claims the touch.
  virtual bool onPress(Vec2 location) = 0;
  virtual void onSlide(Vec2 location) = 0;
  // The finger is lifted, or the touch is taken away.
  virtual void onLift(bool cancelled) = 0;
  virtual Grade timeOutGrade() const = 0;

  void addTouchBegain(Vec2 location);

  static std::vector<Sprite*> spritesIn(Node* parent);
  static void popIn(Node* button, float delay = 0);
  static void playTapSound();

  // A button's name is its state: held, ended or, when empty, untouched.
  static bool isHeld(const Node* button) { return button->getName() == "spHold"; }
  static void addBtnPressFrame(Sprite* button, const std::string& pressName,
                               const std::string& loopName, int pressCount, int loopCount);
  // For the points of the two sequences.
  void usePointSheets();
  static void pressPoint(Sprite* point) { addBtnPressFrame(point, "btnpress", "btnHold", 5, 8); }
  static void addBtnENdFrame(Sprite* point);

 private:
  bool addQTECsb(const std::string& hintKey);
  void lift(bool cancelled);
  void addTouchMove(Vec2 location);
  void removeTouchParticle();

  QTEViewDelegate* m_delegate = nullptr;
  LoadingBar* m_countdown = nullptr;
  MotionStreak* m_streak = nullptr;
  Node* m_touchParticle = nullptr;
  float m_limit = 0;
  float m_elapsed = 0;
  bool m_reported = false;
};
