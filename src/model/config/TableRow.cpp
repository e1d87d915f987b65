/*
 * Loads an XML table and gives readers access to its elements by name, by position or as children.
 * readRoot() owns the parsed document and passes its root to a callback; the rows and cells made
 * from it point into that document. Reads of required values report what is missing and go on with
 * an empty cell. Named lookups share find(), which remembers its last hit in the row, so even
 * const reads change that state.
 */
#include "model/config/TableRow.h"

#include <tinyxml2.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "model/config/KZLog.h"

namespace {

// A string_view must not be built from a null pointer, so null becomes an empty cell here.
TableCell cellOf(const char* text) { return text ? TableCell(text) : TableCell(); }

}  // namespace

// The document dies when this returns, so `read` must copy what it wants to keep and not store
// rows or cells. The same holds for `path`, to which the rows keep a pointer.
bool TableRow::readRoot(const std::string& path, const std::function<void(const TableRow&)>& read,
                        std::source_location reader) {
  auto* files = engine::FileUtils::getInstance();
  // An unreadable file becomes empty text, which fails to parse and so takes the same error path
  // as a malformed one.
  const std::string content = files->readFile(path).value_or("");
  engine::logDebug("ConfigPath - [{}]", files->fullPath(path));

  tinyxml2::XMLDocument document;
  if (document.Parse(content.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
    // `reader` is the place that asked for the table, captured by the default argument in the
    // header.
    const KZLog trace(reader.function_name(), static_cast<int>(reader.line()));
    engine::logError("XMLErrorID: {}", static_cast<int>(document.ErrorID()));
    engine::logMissing("table", path);
    return false;
  }
  read(TableRow(document.RootElement(), path));
  return true;
}

TableCell TableRow::operator[](const char* name) const {
  const char* value = find(name);
  // An attribute that is present but empty is not missing: find() then returns an empty string,
  // not null.
  if (!value) reportMissing(name);
  return cellOf(value);
}

// Unlike operator[], this does not report an absent attribute.
TableCell TableRow::optional(const char* name) const { return cellOf(find(name)); }

bool TableRow::has(const char* name) const { return find(name) != nullptr; }

TableCell TableRow::at(int position) const {
  const tinyxml2::XMLAttribute* attribute = m_element ? m_element->FirstAttribute() : nullptr;
  // Positions count from 0. Running past the last attribute leaves null, which is reported below.
  for (int i = 0; attribute && i < position; ++i) attribute = attribute->Next();
  if (!attribute) reportMissing("an attribute");
  return cellOf(attribute ? attribute->Value() : nullptr);
}

std::string TableRow::name() const { return m_element ? m_element->Name() : ""; }

TableCell TableRow::text() const { return cellOf(m_element ? m_element->GetText() : nullptr); }

// A missing row has no children, so loops over the result need no check. Text and comments between
// the elements are left out.
std::vector<TableRow> TableRow::children() const {
  std::vector<TableRow> rows;
  const tinyxml2::XMLElement* element = m_element ? m_element->FirstChildElement() : nullptr;
  for (; element; element = element->NextSiblingElement()) rows.push_back({element, *m_path});
  return rows;
}

// The result may stand for no element. Reads from it give empty cells and log nothing more, so
// calls can be chained.
TableRow TableRow::child(const char* name) const {
  const tinyxml2::XMLElement* element = m_element ? m_element->FirstChildElement(name) : nullptr;
  if (!element) reportMissing(name ? name : "a row");
  return {element, *m_path};
}

std::vector<std::pair<std::string_view, TableCell>> TableRow::attributes() const {
  std::vector<std::pair<std::string_view, TableCell>> all;
  const tinyxml2::XMLAttribute* attribute = m_element ? m_element->FirstAttribute() : nullptr;
  for (; attribute; attribute = attribute->Next()) {
    all.emplace_back(attribute->Name(), cellOf(attribute->Value()));
  }
  return all;
}

// An element holds each name once, so where the search starts does not change what it finds.
const char* TableRow::find(const char* name) const {
  if (!m_element) return nullptr;
  const tinyxml2::XMLAttribute* first = m_element->FirstAttribute();
  // With attributes a, b, c and b found last, the search looks at c first and then at a and b. If
  // c was found last, start is null and the second search covers the whole row.
  const tinyxml2::XMLAttribute* start = m_lastFound ? m_lastFound->Next() : first;
  const auto search = [&](const tinyxml2::XMLAttribute* from, const tinyxml2::XMLAttribute* to) {
    for (const tinyxml2::XMLAttribute* attribute = from; attribute != to;
         attribute = attribute->Next()) {
      if (std::strcmp(attribute->Name(), name) == 0) return attribute;
    }
    return static_cast<const tinyxml2::XMLAttribute*>(nullptr);
  };
  const tinyxml2::XMLAttribute* found = search(start, nullptr);
  // When start equals first, the first search has already seen everything.
  if (!found && start != first) found = search(first, start);
  if (found) m_lastFound = found;
  return found ? found->Value() : nullptr;
}

void TableRow::reportMissing(const char* name) const {
  // What a missing child lacks in turn is not worth another line.
  if (!m_element) return;
  // The entry gives the file, the line of the element and the name sought.
  engine::logMissing("table value",
                     fmt::format("{}:{}: {}", *m_path, m_element->GetLineNum(), name));
}
