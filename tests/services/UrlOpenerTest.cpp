/*
 * Checks which addresses may be handed to an outside program and how they get there. A table tests
 * the URL filter by itself, a recording opener shows a refusal and its log line without starting
 * anything, and a real shell script takes the place of the system's opener so that its exact
 * arguments can be read back. Script and test meet only in a temporary folder: the script writes
 * the file args there and the test polls for it.
 */
#include "platform/services/UrlOpener.h"

#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

namespace {

TEST(IsOpenableUrl, AcceptsOnlyHttpAndHttpsWithAHost) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.invalid/update?v=1", true},
      {"http://example.invalid", true},
      {"HTTPS://EXAMPLE.INVALID/", true},
      {"http://user@example.invalid:8080/p#top", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"weixin://dl/business", false},
      {"market://details?id=x", false},
      {"ftp://example.invalid/", false},
      {"http:/example.invalid", false},
      {"http://", false},
      {"https:///path", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {" http://example.invalid", false},
      {"http://example.invalid/a b", false},
      {"http://example.invalid/\nX", false},
      {"--help", false},
      {"", false},
  };
  for (const auto& [url, openable] : cases) EXPECT_EQ(services::isOpenableUrl(url), openable) << url;
}

TEST(RecordingUrlOpener, RefusesANonHttpSchemeWithALogLine) {
  engine::LogCapture log;
  services::RecordingUrlOpener opener;
  EXPECT_FALSE(opener.open("weixin://dl/moments"));
  EXPECT_TRUE(opener.open("https://example.invalid/download"));
  // The refused address must not be recorded, so two calls leave one entry.
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.invalid/download"});
  EXPECT_TRUE(log.containsText("Refused to open the address \"weixin://dl/moments\""));
}

// A stand-in opener program that writes its arguments, one per line, to a file.
class SystemUrlOpenerTest : public ::testing::Test {
 protected:
  SystemUrlOpenerTest() {
    // The quoted "$@" keeps each argument whole, so an address split in two would show up as two
    // lines. The redirect creates args even when no argument is passed, so the mere existence of
    // that file proves that the script ran.
    std::string script =
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + (temp / "args").string() + "'\n";
    store::writeFileAtomically(temp / "opener", script);
    ::chmod((temp / "opener").c_str(), 0700);
  }

  // Tries 500 times, 10 ms apart, so it gives up after about 5 seconds. The empty string it then
  // returns cannot equal an address plus newline, so a script that never ran fails the test.
  std::string waitForArgs() {
    for (int i = 0; i < 500; ++i) {
      if (auto args = store::readWholeFile(temp / "args")) return *args;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

  fakes::TempFolder temp;
};

TEST_F(SystemUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
  services::SystemUrlOpener opener((temp / "opener").string());
  // Shell syntax inside the address stays inert text.
  const std::string url = "https://example.invalid/$(touch${IFS}pwned);touch${IFS}pwned2&x=`id`";
  ASSERT_TRUE(opener.open(url));
  // The newline comes from the script's printf. A single line equal to the address means it
  // arrived as one argument, with nothing expanded.
  EXPECT_EQ(waitForArgs(), url + "\n");
  EXPECT_FALSE(std::filesystem::exists(temp / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(SystemUrlOpenerTest, NeverStartsTheProgramForARefusedAddress) {
  engine::LogCapture log;
  services::SystemUrlOpener opener((temp / "opener").string());
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  // Without a scheme this is no address at all, and the started program could take it for an
  // option.
  EXPECT_FALSE(opener.open("-x"));
  // A script started by mistake runs in a process of its own and may leave its trace late. The
  // pause gives it 50 ms to create args before the check.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(temp / "args"));
}

TEST(SystemUrlOpener, AMissingProgramIsAFailureNotACrash) {
  engine::LogCapture log;
  services::SystemUrlOpener opener("/nonexistent/opener-program");
  EXPECT_FALSE(opener.open("https://example.invalid/"));
  EXPECT_TRUE(log.containsText("Cannot start"));
}

}  // namespace
