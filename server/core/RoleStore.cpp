/*
 * Keeps each role as a row with its id, account, name and serialized state. Statements other than
 * the rollback go through Query, which prepares one, binds its parameters in order and finalizes
 * it when it goes out of scope. The caller brackets its work with begin() and then commit() or
 * rollBack(). add() leaves the state empty, so a save() has to follow it in the same transaction.
 */
#include "server/core/RoleStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/io/DataFolder.h"

namespace server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr uint32_t kFirstRoleId = 10001;

[[noreturn]] void fail(sqlite3* database) {
  throw std::runtime_error(std::string("role store: ") + sqlite3_errmsg(database));
}

// One statement with its parameters bound.
class Query {
 public:
  template <class... Parameters>
  Query(sqlite3* database, const char* sql, const Parameters&... parameters)
      : m_database(database) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) fail(database);
    m_statement.reset(statement);
    (bind(parameters), ...);
  }

  // Runs up to the next row; false when there is none.
  bool step() {
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(m_database);
    return result == SQLITE_ROW;
  }

  // The number in the next row; 0 when there is none.
  uint32_t nextNumber() { return step() ? sqlite3_column_int(m_statement.get(), 0) : 0; }

  bool parseInto(RoleState& role) const {
    const void* bytes = sqlite3_column_blob(m_statement.get(), 0);
    return role.ParseFromArray(bytes, sqlite3_column_bytes(m_statement.get(), 0));
  }

 private:
  void bind(uint32_t number) { sqlite3_bind_int64(m_statement.get(), ++m_bound, number); }
  void bind(const std::string& bytes) {
    // SQLite makes its own copy, so the query does not depend on the string outliving the
    // constructor. Accounts and names are bound as blobs in inserts and lookups alike, since
    // SQLite never finds a text equal to a blob.
    sqlite3_bind_blob64(m_statement.get(), ++m_bound, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  }

  sqlite3* m_database;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement{nullptr, sqlite3_finalize};
  // The position bound last. SQLite counts parameters from 1, hence the increment before use.
  int m_bound = 0;
};

}  // namespace

RoleStore::RoleStore(const std::filesystem::path& folder) : m_database(nullptr, sqlite3_close) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  const std::string file =
      folder.empty() ? ":memory:" : (folder / engine::data_folder::kRoles).string();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file.c_str(), &database);
  // sqlite3_open can hand back a handle even when it fails. Owning it before the check gets it
  // closed, and fail() can still read its message.
  m_database.reset(database);
  if (opened != SQLITE_OK) fail(database);
  sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);

  // With a write-ahead log, a commit outlives the process without waiting for the disk.
  Query(database, "PRAGMA journal_mode = WAL").step();
  Query(database, "PRAGMA synchronous = NORMAL").step();
  Query(database,
        "CREATE TABLE IF NOT EXISTS roles (id INTEGER PRIMARY KEY, account BLOB NOT NULL UNIQUE,"
        " name BLOB NOT NULL UNIQUE, state BLOB)")
      .step();
}

// IMMEDIATE takes the write lock at once. Another writer is waited for here, up to the busy
// timeout, and not in the middle of the work.
void RoleStore::begin() { Query(m_database.get(), "BEGIN IMMEDIATE").step(); }

void RoleStore::commit() { Query(m_database.get(), "COMMIT").step(); }

// The result is dropped, because this runs in World's destructor, where nothing may be thrown.
void RoleStore::rollBack() noexcept {
  sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// On an empty table MAX(id) is NULL, so COALESCE falls back to kFirstRoleId: the first role gets
// 10001, the next 10002. A duplicate account or name breaks a UNIQUE constraint and throws.
uint32_t RoleStore::add(const std::string& account, const std::string& name) {
  return Query(m_database.get(),
               "INSERT INTO roles (id, account, name)"
               " SELECT COALESCE(MAX(id) + 1, ?), ?, ? FROM roles RETURNING id",
               kFirstRoleId, account, name)
      .nextNumber();
}

void RoleStore::save(const RoleState& role) {
  Query(m_database.get(), "UPDATE roles SET state = ? WHERE id = ?", role.SerializeAsString(),
        role.player().role_id())
      .step();
}

std::optional<RoleState> RoleStore::load(uint32_t id) {
  Query query(m_database.get(), "SELECT state FROM roles WHERE id = ?", id);
  if (!query.step()) return std::nullopt;
  RoleState role;
  if (!query.parseInto(role)) throw std::runtime_error("role store: a role is damaged");
  return role;
}

std::vector<uint32_t> RoleStore::ids() {
  std::vector<uint32_t> found;
  // The 0 that nextNumber() returns after the last row ends the loop, which works because ids
  // start at kFirstRoleId and so are not 0.
  Query query(m_database.get(), "SELECT id FROM roles ORDER BY id");
  while (const uint32_t id = query.nextNumber()) found.push_back(id);
  return found;
}

uint32_t RoleStore::idOfAccount(const std::string& account) {
  return Query(m_database.get(), "SELECT id FROM roles WHERE account = ?", account).nextNumber();
}

uint32_t RoleStore::idOfName(const std::string& name) {
  return Query(m_database.get(), "SELECT id FROM roles WHERE name = ?", name).nextNumber();
}

}  // namespace server
