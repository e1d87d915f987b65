/*
 * Holds the registered features in one list and searches it in order of registration, so the first
 * request or route that matches wins and hooks run in that same order.
 */
#include "server/core/Feature.h"

namespace server {
namespace {

std::vector<Feature>& registry() {
  // Built on first use, so a constant in another file can register a feature however the files'
  // initialisation is ordered.
  static std::vector<Feature> registered;
  return registered;
}

}  // namespace

bool addFeature(Feature feature) {
  registry().push_back(std::move(feature));
  return true;
}

const std::vector<Feature>& features() { return registry(); }

const Request* findRequest(uint32_t type) {
  for (const Feature& feature : features()) {
    if (const Request* request = findBy(feature.requests, &Request::type, type)) return request;
  }
  return nullptr;
}

const Route* findRoute(std::string_view path) {
  for (const Feature& feature : features()) {
    for (const Route& route : feature.routes) {
      if (path.starts_with(route.prefix)) return &route;
    }
  }
  return nullptr;
}

void runHooks(Feature::Hook Feature::*hook, Call& call) {
  for (const Feature& feature : features()) {
    if (feature.*hook) (feature.*hook)(call);
  }
}

}  // namespace server
