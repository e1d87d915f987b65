/*
 * Decodes UTF-8 strictly, reading a sequence's length from the leading ones of its first byte.
 */
#include "engine/ui/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// By a sequence's length, the first code point that needs so many bytes.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

size_t leadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

bool isSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

std::optional<char32_t> decodeSequence(std::string_view text, size_t length) {
  if (length < 2 || length >= kFirstOfLength.size() || length > text.size()) return std::nullopt;
  // The mask drops the length bits: E2 80 A6 starts as 2, then grows to 0x80 and 0x2026.
  char32_t code = text[0] & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (leadingOnes(byte) != 1) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  // Overlong forms fail here: C0 80 gives 0, below the 0x80 at which two bytes are needed.
  if (code < kFirstOfLength[length] || code > kLastCodePoint || isSurrogate(code)) {
    return std::nullopt;
  }
  return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const size_t length = leadingOnes(text[0]);
    const std::optional<char32_t> code = decodeSequence(text, length);
    codes += length == 0 ? static_cast<char32_t>(text[0]) : code.value_or(kReplacement);
    // After a failure only one byte goes, so E2 41 gives U+FFFD and still keeps the A.
    text.remove_prefix(code ? length : 1);
  }
  return codes;
}

}  // namespace engine
