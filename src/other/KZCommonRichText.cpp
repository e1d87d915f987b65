/*
 * Cuts marked-up strings into runs and appends them to a rich text. Each parser keeps `plain`, the
 * start of what has not been appended yet, and flushes it before a piece of markup and once more
 * at the end, so malformed markup comes out as ordinary words. The emoticon parser cuts first and
 * hands the stretches between to the colour parser, so a colour pair cannot reach across an
 * emoticon.
 */
#include <array>
#include <charconv>

#include "other/KZCommon.h"

namespace {

constexpr size_t kHexDigits = 6;
constexpr size_t kTagLength = kHexDigits + 2;
constexpr size_t kEmoticonLength = 4;
constexpr int kEmoticonExtraSize = 10;
constexpr size_t kNowhere = std::string::npos;

void append(RichText* target, std::string text, float fontSize, Color3B color) {
  if (!text.empty()) target->addText(std::move(text), {kGameFont, fontSize, color});
}

// Where the twin of the colour tag at `at` stands; nowhere when no tag, or no twin, is there.
size_t findClosingTag(const std::string& text, size_t at) {
  // The length is tested first, so the index stays inside the text. The six characters between the
  // brackets are not checked to be hex.
  if (at + kTagLength > text.size() || text[at + kTagLength - 1] != ']') return kNowhere;
  // The search starts behind the tag, which would otherwise find itself. The twin must match
  // exactly, letter case included.
  return text.find(text.substr(at, kTagLength), at + kTagLength);
}

Sprite* makeEmoticon(const std::string& text, size_t at, int fontSize) {
  // "/01/" asks for "Look_01.png". A slash without a partner three places on, or with an unknown
  // code, yields null and stays text.
  if (at + kEmoticonLength > text.size() || text[at + kEmoticonLength - 1] != '/') return nullptr;
  const std::string frame = "Look_" + text.substr(at + 1, 2) + ".png";
  if (!ImageCache::getInstance()->hasImage(frame)) return nullptr;
  auto* emoticon = make<Sprite>(frame);
  emoticon->setContentSize({fontSize + kEmoticonExtraSize, fontSize + kEmoticonExtraSize});
  return emoticon;
}

}  // namespace

void KZCommon::getStringToRichtext(RichText* target, const std::string& text, float fontSize,
                                   Color3B color) {
  size_t plain = 0;
  // After a rejected bracket the search moves on by one; after a pair it jumps behind the closing
  // tag, which must not open another pair. In "a[FF0000]b[FF0000]c" the tags stand at 1 and 10,
  // and plain becomes 18, the place of c.
  for (size_t at = text.find('['); at != kNowhere; at = text.find('[', std::max(at + 1, plain))) {
    const size_t closing = findClosingTag(text, at);
    if (closing == kNowhere) continue;
    append(target, text.substr(plain, at - plain), fontSize, color);
    append(target, text.substr(at + kTagLength, closing - at - kTagLength), fontSize,
           getColorWithHexString(text.substr(at + 1, kHexDigits)));
    plain = closing + kTagLength;
  }
  append(target, text.substr(plain), fontSize, color);
}

RichText* KZCommon::getStringToRichtext(Size size, const std::string& text, Color3B color,
                                        int fontSize) {
  auto* result = make<RichText>(size);
  size_t plain = 0;
  for (size_t at = text.find('/'); at != kNowhere; at = text.find('/', std::max(at + 1, plain))) {
    Sprite* emoticon = makeEmoticon(text, at, fontSize);
    if (!emoticon) continue;
    getStringToRichtext(result, text.substr(plain, at - plain), fontSize, color);
    result->addNode(emoticon);
    plain = at + kEmoticonLength;
  }
  getStringToRichtext(result, text.substr(plain), fontSize, color);
  return result;
}

RichText* KZCommon::getStringToRichtext(Size size, const std::string& text, Color3B bracketColor,
                                        Color3B textColor, int fontSize) {
  auto* result = make<RichText>(size);
  size_t plain = 0;
  while (true) {
    const size_t open = text.find('[', plain);
    // When there is no '[', open is npos and this search fails as well, so the one test below
    // covers both brackets.
    const size_t close = text.find(']', open);
    if (close == kNowhere) break;
    append(result, text.substr(plain, open - plain), fontSize, textColor);
    append(result, text.substr(open + 1, close - open - 1), fontSize, bracketColor);
    plain = close + 1;
  }
  append(result, text.substr(plain), fontSize, textColor);
  return result;
}

Color3B KZCommon::getColorWithHexString(const std::string& hex) {
  std::array<uint8_t, 3> channels{};
  for (size_t i = 0; i < kHexDigits; ++i) {
    int digit = 0xF;
    // A character that is no hex digit leaves digit at 0xF, as does a missing one: "FF00" gives
    // 255, 0, 255.
    if (i < hex.size()) std::from_chars(&hex[i], &hex[i] + 1, digit, 16);
    // Two digits make a channel, the high one first: "3F" is 3 * 16 + 15 = 63.
    channels[i / 2] = static_cast<uint8_t>(channels[i / 2] * 16 + digit);
  }
  return {channels[0], channels[1], channels[2]};
}
