// Another game, in a process of its own, that plays on a scenario's server.
#pragma once

#include <sys/types.h>

#include <string>

#include "drive/Game.h"
#include "tests/support/TemporaryFolder.h"

class SecondPlayer {
 public:
  explicit SecondPlayer(drive::Game& host);
  ~SecondPlayer();

  // Has the other game play these lines of a driver script, and returns what they print. Only the
  // server of the host runs meanwhile. Throws when a command fails.
  std::string play(const std::string& script);

 private:
  drive::Game& m_host;
  TemporaryFolder m_folder;
  pid_t m_process = 0;
  int m_socket = -1;
};
