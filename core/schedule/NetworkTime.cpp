/*
 * Turns one answer of the time server into a running clock. start() launches a routine that asks
 * until a request succeeds, then stores the answer beside the game time of that moment; Now() and
 * Zore() only do arithmetic on that pair. The pair is static, so every component writes the same
 * clock and reading it needs no instance.
 */
#include "core/schedule/NetworkTime.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/util/CommonFunction.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Time.h"
#include "platform/net/FrameHttp.h"

namespace {

std::string& defaultURL() {
  static std::string url = "https://127.0.0.1/levelData";
  return url;
}

// The first retry waits this long, each further one twice as long, up to the cap.
constexpr float kFirstRetry = 0.5f;
constexpr float kRetryCap = 30.0f;

}  // namespace

bool NetworkTime::isServerTime = false;
int NetworkTime::TimeStart = 0;
double NetworkTime::GameTime = 0;

const engine::ResetHook NetworkTime::resetHook_{"core.NetworkTime", engine::ResetLayer::Core, [] { Reset(); }};

NetworkTime::NetworkTime() : URL(defaultURL()) {}

void NetworkTime::SetDefaultURL(std::string url) {
  defaultURL() = std::move(url);
}

const std::string& NetworkTime::DefaultURL() {
  return defaultURL();
}

int NetworkTime::Now() {
  return TimeStart + static_cast<int>(engine::time::time() - GameTime);
}

int NetworkTime::Zore() {
  // Integer division drops the part of the day gone by: 100000 becomes 86400, and the added day
  // gives 172800.
  return Now() / 86400 * 86400 + 86400;
}

void NetworkTime::Reset() {
  isServerTime = false;
  TimeStart = 0;
  GameTime = 0;
  defaultURL() = "https://127.0.0.1/levelData";
}

void NetworkTime::start() {
  startRoutine(synchronise());
}

engine::Routine NetworkTime::synchronise() {
  float retryWait = kFirstRetry;
  for (;;) {
    // Built anew on each pass, since the request is moved away below.
    net::HttpRequest request = net::getRequest(URL + "/getTime", {{"Content-Type", "application/json;charset=utf-8"}});
    request.timeout = std::chrono::seconds(2);
    auto reply = net::request(std::move(request));
    co_await reply;
    if (reply->response().ok()) {
      isServerTime = true;
      GameTime = engine::time::time();
      TimeStart = CommonFunction::ConvertInt(reply->response().body) + kServerOffset;
      co_return;
    }
    // The waits run 0.5, 1, 2, 4, 8, 16 and then 30 seconds, as 32 is capped.
    co_await engine::waitSecondsUnscaled(retryWait);
    retryWait = std::min(retryWait * 2, kRetryCap);
  }
}
