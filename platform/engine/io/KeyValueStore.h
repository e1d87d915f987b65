// Small settings that outlast the process, in one file of the writable folder.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// Every change is on disk when its setter returns.
class KeyValueStore {
 public:
  static KeyValueStore* getInstance();

  int getInt(const std::string& key, int fallback = 0);
  void setInt(const std::string& key, int value);

  bool getBool(const std::string& key, bool fallback = false) { return getInt(key, fallback) != 0; }
  void setBool(const std::string& key, bool value) { setInt(key, value); }

  // Writes the file once, after all the changes that the function makes.
  void changeTogether(const std::function<void()>& changes);

  // Where a damaged file was set aside when the store was read, so that the player can be told
  // once; empty otherwise.
  std::string takeSetAside();

 private:
  void loadIfMoved();
  bool parse(const std::string& text);
  void save() const;

  std::string m_file;
  std::map<std::string, int> m_values;
  bool m_savingLater = false;
  bool m_unsaved = false;
  std::string m_setAside;
};

}  // namespace engine
