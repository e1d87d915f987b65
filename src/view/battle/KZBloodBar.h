// The pooled hit points of one camp, shown by the width of a picture.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/Prelude.h"

class KZBloodBar {
 public:
  // Starts full. Without a picture it only counts.
  void setData(Node* image, int maximum) {
    m_image = image;
    m_maximum = m_current = maximum;
    if (!m_image) return;
    m_image->setScaleX(1);
    m_image->setVisible(true);
  }

  void updateBlood(int delta) {
    // Widened, since the server's numbers may be anything.
    const int64_t sum = int64_t{m_current} + delta;
    m_current = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(sum, m_maximum)));
    if (!m_image) return;
    if (isDead()) {
      m_image->setVisible(false);
    } else {
      m_image->setScaleX(static_cast<float>(m_current) / static_cast<float>(m_maximum));
    }
  }

  bool isDead() const { return m_current <= 0; }
  void init() { m_maximum = m_current = 0; }

 private:
  int m_maximum = 0;
  int m_current = 0;
  Node* m_image = nullptr;
};
