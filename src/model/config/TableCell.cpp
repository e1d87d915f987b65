/*
 * Converts the text of a table cell to numbers, lists, groups and pairs. list() does the splitting
 * on which the other list forms build, and number() reads the pieces. Pieces are views into the
 * same text, not copies. Malformed or absent parts read as 0 or empty instead of failing.
 */
#include "model/config/TableCell.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

// As atoi reads it: blanks, a sign and digits. A number beyond 64 bits stops at their limit, and
// only the low 32 bits are kept, so that "4294967295" still reaches an unsigned field whole.
int TableCell::number() const {
  std::size_t at = m_text.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string_view::npos) return 0;
  const bool negative = m_text[at] == '-';
  if (negative || m_text[at] == '+') ++at;
  constexpr uint64_t kCap = uint64_t{1} << 63;
  uint64_t magnitude = 0;
  for (; at < m_text.size() && m_text[at] >= '0' && m_text[at] <= '9'; ++at) {
    const auto digit = static_cast<uint64_t>(m_text[at] - '0');
    // The test comes before the multiplication, so the product stays within 64 bits.
    magnitude = magnitude > kCap / 10 ? kCap : std::min(magnitude * 10 + digit, kCap);
  }
  if (!negative) return static_cast<int>(std::min(magnitude, kCap - 1));
  // The lowest int64 has no positive counterpart, so it cannot be reached by negation.
  return static_cast<int>(magnitude == kCap ? std::numeric_limits<int64_t>::min()
                                            : -static_cast<int64_t>(magnitude));
}

float TableCell::real() const {
  // strtod needs a terminating zero, which a piece cut from a longer text lacks, hence the copy.
  return static_cast<float>(std::strtod(std::string(m_text).c_str(), nullptr));
}

TableCellList TableCell::list(std::string_view separators) const {
  std::vector<TableCell> cells;
  // Running up to start == size keeps an empty last piece: "a," gives two cells and "a,,b" three,
  // while empty text gives none.
  for (std::size_t start = 0; !m_text.empty() && start <= m_text.size();) {
    const std::size_t end = std::min(m_text.find_first_of(separators, start), m_text.size());
    cells.emplace_back(m_text.substr(start, end - start));
    start = end + 1;
  }
  return TableCellList(std::move(cells));
}

std::vector<TableCellList> TableCell::groups() const {
  std::vector<TableCellList> groups;
  for (const TableCell group : list(";")) groups.push_back(group.list());
  return groups;
}

std::vector<NumberPair> TableCell::pairs() const {
  std::vector<NumberPair> pairs;
  for (const TableCellList& group : groups()) {
    // "1,2;;3" becomes (1,2) and (3,0).
    if (group.size() > 0) pairs.emplace_back(group[0].number(), group[1].number());
  }
  return pairs;
}

NumberPair TableCell::ends() const {
  const TableCellList cells = list();
  // For an empty list the index wraps to a huge number, which the list answers with an empty cell,
  // so the result is (0,0).
  return {cells[0].number(), cells[cells.size() - 1].number()};
}
