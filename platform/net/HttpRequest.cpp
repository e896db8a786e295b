/*
 * Builds the two kinds of request as plain values; nothing is sent here.
 */
#include "platform/net/HttpRequest.h"

#include "platform/crypto/UrlEncode.h"

namespace net {

HttpRequest getRequest(std::string url, Headers headers) {
  HttpRequest request;
  request.url = std::move(url);
  request.headers = std::move(headers);
  return request;
}

HttpRequest formPostRequest(std::string url, const FormFields& fields, Headers headers) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.contentType = "application/x-www-form-urlencoded";
  for (const auto& [key, value] : fields) {
    // The separator goes in only once something is there: a=1 and b=2 give "a=1&b=2", and no
    // fields leave the body empty.
    if (!request.body.empty()) request.body.push_back('&');
    request.body += crypto::urlEncode(key) + "=" + crypto::urlEncode(value);
  }
  return request;
}

}  // namespace net
