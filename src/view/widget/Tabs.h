// The look of a tab.
#pragma once

#include "engine/Prelude.h"

inline constexpr Color4B kChosenTabOutline{26, 26, 78};

// The chosen caption's outline is dark blue, and every outline 1 wide, unless a screen says
// otherwise.
inline void showTab(Sprite* tab, Label* caption, bool selected,
                    Color4B selectedOutline = kChosenTabOutline, float outlineWidth = 1) {
  tab->setImage(selected ? "tabsSelected.png" : "tabsUnselect.png");
  caption->setTextColor(selected ? Color4B{255, 255, 255} : Color4B{217, 198, 152});
  caption->setOutline(selected ? selectedOutline : Color4B{31, 13, 0}, outlineWidth);
}
