// A screen's looks as a table, a row a value, held against the nodes that the running game shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace tests {

struct Look {
  std::string path;      // as the driver finds a node
  std::string property;  // one of those that lookOf() reads
  std::string wanted;    // as lookOf() writes it
};

// A property of a node as text. Numbers are written with at most two decimals and no trailing
// zeros, pairs as "x, y", colours as "r, g, b" (with ", a" when not opaque):
//   position, anchor, size, scale ("1" or "x, y"), rotation, z, order (among its parent's
//   children), visible, opacity, color, picture (a sprite's image), enabled (a widget's),
//   threshold (a clipping node's), and of texts: text (of digits too), font, font size, text color,
//   outline ("r, g, b / width"), spacing, align ("left top", "center center"...), box, line height
//   ("0" follows the font size); a text of several runs, a rich text too, gives its first run's
//   style, and also run sizes ("32, 32"), run colors ("r, g, b / r, g, b") and gaps (the room
//   that each node among the runs takes, "w x h, w x h").
std::string lookOf(const engine::Node& node, std::string_view property);

// Two numbers as lookOf() writes them, for a wanted place or size that is worked out.
std::string lookPair(float x, float y);

// The rows that the screen departs from, each as "path property: wanted W, shows S". A node that
// does not show within the driver's patience departs too.
std::vector<std::string> departures(drive::Driver& driver, const std::vector<Look>& looks);

// The same, at once, for what the running scene shows now: for widgets on a scene of their own.
std::vector<std::string> departures(const std::vector<Look>& looks);

}  // namespace tests
