// The look of a tab.
#pragma once

#include "engine/Prelude.h"

inline void showTab(Sprite* tab, Label* caption, bool selected, float outlineWidth = 1) {
  tab->setImage(selected ? "tabsSelected.png" : "tabsUnselect.png");
  caption->setTextColor(selected ? Color4B{255, 255, 255} : Color4B{217, 198, 152});
  caption->setOutline(selected ? Color4B{26, 26, 78} : Color4B{31, 13, 0}, outlineWidth);
}
