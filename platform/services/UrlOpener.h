#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

// Opening an address in the user's browser.
namespace services {

// True for an absolute http or https address with a host and no spaces or control characters.
// Everything else (javascript:, file:, custom schemes, relative paths) is refused.
bool isOpenableUrl(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False, with a log line, when the address is refused or could not be handed on.
  virtual bool open(const std::string& url) = 0;
};

// Hands the address to the desktop's opener program (xdg-open) as its only argument, started
// directly, never through a shell.
class SystemUrlOpener : public UrlOpener {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open");
  ~SystemUrlOpener() override;
  bool open(const std::string& url) override;

 private:
  void reapFinished();

  std::string program_;
  std::vector<pid_t> children_;
};

// Keeps the addresses it was asked to open (headless runs and tests); applies the same check.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace services
