/*
 * Relays chat lines between connections that have the same route on a channel, and hands out
 * recordings by number. Each frame is judged against its connection's own Member: a login must
 * come first and only once, and after it come routes, pieces of sound, lines and downloads in
 * whatever order. A line takes the sound uploaded so far as its recording. A request that accept()
 * turns down costs the client its connection, while a line that may not pass is dropped without a
 * word.
 */
#include "server/core/ChatRelay.h"

#include <utility>

#include "engine/core/Clock.h"
#include "model/config/ConfigData.h"
#include "protocol/GameProtocol.pb.h"
#include "voice/Relay.pb.h"

namespace server {
namespace {

constexpr uint32_t kChannelCount = 3;
constexpr uint32_t kSystemChannel = 3;
constexpr size_t kVoicesKept = 100;
constexpr uint32_t kLongestVoiceMilliseconds = 30'000;

// Clients file a line by the channel in its payload, even one that is only partly readable.
bool claimsSystemChannel(const std::string& payload) {
  // The result of the parse goes unused, since fields read before a failure stay in the message.
  gameproto::ReqChat chat;
  chat.ParseFromString(payload);
  return chat.channel() == kSystemChannel;
}

bool mayPass(const relay::Line& line) {
  // The text and the expand share one budget of bytes. The system channel is looked for in both of
  // them as well as in the line's own field, so a payload cannot name a channel that its line does
  // not.
  return line.text().size() + line.expand().size() <= relay::kMostTextBytes &&
         line.voice_milliseconds() <= kLongestVoiceMilliseconds &&
         line.channel() != kSystemChannel && !claimsSystemChannel(line.text()) &&
         !claimsSystemChannel(line.expand());
}

}  // namespace

bool ChatRelay::isRelayFrame(std::string_view frame) {
  return frame.starts_with(char{relay::kRelayFrame});
}

void ChatRelay::onFrame(ConnectionId connection, std::string_view frame) {
  relay::Request request;
  // Drops the marker byte that isRelayFrame() tests. An empty frame would make substr() throw, so
  // only frames that passed that test belong here.
  if (!request.ParseFromString(std::string(frame.substr(1))) || !accept(connection, request)) {
    m_listener.close(connection);
  }
}

bool ChatRelay::accept(ConnectionId connection, const relay::Request& request) {
  Member* member = findRow(m_members, connection);
  // Turns down both a second login and anything sent before the first. Past this line `member` is
  // set in every case but the login.
  if (request.has_login() == (member != nullptr)) return false;

  relay::Report report;
  switch (request.kind_case()) {
    case relay::Request::kLogin:
      m_members[connection].userId = request.login();
      report.set_logged_in(true);
      send(connection, report);
      return true;
    case relay::Request::kRoute:
      // A new route for a known channel replaces the old one. A fourth channel makes the size 4,
      // over the limit of 3, and closes the connection.
      member->routes[request.route().channel()] = request.route().id();
      return member->routes.size() <= kChannelCount;
    case relay::Request::kUpload:
      member->upload += request.upload();
      return member->upload.size() <= relay::kMostVoiceBytes;
    case relay::Request::kLine: pass(*member, request.line()); return true;
    case relay::Request::kDownload:
      report.mutable_voice()->set_id(request.download());
      // A number that is unknown, or whose recording has been dropped, is still answered: the
      // report then has the id and no sound.
      if (const std::string* sound = findRow(m_voices, request.download())) {
        report.mutable_voice()->set_sound(*sound);
      }
      send(connection, report);
      return true;
    default: return false;
  }
}

void ChatRelay::pass(Member& sender, relay::Line line) {
  // Taken before the checks, so that the sound of a line that is turned down does not end up in
  // the next one.
  std::string sound = std::exchange(sender.upload, {});
  const std::string* route = findRow(sender.routes, line.channel());
  if (!route || route->empty() || !mayPass(line)) return;

  // The sender, time and voice number are set here whatever the client wrote, so a line cannot
  // pose as another member's or point to another recording.
  line.set_sender(sender.userId);
  line.set_time(engine::Clock::nowSeconds());
  line.clear_voice_id();
  if (line.has_voice_milliseconds()) {
    line.set_voice_id(++m_lastVoiceId);
    m_voices[m_lastVoiceId] = std::move(sound);
    // Numbers only grow, so the first entry is the oldest: storing number 101 drops number 1.
    if (m_voices.size() > kVoicesKept) m_voices.erase(m_voices.begin());
  }

  relay::Report report;
  *report.mutable_line() = line;
  // The sender is among these members and its route matches, so it gets its own line back, with
  // the time and number filled in.
  for (const auto& [connection, member] : m_members) {
    const std::string* theirs = findRow(member.routes, line.channel());
    if (theirs && *theirs == *route) send(connection, report);
  }
}

void ChatRelay::send(ConnectionId connection, const relay::Report& report) {
  m_listener.send(connection, report.SerializeAsString(), Listener::FrameKind::Binary);
}

}  // namespace server
