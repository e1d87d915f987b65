/*
 * Works out what in mail, friends, sign-in and daily activity still waits for the player. Open
 * mails are copied from the full list into m_openMails, with their seen flags read from the
 * key-value store. The two syn methods write the player's progress into the tables held by
 * ConfigData and return whether something is pending, which getMainHasRedPoint joins into one tip.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"

namespace {

std::string seenKey(const _EMAIL_INFO& mail) { return std::to_string(mail.mail_id); }

bool hasExpired(const _EMAIL_INFO& mail) { return engine::Clock::nowSeconds() >= mail.mail_expire; }

bool isOpen(const _EMAIL_INFO& mail) {
  // The opening second counts and the expiry second does not: a mail open from 100 to 200 shows
  // from 100 through 199.
  return engine::Clock::nowSeconds() >= mail.mail_open_time && !hasExpired(mail);
}

bool holds(const std::vector<unsigned>& ids, unsigned id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void KZPlayer::initPlayerEmailRead() {
  for (CLIENT_MAIL_INFO& mail : m_mails) {
    mail.seen = engine::KeyValueStore::getInstance()->getBool(seenKey(mail));
  }
}

std::vector<CLIENT_MAIL_INFO>& KZPlayer::getPlayerOpenMailInfo() {
  initPlayerEmailRead();
  // The same list is refilled on each call, so a reference returned earlier shows the new content.
  m_openMails.clear();
  for (CLIENT_MAIL_INFO& mail : m_mails) {
    if (!isOpen(mail)) continue;
    // Set on the original before it is copied: the copy then carries it, and getPlayerHasNewMail
    // no longer reports this mail.
    mail.shown = true;
    m_openMails.push_back(mail);
  }
  return m_openMails;
}

std::vector<CLIENT_MAIL_INFO>& KZPlayer::readOpenMails() {
  for (const CLIENT_MAIL_INFO& mail : getPlayerOpenMailInfo()) {
    // Stored only after the list was built, so the mails returned still have their earlier seen
    // state; the next rebuild reads them as seen.
    engine::KeyValueStore::getInstance()->setBool(seenKey(mail), true);
  }
  return m_openMails;
}

bool KZPlayer::getPlayerHasNewMail() {
  for (const CLIENT_MAIL_INFO& mail : m_mails) {
    if (hasExpired(mail)) {
      m_mailExpired = true;
    } else if (!mail.shown && isOpen(mail)) {
      // Marks the open mails as shown, so the next call returns false until another one opens. The
      // list being looped over keeps its size, and the loop ends here.
      getPlayerOpenMailInfo();
      return true;
    }
  }
  return false;
}

bool KZPlayer::getIsCanAddFriend(unsigned roleId) const {
  // Refuses the player's own id as well as friends already on the list.
  return roleId != m_role.role_id &&
         std::ranges::count(m_friends, roleId, &s_FRIEND_INFO::friend_id) == 0;
}

bool KZPlayer::getFriendNewState() const {
  return std::ranges::any_of(m_friends, [](const s_FRIEND_INFO& other) {
    return other.is_get_friend_point || other.is_launch_friend_point;
  });
}

void KZPlayer::addFriendInfo(const std::vector<s_FRIEND_INFO>& friends) {
  for (const s_FRIEND_INFO& other : friends) {
    if (other.friend_id != 0) m_friends.push_back(other);
  }
}

void KZPlayer::addFriendReqInfo(const std::vector<s_FRIEND_INFO>& requests) {
  const size_t limit = ConfigData::getInstance()->getFriendReqLimit();
  for (const s_FRIEND_INFO& other : requests) {
    // Requests beyond the limit are dropped, not queued.
    if (other.friend_id != 0 && m_friendRequests.size() < limit) m_friendRequests.push_back(other);
  }
}

bool KZPlayer::synPlayerSignInfo() {
  if (m_sign.now_time == 0) return false;
  bool pending = !m_sign.is_sign_today;
  auto& months = ConfigData::getInstance()->signMonths;
  // now_time counts months from 1. A value outside the table leaves the table untouched, and only
  // today's sign-in decides the answer.
  if (m_sign.now_time < 0 || m_sign.now_time > std::ssize(months)) return pending;

  SIGNACTIVITY& month = months[m_sign.now_time - 1];
  // With sign_day 3, the positions 0 to 2 are marked as received.
  for (SIGNACTIVITY::Day& day : month.days) day.received = day.position < m_sign.sign_day;
  for (SIGNACTIVITY::Package& package : month.packages) {
    package.taken = holds(m_sign.receive_reward, package.days);
    package.reachable = m_sign.sign_day >= package.days;
    pending |= package.reachable && !package.taken;
  }
  return pending;
}

bool KZPlayer::synPlayerActivityInfo() {
  bool pending = false;
  const auto& counters = m_activity.task_completion_times;
  for (EVERYDAYACTIVITY& task : ConfigData::getInstance()->activities) {
    const auto kind = static_cast<size_t>(task.task_type);
    // The task type is the index into the counters; a type beyond their end counts as no progress.
    task.progress = kind < counters.size() ? counters[kind] : 0;
    task.ready = task.progress >= task.completion_times;
    task.taken = holds(m_activity.task_log, task.task_id);
    pending |= task.ready && !task.taken;
  }
  for (ActivityBox& box : ConfigData::getInstance()->activityBoxes) {
    // Boxes have no id of their own here: the points they need identify them among the received
    // rewards.
    box.taken = holds(m_activity.receive_reward, box.points);
    box.reachable = box.points <= m_activity.total_active_num;
    pending |= box.reachable && !box.taken;
  }
  return pending;
}

void KZPlayer::getMainHasRedPoint() {
  // Both calls are made before the || below, which would otherwise skip the sign-in update
  // whenever an activity is pending.
  const bool activityPending = synPlayerActivityInfo();
  const bool signPending = synPlayerSignInfo();
  dispatchFunctionTip(activityPending || signPending, e_MAIN_FINCTION_BUTTON::Association);
}
