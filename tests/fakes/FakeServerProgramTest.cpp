#include "platform/crypto/Digest.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The fakeserver program, run as a user runs it: its first line gives the address, it answers a signed request,
// logs it, and ends cleanly on SIGTERM.
namespace {

#ifdef FAKESERVER_PROGRAM

class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    std::string program = FAKESERVER_PROGRAM;
    argv.push_back(program.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    out_ = pipeEnds[0];
  }
  ~Program() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }

  // The next line of its output, or "" when none comes within the limit.
  std::string readLine(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
      std::size_t newline = buffered_.find('\n');
      if (newline != std::string::npos) {
        std::string line = buffered_.substr(0, newline);
        buffered_.erase(0, newline + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd waiting{out_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return {};
      char chunk[256];
      ssize_t got = ::read(out_, chunk, sizeof chunk);
      if (got <= 0) return {};
      buffered_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // Sends the signal and waits for the exit status (-1 when it does not end within the limit).
  int stop(int signal) {
    ::kill(pid_, signal);
    for (int i = 0; i < 500; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

  void closeOutput() {
    ::close(out_);
    out_ = -1;
  }

  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffered_;
};

TEST(FakeServerProgram, PrintsItsAddressAnswersASignedRequestAndStopsOnSigterm) {
  fakes::TempFolder folder;
  const std::string salt = "Prog-Salt-12345";
  std::string settings = (folder / "sdk-settings.json").string();
  std::ofstream(settings) << R"({"signing":{"salt":")" << salt << R"("}})";
  std::string requestLog = (folder / "requests.jsonl").string();

  Program program({"--port", "0", "--settings", settings, "--request-log", requestLog});
  std::string first = program.readLine();
  const std::string prefix = "listening on http://127.0.0.1:";
  ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
  int port = std::stoi(first.substr(prefix.size()));
  ASSERT_GT(port, 0);

  // "-" + each value in byte order of the keys, then the salt.
  std::string query = "msg_id=1&id=device-1&ts=1767139200";
  std::string verify = crypto::md5Hex("-device-1-1-1767139200" + salt);
  httplib::Client client("127.0.0.1", port);
  client.set_url_encode(false);
  auto accepted = client.Get(("/servertime?" + query + "&verify=" + verify).c_str());
  ASSERT_TRUE(accepted);
  EXPECT_EQ(nlohmann::json::parse(accepted->body)["result"], 0);
  auto refused = client.Get(("/servertime?" + query + "&verify=" + crypto::md5Hex("x")).c_str());
  ASSERT_TRUE(refused);
  EXPECT_NE(nlohmann::json::parse(refused->body)["result"], 0);

  EXPECT_EQ(program.readLine(), "GET /servertime verified");
  EXPECT_EQ(program.readLine(), "GET /servertime refused: verify wrong");
  EXPECT_EQ(program.stop(SIGTERM), 0);

  std::ifstream lines(requestLog);
  std::vector<nlohmann::json> logged;
  for (std::string line; std::getline(lines, line);) logged.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0]["method"], "GET");
  EXPECT_EQ(logged[0]["path"], "servertime");
  EXPECT_EQ(logged[0]["verified"], true);
  EXPECT_EQ(logged[0]["query"]["id"], "device-1");
  EXPECT_EQ(logged[1]["verified"], false);
}

TEST(FakeServerProgram, KeepsServingWhenNobodyReadsItsOutputAnyMore) {
  fakes::TempFolder folder;
  std::string settings = (folder / "sdk-settings.json").string();
  std::ofstream(settings) << R"({"signing":{"salt":"Prog-Salt-12345"}})";
  Program program({"--settings", settings});
  std::string first = program.readLine();
  ASSERT_FALSE(first.empty());
  int port = std::stoi(first.substr(first.rfind(':') + 1));
  program.closeOutput();
  httplib::Client client("127.0.0.1", port);
  for (int i = 0; i < 3; ++i) {
    auto reply = client.Get("/event_report?eventId=x");
    ASSERT_TRUE(reply) << "request " << i;
    EXPECT_EQ(reply->status, 200);
  }
  EXPECT_EQ(program.stop(SIGINT), 0);
}

TEST(FakeServerProgram, RefusesToStartOnBadArguments) {
  fakes::TempFolder folder;
  std::string noSalt = (folder / "settings.json").string();
  std::ofstream(noSalt) << R"({"hosts":{"main":""}})";
  const std::vector<std::vector<std::string>> cases = {
      {"--port", "seventy"}, {"--port"}, {"--settings", noSalt}, {"--unknown", "1"}};
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
    Program program(arguments);
    EXPECT_EQ(program.wait(), 2);
  }
}

#endif

}  // namespace
