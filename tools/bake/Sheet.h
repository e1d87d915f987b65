// Packs frames into one image, with an index that says where each lies.
#pragma once

#include "bake/Element.h"
#include "bake/Plan.h"

namespace bake {

// The attribute of a sheet that is a smaller copy of another: the scale of that one, whose design
// sizes its frames keep.
inline constexpr const char* kFullScale = "fullScale";
// How many times its size the game draws a frame, a sheet or a picture at most, where that is more
// than once: a smaller copy then keeps more of its pixels.
inline constexpr const char* kEnlarged = "enlarged";

// Adds the two files of an expanded <sheet file scale> of <frame name w h slice> elements. The
// image is named after the index, with the extension ".png".
void planSheet(Plan& plan, const Element& sheet);

// The contents of those two files, for a sheet that is not known until they are made.
std::string sheetIndex(const Element& sheet);
std::string sheetImage(const Element& sheet);

}  // namespace bake
