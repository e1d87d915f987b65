// The roles on disk: one SQLite row each. A failure of the database throws std::runtime_error.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/RoleState.pb.h"

struct sqlite3;

namespace server {

class RoleStore {
 public:
  // Without a folder the roles last only as long as the store.
  explicit RoleStore(const std::filesystem::path& folder);

  void begin();
  void commit();
  void rollBack() noexcept;

  // Reserves the account and the name, and returns the new role's id.
  uint32_t add(const std::string& account, const std::string& name);
  void save(const RoleState& role);
  std::optional<RoleState> load(uint32_t id);

  std::vector<uint32_t> ids();
  // 0 when there is no such role.
  uint32_t idOfAccount(const std::string& account);
  uint32_t idOfName(const std::string& name);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace server
