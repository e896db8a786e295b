/*
 * Records analytics events as lines in a local file once a simulated start has succeeded. start()
 * takes its outcome from the readiness set beforehand and answers directly or on a new thread;
 * only an available outcome opens the way for write(), through which events and activations both
 * pass. One mutex guards the state shared between the caller and the answering threads.
 */
#include "platform/services/AnalyticsSink.h"

#include "platform/engine/Log.h"
#include "platform/store/DataFolder.h"

#include <nlohmann/json.hpp>

namespace services {

FileAnalyticsSink::FileAnalyticsSink(std::string service, std::filesystem::path dataFolder)
    : service_(std::move(service)), file_(dataFolder / ("analytics-" + service_ + ".jsonl")) {}

FileAnalyticsSink::~FileAnalyticsSink() {
  // The answering threads use this object, so they must end before its members are destroyed.
  for (std::thread& thread : answering_) thread.join();
}

void FileAnalyticsSink::start(StartDone done) {
  AnalyticsStart outcome;
  bool onOwnThread;
  {
    std::lock_guard lock(mutex_);
    ++starts_;
    onOwnThread = ownThread_;
    // The start is still counted, but `done` is dropped without being called.
    if (readiness_ == AnalyticsReadiness::NeverAnswers) return;
    outcome.available = readiness_ == AnalyticsReadiness::Available;
    // A status that was set wins; an empty one follows the readiness.
    outcome.status = !status_.empty() ? status_ : outcome.available ? "Available" : "UnavailableOther";
  }
  auto answer = [this, outcome, done = std::move(done)] {
    {
      std::lock_guard lock(mutex_);
      if (outcome.available) ready_ = true;
    }
    // The lock is released before this call, as `done` may call ready() or logEvent(), which take
    // the same non-recursive mutex.
    if (done) done(outcome);
  };
  if (onOwnThread) {
    std::lock_guard lock(mutex_);
    answering_.emplace_back(answer);
  } else {
    answer();
  }
}

bool FileAnalyticsSink::ready() const {
  std::lock_guard lock(mutex_);
  return ready_;
}

bool FileAnalyticsSink::logEvent(const std::string& eventId, const Params& params) {
  nlohmann::ordered_json line = {
      {"service", service_}, {"event", eventId}, {"params", nlohmann::ordered_json::object()}};
  for (const auto& [key, value] : params) line["params"][key] = value;
  // Bytes that are not valid UTF-8 are replaced, where the default handling would throw.
  return write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool FileAnalyticsSink::activateApp() {
  return write(nlohmann::ordered_json{{"service", service_}, {"activateApp", true}}.dump());
}

bool FileAnalyticsSink::write(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (!ready_) {
    engine::logWarning("analytics " + service_ + " is not ready: nothing recorded");
    return false;
  }
  // The file is opened by the first accepted line, so a sink that records nothing creates none.
  if (!out_.is_open()) {
    std::string error;
    if (!store::ensureFolder(file_.parent_path(), &error)) {
      engine::logWarning("analytics " + service_ + ": " + error);
      return false;
    }
    out_.open(file_, std::ios::app);
    if (!out_) {
      engine::logWarning("analytics " + service_ + " cannot write " + file_.string());
      return false;
    }
  }
  out_ << line << '\n';
  out_.flush();
  return true;
}

void FileAnalyticsSink::setReadiness(AnalyticsReadiness readiness, std::string status) {
  std::lock_guard lock(mutex_);
  // This affects later calls of start() only; a sink that is already ready stays so.
  readiness_ = readiness;
  status_ = std::move(status);
}

void FileAnalyticsSink::setAnswerOnOwnThread(bool onOwnThread) {
  std::lock_guard lock(mutex_);
  ownThread_ = onOwnThread;
}

int FileAnalyticsSink::starts() const {
  std::lock_guard lock(mutex_);
  return starts_;
}

}  // namespace services
