#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// An analytics service as the SDK uses it: start it once (a dependency check or initialisation that answers
// later), then log events with text parameters and tell it the app was activated.
namespace services {

struct AnalyticsStart {
  bool available = false;
  std::string status;  // the service's word for the outcome ("Available", "UnavailableMissing", ...)
};

class AnalyticsSink {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  using StartDone = std::function<void(const AnalyticsStart&)>;

  virtual ~AnalyticsSink() = default;
  // `done` runs once, possibly on another thread, unless the service never answers.
  virtual void start(StartDone done) = 0;
  virtual bool ready() const = 0;
  // False, with a warning and nothing recorded, while the service is not ready.
  virtual bool logEvent(const std::string& eventId, const Params& params) = 0;
  virtual bool activateApp() = 0;
};

// How the simulated service's start answers.
enum class AnalyticsReadiness { Available, Unavailable, NeverAnswers };

// A desktop service that sends nothing anywhere: each event becomes one JSON line in the file
// "analytics-<service>.jsonl" of the data folder: {"service", "event", "params": {key: text, ...}} in the order
// given, or {"service", "activateApp": true}. The start answers on a thread of its own unless told to answer at
// once; the destructor waits for that thread.
class FileAnalyticsSink : public AnalyticsSink {
 public:
  FileAnalyticsSink(std::string service, std::filesystem::path dataFolder);
  ~FileAnalyticsSink() override;
  FileAnalyticsSink(const FileAnalyticsSink&) = delete;
  FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

  void start(StartDone done) override;
  bool ready() const override;
  bool logEvent(const std::string& eventId, const Params& params) override;
  bool activateApp() override;

  void setReadiness(AnalyticsReadiness readiness, std::string status = {});
  void setAnswerOnOwnThread(bool onOwnThread);
  int starts() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  bool write(const std::string& line);

  std::string service_;
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  AnalyticsReadiness readiness_ = AnalyticsReadiness::Available;
  std::string status_;
  bool ownThread_ = true;
  bool ready_ = false;
  int starts_ = 0;
  std::ofstream out_;
  std::vector<std::thread> answering_;
};

}  // namespace services
