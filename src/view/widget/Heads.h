// The portraits that players choose for their roles.
#pragma once

#include <string>

#include "engine/Prelude.h"

// Ids come from other players too, so one without a picture gives the first.
template <class Id>
std::string headImage(const Id& iconId) {
  const std::string file = fmt::format("res/head_icon/{}.png", iconId);
  return ImageCache::getInstance()->hasImage(file) ? file : "res/head_icon/1.png";
}
