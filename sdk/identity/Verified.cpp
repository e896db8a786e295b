/*
 * Runs one identity request at a time and turns its reply into a single call of onComplete. exe
 * registers the typed values as secrets, sends the signed request and remembers its id; the reply
 * passes through onResp and handleResp to _answer, where every outcome ends. A shared token, held
 * weakly by the request's callback, decides whether a reply still has an owner. Set onComplete
 * before calling exe, which takes no callback itself.
 */
#include "sdk/identity/Verified.h"

#include "sdk/CommFun.h"
#include "sdk/identity/IdentityMask.h"
#include "sdk/identity/VerifiedMakeUrl.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/settings/SecretMask.h"
#include "sdk/time/DataTimeHelper.h"

namespace {

// The runtime-secret names under which the typed values are masked in every other SDK line meanwhile.
constexpr const char* kCardSecret = "identity.typedCardNo";
constexpr const char* kNameSecret = "identity.typedName";

}  // namespace

Verified::Verified() : self_(std::make_shared<Verified*>(this)) {}

// Once the token is gone, a late reply fails its lock() and never touches the dead object. The
// runtime secrets live outside this object, so they are cleared explicitly.
Verified::~Verified() {
  self_.reset();
  forgetTyped();
}

void Verified::exe(const std::string& cardNo, const std::string& realName) {
  // request_ is stopped only while pending; after an answer the id belongs to a finished request.
  if (pending_) CommHttpCom::ins().stop(request_);
  pending_ = true;
  cardNo_ = cardNo;
  realName_ = realName;
  // Registered before anything is logged or sent, so no line about this request can precede the
  // masking.
  sdk::setRuntimeSecret(kCardSecret, cardNo);
  sdk::setRuntimeSecret(kNameSecret, realName);

  // The real values go only into this request; the log line builds a second URL from the masked
  // ones.
  const VerifiedMakeUrl::Ret request = VerifiedMakeUrl::exe(cardNo, realName);
  CommFun::Log("实名认证请求：" +
               VerifiedMakeUrl::exe(sdk::identity::maskCardNo(cardNo), sdk::identity::maskName(realName)).url);
  const std::string date = VerifiedMakeUrl::httpDate(DataTimeHelper::ServerUTCTimeDate());

  // A fresh token per request: an answer of a replaced request finds its token gone.
  self_ = std::make_shared<Verified*>(this);
  std::weak_ptr<Verified*> owner = self_;
  request_ = CommHttpCom::ins().get(
      request.url,
      [owner](const std::string& error, const nlohmann::ordered_json* reply) {
        if (auto self = owner.lock()) (*self)->onResp(error, reply);
      },
      VerifiedMakeUrl::headers(date));
}

// pending_ falls first, so an exe started from within onComplete does not try to stop the request
// that has just ended.
void Verified::onResp(const std::string& error, const nlohmann::ordered_json* reply) {
  pending_ = false;
  // An error text can repeat the request's URL, so the typed values are masked in it too.
  if (!error.empty()) {
    CommFun::Log("通信错误：" + sdk::identity::maskIdentity(error, cardNo_, realName_));
    _answer(std::nullopt);
    return;
  }
  if (!reply) {
    _answer(std::nullopt);
    return;
  }
  handleResp(*reply);
}

void Verified::handleResp(const nlohmann::ordered_json& reply) {
  // Masking is done on a copy, as the untouched reply is still needed for the result. The two
  // fields are masked by key in case they differ from what was typed; maskIdentity then covers
  // typed values elsewhere in the text.
  nlohmann::ordered_json shown = reply;
  for (const char* key : {"realname", "idcard"}) {
    if (auto it = shown.find(key); it != shown.end() && it->is_string()) {
      const std::string value = it->get<std::string>();
      *it = key[0] == 'r' ? sdk::identity::maskName(value) : sdk::identity::maskCardNo(value);
    }
  }
  CommFun::Log("实名认证回应：" + sdk::identity::maskIdentity(shown.dump(), cardNo_, realName_));
  std::string why;
  std::optional<VerifiedData> data = VerifiedData::fromAnswer(reply, &why);
  if (!data) {
    CommFun::Log("实名认证失败。");
    CommFun::Log("identity answer refused: " + why);
  }
  _answer(std::move(data));
}

// The typed values are forgotten and the callback is moved out before it runs, so it may set a new
// onComplete and call exe again without that being wiped afterwards. A moved-from std::function
// has no defined content, hence the explicit nullptr.
void Verified::_answer(std::optional<VerifiedData> result) {
  forgetTyped();
  Callback callback = std::move(onComplete);
  onComplete = nullptr;
  if (callback) callback(std::move(result));
}

void Verified::forgetTyped() {
  cardNo_.clear();
  realName_.clear();
  sdk::setRuntimeSecret(kCardSecret, "");
  sdk::setRuntimeSecret(kNameSecret, "");
}
