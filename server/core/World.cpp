/*
 * Carries out one request's work inside one store transaction: the constructor begins it, commit()
 * saves and ends it, and the destructor rolls it back if commit() did not complete. Roles are read
 * once and kept in m_roles, so that each lookup of an id sees the same object with its changes so
 * far. Pushes wait in m_pushes until the commit has succeeded.
 */
#include "server/core/World.h"

#include "protocol/GameProtocol.pb.h"
#include "server/core/RoleStore.h"
#include "server/role/Outfit.h"

namespace server {
namespace {

constexpr uint32_t kMailLifetime = 30 * kSecondsPerDay;

}  // namespace

World::World(RoleStore& store, Random& generator) : random(generator), m_store(store) {
  m_store.begin();
}

World::~World() {
  if (!m_committed) m_store.rollBack();
}

// A role already loaded is returned as it stands, with its unsaved changes. std::map does not move
// its elements, which keeps earlier pointers valid while more roles are loaded.
Role* World::load(uint32_t id) {
  if (Role* loaded = findRow(m_roles, id)) return loaded;
  std::optional<RoleState> stored = m_store.load(id);
  return stored ? &m_roles.emplace(id, Role{std::move(*stored)}).first->second : nullptr;
}

// Whoever gets a role from here may change it, so it is marked for saving even if it stays as it
// was.
Role* World::findRole(uint32_t id) {
  Role* role = load(id);
  if (role) m_changeable.insert(id);
  return role;
}

Role* World::findAccount(const std::string& account) {
  return findRole(m_store.idOfAccount(account));
}

// Uses load() and marks nothing, so these roles are not rewritten at commit(). That is why they
// are handed out as const.
std::vector<const Role*> World::allRoles() {
  std::vector<const Role*> roles;
  for (const uint32_t id : m_store.ids()) roles.push_back(load(id));
  return roles;
}

Role& World::createRole(const std::string& account, const std::string& name, uint32_t icon,
                        uint32_t sex) {
  // Checked ahead of the insert, so that the client gets a fitting code and not a database error.
  require(!m_store.idOfAccount(account), "the account has a role", ReplyCode::AccountInUse);
  require(!m_store.idOfName(name), "the name is taken", ReplyCode::RoleNameTaken);
  const uint32_t id = m_store.add(account, name);
  // The new role does not pass through findRole(), so it has to be marked here or its state would
  // not be stored.
  m_changeable.insert(id);
  Role& role = m_roles[id];
  role.player().set_role_id(id);
  role.player().set_role_name(name);
  role.player().set_icon_id(icon);
  role.player().set_role_sex(sex);
  outfitBeginner(role);
  return role;
}

void World::push(uint32_t roleId, Packet packet) {
  m_pushes.push_back({roleId, std::move(packet)});
}

void World::sendMail(Role& receiver, const std::string& title, const std::string& content,
                     const std::vector<Reward>& attachments) {
  MailItem& mail = *receiver.state.add_mails();
  mail.set_mail_id(receiver.newId());
  mail.set_reciver_id(receiver.id());
  mail.set_mail_title(title);
  mail.set_mail_content(content);
  mail.set_mail_open_time(now());
  mail.set_mail_expire(now() + kMailLifetime);
  for (const Reward& reward : attachments) {
    AttachmentItem& item = *mail.add_mail_attachment_item();
    item.set_item_type(reward.type);
    item.set_item_id(reward.id);
    item.set_item_count(reward.count);
  }

  // The push carries a copy of the stored mail, with the same id.
  gameproto::PBEmail arrived;
  *arrived.add_email() = mail;
  push(receiver.id(), {ReplyCode::NewMail, arrived});
}

std::vector<World::Push> World::commit() {
  for (const uint32_t id : m_changeable) m_store.save(m_roles.at(id).state);
  m_store.commit();
  // Set only after the store has committed. If a save or the commit throws, the destructor still
  // rolls back.
  m_committed = true;
  return std::move(m_pushes);
}

}  // namespace server
