/*
 * Starts the driver program as a child process and plays script lines on it through a socket pair
 * that serves as its input and output. While play() waits for the printed answer it keeps polling
 * the host's server on the same thread, since the other game depends on that server to get on.
 * Closing the socket ends the child's script, and the destructor then waits for the process.
 */
#include "tests/scenario/SecondPlayer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "server/GameServer.h"

SecondPlayer::SecondPlayer(drive::Game& host) : m_host(host) {
  // The folder must point to the host's server before the child starts, because the child is told
  // to run without one of its own.
  host.pointAtServer(m_folder.path());
  // The driver is looked for beside the running test program, whatever the working directory is.
  std::string program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("idle-rpg-drive");
  std::string noServer = "--no-server";
  std::string folder = "--data-dir=" + m_folder.path().string();
  // These point into the strings above, which must live until the spawn has returned; the null
  // ends the list.
  const std::array<char*, 4> arguments{program.data(), noServer.data(), folder.data(), nullptr};

  std::array<int, 2> ends{};
  // Both ends close on exec, but the copies made by dup2 do not, so the child keeps its end as
  // standard input and output alone.
  socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  const int error =
      posix_spawn(&m_process, program.c_str(), &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // With this copy left open, the end of the child would not be seen as an end of the stream in
  // play().
  close(ends[1]);
  m_socket = ends[0];
  if (error != 0) throw std::runtime_error("cannot start " + program);
}

// The end of its script ends the other game.
SecondPlayer::~SecondPlayer() {
  // Must come before the wait: the child reads until its input ends, and waitpid() would block for
  // as long as it does.
  close(m_socket);
  waitpid(m_process, nullptr, 0);
}

std::string SecondPlayer::play(const std::string& script) {
  // The line that "stats" prints tells that all before it is done.
  const std::string commands = script + "\nstats\n";
  // With MSG_NOSIGNAL a child that has gone makes the call fail instead of ending the tests with
  // SIGPIPE.
  send(m_socket, commands.data(), commands.size(), MSG_NOSIGNAL);

  std::string printed;
  while (!printed.ends_with("counted objects\n")) {
    m_host.server().poll(std::chrono::milliseconds(1));
    std::array<char, 4096> buffer{};
    const ssize_t size = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    // Size 0 means that the child has closed its end, and EAGAIN that nothing has come yet; any
    // other error counts as a failed script.
    if (size > 0) {
      printed.append(buffer.data(), size);
    } else if (size == 0 || errno != EAGAIN) {
      throw std::runtime_error("the second player failed in: " + script);
    }
  }
  // Removes the final line break and then the line of "stats": "a\nb\n12 counted objects\n" gives
  // "a\nb". If "stats" printed the only line, the result is empty.
  printed.pop_back();
  const size_t lastLine = printed.rfind('\n');
  return lastLine == std::string::npos ? "" : printed.substr(0, lastLine);
}
