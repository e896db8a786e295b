/*
 * Checks web addresses and either hands them to a separate program or records them. Both openers
 * call isOpenableUrl() first, and refuse() logs a rejected address and supplies the false result.
 * SystemUrlOpener keeps the process ids it started and collects finished ones at each open() and
 * on destruction, without waiting for the rest.
 */
#include "platform/services/UrlOpener.h"

#include "platform/engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace services {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool refuse(std::string_view url) {
  engine::logWarning("Refused to open the address \"" + std::string(url.substr(0, 200)) + "\": only http and https");
  return false;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  std::size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  std::size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host.front() != ':';
}

SystemUrlOpener::SystemUrlOpener(std::string program) : program_(std::move(program)) {}

SystemUrlOpener::~SystemUrlOpener() {
  reapFinished();
}

void SystemUrlOpener::reapFinished() {
  // With WNOHANG, waitpid returns 0 for a child still running, which stays listed; a collected
  // child or an error drops it.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool SystemUrlOpener::open(const std::string& url) {
  reapFinished();
  if (!isOpenableUrl(url)) return refuse(url);
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error comes back as the return value, not in errno. Success means only that the program
  // started.
  int rc = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    engine::logWarning("Cannot start " + program_ + " to open an address: " + std::strerror(rc));
    return false;
  }
  children_.push_back(child);
  return true;
}

bool RecordingUrlOpener::open(const std::string& url) {
  if (!isOpenableUrl(url)) return refuse(url);
  opened_.push_back(url);
  return true;
}

}  // namespace services
