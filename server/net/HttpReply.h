// What the server answers to an HTTP request.
#pragma once

#include <string>

namespace server {

struct HttpReply {
  static HttpReply notFound() { return {"Not found\n", "text/plain", 404}; }

  std::string body;
  std::string contentType = "application/json";
  unsigned status = 200;
};

}  // namespace server
