/*
 * Checks the real-name verification from the signed request to the stored record, against a fake
 * service that recomputes the signature and can answer anything. The first tests look at pure
 * functions: the date format, the URL and the masking of personal data. The fixture then drives
 * two ways in: check() calls the facade and waits for its callback, while confirm() acts as the
 * form and is judged by toasts, the close count and storage. A positive answer must leave both a
 * flag and an encrypted record, and later tests take one of the two away or change the key. Each
 * run depends on global settings, the current configuration and the data path, which therefore
 * have to be set again after a reopen.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/util/UtilityEnv.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Frame.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/facade/FacadeEntries.h"
#include "sdk/identity/IdentityMask.h"
#include "sdk/identity/Verified.h"
#include "sdk/identity/VerifiedForm.h"
#include "sdk/identity/VerifiedMakeUrl.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "tests/fakes/FakeIdentityService.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/ProtocolFixture.h"
#include "tests/sdk/support/TestSettings.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr const char* kTestSecretId = "TESTid-0001";
constexpr const char* kCardNo = "110101200001011234";
constexpr const char* kName = "张三";

// Joins the bytes of all files below a folder, so that a test can search everything on disk for
// plain text. Binary mode keeps the bytes as they are.
std::string filesText(const fs::path& folder) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

// The date is part of the signed text, so its form has to be exact. The rows include single-digit
// days padded to two places and a leap day.
TEST(VerifiedMakeUrlTest, DateIsRfc1123InEnglish) {
  const struct {
    std::int64_t unixMillis;
    const char* date;
  } cases[] = {
      {784111777000, "Sun, 06 Nov 1994 08:49:37 GMT"},
      {1798696800000, "Thu, 31 Dec 2026 06:00:00 GMT"},
      {951782400000, "Tue, 29 Feb 2000 00:00:00 GMT"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerifiedMakeUrl::httpDate(sdk::clock::utcTime(c.unixMillis)), c.date) << c.unixMillis;
}

TEST(VerifiedMakeUrlTest, QueryHasNoCommonParametersAndCardNoComesFirst) {
  // The address is built from the installed settings, so they have to be in place before exe is
  // called.
  sdk::installSdkSettings(sdktest::testSettings());
  const std::string url = VerifiedMakeUrl::exe(kCardNo, kName).url;
  // The name is percent-encoded from its UTF-8 bytes with lower-case hex digits, three bytes for
  // each of the two characters.
  EXPECT_EQ(url, sdk::sdkSettings().identity.baseUrl +
                     "/release/id/check?cardNo=110101200001011234&realName=" + "%e5%bc%a0%e4%b8%89");
  EXPECT_FALSE(VerifiedMakeUrl::exe(kCardNo, kName).sb.has_value());
}

TEST(IdentityMaskTest, KeepsOnlyTheEnds) {
  // A card number keeps its first three and last two characters: 18 characters give 3 + 13 stars +
  // 2. At five characters or fewer nothing would be hidden that way, so all of it is starred. A
  // name keeps its first character, counted in characters and not in bytes, and a name of one
  // character is hidden completely.
  const struct {
    const char* text;
    bool card;
    const char* masked;
  } cases[] = {
      {"110101200001011234", true, "110*************34"},
      {"12345", true, "*****"},
      {"123456", true, "123*56"},
      {"", true, ""},
      {"张三", false, "张*"},
      {"欧阳娜娜", false, "欧***"},
      {"张", false, "*"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.card ? sdk::identity::maskCardNo(c.text) : sdk::identity::maskName(c.text), c.masked) << c.text;
  // Masks the number and the name wherever they occur in a longer text, including the
  // percent-encoded name with upper-case digits. The encoded result comes out in lower case.
  EXPECT_EQ(sdk::identity::maskIdentity("a=110101200001011234&b=%E5%BC%A0%E4%B8%89&c=张三", kCardNo, kName),
            "a=110*************34&b=%e5%bc%a0*&c=张*");
}

// The SDK against the fake identity service (and the fake maker server as the API host), with verification on.
class IdentityTest : public sdktest::ProtocolFixture {
 protected:
  void SetUp() override {
    ProtocolFixture::SetUp();
    // 14:00 local time at UTC+8 is 06:00 UTC, the time that the header tests expect in the signed
    // date.
    clock = std::make_unique<sdktest::FakeClock>(sdktest::at(2026, 12, 31, 14, 0, 0));
    useIdentityKey(sdktest::kTestSecretKey);
    // Keeps the record and the install secret inside the test's own folder, where the tests search
    // and delete files.
    utilityEnv().persistentDataPath = (folder / "data").string();
    config.SetLocal(Json{{"IsOpenVerify", 1}});
    sdk::config::setCurrentConfig(&config);
    sdk::rules::ruleHooks().toast = [this](const std::string& text) { toasts.push_back(text); };
  }
  void TearDown() override {
    // The global pointer refers to a member of this fixture, so it is cleared before anything is
    // torn down.
    sdk::config::setCurrentConfig(nullptr);
    ProtocolFixture::TearDown();
    clock.reset();
  }

  // Points the SDK at the fake service with the given key. A key other than the service's own
  // leads to a refused signature.
  void useIdentityKey(const std::string& key) {
    const std::string base = service.base();
    editSettings([&](Json& settings) {
      settings["identity"] = {{"baseUrl", base}, {"secretId", kTestSecretId}, {"secretKey", key}};
    });
  }

  // Runs the check and waits for its one answer.
  std::optional<VerifiedData> check(const std::string& number, const std::string& name) {
    // A separate flag is needed because an empty result is a valid answer and could not be told
    // from no answer yet.
    bool answered = false;
    std::optional<VerifiedData> result;
    sdk::facade::VerifiedStart(verified, number, name, [&](std::optional<VerifiedData> r) {
      answered = true;
      result = std::move(r);
    });
    EXPECT_TRUE(runUntil([&] { return answered; }));
    return result;
  }

  // The form's confirm, waiting for the service's request to be answered (or a moment when none is sent).
  void confirm(const std::string& number, const std::string& name) {
    // Requests add up over a test, so the wait looks for one more than before and not for a fixed
    // number.
    const std::size_t before = service.requests().size();
    form.onConfirmBtn(number, name);
    // With an empty field no request is expected, so waiting for one would only run into the time
    // limit. A short run gives a wrongly sent request the chance to show up.
    if (number.empty() || name.empty()) {
      runFor(std::chrono::milliseconds(50));
      return;
    }
    ASSERT_TRUE(runUntil([&] { return service.requests().size() > before; }));
    // The service records the request before the SDK has handled the answer, so the form gets a
    // little more time to act on it.
    runFor(std::chrono::milliseconds(50));
  }

  std::unique_ptr<sdktest::FakeClock> clock;  // made after the fixture's engine reset
  // Holds the id and key that SetUp also writes into the SDK settings, so signatures match unless
  // a test changes the key.
  fakes::FakeIdentityService service{{.secretId = kTestSecretId, .secretKey = sdktest::kTestSecretKey}};
  ConfigData config;
  Verified verified;
  int closes = 0;
  // The form keeps to the shared Verified object, which is declared before it and so exists first.
  VerifiedForm form{verified, [this] { ++closes; }};
  std::vector<std::string> toasts;
};

// Compares the header with fixed text first, then with what the service really received.
TEST_F(IdentityTest, HeaderIsByteForByteTheSignedOneAndChangesASecondLater) {
  const std::string date = "Thu, 31 Dec 2026 06:00:00 GMT";
  const net::Headers headers = VerifiedMakeUrl::headers(date);
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers[0].first, "Authorization");
  EXPECT_EQ(headers[0].second,
            "hmac id=\"TESTid-0001\", algorithm=\"hmac-sha1\", headers=\"x-date x-source\", "
            "signature=\"HZJS27SSs6uXGgHhcxG+hCbdYwg=\"");
  EXPECT_EQ(headers[1], (std::pair<std::string, std::string>{"X-Source", "market"}));
  EXPECT_EQ(headers[2], (std::pair<std::string, std::string>{"X-Date", date}));
  // One second more in the date gives a completely different signature.
  EXPECT_EQ(VerifiedMakeUrl::signature("Thu, 31 Dec 2026 06:00:01 GMT", sdktest::kTestSecretKey),
            "vXqoxNTxdlhPjoAC8g023U0I/7s=");

  ASSERT_TRUE(check(kCardNo, kName));
  // Moves the fake clock between two otherwise equal checks, so the date is the only thing that
  // changes.
  clock->advance(1);
  ASSERT_TRUE(check(kCardNo, kName));
  const auto requests = service.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].date, date);
  // The header built by hand for this date must equal the sent one, which also shows that the
  // request signs the same date that it sends.
  EXPECT_EQ(requests[0].authorization, headers[0].second);
  EXPECT_EQ(requests[1].date, "Thu, 31 Dec 2026 06:00:01 GMT");
  EXPECT_TRUE(requests[1].signatureOk) << requests[1].problem;
  EXPECT_NE(requests[1].authorization, requests[0].authorization);
}

TEST_F(IdentityTest, QuerySendsCardNoBeforeTheEncodedName) {
  ASSERT_TRUE(check(kCardNo, kName));
  const auto requests = service.requests();
  ASSERT_EQ(requests.size(), 1u);
  // The raw query is compared because decoding would hide both the order and the letter case of
  // the encoding.
  EXPECT_EQ(requests[0].rawQuery, "cardNo=110101200001011234&realName=%e5%bc%a0%e4%b8%89");
  EXPECT_EQ(requests[0].realName, kName);
  EXPECT_TRUE(server.requests().empty()) << "nothing reaches the maker's server";
}

// A refused request is not a wrong identity: the user sees no toast, the panel stays open and
// nothing is stored.
TEST_F(IdentityTest, WrongKeyIsRefusedAndNothingIsStored) {
  useIdentityKey("another-key");
  confirm(kCardNo, kName);
  ASSERT_EQ(service.requests().size(), 1u);
  EXPECT_EQ(service.requests()[0].problem, "authorization wrong");
  EXPECT_EQ(sdk::identity::loadVerifiedRecord(), std::nullopt);
  EXPECT_FALSE(CommFun::IsVerified());
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(closes, 0);
}

TEST_F(IdentityTest, WrongInputToastsAndStoresNothing) {
  // The service answers normally but says that name and number do not match. Unlike the refused
  // request above, this one does tell the user.
  service.setAnswer([](const fakes::IdentityRequest& r) {
    return fakes::FakeReply::json(fakes::FakeIdentityService::positive(r, false).dump());
  });
  confirm(kCardNo, kName);
  EXPECT_EQ(toasts, std::vector<std::string>{"您输入的姓名或身份证号码有误!"});
  EXPECT_EQ(sdk::identity::loadVerifiedRecord(), std::nullopt);
  EXPECT_FALSE(Storage::getBool(LOCALKEY::VERIFIED, false));
  EXPECT_EQ(closes, 0);
}

// Follows a positive answer through its effects: one close, one toast, one report, the flag and
// the record.
TEST_F(IdentityTest, SuccessKeepsTheTypedIdentityEncrypted) {
  service.setAnswer([](const fakes::IdentityRequest& r) {
    Json answer = fakes::FakeIdentityService::positive(r);
    answer["realname"] = "李四";  // the service's own spelling is not what is kept
    answer["idcard"] = "999999999999999999";
    return fakes::FakeReply::json(answer.dump());
  });
  confirm(kCardNo, kName);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(toasts, std::vector<std::string>{"验证通过!"});
  EXPECT_EQ(reportsOf("pb_dl_sm_res").size(), 1u);
  EXPECT_TRUE(Storage::getBool(LOCALKEY::VERIFIED, false));
  EXPECT_TRUE(CommFun::IsVerified());

  const auto record = sdk::identity::loadVerifiedRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->realname(), kName);
  EXPECT_EQ(record->idcard(), kCardNo);
  // The record can be read back through the SDK, but neither the number nor the name may appear as
  // plain text in any file.
  const std::string onDisk = filesText(folder / "data");
  EXPECT_EQ(onDisk.find(kCardNo), std::string::npos);
  EXPECT_EQ(onDisk.find(kName), std::string::npos);

  // Acts as a restart. The data path and the current configuration are set again, since IsVerified
  // depends on both.
  reopenStore();
  utilityEnv().persistentDataPath = (folder / "data").string();
  sdk::config::setCurrentConfig(&config);
  EXPECT_TRUE(CommFun::IsVerified()) << "the flag and the record last across runs";
}

// Each combination of empty fields has its own toast. The request list is checked once at the end,
// over all rows.
TEST_F(IdentityTest, EmptyFieldsToastAndSendNothing) {
  const struct {
    const char* number;
    const char* name;
    const char* toast;
  } cases[] = {
      {"", "", "请输入您的姓名和身份证号码"},
      {"", kName, "请输入您的身份证号码"},
      {kCardNo, "", "请输入您的姓名"},
  };
  for (const auto& c : cases) {
    toasts.clear();
    confirm(c.number, c.name);
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.toast;
  }
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(IdentityTest, ForcedLogShowsTheIdentityMaskedOnly) {
  Storage::setBool("ForcedLog", true);
  service.setAnswer([](const fakes::IdentityRequest& r) {
    Json answer = fakes::FakeIdentityService::positive(r);
    answer["sdsc"] = {{"c", "1"}};
    // The service repeats number and name inside a field of its own, so masking only the known
    // members of the answer would not be enough.
    answer["note"] = std::string("echo ") + kCardNo + " " + kName;
    return fakes::FakeReply::json(answer.dump());
  });
  confirm(kCardNo, kName);
  ASSERT_EQ(closes, 1);
  // Without these two flags the test would also pass when nothing was logged at all.
  bool sawRequest = false, sawAnswer = false;
  for (const auto& line : log->lines()) {
    EXPECT_EQ(line.text.find(kCardNo), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kName), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("%e5%bc%a0%e4%b8%89"), std::string::npos) << line.text;
    sawRequest |= line.text.find("实名认证请求：") != std::string::npos &&
                  line.text.find("cardNo=110*************34&realName=%e5%bc%a0*") != std::string::npos;
    sawAnswer |= line.text.find("实名认证回应：") != std::string::npos;
  }
  EXPECT_TRUE(sawRequest);
  EXPECT_TRUE(sawAnswer);
}

// The answer carries an sdsc command, but it comes from the identity service and must not raise
// SAFE_CTRL. The check itself still succeeds.
TEST_F(IdentityTest, ServerCommandInTheAnswerIsNeverActedOn) {
  int commands = 0;
  const EventHandler handler = EventHandler::keyed("count", [&](const EventParam*) { ++commands; });
  EventMgr::ins().register_(EVENT_KEY::SAFE_CTRL, handler, this);
  service.setAnswer([](const fakes::IdentityRequest& r) {
    Json answer = fakes::FakeIdentityService::positive(r);
    answer["sdsc"] = {{"c", "1"}};
    return fakes::FakeReply::json(answer.dump());
  });
  ASSERT_TRUE(check(kCardNo, kName));
  EXPECT_EQ(commands, 0);
  // The handler refers to a local counter, so it is taken off the bus before the test ends.
  EventMgr::ins().unRegister(EVENT_KEY::SAFE_CTRL, handler, this);
}

TEST_F(IdentityTest, MalformedAnswersGiveNoneAndLeaveThePanelOpen) {
  // Each body breaks one expectation: an error code other than 0, a wrong type, a missing member,
  // or JSON that is cut off or no object. Types are strict, so the text "0" does not pass for the
  // number 0.
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"service error", R"({"error_code":206501,"reason":"not found"})"},
      {"error_code a text", R"({"error_code":"0","result":{"isok":true}})"},
      {"error_code missing", R"({"reason":"success","result":{"isok":true}})"},
      {"result no object", R"({"error_code":0,"result":"ok"})"},
      {"isok a text", R"({"error_code":0,"result":{"isok":"true"}})"},
      {"truncated JSON", R"({"error_code":0,"result":{"isok":tr)"},
      {"no object", R"([1,2])"},
  };
  for (const auto& c : cases) {
    // The answer function takes its own copy of the body, as it is called later by the service.
    const std::string body = c.body;
    service.setAnswer([body](const fakes::IdentityRequest&) { return fakes::FakeReply::json(body); });
    // Each body is tried twice, through the facade and through the form, because the form must
    // also stay open and silent.
    EXPECT_EQ(check(kCardNo, kName), std::nullopt) << c.name;
    confirm(kCardNo, kName);
    EXPECT_EQ(closes, 0) << c.name;
    EXPECT_TRUE(toasts.empty()) << c.name;
    EXPECT_EQ(sdk::identity::loadVerifiedRecord(), std::nullopt) << c.name;
  }
}

TEST_F(IdentityTest, ANewCheckReplacesTheWaitingOne) {
  service.setAnswer([](const fakes::IdentityRequest& r) {
    // Only the first request is delayed, so its answer arrives after the second check is already
    // finished.
    return fakes::FakeReply::json(fakes::FakeIdentityService::positive(r).dump())
        .after(std::chrono::milliseconds(r.realName == "first" ? 300 : 0));
  });
  int firstCalls = 0;
  sdk::facade::VerifiedStart(verified, kCardNo, "first", [&](std::optional<VerifiedData>) { ++firstCalls; });
  // Waits until the first request has reached the service. Otherwise it might be replaced before
  // it was ever sent.
  ASSERT_TRUE(runUntil([&] { return service.requests().size() == 1; }));
  const auto second = check(kCardNo, "second");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->realname(), "second");
  // 400 ms is longer than the 300 ms delay, so a late call of the first callback would be seen
  // here.
  runFor(std::chrono::milliseconds(400));
  EXPECT_EQ(firstCalls, 0);
}

TEST_F(IdentityTest, EditedFlagWithoutARecordDoesNotVerify) {
  // The flag is plain stored data that can be edited, so by itself it does not count; a record
  // that opens is needed too.
  Storage::setBool(LOCALKEY::VERIFIED, true);
  EXPECT_FALSE(CommFun::IsVerified());
  ASSERT_TRUE(sdk::identity::saveTesterRecord());
  EXPECT_TRUE(CommFun::IsVerified());

  // A record sealed with another install's secret does not open.
  fs::remove(folder / "data" / "install.secret");
  EXPECT_FALSE(CommFun::IsVerified());

  // With the switch off the missing record no longer matters.
  config.ManuallySetConf("IsOpenVerify", 0);
  EXPECT_TRUE(CommFun::IsVerified()) << "with verification off everyone counts as verified";
}

// The switch must refuse and leave no trace in other builds. In a developer build it writes a
// record marked as tester, so it can be told from a real one.
TEST_F(IdentityTest, TesterSwitchOnlyInDeveloperBuilds) {
  engine::setDeveloperBuildForTest(false);
  EXPECT_FALSE(sdk::identity::grantTesterVerification());
  EXPECT_FALSE(CommFun::IsVerified());
  engine::setDeveloperBuildForTest(true);
  EXPECT_TRUE(sdk::identity::grantTesterVerification());
  EXPECT_TRUE(CommFun::IsVerified());
  EXPECT_EQ(sdk::identity::loadVerifiedRecord()->data().value("tester", false), true);
}

// With a recordSecret in the settings the record is sealed with that, and no install.secret file
// is created. After a change of the secret the old record no longer opens and reads as absent.
TEST_F(IdentityTest, SettingsSecretKeysTheRecord) {
  editSettings([&](Json& settings) {
    settings["identity"] = {{"baseUrl", service.base()}, {"recordSecret", "a-long-random-secret-of-the-settings"}};
  });
  ASSERT_TRUE(sdk::identity::saveTesterRecord());
  EXPECT_FALSE(fs::exists(folder / "data" / "install.secret"));
  ASSERT_TRUE(sdk::identity::loadVerifiedRecord());
  editSettings([&](Json& settings) { settings["identity"] = {{"recordSecret", "another-secret"}}; });
  EXPECT_EQ(sdk::identity::loadVerifiedRecord(), std::nullopt);
}

// Closing without verification returns false and asks the engine to quit. After verification it
// returns true and the game goes on.
TEST_F(IdentityTest, ClosingUnverifiedQuitsAndVerifiedCloses) {
  EXPECT_FALSE(form.onClose());
  EXPECT_TRUE(engine::quitRequested());
  reopenStore();  // a new run
  ASSERT_FALSE(engine::quitRequested());
  utilityEnv().persistentDataPath = (folder / "data").string();
  sdk::config::setCurrentConfig(&config);
  // Flag and record are both set, since either one alone does not count as verified.
  Storage::setBool(LOCALKEY::VERIFIED, true);
  ASSERT_TRUE(sdk::identity::saveTesterRecord());
  EXPECT_TRUE(form.onClose());
  EXPECT_FALSE(engine::quitRequested());
}

TEST_F(IdentityTest, NoticeButtonOpensTheRegulatorsPage) {
  std::vector<std::string> opened;
  // Collects the address and reports success, so no browser is opened.
  sdk::rules::ruleHooks().openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  form.onLookBtn();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], sdk::sdkSettings().text("identity.noticeUrl"));
  // rfind with position 0 only tests the start of the text, so this demands an https address.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

}  // namespace
