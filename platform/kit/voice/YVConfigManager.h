// The settings that the voice kit is given before it starts.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kit {

enum class ConfigType {
  AppId = 0,
  ChannelKeys = 1,
  TemporaryFolder = 2,
  InitFlag = 3,
  LoginText = 4,
  KitFlag = 10,
  RelayAddress = 11,
};

class YVConfigManager {
 public:
  using Value = std::variant<int, bool, std::string, std::vector<std::string>>;

  void setConfig(ConfigType type, Value value) { m_values[type] = std::move(value); }

  // The setting, or T's default when it was not given.
  template <class T>
  T getConfig(ConfigType type) const {
    const auto entry = m_values.find(type);
    return entry == m_values.end() ? T() : std::get<T>(entry->second);
  }

 private:
  std::map<ConfigType, Value> m_values;
};

}  // namespace kit
