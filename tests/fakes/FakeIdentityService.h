#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/fakes/FakeServer.h"

// The identity service on its own loopback server (another host than the maker's). Its one path
// "/release/id/check" demands the headers the real service does: "X-Source" "market", an "X-Date", and an
// "Authorization" that it recomputes (HMAC-SHA1 with its secret key over the date and the source) and compares
// byte for byte; a request that fails answers HTTP 401 with a service error. A request that passes gets the
// answer set (by default a positive one naming the sent "realName" and "cardNo"). Every request is recorded
// with the outcome of its check.
namespace fakes {

struct IdentityRequest {
  std::string rawQuery;
  Pairs query;  // decoded, in the order sent
  std::string cardNo, realName;
  std::string authorization, date, source;
  bool signatureOk = false;
  std::string problem;  // why not: "x-source", "x-date missing", "authorization wrong"
};

class FakeIdentityService {
 public:
  using Json = nlohmann::ordered_json;
  using Answer = std::function<FakeReply(const IdentityRequest&)>;

  struct Options {
    std::string secretId;
    std::string secretKey;
    std::chrono::seconds lifetime{60};
  };

  explicit FakeIdentityService(Options options);

  // The base address to give the SDK as "identity.baseUrl".
  std::string base() const { return server_.url(); }
  FakeServer& server() { return server_; }

  // The answer of every passing request from now on.
  void setAnswer(Answer answer);
  void setAnswer(Json fixed);
  // The built-in positive answer for a request ("isok" as given).
  static Json positive(const IdentityRequest& request, bool isok = true);

  std::vector<IdentityRequest> requests() const;
  // The Authorization value the service expects for that date.
  std::string expectedAuthorization(const std::string& date) const;

 private:
  FakeReply serve(const SeenRequest& seen);

  Options options_;
  mutable std::mutex mutex_;
  Answer answer_;
  std::vector<IdentityRequest> log_;
  FakeServer server_;  // last: stops before the state above goes
};

}  // namespace fakes
