// One element of a table file, and the walk over a file's rows that all readers share.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/config/TableCell.h"

namespace tinyxml2 {
class XMLAttribute;
class XMLElement;
}  // namespace tinyxml2

class TableRow {
 public:
  // Hands the root of an XML file to `read`. A file that is missing or malformed is logged.
  static bool readRoot(const std::string& path, const std::function<void(const TableRow&)>& read,
                       std::source_location reader = std::source_location::current());

  // An attribute that the row must have. One that it lacks is reported and reads as empty.
  TableCell operator[](const char* name) const;
  TableCell optional(const char* name) const;
  bool has(const char* name) const;
  // An attribute by its position, whatever it is called.
  TableCell at(int position) const;

  // Every attribute, in file order.
  std::vector<std::pair<std::string_view, TableCell>> attributes() const;

  std::string name() const;
  TableCell text() const;
  std::vector<TableRow> children() const;
  // The first child of that name, or of any. One that is missing is reported and reads as empty.
  TableRow child(const char* name = nullptr) const;

 private:
  TableRow(const tinyxml2::XMLElement* element, const std::string& path)
      : m_element(element), m_path(&path) {}

  const char* find(const char* name) const;
  void reportMissing(const char* name) const;

  const tinyxml2::XMLElement* m_element;  // null for a missing child
  const std::string* m_path;
  // Readers ask for a row's attributes in about the order of the file, so the search for one
  // starts after the last that was found.
  mutable const tinyxml2::XMLAttribute* m_lastFound = nullptr;
};

// Refills a table from the rows of a file. A file that cannot be read leaves it as it was.
template <class Table>
bool readTable(const std::string& path, Table& table,
               const std::function<void(const TableRow&)>& addRow,
               std::source_location reader = std::source_location::current()) {
  const auto refill = [&](const TableRow& root) {
    table.clear();
    for (const TableRow& row : root.children()) addRow(row);
  };
  return TableRow::readRoot(path, refill, reader);
}
