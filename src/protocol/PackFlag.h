// The lead byte of every frame that the client sends, and the sizes of the largest frames.
#pragma once

#include <cstddef>

enum PackFlag : unsigned char {
  kHelloFrame = 1,    // followed by the chosen server's id as decimal text
  kAnswerFrame = 2,   // alone: answers a text frame
  kRequestFrame = 3,  // followed by a MsgPackage
};

inline constexpr size_t kMaxClientFrameSize = 16384;

// The largest message that the client takes from a server. The longest reply, a whole role with
// its heroes and bags, is far shorter; more can only be a fault or a flood.
inline constexpr size_t kMostServerMessageBytes = size_t{4} << 20;
