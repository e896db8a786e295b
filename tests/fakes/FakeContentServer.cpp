#include "tests/fakes/FakeContentServer.h"

#include "platform/crypto/Digest.h"

namespace fakes {

FakeContentServer::FakeContentServer(std::string root) : root_(std::move(root)) {}

FakeContentServer::FakeContentServer(std::string root, FakeServer::Options options)
    : root_(std::move(root)), server_(std::move(options)) {}

void FakeContentServer::addBundle(const std::string& id, std::string content) {
  addTamperedBundle(id, content, content);
}

void FakeContentServer::addTamperedBundle(const std::string& id, const std::string& listed, std::string served) {
  if (!bundles_.contains(id)) order_.push_back(id);
  bundles_[id] = {listed, std::move(served), 200};
}

void FakeContentServer::addFailingBundle(const std::string& id, const std::string& listed, int status) {
  if (!bundles_.contains(id)) order_.push_back(id);
  bundles_[id] = {listed, "", status};
}

std::string FakeContentServer::lineFor(const std::string& id, const std::string& content) {
  return "{{id = " + id + "},{md5 = " + crypto::md5Hex(content) + "},{size = " + std::to_string(content.size()) + "}}";
}

void FakeContentServer::publish() {
  server_.reply("GET", root_ + "/_BuildingTime.txt", FakeReply::text(stamp_));
  std::string list = stamp_;
  for (const std::string& id : order_) list += "\n" + lineFor(id, bundles_[id].listed);
  for (const std::string& line : rawLines_) list += "\n" + line;
  server_.reply("GET", root_ + "/AssetBundleVersion.txt", FakeReply::text(list));
  for (const auto& [id, bundle] : bundles_) {
    FakeReply reply = FakeReply::text(bundle.served, bundle.status);
    reply.contentType = "application/octet-stream";
    server_.reply("GET", root_ + "/" + id, reply);
  }
}

void FakeContentServer::publishSilentStamp(std::chrono::milliseconds wait) {
  publish();
  server_.reply("GET", root_ + "/_BuildingTime.txt", FakeReply::text(stamp_).after(wait));
}

std::vector<std::string> FakeContentServer::requestedNames() const {
  std::vector<std::string> names;
  for (const SeenRequest& request : server_.requests()) {
    names.push_back(request.path.starts_with(root_ + "/") ? request.path.substr(root_.size() + 1) : request.path);
  }
  return names;
}

}  // namespace fakes
