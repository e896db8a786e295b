#include "tests/fakes/FakeServer.h"

#include "platform/crypto/UrlEncode.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace fakes {
namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

Pairs decodePairs(std::string_view text) {
  Pairs pairs;
  while (!text.empty()) {
    std::size_t end = text.find('&');
    std::string_view piece = text.substr(0, end);
    std::size_t equals = piece.find('=');
    std::string_view key = piece.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1);
    if (!piece.empty()) {
      pairs.emplace_back(crypto::urlDecode(key).value_or(std::string(key)),
                         crypto::urlDecode(value).value_or(std::string(value)));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pairs;
}

std::string firstValue(const Pairs& pairs, std::string_view key) {
  for (const auto& [k, v] : pairs) {
    if (k == key) return v;
  }
  return {};
}

std::string routeKey(const std::string& method, const std::string& path) {
  return method + " " + path;
}

}  // namespace

FakeReply FakeReply::json(std::string body, int status) {
  FakeReply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

FakeReply FakeReply::text(std::string body, int status) {
  FakeReply reply = json(std::move(body), status);
  reply.contentType = "text/plain";
  return reply;
}

FakeReply FakeReply::dropped() {
  FakeReply reply = text("");
  reply.dropConnection = true;
  return reply;
}

std::string SeenRequest::queryValue(std::string_view key) const {
  return firstValue(query, key);
}
std::string SeenRequest::formValue(std::string_view key) const {
  return firstValue(form, key);
}

std::string SeenRequest::header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (equalsNoCase(k, name)) return v;
  }
  return {};
}

bool SeenRequest::hasHeader(std::string_view name) const {
  for (const auto& entry : headers) {
    if (equalsNoCase(entry.first, name)) return true;
  }
  return false;
}

FakeServer::FakeServer() : FakeServer(Options{}) {}

FakeServer::FakeServer(Options options) : options_(std::move(options)) {
  if (!options_.certFile.empty() && !options_.keyFile.empty()) {
    server_ = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    scheme_ = "https";
  } else {
    server_ = std::make_unique<httplib::Server>();
    scheme_ = "http";
  }
  if (!server_->is_valid()) throw std::runtime_error("the fake server cannot start (certificate?)");
  // One request per connection: an idle kept-alive connection would hold up stop() for seconds.
  server_->set_keep_alive_max_count(1);

  auto serve = [this](const httplib::Request& in, httplib::Response& out) {
    SeenRequest seen;
    seen.method = in.method;
    std::string_view target = in.target;
    std::size_t question = target.find('?');
    seen.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) seen.rawQuery = std::string(target.substr(question + 1));
    seen.query = decodePairs(seen.rawQuery);
    for (const auto& [name, value] : in.headers) seen.headers.emplace_back(name, value);
    seen.body = in.body;
    if (in.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
      seen.form = decodePairs(seen.body);
    }

    if (stopped()) {
      // A kept-alive connection can outlast the listening socket; it gets no more scripted replies.
      out.status = 503;
      out.set_header("Connection", "close");
      return;
    }
    FakeReply reply = answer(seen);
    if (reply.delay.count() > 0) {
      std::unique_lock lock(mutex_);
      changed_.wait_for(lock, reply.delay, [this] { return stopping_; });
    }
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    if (reply.dropConnection) {
      // A provider that fails before writing a byte makes the server close the connection mid-reply.
      out.set_content_provider(16, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    }
    out.set_content(reply.body, reply.contentType);
  };
  for (auto add : {&httplib::Server::Get, &httplib::Server::Post, &httplib::Server::Put, &httplib::Server::Delete}) {
    (server_.get()->*add)(".*", serve);
  }

  if (options_.port > 0) {
    port_ = server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
  } else {
    port_ = server_->bind_to_any_port("127.0.0.1");
  }
  if (port_ <= 0) throw std::runtime_error("the fake server cannot bind to 127.0.0.1");
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop() before the listener runs would be lost and leave it waiting for ever.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  watchdog_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, options_.lifetime, [this] { return stopping_; });
    stopping_ = true;
    lock.unlock();
    changed_.notify_all();
    server_->stop();
  });
}

FakeServer::~FakeServer() {
  stop();
  if (watchdog_.joinable()) watchdog_.join();
  if (listener_.joinable()) listener_.join();
}

std::string FakeServer::url(std::string_view pathAndQuery) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void FakeServer::reply(const std::string& method, const std::string& path, FakeReply reply) {
  handle(method, path, [reply = std::move(reply)](const SeenRequest&) { return reply; });
}

void FakeServer::replyOnce(const std::string& method, const std::string& path, FakeReply reply) {
  std::lock_guard lock(mutex_);
  routes_[routeKey(method, path)].once.push_back(std::move(reply));
}

void FakeServer::handle(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_[routeKey(method, path)].handler = std::move(handler);
}

FakeReply FakeServer::answer(const SeenRequest& request) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    log_.push_back(request);
    changed_.notify_all();
    auto it = routes_.find(routeKey(request.method, request.path));
    if (it != routes_.end() && !it->second.once.empty()) {
      FakeReply reply = std::move(it->second.once.front());
      it->second.once.pop_front();
      return reply;
    }
    if (it != routes_.end()) handler = it->second.handler;
  }
  if (handler) return handler(request);
  FakeReply missing;
  missing.status = 404;
  missing.contentType = "text/plain";
  missing.body = "no reply scripted for " + request.method + " " + request.path;
  return missing;
}

std::vector<SeenRequest> FakeServer::requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

bool FakeServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return log_.size() >= count; });
}

void FakeServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
}

bool FakeServer::stopped() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

int unusedLoopbackPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot bind to 127.0.0.1");
  }
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace fakes
