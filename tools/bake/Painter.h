// Draws expanded art: SVG with our emoji, lettering, points and gradient shorthands.
#pragma once

#include "bake/Bitmap.h"
#include "bake/Element.h"

namespace bake {

// The pixels that a length in design units takes.
int scaled(double length, double scale);

// Paints the children of an element whose "w" and "h" give the size in design units.
Bitmap paint(const Element& drawing, double scale);

}  // namespace bake
