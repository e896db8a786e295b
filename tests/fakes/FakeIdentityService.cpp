#include "tests/fakes/FakeIdentityService.h"

#include "platform/crypto/Digest.h"

namespace fakes {
namespace {

FakeServer::Options serverOptions(std::chrono::seconds lifetime) {
  FakeServer::Options options;
  options.lifetime = lifetime;
  return options;
}

}  // namespace

FakeIdentityService::FakeIdentityService(Options options)
    : options_(std::move(options)), server_(serverOptions(options_.lifetime)) {
  server_.handle("GET", "/release/id/check", [this](const SeenRequest& seen) { return serve(seen); });
}

void FakeIdentityService::setAnswer(Answer answer) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(answer);
}

void FakeIdentityService::setAnswer(Json fixed) {
  setAnswer([fixed](const IdentityRequest&) { return FakeReply::json(fixed.dump()); });
}

FakeIdentityService::Json FakeIdentityService::positive(const IdentityRequest& request, bool isok) {
  return Json{{"error_code", 0},
              {"reason", "成功"},
              {"realname", request.realName},
              {"idcard", request.cardNo},
              {"result", {{"isok", isok}}}};
}

std::vector<IdentityRequest> FakeIdentityService::requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::string FakeIdentityService::expectedAuthorization(const std::string& date) const {
  const std::string signature = crypto::hmacSha1Base64(options_.secretKey, "x-date: " + date + "\nx-source: market");
  return "hmac id=\"" + options_.secretId + "\", algorithm=\"hmac-sha1\", headers=\"x-date x-source\", signature=\"" +
         signature + "\"";
}

FakeReply FakeIdentityService::serve(const SeenRequest& seen) {
  IdentityRequest request;
  request.rawQuery = seen.rawQuery;
  request.query = seen.query;
  request.cardNo = seen.queryValue("cardNo");
  request.realName = seen.queryValue("realName");
  request.authorization = seen.header("Authorization");
  request.date = seen.header("X-Date");
  request.source = seen.header("X-Source");
  if (request.source != "market") {
    request.problem = "x-source";
  } else if (request.date.empty()) {
    request.problem = "x-date missing";
  } else if (request.authorization != expectedAuthorization(request.date)) {
    request.problem = "authorization wrong";
  } else {
    request.signatureOk = true;
  }
  Answer answer;
  {
    std::lock_guard lock(mutex_);
    log_.push_back(request);
    answer = answer_;
  }
  if (!request.signatureOk)
    return FakeReply::json(Json{{"error_code", 401}, {"reason", "signature: " + request.problem}}.dump(), 401);
  return answer ? answer(request) : FakeReply::json(positive(request).dump());
}

}  // namespace fakes
