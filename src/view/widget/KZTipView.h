// The toast: one short text that pops up over everything and goes away by itself.
#pragma once

#include "engine/Prelude.h"

class KZTipView : public Node {
 public:
  // The toast on the running scene, which is made when none is showing.
  static KZTipView* getInstance();

  KZTipView();

  void setTipsText(const std::string& text);

 private:
  static WeakPtr<KZTipView> m_pTipInstance;

  Sprite* m_background;
  Label* m_label;
};
