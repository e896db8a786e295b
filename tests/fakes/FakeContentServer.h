#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tests/fakes/FakeServer.h"

// The hot updater's content server on the loopback fake server: a build stamp, a bundle list made from
// the bundles added (each listed with its true size and md5) plus any raw lines, and the bundles by id,
// all under one base path. publish() puts the current state up.
namespace fakes {

class FakeContentServer {
 public:
  explicit FakeContentServer(std::string root = "/content");
  // Served with these options (https with a certificate).
  FakeContentServer(std::string root, FakeServer::Options options);

  // The base address the updater is given.
  std::string base() const { return server_.url(root_); }
  FakeServer& server() { return server_; }

  void setStamp(std::string stamp) { stamp_ = std::move(stamp); }
  // A bundle served and listed as it is.
  void addBundle(const std::string& id, std::string content);
  // A bundle listed with one content but served with another.
  void addTamperedBundle(const std::string& id, const std::string& listed, std::string served);
  // A bundle listed but answered with this status.
  void addFailingBundle(const std::string& id, const std::string& listed, int status);
  // A line put into the list as given, after the bundles' lines.
  void addRawLine(std::string line) { rawLines_.push_back(std::move(line)); }

  // The list line of a bundle with this content.
  static std::string lineFor(const std::string& id, const std::string& content);

  void publish();
  // The stamp answered only after this wait (longer than the updater's time-out: a server that hangs).
  void publishSilentStamp(std::chrono::milliseconds wait);

  // Paths requested under the base, in order ("_BuildingTime.txt", a bundle id, ...).
  std::vector<std::string> requestedNames() const;

 private:
  struct Bundle {
    std::string listed;
    std::string served;
    int status = 200;
  };

  std::string root_;
  FakeServer server_;
  std::string stamp_ = "2026/12/31 03:00:00";
  std::map<std::string, Bundle> bundles_;
  std::vector<std::string> order_;
  std::vector<std::string> rawLines_;
};

}  // namespace fakes
