/*
 * Holds integer settings in memory and writes the whole map to one XML file after a change.
 * Reading or setting a value first calls loadIfMoved(), which compares the current path with
 * m_file and reloads when they differ. A file that does not parse is moved aside and the store
 * starts empty; takeSetAside() then hands out the new name once.
 */
#include "engine/io/KeyValueStore.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Xml.h"

namespace engine {

KeyValueStore* KeyValueStore::getInstance() {
  static KeyValueStore instance;
  return &instance;
}

int KeyValueStore::getInt(const std::string& key, int fallback) {
  loadIfMoved();
  const auto entry = m_values.find(key);
  return entry == m_values.end() ? fallback : entry->second;
}

void KeyValueStore::setInt(const std::string& key, int value) {
  loadIfMoved();
  const auto [entry, isNew] = m_values.try_emplace(key, value);
  // A new key is saved whatever its value; a known key that keeps its value costs no write.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  // Inside changeTogether() this only leaves a mark, and the single save follows when the function
  // returns.
  m_unsaved = m_savingLater;
  if (!m_savingLater) save();
}

void KeyValueStore::changeTogether(const std::function<void()>& changes) {
  m_savingLater = true;
  changes();
  m_savingLater = false;
  if (std::exchange(m_unsaved, false)) save();
}

std::string KeyValueStore::takeSetAside() {
  loadIfMoved();
  return std::exchange(m_setAside, {});
}

// The store follows the writable folder, which may be chosen after its first use.
void KeyValueStore::loadIfMoved() {
  const std::string file =
      FileUtils::getInstance()->getWritablePath() + std::string(data_folder::kSettings);
  if (file == m_file) return;
  // Noted before reading, so a file that fails is not tried again on each access.
  m_file = file;
  m_values.clear();
  m_setAside.clear();

  std::error_code error;
  const auto kind = std::filesystem::symlink_status(file, error).type();
  if (kind == std::filesystem::file_type::not_found) return;
  // A folder or the like in its place would take no setting either, and keep none.
  if (kind == std::filesystem::file_type::regular) {
    const std::optional<std::string> text = FileUtils::getInstance()->readFile(file);
    if (!text || parse(*text)) return;
  }
  // parse() may have stored the entries before the faulty one; these go too.
  m_values.clear();
  const std::optional<std::filesystem::path> aside = data_folder::setAside(file);
  if (!aside) return logWarning("{} is damaged and cannot be set aside", file);
  logWarning("{} is damaged and was set aside as {}", file, aside->string());
  m_setAside = aside->string();
}

bool KeyValueStore::parse(const std::string& text) {
  const XmlDocument document = parseXml(text);
  if (!document) return false;
  for (const XmlElement* entry : childElements(*document->RootElement())) {
    // Of two entries with the same key the later one wins.
    int& value = m_values[textAttribute(*entry, "key")];
    if (entry->QueryIntAttribute("value", &value) != tinyxml2::XML_SUCCESS) return false;
  }
  return true;
}

void KeyValueStore::save() const {
  tinyxml2::XMLPrinter printer;
  printer.OpenElement("settings");
  // The map is ordered by key, so equal settings give an equal file.
  for (const auto& [key, value] : m_values) {
    printer.OpenElement("entry");
    printer.PushAttribute("key", key.c_str());
    printer.PushAttribute("value", value);
    printer.CloseElement();
  }
  printer.CloseElement();
  FileUtils::writeFile(m_file, printer.CStr());
}

}  // namespace engine
