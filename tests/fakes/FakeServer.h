#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

// An HTTP server for tests, on 127.0.0.1 only, on a free port chosen by the system. Replies are
// scripted per method and path; every request is logged. It stops when destroyed, when stop() is
// called, or by itself once its lifetime is over, so a forgotten test cannot leave it running.
namespace fakes {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct FakeReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  Pairs headers;
  // Waits this long before answering; the wait ends early when the server stops.
  std::chrono::milliseconds delay{0};
  // Sends the status line and headers, then closes the connection before the body: a broken transfer.
  bool dropConnection = false;

  static FakeReply json(std::string body, int status = 200);
  static FakeReply text(std::string body, int status = 200);
  static FakeReply dropped();
  FakeReply& after(std::chrono::milliseconds wait) {
    delay = wait;
    return *this;
  }
  FakeReply& withHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

struct SeenRequest {
  std::string method;
  std::string path;
  std::string rawQuery;  // as sent, still encoded
  Pairs query;           // decoded, in the order sent
  Pairs headers;         // names as sent
  std::string body;
  Pairs form;  // decoded fields of an application/x-www-form-urlencoded body

  // The first value of that name, or "" when absent. Header names are matched without case.
  std::string queryValue(std::string_view key) const;
  std::string formValue(std::string_view key) const;
  std::string header(std::string_view name) const;
  bool hasHeader(std::string_view name) const;
};

class FakeServer {
 public:
  using Handler = std::function<FakeReply(const SeenRequest&)>;

  struct Options {
    std::chrono::seconds lifetime{60};
    // The port to listen on; 0 lets the system choose a free one.
    int port = 0;
    // https when both are given (PEM files, see writeSelfSignedCertificate).
    std::string certFile;
    std::string keyFile;
  };

  FakeServer();
  explicit FakeServer(Options options);
  ~FakeServer();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path (and query) given.
  std::string url(std::string_view pathAndQuery = "") const;

  // A reply to every request of that method and path.
  void reply(const std::string& method, const std::string& path, FakeReply reply);
  // Replies given once each, in order, before the standing reply or handler takes over.
  void replyOnce(const std::string& method, const std::string& path, FakeReply reply);
  // Computes the reply from the request (for servers that check what they are sent).
  void handle(const std::string& method, const std::string& path, Handler handler);

  std::vector<SeenRequest> requests() const;
  bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

  void stop();
  bool stopped() const;

 private:
  struct Route {
    std::deque<FakeReply> once;
    Handler handler;
  };

  FakeReply answer(const SeenRequest& request);

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = -1;
  std::string scheme_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Route> routes_;
  std::vector<SeenRequest> log_;
  bool stopping_ = false;

  std::thread listener_;
  std::thread watchdog_;
};

// A port on 127.0.0.1 that nothing listens on (bound and released at once).
int unusedLoopbackPort();

struct CertificateFiles {
  std::string certFile;
  std::string keyFile;
};

// A self-signed certificate for the address 127.0.0.1, valid for an hour, written into `folder`.
CertificateFiles writeSelfSignedCertificate(const std::string& folder);

struct AuthorityFiles {
  std::string caFile;       // the authority's own certificate: what a client is told to trust
  CertificateFiles server;  // a certificate for 127.0.0.1 that the authority signed, and its key
};

// A private certificate authority made for the test, and a server certificate for 127.0.0.1 that it signed,
// valid for an hour, written into `folder`.
AuthorityFiles writeTestAuthority(const std::string& folder);

}  // namespace fakes
