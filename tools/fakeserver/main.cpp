// fakeserver [--port N] [--settings FILE] [--request-log FILE]
//
// The fake maker server on 127.0.0.1, for playing the game against by hand. The first line on standard output
// is "listening on http://127.0.0.1:PORT"; then one line per request. It signs and checks with the salt of the
// SDK settings (the shipped file unless --settings names another) and runs until SIGINT or SIGTERM.
#include "tests/fakes/FakeMakerServer.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

namespace {

constexpr const char* kUsage = "usage: fakeserver [--port N] [--settings FILE] [--request-log FILE]\n";

struct Arguments {
  int port = 0;
  std::string settings;
  std::string requestLog;
};

bool parse(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--help" || flag == "-h") return false;
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (flag == "--port") {
      char* end = nullptr;
      long port = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || port < 0 || port > 65535) return false;
      arguments.port = static_cast<int>(port);
    } else if (flag == "--settings") {
      arguments.settings = value;
    } else if (flag == "--request-log") {
      arguments.requestLog = value;
    } else {
      return false;
    }
  }
  return true;
}

nlohmann::ordered_json object(const fakes::Pairs& pairs) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : pairs) out[key] = value;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!parse(argc, argv, arguments)) {
    std::cerr << kUsage;
    return 2;
  }

  std::string salt = fakes::kTestSalt;
  std::string settings =
      arguments.settings.empty() ? std::string(MATCH3_ASSETS_DIR) + "/config/sdk-settings.json" : arguments.settings;
  std::string error;
  if (auto fromSettings = fakes::FakeMakerServer::saltFromSettings(settings, &error)) {
    salt = *fromSettings;
  } else if (!arguments.settings.empty() || std::filesystem::exists(settings)) {
    std::cerr << "fakeserver: " << error << "\n";
    return 2;
  } else {
    std::cerr << "fakeserver: no settings at " << settings << ", signing with the test salt\n";
  }

  std::ofstream log;
  if (!arguments.requestLog.empty()) {
    log.open(arguments.requestLog, std::ios::app);
    if (!log) {
      std::cerr << "fakeserver: cannot write " << arguments.requestLog << "\n";
      return 2;
    }
  }

  // The signals are taken by sigwait below; every thread the server starts inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A reader that stopped reading (a test that took the first line) must not end the server.
  std::signal(SIGPIPE, SIG_IGN);

  fakes::FakeMakerServer::Options options;
  options.salt = salt;
  options.port = arguments.port;
  options.lifetime = std::chrono::hours(24 * 365);
  std::unique_ptr<fakes::FakeMakerServer> server;
  try {
    server = std::make_unique<fakes::FakeMakerServer>(options);
  } catch (const std::exception& e) {
    std::cerr << "fakeserver: " << e.what() << " (port " << arguments.port << ")\n";
    return 1;
  }

  std::mutex outputMutex;
  server->setObserver([&](const fakes::MakerRequest& request) {
    std::lock_guard lock(outputMutex);
    std::cout << request.method << " /" << request.path << (request.verified ? " verified" : " refused: ")
              << request.problem << std::endl;
    if (log.is_open()) {
      nlohmann::ordered_json line = {{"method", request.method},       {"path", request.path},
                                     {"verified", request.verified},   {"problem", request.problem},
                                     {"query", object(request.query)}, {"form", object(request.form)}};
      log << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
  });

  std::cout << "listening on " << server->base() << std::endl;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::cout << "stopping on " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << std::endl;
  server.reset();
  return 0;
}
