#pragma once

#include "platform/net/HttpRequest.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// HTTP client on libcurl's multi interface. Nothing runs on other threads: poll() moves every
// transfer forward without blocking and runs the callbacks of those that finished, so callbacks
// arrive on the thread that polls (the frame loop's). A callback is never called from inside
// send(), download() or cancel().
//
// Certificates are always checked for https. Every address, the first and each redirect's, passes the
// address rule of ServerAddress.h (https anywhere, plain http only to 127.0.0.1); a refused one fails the
// request with the reason as its error, and a redirect from https never goes back to plain http. At most
// 5 redirects are followed, within the request's one time-out. At most Options::maxTransfers run at once;
// the rest wait in order.
namespace net {

using RequestId = std::uint64_t;

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  // Bytes received so far and the expected total (-1 while unknown).
  using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

  struct Options {
    std::size_t maxTransfers = 4;
    std::chrono::milliseconds defaultTimeout{15000};
    // A reply body held in memory larger than this fails with an error; downloads go to files.
    std::size_t maxBodyBytes = 32 * 1024 * 1024;
    // Extra trusted certificates (PEM file, such as a private authority's) added to the system's trust, which
    // stays; checks stay on. Read when the client is made; unreadable or without a certificate, every
    // request fails with that reason.
    std::string extraCaFile;
    std::string userAgent = "match3";
  };

  HttpClient();
  explicit HttpClient(Options options);
  // Abandons whatever is still running, without calling back.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId send(HttpRequest request, Completion done);
  RequestId get(std::string url, Completion done, Headers headers = {});
  RequestId postForm(std::string url, const FormFields& fields, Completion done, Headers headers = {});

  // Streams the body into `file`: a temporary file beside it while running, renamed over `file`
  // only when the whole reply arrived with a success status. The response's body stays empty.
  RequestId download(std::string url, std::filesystem::path file, Completion done, Progress progress = {},
                     Headers headers = {});

  // Drops a queued or running request; its callbacks are never called. False when it is unknown
  // or already finished.
  bool cancel(RequestId id);

  // Moves transfers forward and runs the callbacks of finished ones. Calls from inside a callback
  // return at once.
  void poll();

  // Sleeps until a running transfer has something to do, at most `limit` (for loops that have no
  // frames, such as tools and tests), then polls.
  void waitAndPoll(std::chrono::milliseconds limit);

  // Requests started and not yet called back (running and queued).
  std::size_t pending() const;
  std::size_t running() const;

  // Expires when the client is destroyed, for objects that may outlive it.
  std::weak_ptr<void> lifetime() const { return alive_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace net
