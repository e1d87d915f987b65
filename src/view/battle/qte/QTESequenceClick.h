// The challenge of tapping buttons in their order.
#pragma once

#include "view/battle/qte/QTELayer.h"

class QTESequenceClick : public QTELayer {
 public:
  static QTESequenceClick* create(const std::string& file) {
    return makeAndInit<QTESequenceClick>(file);
  }
  bool init(const std::string& file);

 private:
  bool onPress(Vec2 location) override;
  void onSlide(Vec2 location) override;
  void onLift(bool cancelled) override;
  Grade timeOutGrade() const override;

  // The button tapped last, while the finger is still on it.
  Sprite* heldButton() const;

  std::vector<Sprite*> m_buttons;
  size_t m_tapped = 0;
};
