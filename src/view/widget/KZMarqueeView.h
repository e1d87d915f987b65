// The notice strip, through which texts scroll one after the other. It goes with the last one.
#pragma once

#include <deque>

#include "engine/Prelude.h"

class KZMarqueeView : public Node {
 public:
  static KZMarqueeView* getInstance();

  KZMarqueeView();

  // Queues the text `count` times.
  void setMarqueeText(const std::string& text, int count);

 private:
  void startNextText();

  static WeakPtr<KZMarqueeView> m_pMarqueeInstance;

  Layout* m_clip;
  bool m_idle = true;
  std::deque<std::string> m_queue;
};
