#include "core/resource/LoadVo.h"

#include "core/resource/ResourceLoadType.h"
#include "platform/net/FrameHttp.h"

// The content server's files are fetched apart from the local loading, so code that only loads local assets
// does not link the network client.

std::string LoadVo::ServerURL() {
  return ResourceLoadType::Instance().AndroidURL;
}

std::string LoadVo::ServerFileURL(std::string_view file) {
  std::string base = ServerURL();
  if (base.empty()) return {};
  if (base.back() != '/') base += '/';
  return base + std::string(file);
}

namespace {

engine::Routine fetchServerFile(std::string file, LoadVo::ReplyCallback callback) {
  std::string url = LoadVo::ServerFileURL(file);
  if (url.empty()) {
    if (callback) callback(false, "no content server address");
    co_return;
  }
  auto reply = net::get(url);
  co_await reply;
  const net::HttpResponse& response = reply->response();
  if (callback) callback(response.ok(), response.ok() ? response.body : response.error);
}

}  // namespace

engine::Routine LoadVo::LoadBuildingTime(ReplyCallback callback) {
  return fetchServerFile("_BuildingTime.txt", std::move(callback));
}

engine::Routine LoadVo::LoadAssetBundleVersion(ReplyCallback callback) {
  return fetchServerFile("AssetBundleVersion.txt", std::move(callback));
}
