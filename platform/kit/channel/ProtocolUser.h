// The sales channel's user plug-in. This one signs in a guest, made once for each writable folder
// and kept there in the file user-id.
#pragma once

#include <string>

namespace kit {

class ProtocolUser;

enum class UserActionResultCode {
  InitFailed = 1,
  LoginSucceeded,
  LoginNetworkError,
  LoginNotNeeded,
  LoginFailed,
  LoginCancelled,
};

class UserActionListener {
 public:
  virtual ~UserActionListener() = default;
  virtual void onActionResult(ProtocolUser* user, UserActionResultCode code, const char* msg) = 0;
};

class ProtocolUser {
 public:
  void setActionListener(UserActionListener* listener) { m_listener = listener; }

  // The listener has heard the result when this returns. A damaged user-id is set aside, and a new
  // guest signs in.
  void login();

  // Empty until a login has succeeded. It is the player's only credential: keep it out of logs.
  const std::string& getUserID() const { return m_userId; }

  int getPluginId() const { return kGuestPluginId; }

  // Where the last login set a damaged user-id aside, so that its role can be found again; empty
  // when it did not.
  const std::string& getSetAside() const { return m_setAside; }

 private:
  static constexpr int kGuestPluginId = 1;

  void report(UserActionResultCode code, const char* message);

  UserActionListener* m_listener = nullptr;
  std::string m_userId;
  std::string m_setAside;
};

}  // namespace kit
