#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net {

// Name and value pairs, sent in this order.
using Headers = std::vector<std::pair<std::string, std::string>>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  Headers headers;
  std::string body;  // POST only
  std::string contentType;
  // Nothing: the client's default time-out. Zero: no time-out at all.
  std::optional<std::chrono::milliseconds> timeout;
};

HttpRequest getRequest(std::string url, Headers headers = {});
// A POST whose body is the fields URL-form encoded.
HttpRequest formPostRequest(std::string url, const FormFields& fields, Headers headers = {});

struct HttpResponse {
  long status = 0;  // 0 when no reply arrived
  std::string body;
  // Empty on success; otherwise the transport failure, the time-out, or the HTTP error status line.
  std::string error;

  bool ok() const { return error.empty(); }
};

}  // namespace net
