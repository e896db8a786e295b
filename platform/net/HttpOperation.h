#pragma once

#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"

#include <filesystem>
#include <memory>

// Requests that a routine can wait for:
//
//   auto reply = net::get(url);        // on the frame's shared client (FrameHttp.h)
//   co_await reply;                    // resumes in the frame in which the reply arrived
//   if (reply->response().ok()) use(reply->response().body);
//
// When the last holder lets go of an operation that has not finished (the routine's component was
// destroyed, say), its request is cancelled.
namespace net {

class HttpOperation : public engine::PendingOperation {
 public:
  ~HttpOperation() override;

  bool done() const override { return done_; }
  // Meaningful once done().
  const HttpResponse& response() const { return response_; }
  // Download progress so far (-1 total while unknown).
  std::int64_t received() const { return received_; }
  std::int64_t total() const { return total_; }

 private:
  friend std::shared_ptr<HttpOperation> startRequest(HttpClient&, HttpRequest);
  friend std::shared_ptr<HttpOperation> startDownload(HttpClient&, std::string, std::filesystem::path, Headers);

  HttpClient* client_ = nullptr;
  std::weak_ptr<void> clientAlive_;
  RequestId id_ = 0;
  bool done_ = false;
  HttpResponse response_;
  std::int64_t received_ = 0;
  std::int64_t total_ = -1;
};

std::shared_ptr<HttpOperation> startRequest(HttpClient& client, HttpRequest request);
std::shared_ptr<HttpOperation> startDownload(HttpClient& client, std::string url, std::filesystem::path file,
                                             Headers headers = {});

}  // namespace net
