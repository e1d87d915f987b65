/*
 * Answers from one fixed table both whether a server is open and what the login screen shows. The
 * order of the table is the order of the XML, and the last entry has a meaning of its own.
 */
#include "server/core/ServerList.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>

namespace server {
namespace {

enum State { kNew = 1, kBusy = 2, kClosed = 4 };

struct Server {
  int id;
  const char* name;
  State state;
};

// A player who has not chosen yet is given the last.
constexpr std::array<Server, 3> kServers{{
    {3, "Sunken Keep", kClosed},
    {2, "Ember Coast", kBusy},
    {kDefaultServerId, "Green Hollow", kNew},
}};

}  // namespace

// An id that is not in the table counts as closed. Here 1 and 2 are open, and 3 is not.
bool isServerOpen(int id) {
  return std::ranges::any_of(
      kServers, [id](const Server& entry) { return entry.id == id && entry.state != kClosed; });
}

HttpReply serverList(std::string_view host) {
  // The client takes the attributes by position.
  tinyxml2::XMLPrinter xml;
  xml.OpenElement("servers");
  for (const Server& entry : kServers) {
    xml.OpenElement("server");
    xml.PushAttribute("id", entry.id);
    xml.PushAttribute("name", entry.name);
    xml.PushAttribute("state", entry.state);
    xml.OpenElement("gateway");
    xml.PushAttribute("id", 1);
    // Every entry leads to the same address, the one the client already used, so servers differ
    // here by id, name and state alone.
    xml.PushAttribute("address", fmt::format("ws://{}/", host).c_str());
    xml.PushAttribute("extra", 0);
    xml.CloseElement();
    xml.CloseElement();
  }
  xml.CloseElement();
  return {xml.CStr(), "application/xml"};
}

}  // namespace server
