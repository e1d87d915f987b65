// The challenge of sliding through points in their order without lifting the finger.
#pragma once

#include "view/battle/qte/QTELayer.h"

class QTESequenceConnection : public QTELayer {
 public:
  static QTESequenceConnection* create(const std::string& file, float limit) {
    return makeAndInit<QTESequenceConnection>(file, limit);
  }
  bool init(const std::string& file, float limit);

 private:
  bool onPress(Vec2 location) override;
  void onSlide(Vec2 location) override;
  void onLift(bool cancelled) override;
  Grade timeOutGrade() const override { return Grade::Missed; }

  void reachNextPoint();
  void blinkArrows();

  // What joins a point to the next.
  struct Link {
    std::vector<Sprite*> arrows;
    Sprite* line;
  };

  std::vector<Sprite*> m_points;
  std::vector<Link> m_links;
  size_t m_reached = 0;
  size_t m_litArrows = 0;
};
