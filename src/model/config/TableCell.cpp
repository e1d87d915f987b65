#include "model/config/TableCell.h"

#include <algorithm>
#include <cstdlib>

int TableCell::number() const {
  return static_cast<int>(std::strtol(std::string(m_text).c_str(), nullptr, 10));
}

float TableCell::real() const {
  return static_cast<float>(std::strtod(std::string(m_text).c_str(), nullptr));
}

TableCellList TableCell::list(std::string_view separators) const {
  std::vector<TableCell> cells;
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
    if (group.size() > 0) pairs.emplace_back(group[0].number(), group[1].number());
  }
  return pairs;
}

NumberPair TableCell::ends() const {
  const TableCellList cells = list();
  return {cells[0].number(), cells[cells.size() - 1].number()};
}
