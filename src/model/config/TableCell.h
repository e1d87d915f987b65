// One value of a table, or one piece of a list, which converts to whatever field it is stored in.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/config/NumberPair.h"

class TableCellList;

// It looks into the text that it was made from and must not outlive it.
class TableCell {
 public:
  explicit TableCell(std::string_view text = {}) : m_text(text) {}

  std::string_view view() const { return m_text; }
  // The leading decimal number, after any blanks; 0 when there is none.
  int number() const;
  float real() const;
  bool flag() const { return number() > 0; }

  template <class T>
  requires std::is_enum_v<T> || std::is_same_v<T, int> || std::is_same_v<T, unsigned>
  operator T() const { return static_cast<T>(number()); }
  operator std::string() const { return std::string(m_text); }

  // "a,b,c"
  TableCellList list(std::string_view separators = ",") const;
  template <class T>
  std::vector<T> listOf() const;
  // The first entries of the list; those that it lacks are 0 or empty.
  template <class T, std::size_t N>
  std::array<T, N> arrayOf() const;

  // "a,b;c,d"
  std::vector<TableCellList> groups() const;
  // The first two numbers of each group that is not empty.
  std::vector<NumberPair> pairs() const;
  // The first and the last number of the list: one number stands for both.
  NumberPair ends() const;

 private:
  std::string_view m_text;
};

// The pieces of a list. Past its end it gives empty cells, so a short list is harmless.
class TableCellList {
 public:
  explicit TableCellList(std::vector<TableCell> cells) : m_cells(std::move(cells)) {}

  TableCell operator[](std::size_t index) const {
    return index < size() ? m_cells[index] : TableCell();
  }
  std::size_t size() const { return m_cells.size(); }
  auto begin() const { return m_cells.begin(); }
  auto end() const { return m_cells.end(); }

 private:
  std::vector<TableCell> m_cells;
};

template <class T>
std::vector<T> TableCell::listOf() const {
  const TableCellList cells = list();
  std::vector<T> values;
  values.reserve(cells.size());
  for (T value : cells) values.push_back(std::move(value));
  return values;
}

template <class T, std::size_t N>
std::array<T, N> TableCell::arrayOf() const {
  const TableCellList cells = list();
  std::array<T, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const T value = cells[i];
    values[i] = value;
  }
  return values;
}
