/*
 * Turns the XML reply into servers with their gateways, one child of the root for each server and
 * one child of a server for each gateway. Both levels go through readRow(), which walks the
 * attributes in order.
 */
#include "controller/login/ServerList.h"

#include <cstdlib>
#include <utility>

#include "engine/io/Xml.h"

using engine::XmlElement;

namespace {

// A server and a gateway both have a number, a text and a number, in that order.
struct Row {
  int id;
  std::string text;
  int number;
};

Row readRow(const XmlElement& element) {
  const tinyxml2::XMLAttribute* attribute = element.FirstAttribute();
  const auto next = [&attribute] {
    return attribute ? std::exchange(attribute, attribute->Next())->Value() : "";
  };
  // Braces evaluate their items from left to right, which these calls of next() depend on;
  // function arguments have no such order. Attributes "7", "East", "1" give {7, "East", 1}, while
  // "7" alone gives {7, "", 0}.
  return {std::atoi(next()), next(), std::atoi(next())};
}

s_SERVER_INFO readServer(const XmlElement& element) {
  const auto [id, name, state] = readRow(element);
  s_SERVER_INFO server{.id = id, .state = state, .name = name};
  for (const XmlElement* gateway : engine::childElements(element)) {
    const auto [gatewayId, address, extra] = readRow(*gateway);
    server.agents.push_back({gatewayId, address, extra});
  }
  return server;
}

}  // namespace

std::optional<std::vector<s_SERVER_INFO>> parseServerList(std::string_view reply) {
  tinyxml2::XMLDocument document;
  if (document.Parse(reply.data(), reply.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  std::vector<s_SERVER_INFO> servers;
  if (!document.RootElement()) return servers;
  for (const XmlElement* server : engine::childElements(*document.RootElement())) {
    servers.push_back(readServer(*server));
  }
  if (servers.empty()) return std::nullopt;
  return servers;
}
