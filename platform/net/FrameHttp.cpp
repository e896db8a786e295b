/*
 * Keeps one HTTP client and polls it from a frame hook. The request helpers go through
 * frameClient, which installs client and hook together when there is none, so they also work again
 * after a shutdown.
 */
#include "platform/net/FrameHttp.h"

#include "platform/engine/Frame.h"

namespace net {
namespace {

std::unique_ptr<HttpClient>& shared() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

void install(HttpClient::Options options) {
  shared() = std::make_unique<HttpClient>(std::move(options));
  engine::addFrameHook(engine::FramePhase::BeforeRoutines, kFrameHookKey, [] {
    // The client is looked up on every call, not captured, so the hook follows a replacement made
    // by install and does nothing while there is no client.
    if (shared()) shared()->poll();
  });
}

}  // namespace

HttpClient& frameClient() {
  if (!shared()) install({});
  return *shared();
}

void configureFrameClient(HttpClient::Options options) {
  install(std::move(options));
}

void shutdownFrameClient() {
  engine::removeFrameHook(engine::FramePhase::BeforeRoutines, kFrameHookKey);
  shared().reset();
}

std::shared_ptr<HttpOperation> request(HttpRequest request) {
  return startRequest(frameClient(), std::move(request));
}

std::shared_ptr<HttpOperation> get(std::string url, Headers headers) {
  return startRequest(frameClient(), getRequest(std::move(url), std::move(headers)));
}

std::shared_ptr<HttpOperation> postForm(std::string url, const FormFields& fields, Headers headers) {
  return startRequest(frameClient(), formPostRequest(std::move(url), fields, std::move(headers)));
}

std::shared_ptr<HttpOperation> download(std::string url, std::filesystem::path file, Headers headers) {
  return startDownload(frameClient(), std::move(url), std::move(file), std::move(headers));
}

}  // namespace net
