// What the driver throws when the game does not do as it was told.
#pragma once

#include <stdexcept>

#include "drive/Nodes.h"

namespace drive {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& reason)
      : std::runtime_error(reason + "\nThe screen shows:\n" + describeTree()) {}
};

}  // namespace drive
