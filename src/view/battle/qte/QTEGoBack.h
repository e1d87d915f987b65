// The challenge of sliding from one button to another and back.
#pragma once

#include "view/battle/qte/QTELayer.h"

// Keeps the two buttons, the arrows of the current leg and whether the turn is made, which decides
// both the target and the grade.
class QTEGoBack : public QTELayer {
 public:
  static QTEGoBack* create(const std::string& file, float limit) {
    return makeAndInit<QTEGoBack>(file, limit);
  }
  bool init(const std::string& file, float limit);

 private:
  bool onPress(Vec2 location) override;
  void onSlide(Vec2 location) override;
  void onLift(bool cancelled) override;
  // Half the way is worth Good.
  Grade timeOutGrade() const override { return m_turned ? Grade::Good : Grade::Missed; }

  void turnBack();
  void showArrows(size_t count);

  Sprite* m_start = nullptr;
  Sprite* m_end = nullptr;
  std::vector<Sprite*> m_arrows;
  // Runs from 0 to the size of m_arrows.
  size_t m_shownArrows = 0;
  bool m_turned = false;
};
