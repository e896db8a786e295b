/*
 * Runs HTTP transfers on libcurl's multi interface, driven entirely by poll. A request is queued
 * as a Transfer, set up and moved to running when a place is free, then moved to finished with its
 * response or error, from where its callbacks run. A request that fails in setup skips running and
 * reports its reason the same way. Redirects restart the same transfer at the new address, and a
 * download is written to a temporary file that takes the target's name at the end.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/ServerAddress.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace net {
namespace {

// The function-local static makes this run once however many clients are created. It has to come
// before the first easy or multi handle, including the probe in trustBundle.
void initCurlOnce() {
  static const bool initialised = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)initialised;
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Header lines are built from these, so a line break would smuggle in another header.
bool isSafeHeaderText(const std::string& text) {
  // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
  // string would end before it.
  return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// A file that cannot be opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The trust for a client with an extra CA file: the system's bundle (the one this libcurl was built to use)
// followed by the extra certificates. Given to curl as one bundle, the extra file adds to the system's trust
// instead of replacing its bundle, whatever the build's CA directory holds. Empty with the reason in error
// when the extra file cannot be read or holds no PEM certificate.
std::string trustBundle(const std::string& extraCaFile, std::string* error) {
  std::optional<std::string> extra = readFile(extraCaFile);
  if (!extra) {
    *error = "cannot read the CA file " + extraCaFile;
    return {};
  }
  if (extra->find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
    *error = "the CA file " + extraCaFile + " holds no PEM certificate";
    return {};
  }
  std::string bundle;
  if (CURL* probe = curl_easy_init()) {
    const char* systemBundle = nullptr;
    if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle) {
      if (std::optional<std::string> system = readFile(systemBundle)) bundle = std::move(*system);
    }
    curl_easy_cleanup(probe);
  }
  // Without this break, a system bundle lacking a final newline would run its last END line into
  // the first BEGIN line of the extra file.
  if (!bundle.empty() && bundle.back() != '\n') bundle += '\n';
  return bundle + *extra;
}

std::string trimLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

// One request from queue to callback. curl holds this object's address for its callbacks, buffer
// and private pointer, so the object must stay in place: the containers pass the unique_ptr along
// and never move the Transfer itself.
struct Transfer {
  RequestId id = 0;
  HttpRequest request;
  HttpClient::Completion done;
  HttpClient::Progress progress;

  bool isDownload = false;
  std::filesystem::path target;
  std::string tempPath;
  int fd = -1;
  // Kept because curl reports a failed write only in general terms; complete builds the message
  // from this value.
  int writeErrno = 0;

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::size_t maxBody = 0;
  bool tooLarge = false;

  std::string statusLine;
  int redirects = 0;
  std::chrono::steady_clock::time_point started;
  std::chrono::milliseconds timeout{0};  // of the whole request, redirects included; 0: none
  std::int64_t received = 0;
  // Starting at -1 makes a count of 0 differ from it, so an empty download still gets a progress
  // report.
  std::int64_t reportedReceived = -1;
  HttpResponse response;

  // The easy handle goes before the header list it refers to, and it must already be out of the
  // multi handle. A tempPath still set here means the download never took its final name, so a
  // failed or cancelled one leaves no file behind.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
    if (fd >= 0) ::close(fd);
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
  }

  // Gives -1 when the length is unknown, as when the server sent none or setup failed before a
  // handle existed.
  std::int64_t expectedTotal() const {
    curl_off_t length = -1;
    if (easy) curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length >= 0 ? static_cast<std::int64_t>(length) : -1;
  }

  // Returning fewer bytes than were given makes curl end the transfer with an error. The flag or
  // errno set just before tells complete which of the two causes it was.
  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (self->isDownload) {
      size_t left = bytes;
      // write may take only part of the block: if 300 of 1000 bytes were written, the next round
      // starts at offset 300 with 700 left.
      while (left > 0) {
        ssize_t written = ::write(self->fd, data + (bytes - left), left);
        if (written < 0) {
          if (errno == EINTR) continue;
          self->writeErrno = errno;
          return 0;
        }
        left -= static_cast<size_t>(written);
      }
    } else {
      // A block that would pass the limit is refused whole. With a limit of 1000 and 900 bytes
      // held, 100 more fit, but 200 end the transfer. Downloads have no such limit.
      if (self->response.body.size() + bytes > self->maxBody) {
        self->tooLarge = true;
        return 0;
      }
      self->response.body.append(data, bytes);
    }
    self->received += static_cast<std::int64_t>(bytes);
    return bytes;
  }

  static size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Each reply of a redirect chain starts with its own status line; the last one counts.
    if (bytes >= 5 && std::memcmp(data, "HTTP/", 5) == 0) self->statusLine = trimLineEnd(std::string(data, bytes));
    return bytes;
  }
};

struct HttpClient::Impl {
  Options options;
  CURLM* multi = nullptr;
  RequestId nextId = 1;
  std::deque<std::unique_ptr<Transfer>> queued;
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> running;
  std::deque<std::unique_ptr<Transfer>> finished;  // waiting for their callbacks
  // Set while poll runs, so that a callback calling poll again returns at once.
  bool polling = false;
  std::string trust;       // the bundle of trusted certificates when an extra CA file is set
  std::string trustError;  // why the extra CA file cannot be used; every request then fails with it

  std::string setUp(Transfer& t);
  bool applyTimeout(Transfer& t);
  enum class Redirect { None, Follow, Refused };
  Redirect redirect(Transfer& t);
  void startQueued();
  void complete(Transfer& t, CURLcode result);
  void reportProgress();
  void deliver();
};

// Returns an empty string on success, otherwise the reason. The address and headers are checked
// before anything is created; if a later step fails, the Transfer's destructor frees what exists
// by then.
std::string HttpClient::Impl::setUp(Transfer& t) {
  const HttpRequest& request = t.request;
  if (std::optional<std::string> refusal = addressRefusal(request.url)) return *refusal;
  if (!trustError.empty()) return trustError;
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || name.find(':') != std::string::npos || !isSafeHeaderText(name) || !isSafeHeaderText(value)) {
      return "header refused: a name or value with a line break, or a bad name";
    }
  }

  if (t.isDownload) {
    std::filesystem::path folder = t.target.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary file is made in the target's own folder so that the later rename stays on one
    // file system. For "maps/a.zip" the pattern is "maps/.a.zip.XXXXXX", and mkstemp fills in the
    // X's in place.
    std::string pattern = (folder / ("." + t.target.filename().string() + ".XXXXXX")).string();
    t.fd = ::mkstemp(pattern.data());
    if (t.fd < 0) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
    t.tempPath = pattern;
  }

  t.easy = curl_easy_init();
  if (!t.easy) return "cannot create a transfer";
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by curl, so that each new address passes the address rule.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trust.empty()) {
    curl_blob blob{trust.data(), trust.size(), CURL_BLOB_NOCOPY};  // the client outlives its transfers
    curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
  }
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Loopback never goes through a proxy from the environment.
  curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(e, CURLOPT_USERAGENT, options.userAgent.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  if (!t.isDownload) curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");

  t.timeout = request.timeout.value_or(options.defaultTimeout);
  // The clock starts here and not in send, so time spent waiting in the queue does not count
  // against the timeout.
  t.started = std::chrono::steady_clock::now();
  applyTimeout(t);

  if (request.method == HttpRequest::Method::Post) {
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. Otherwise
    // curl would measure the body as a C string and stop at its first zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    if (!request.contentType.empty()) {
      t.headerList = curl_slist_append(t.headerList, ("Content-Type: " + request.contentType).c_str());
    }
  }
  for (const auto& [name, value] : request.headers) {
    // "Name;" is curl's way of sending a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    t.headerList = curl_slist_append(t.headerList, line.c_str());
  }
  // curl does not copy the list, so it belongs to the Transfer and is freed after the handle.
  if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  return {};
}

// What is left of the request's time for its next hop; false when it has run out.
bool HttpClient::Impl::applyTimeout(Transfer& t) {
  if (t.timeout.count() <= 0) return true;
  const auto spent =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t.started);
  // With a timeout of 10 s and 4 s already spent, the next hop gets 6000 ms, so a chain of
  // redirects cannot stretch the total.
  const auto left = t.timeout - spent;
  if (left.count() <= 0) return false;
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
  return true;
}

// A finished hop that answered with a redirect: the next address is checked like the first, and the same
// transfer starts again there (a 303, or a 301/302 after a POST, continues as a GET, as browsers do).
HttpClient::Impl::Redirect HttpClient::Impl::redirect(Transfer& t) {
  constexpr int kMaxRedirects = 5;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const char* location = nullptr;
  // curl gives the address it would have followed, with a relative Location already made absolute.
  curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
  if (status < 300 || status > 399 || !location || !*location) return Redirect::None;
  // Copied because the text belongs to the easy handle, which is about to be changed.
  const std::string next = location;
  auto refuse = [&t](std::string why) {
    t.response.error = std::move(why);
    t.response.body.clear();  // the redirect's own text is no answer
    return Redirect::Refused;
  };
  // The fifth redirect is still followed; the sixth is refused.
  if (++t.redirects > kMaxRedirects) return refuse("more than 5 redirects");
  if (startsWithNoCase(t.request.url, "https://") && !startsWithNoCase(next, "https://"))
    return refuse("redirect refused: from https to plain http (" + next + ")");
  if (std::optional<std::string> refusal = addressRefusal(next))
    return refuse("redirect refused: " + *refusal + " (" + next + ")");
  if (!applyTimeout(t)) return refuse("timed out during redirects");

  // Other redirects, such as 307 and 308, keep the method and body, so a POST is sent again as a
  // POST.
  const bool toGet =
      status == 303 || ((status == 301 || status == 302) && t.request.method == HttpRequest::Method::Post);
  t.request.url = next;
  curl_easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
  if (toGet) {
    t.request.method = HttpRequest::Method::Get;
    curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
  }
  t.response.body.clear();
  t.statusLine.clear();
  t.received = 0;
  t.errorBuffer[0] = '\0';
  // onBody may already have written the redirect's own text to the file. Emptying it is not
  // enough: the offset must go back to 0 too, or the real content would begin after a gap.
  if (t.isDownload && (::ftruncate(t.fd, 0) != 0 || ::lseek(t.fd, 0, SEEK_SET) != 0))
    return refuse("cannot write " + t.target.string() + ": " + std::strerror(errno));
  return Redirect::Follow;
}

void HttpClient::Impl::startQueued() {
  // A maxTransfers of 0 counts as 1; otherwise queued requests would never start.
  while (running.size() < std::max<std::size_t>(options.maxTransfers, 1) && !queued.empty()) {
    std::unique_ptr<Transfer> t = std::move(queued.front());
    queued.pop_front();
    std::string problem = setUp(*t);
    if (problem.empty() && curl_multi_add_handle(multi, t->easy) != CURLM_OK) problem = "cannot start the transfer";
    if (!problem.empty()) {
      t->response.error = problem;
      // A request that cannot start takes no place in running, so the loop goes on to the next
      // one, and the callback gets the reason from deliver.
      finished.push_back(std::move(t));
      continue;
    }
    RequestId id = t->id;
    running.emplace(id, std::move(t));
  }
}

// Fills in the status and error of an ended transfer and settles its file. The size and write
// causes are tested before curl's own text, because both reach curl merely as a refused block. An
// error already set by a refused redirect stays, since its result is CURLE_OK and its status below
// 400.
void HttpClient::Impl::complete(Transfer& t, CURLcode result) {
  HttpResponse& response = t.response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (result != CURLE_OK) {
    if (t.tooLarge) {
      response.error = "reply larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (t.writeErrno != 0) {
      response.error = "cannot write " + t.target.string() + ": " + std::strerror(t.writeErrno);
    } else {
      response.error = curl_easy_strerror(result);
      if (t.errorBuffer[0] != '\0') response.error += std::string(": ") + t.errorBuffer;
    }
  } else if (response.status >= 400) {
    response.error = t.statusLine.empty() ? "HTTP error " + std::to_string(response.status) : t.statusLine;
  }

  if (t.isDownload) {
    t.response.body.clear();
    // The data is forced to disk before the rename, so the target name never points to content
    // still waiting to be written. Until the rename succeeds, an existing target file keeps its
    // old content.
    bool keep = response.ok() && ::fsync(t.fd) == 0;
    ::close(t.fd);
    t.fd = -1;
    if (keep) {
      if (::rename(t.tempPath.c_str(), t.target.c_str()) == 0) {
        // The file now has its final name; clearing the path keeps the destructor from trying to
        // unlink the temporary one.
        t.tempPath.clear();
      } else {
        response.error = "cannot write " + t.target.string() + ": " + std::strerror(errno);
      }
    } else if (response.ok()) {
      response.error = "cannot write " + t.target.string() + ": " + std::strerror(errno);
    }
  }
}

void HttpClient::Impl::reportProgress() {
  // A callback may cancel requests and so erase entries of running, which would break a loop over
  // the map; the ids are collected first and looked up again.
  std::vector<RequestId> ids;
  for (const auto& [id, t] : running) {
    if (t->progress && t->received != t->reportedReceived) ids.push_back(id);
  }
  for (RequestId id : ids) {
    auto it = running.find(id);  // an earlier callback may have cancelled it
    if (it == running.end()) continue;
    Transfer& t = *it->second;
    t.reportedReceived = t.received;
    // A copy is called because the callback may cancel its own request, which destroys the
    // Transfer and the function stored in it.
    HttpClient::Progress progress = t.progress;
    progress(t.received, t.expectedTotal());
  }
}

void HttpClient::Impl::deliver() {
  while (!finished.empty()) {
    // Taking the transfer out first keeps it alive through its callbacks, even if they cancel
    // other requests or send new ones. Cancelling its own id from there returns false.
    std::unique_ptr<Transfer> t = std::move(finished.front());
    finished.pop_front();
    // Bytes that arrived in the last poll were not covered by reportProgress, since the transfer
    // had left running. If 300 were reported and 500 received, this reports the 500 before done is
    // called.
    if (t->progress && t->response.ok() && t->received != t->reportedReceived) {
      t->progress(t->received, t->expectedTotal());
    }
    if (t->done) t->done(t->response);
  }
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : impl_(std::make_unique<Impl>()) {
  initCurlOnce();
  impl_->options = std::move(options);
  // A bad CA file does not fail the constructor; the reason is kept and setUp returns it for each
  // request.
  if (!impl_->options.extraCaFile.empty()) impl_->trust = trustBundle(impl_->options.extraCaFile, &impl_->trustError);
  impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Easy handles must leave the multi handle before they are cleaned up, and the multi handle goes
  // last. Callbacks of requests still pending are not called.
  for (auto& [id, t] : impl_->running) curl_multi_remove_handle(impl_->multi, t->easy);
  impl_->running.clear();
  curl_multi_cleanup(impl_->multi);
}

// Only queues the request: nothing is sent and done is not called before a later poll, so the
// caller has the id before any callback. A refused address is also reported through done, not
// here.
RequestId HttpClient::send(HttpRequest request, Completion done) {
  auto t = std::make_unique<Transfer>();
  t->id = impl_->nextId++;
  t->request = std::move(request);
  t->done = std::move(done);
  t->maxBody = impl_->options.maxBodyBytes;
  RequestId id = t->id;
  impl_->queued.push_back(std::move(t));
  return id;
}

RequestId HttpClient::get(std::string url, Completion done, Headers headers) {
  return send(getRequest(std::move(url), std::move(headers)), std::move(done));
}

RequestId HttpClient::postForm(std::string url, const FormFields& fields, Completion done, Headers headers) {
  return send(formPostRequest(std::move(url), fields, std::move(headers)), std::move(done));
}

RequestId HttpClient::download(std::string url, std::filesystem::path file, Completion done, Progress progress,
                               Headers headers) {
  RequestId id = send(getRequest(std::move(url), std::move(headers)), std::move(done));
  // send has just put this transfer at the back and has not started it, so its download settings
  // are in place before setUp reads them.
  Transfer& t = *impl_->queued.back();
  t.isDownload = true;
  t.target = std::move(file);
  t.progress = std::move(progress);
  return id;
}

// True means the request was found and done will not be called. False means the id is unknown, or
// its callback is running or has already run.
bool HttpClient::cancel(RequestId id) {
  auto matches = [id](const std::unique_ptr<Transfer>& t) { return t->id == id; };
  for (auto* list : {&impl_->queued, &impl_->finished}) {
    auto it = std::find_if(list->begin(), list->end(), matches);
    if (it != list->end()) {
      list->erase(it);
      return true;
    }
  }
  auto it = impl_->running.find(id);
  if (it == impl_->running.end()) return false;
  curl_multi_remove_handle(impl_->multi, it->second->easy);
  impl_->running.erase(it);
  return true;
}

void HttpClient::poll() {
  if (impl_->polling) return;
  impl_->polling = true;
  // Clears the flag on every way out, including an exception from a callback.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{impl_->polling};

  impl_->startQueued();
  int stillRunning = 0;
  curl_multi_perform(impl_->multi, &stillRunning);
  int left = 0;
  std::vector<RequestId> redirected;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
    // Read before the handle is removed, because removal makes the message invalid.
    CURLcode result = message->data.result;
    curl_multi_remove_handle(impl_->multi, message->easy_handle);
    auto it = impl_->running.find(raw->id);
    if (it == impl_->running.end()) continue;
    // Only Follow keeps the transfer in running. None and Refused both go on to complete, as do
    // transfers that failed.
    if (result == CURLE_OK && impl_->redirect(*it->second) == Impl::Redirect::Follow) {
      redirected.push_back(raw->id);
      continue;
    }
    impl_->complete(*it->second, result);
    impl_->finished.push_back(std::move(it->second));
    impl_->running.erase(it);
  }
  for (RequestId id : redirected) {
    auto it = impl_->running.find(id);
    if (curl_multi_add_handle(impl_->multi, it->second->easy) == CURLM_OK) continue;
    it->second->response.error = "cannot start the transfer";
    impl_->finished.push_back(std::move(it->second));
    impl_->running.erase(it);
  }
  // Gets the redirected transfers going in this same poll instead of leaving them until the next.
  if (!redirected.empty()) curl_multi_perform(impl_->multi, &stillRunning);
  impl_->reportProgress();
  impl_->deliver();
  // Fills the places freed above and takes in requests sent by the callbacks. Their data starts to
  // move at the next poll, and one that fails in setUp waits in finished until then.
  impl_->startQueued();
}

// The first poll starts what is queued, so there is something to wait on. The wait ends early when
// a connection has activity, and the second poll handles it; with nothing running it returns
// without waiting.
void HttpClient::waitAndPoll(std::chrono::milliseconds limit) {
  poll();
  if (impl_->running.empty()) return;
  curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
  poll();
}

// Counts requests whose callbacks are still to run, but not the one whose callback is running now.
std::size_t HttpClient::pending() const {
  return impl_->queued.size() + impl_->running.size() + impl_->finished.size();
}

std::size_t HttpClient::running() const {
  return impl_->running.size();
}

}  // namespace net
