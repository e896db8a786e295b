/*
 * Turns a client's callbacks into state on a shared object that a routine can wait on. The
 * callbacks hold the operation only weakly, so the client does not keep it alive and the
 * destructor can cancel a request nobody holds any more.
 */
#include "platform/net/HttpOperation.h"

namespace net {

HttpOperation::~HttpOperation() {
  // The client is a plain pointer that may dangle, so its lifetime token is tested before the
  // pointer is used.
  if (!done_ && !clientAlive_.expired()) client_->cancel(id_);
}

std::shared_ptr<HttpOperation> startRequest(HttpClient& client, HttpRequest request) {
  auto operation = std::make_shared<HttpOperation>();
  operation->client_ = &client;
  operation->clientAlive_ = client.lifetime();
  std::weak_ptr<HttpOperation> weak = operation;
  // The callback never runs inside send(), so id_ is set before done_ can become true.
  operation->id_ = client.send(std::move(request), [weak](const HttpResponse& response) {
    if (auto op = weak.lock()) {
      op->response_ = response;
      op->done_ = true;
    }
  });
  return operation;
}

std::shared_ptr<HttpOperation> startDownload(HttpClient& client, std::string url, std::filesystem::path file,
                                             Headers headers) {
  auto operation = std::make_shared<HttpOperation>();
  operation->client_ = &client;
  operation->clientAlive_ = client.lifetime();
  std::weak_ptr<HttpOperation> weak = operation;
  operation->id_ = client.download(
      std::move(url), std::move(file),
      [weak](const HttpResponse& response) {
        if (auto op = weak.lock()) {
          op->response_ = response;
          op->done_ = true;
        }
      },
      [weak](std::int64_t received, std::int64_t total) {
        if (auto op = weak.lock()) {
          op->received_ = received;
          op->total_ = total;
        }
      },
      std::move(headers));
  return operation;
}

}  // namespace net
