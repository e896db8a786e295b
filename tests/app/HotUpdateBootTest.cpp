/*
 * Checks how the settings file turns on content updates and adds a trusted certificate authority,
 * first through the functions that read it and then by running the built program headless. Those
 * functions have three outcomes: a value, nothing without an error, or nothing with an error text.
 * The two program runs meet a content server that cannot be reached and an https server signed by
 * a test authority.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

#include "app/HotUpdateBoot.h"
#include "platform/media/Image.h"
#include "platform/media/Sdl.h"
#include "tests/app/GameSceneShot.h"
#include "tests/fakes/FakeServer.h"
#include "tests/fakes/TempFolder.h"

namespace {

class HotUpdateBoot : public ::testing::Test {
 protected:
  // Each call overwrites the same settings.json, so a path from an earlier call then leads to the
  // newer text. The temporary stream closes at the end of its statement, so the text is on disk
  // before the path is returned.
  std::string settingsFile(const std::string& json) {
    const auto file = folder / "settings.json";
    std::ofstream(file) << json;
    return file.string();
  }
  fakes::TempFolder folder;
};

}  // namespace

TEST_F(HotUpdateBoot, SettingsNameTheContentServerOrNothing) {
  struct Case {
    const char* json;
    bool updates;
    bool error;
  };
  // A missing or null server quietly means no updates. A wrong type, a negative timeout, a root
  // that is not an object or broken JSON is an error, and a bad timeout discards even a good
  // server address.
  const Case cases[] = {
      {R"({"contentServer": "https://cdn.example.com/game"})", true, false},
      {R"({"contentServer": "https://h", "contentServerTimeoutSeconds": 2.5})", true, false},
      {R"({"volume": 3})", false, false},
      {R"({"contentServer": null})", false, false},
      {R"({"contentServer": 7})", false, true},
      {R"({"contentServer": "https://h", "contentServerTimeoutSeconds": -1})", false, true},
      {R"({"contentServer": "https://h", "contentServerTimeoutSeconds": "soon"})", false, true},
      {R"(["contentServer"])", false, true},
      {"{not json", false, true},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message from the case before cannot count for this one.
    std::string error;
    const auto settings = app::hotUpdateSettingsFrom(settingsFile(c.json), folder.path(), &error);
    EXPECT_EQ(settings.has_value(), c.updates) << c.json;
    EXPECT_EQ(!error.empty(), c.error) << c.json;
  }
  std::string error;
  const auto settings = app::hotUpdateSettingsFrom(
      settingsFile(R"({"contentServer": "https://h/g", "contentServerTimeoutSeconds": 2.5})"), folder.path(), &error);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->baseUrl, "https://h/g");
  // The setting is in seconds and may have a fraction: 2.5 becomes 2500 ms.
  EXPECT_EQ(settings->requestTimeout, std::chrono::milliseconds(2500));
  EXPECT_EQ(settings->cacheFolder, folder.path() / "AssetBundles");
  EXPECT_FALSE(app::hotUpdateSettingsFrom("", folder.path(), &error));
}

TEST_F(HotUpdateBoot, ProgramWithAnUnreachableContentServerStillReachesTheGameScreen) {
  const std::string settings =
      settingsFile(R"({"contentServer": "http://127.0.0.1:)" + std::to_string(fakes::unusedLoopbackPort()) +
                   R"(/content", "contentServerTimeoutSeconds": 2})");
  const auto shot = folder / "shot.png";
  // The game scene comes up once the content server has failed: the title's start is pressed until then.
  const std::filesystem::path script = folder / "start.txt";
  // 600 frames make ten seconds, so the last press, at 4.5 s, falls near frame 270 and leaves more
  // than five seconds for the board to appear.
  std::ofstream(script) << "at 0.5 tap 360 800\nat 2.5 tap 360 800\nat 4.5 tap 360 800\n";
  const std::string command = std::string(MATCH3_PROGRAM) + " --headless --frames 600 --settings " + settings +
                              " --data-dir " + (folder / "data").string() + " --script " + script.string() +
                              " --screenshot " + shot.string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  // A content server that fails must not make the program itself fail.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  media::SdlVideo video{true};
  const media::Image image = media::loadPng(shot.string());
  ASSERT_EQ(image.width, 720);
  // The game scene's board, most of its gems still in place after ten seconds of play.
  EXPECT_GT(apptest::gemCells(image), 40);
}

TEST_F(HotUpdateBoot, TheTrustedCaFileSettingNamesAReadablePemFile) {
  // This one header line is enough for the accepted cases below; they need no complete
  // certificate.
  std::ofstream(folder / "private-ca.pem") << "-----BEGIN CERTIFICATE-----\n";
  struct Case {
    std::string json;
    std::string file;  // expected; empty: none
    bool error;
  };
  const std::string absolute = (folder / "private-ca.pem").string();
  // A relative name is resolved against the settings file's folder, so the first two rows expect
  // the same absolute path. An empty string is an error, unlike null or a missing key.
  const Case cases[] = {
      {R"({"trustedCaFile": "private-ca.pem"})", absolute, false},
      {R"({"trustedCaFile": ")" + absolute + R"("})", absolute, false},
      {R"({"contentServer": "https://h"})", "", false},
      {R"({"trustedCaFile": null})", "", false},
      {R"({"trustedCaFile": "missing.pem"})", "", true},
      {R"({"trustedCaFile": ""})", "", true},
      {R"({"trustedCaFile": 3})", "", true},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(app::trustedCaFileFrom(settingsFile(c.json), &error), c.file) << c.json;
    EXPECT_EQ(!error.empty(), c.error) << c.json << ": " << error;
  }
}

// The release program, told to trust a private authority, talks https to a content server that authority signed.
TEST_F(HotUpdateBoot, TheProgramTrustsTheAuthorityOfItsSettings) {
  fakes::AuthorityFiles authority = fakes::writeTestAuthority(folder.path().string());
  fakes::FakeServer::Options tls;
  tls.certFile = authority.server.certFile;
  tls.keyFile = authority.server.keyFile;
  fakes::FakeServer server(tls);
  server.reply("GET", "/content/_BuildingTime.txt", fakes::FakeReply::text("build-1"));
  server.reply("GET", "/content/AssetBundleVersion.txt", fakes::FakeReply::text("build-1\n"));
  const std::string settings =
      settingsFile(R"({"contentServer": ")" + server.url("/content") +
                   R"(", "contentServerTimeoutSeconds": 2, "trustedCaFile": ")" + authority.caFile + R"("})");
  const std::string command = std::string(MATCH3_PROGRAM) + " --headless --frames 300 --settings " + settings +
                              " --data-dir " + (folder / "data").string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::vector<std::string> paths;
  for (const fakes::SeenRequest& request : server.requests()) paths.push_back(request.path);
  // The exact list fixes both the order and the number of requests. It is also the proof of trust:
  // the exit code would be 0 even if the server could not be reached, as the unreachable server's
  // test shows, but a request is seen here only after the TLS handshake has succeeded.
  EXPECT_EQ(paths, (std::vector<std::string>{"/content/_BuildingTime.txt", "/content/AssetBundleVersion.txt"}));
}
