#include "tests/fakes/FakeMakerServer.h"

#include "platform/crypto/Digest.h"
#include "tests/fakes/MakerSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The fake maker server is what the SDK's network tests trust to judge their signatures, so it is driven here
// by plain HTTP requests signed by a separate, small signer written from the protocol's own examples.
namespace {

using fakes::FakeMakerServer;
using fakes::Json;
using fakes::MakerFault;
using fakes::Pairs;
using namespace std::chrono_literals;

// --- the test's own signer ---

std::string encode(const std::string& value) {
  static const std::string kKept = "!()*-._";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || kKept.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02x", c);
      out += escaped;
    }
  }
  return out;
}

// std::map orders keys by their bytes: the ordinal order of the sign text.
std::string signInput(const Pairs& query, const std::optional<Pairs>& body, const std::string& salt) {
  std::map<std::string, std::string> ordinal(query.begin(), query.end());
  std::string text;
  for (const auto& [key, value] : ordinal) text += "-" + value;
  if (body) {
    text += "-";
    for (const auto& [key, value] : std::map<std::string, std::string>(body->begin(), body->end())) text += "-" + value;
  }
  return text + salt;
}

std::string joinEncoded(const Pairs& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) text += (text.empty() ? "" : "&") + key + "=" + encode(value);
  return text;
}

// The query as sent (pairs in the order given) with its "verify".
std::string signedQuery(const Pairs& query, const std::optional<Pairs>& body = std::nullopt,
                        const std::string& salt = fakes::kTestSalt) {
  return joinEncoded(query) + "&verify=" + crypto::md5Hex(signInput(query, body, salt));
}

struct Reply {
  int status = 0;  // 0: no HTTP reply
  std::string body;
  Json json() const { return Json::parse(body, nullptr, false); }
};

Reply send(FakeMakerServer& server, const std::string& path, const std::string& query,
           const std::optional<Pairs>& form = std::nullopt, const httplib::Headers& headers = {}) {
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(5, 0);
  client.set_url_encode(false);  // the query is sent exactly as built
  std::string target = "/" + path + "?" + query;
  httplib::Result result =
      form ? client.Post(target.c_str(), headers, joinEncoded(*form), "application/x-www-form-urlencoded")
           : client.Get(target.c_str(), headers);
  if (!result) return {};
  return {result->status, result->body};
}

Pairs commonQuery() {
  return {{"appid", "app-1"}, {"msg_id", "3"}, {"id", "device-1"}, {"ts", "1767139200"}};
}

// --- the rule as the server applies it ---

TEST(MakerSignature, SignTextsOfTheProtocolExamples) {
  struct Case {
    const char* name;
    Pairs query;
    std::optional<Pairs> body;
    std::string expected;  // before the salt
  };
  const std::vector<Case> cases = {
      {"values in byte order of the keys", {{"b", "2"}, {"a", "1"}}, std::nullopt, "-1-2"},
      {"EcpmLevel before ecpm", {{"ecpm", "-1"}, {"EcpmLevel", "level3"}}, std::nullopt, "-level3--1"},
      {"a body after a double hyphen", {{"z", "x"}, {"a", "w"}}, Pairs{{"a", "1"}}, "-w-x--1"},
      {"raw space and Chinese", {{"n", "a b中"}}, std::nullopt, "-a b中"},
      {"an empty value is a bare hyphen", {{"a", ""}, {"b", "2"}}, std::nullopt, "--2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pairs* body = c.body ? &*c.body : nullptr;
    EXPECT_EQ(fakes::makersign::requestSignInput(c.query, body, "SALT"), c.expected + "SALT");
    EXPECT_EQ(fakes::makersign::requestSignature(c.query, body, fakes::kTestSalt),
              crypto::md5Hex(signInput(c.query, c.body, fakes::kTestSalt)));
  }
}

TEST(MakerSignature, ReplySignTextTakesOnlyPlainTopLevelValues) {
  struct Case {
    const char* name;
    Json config;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no leading hyphen", Json{{"b", 2}, {"a", 1}}, "1-2"},
      {"text, boolean, array and null", Json::parse(R"({"a":1,"b":"x","c":true,"d":[1],"e":null,"f":{"g":1}})"),
       "1-x-True"},
      {"false and floats", Json::parse(R"({"a":false,"b":1.5,"c":2.0,"d":-0.25})"), "False-1.5-2--0.25"},
      {"upper case keys first", Json{{"sb", "s"}, {"ServerAddr", "http://h"}}, "http://h-s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fakes::makersign::replySignText(c.config), c.expected);
  }
  EXPECT_EQ(fakes::makersign::replySignature(Json{{"a", 1}, {"b", 2}}, "SALT"), crypto::md5Hex("1-2SALT"));
}

// --- requests over HTTP ---

class FakeMakerServerTest : public ::testing::Test {
 protected:
  FakeMakerServer server;
};

TEST_F(FakeMakerServerTest, AcceptsCorrectSignaturesAndRefusesAlteredOnes) {
  struct Case {
    const char* name;
    std::string path;
    Pairs query;
    std::optional<Pairs> body;
  };
  Pairs ecpm = commonQuery();
  ecpm.insert(ecpm.end(), {{"ecpm", "-1"}, {"EcpmLevel", "-1"}});
  Pairs wide = commonQuery();
  wide.emplace_back("nick", "糖果 大师");
  const std::vector<Case> cases = {
      {"ecpm and EcpmLevel in the query's order", "servertime", ecpm, std::nullopt},
      {"a value with a space and Chinese", "servertime", wide, std::nullopt},
      {"a form POST signed over query and body", "syn", Pairs{{"cmd", "push"}, {"id", "device-9"}, {"msg_id", "4"}},
       Pairs{{"Name", "小 明"}, {"balance", "0"}, {"diamond", "5"}, {"gold", "100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t before = server.requests().size();
    Reply accepted = send(server, c.path, signedQuery(c.query, c.body), c.body);
    EXPECT_EQ(accepted.status, 200);
    EXPECT_EQ(accepted.json().value("result", -1), 0) << accepted.body;

    // The same request in another key order is still accepted: the server does not depend on it.
    Pairs reversed(c.query.rbegin(), c.query.rend());
    EXPECT_EQ(send(server, c.path, signedQuery(reversed, c.body), c.body).json().value("result", -1), 0);

    Pairs altered = c.query;
    altered.back().second += "1";
    std::string alteredQuery =
        joinEncoded(altered) + "&verify=" + crypto::md5Hex(signInput(c.query, c.body, fakes::kTestSalt));
    Reply refused = send(server, c.path, alteredQuery, c.body);
    EXPECT_NE(refused.json().value("result", 0), 0);

    Reply otherSalt = send(server, c.path, signedQuery(c.query, c.body, "OtherSalt-65432"), c.body);
    EXPECT_NE(otherSalt.json().value("result", 0), 0);

    if (c.body) {
      Pairs alteredBody = *c.body;
      alteredBody.front().second = "someone else";
      EXPECT_NE(send(server, c.path, signedQuery(c.query, c.body), alteredBody).json().value("result", 0), 0);
    }

    auto log = server.requests();
    ASSERT_GE(log.size(), before + 4);
    EXPECT_TRUE(log[before].verified);
    EXPECT_EQ(log[before].path, c.path);
    EXPECT_EQ(log[before].method, c.body ? "POST" : "GET");
    ASSERT_EQ(log[before].query.size(), c.query.size() + 1);
    EXPECT_EQ(log[before].query[c.query.size() - 1], c.query.back());  // decoded, in the order sent
    EXPECT_TRUE(log[before + 1].verified);
    EXPECT_FALSE(log[before + 2].verified);
    EXPECT_EQ(log[before + 2].problem, "verify wrong");
    EXPECT_FALSE(log[before + 3].verified);
  }
}

TEST_F(FakeMakerServerTest, UnreadableOrUnsignedRequestsAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string query;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"no verify", joinEncoded(commonQuery()), "verify missing"},
      {"an empty verify", joinEncoded(commonQuery()) + "&verify=", "verify missing"},
      {"a broken escape", "appid=%zz&verify=abc", "bad encoding"},
      {"a key twice", "a=1&a=1&verify=" + crypto::md5Hex("-1-1" + std::string(fakes::kTestSalt)), "key repeated: a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = send(server, "regist", c.query);
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.json().value("result", 0), 0);
    EXPECT_FALSE(reply.json().contains("config"));
    EXPECT_EQ(server.requests().back().problem, c.problem);
  }
}

TEST_F(FakeMakerServerTest, StatisticsReportsAreCheckedForTheirSbHeader) {
  server.setConfig(Json{{"sb", "app-sb-7"}, {"CfgVersion", "1.0.0"}});
  std::string query = signedQuery(commonQuery());
  std::string verify = query.substr(query.rfind('=') + 1);
  std::string goodSb = crypto::md5Hex(verify + "-" + crypto::md5Hex("app-sb-7"));
  struct Case {
    const char* name;
    httplib::Headers headers;
    bool verified;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"the right sb", {{"sb", goodSb}}, true, ""},
      {"no sb", {}, false, "sb missing"},
      {"an sb over another configuration value",
       {{"sb", crypto::md5Hex(verify + "-" + crypto::md5Hex(""))}},
       false,
       "sb wrong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = send(server, "statistics_report", query, std::nullopt, c.headers);
    EXPECT_EQ(reply.json().value("result", -1) == 0, c.verified);
    EXPECT_EQ(server.requests().back().verified, c.verified);
    EXPECT_EQ(server.requests().back().problem, c.problem);
  }
  // A path that does not ask for one still checks an "sb" that is sent.
  EXPECT_EQ(send(server, "servertime", query, std::nullopt, {{"sb", goodSb}}).json()["result"], 0);
  EXPECT_NE(send(server, "servertime", query, std::nullopt, {{"sb", "0123"}}).json()["result"], 0);
  EXPECT_EQ(server.requests().back().problem, "sb wrong");
}

TEST_F(FakeMakerServerTest, UnsignedPathsAnswerWithoutAVerify) {
  server.setNicknames({"星星"});
  server.setRiskLevel("a&b=c", 2);
  EXPECT_EQ(send(server, "recommend_nick", "msg_id=5").json()["nick"], "星星");
  EXPECT_EQ(send(server, "recommend_nick", "msg_id=6").json()["nick"], "玩家1001");
  EXPECT_EQ(send(server, "get_risk", "KivuId=" + encode("a&b=c") + "&id=d&msg_id=7").json()["riskLevel"], 2);
  EXPECT_EQ(send(server, "get_risk", "KivuId=other&id=d&msg_id=8").json()["riskLevel"], 1);
  for (const char* path : {"event_report", "hutui_report"}) {
    EXPECT_EQ(send(server, path, "eventId=x&ID=d").json()["result"], 0);
  }
  auto log = server.requests();
  ASSERT_EQ(log.size(), 6u);
  for (const auto& request : log) EXPECT_TRUE(request.verified) << request.path;
  EXPECT_EQ(log[2].queryValue("KivuId"), "a&b=c");
  EXPECT_EQ(server.paths(), (std::vector<std::string>{"recommend_nick", "recommend_nick", "get_risk", "get_risk",
                                                      "event_report", "hutui_report"}));
}

TEST_F(FakeMakerServerTest, RegistAnswersASignedConfigurationPointingBackAtItself) {
  server.setServerTime(1767139200);
  server.setConfig(Json{{"CfgVersion", "2.0"}, {"sb", "s1"}, {"IsOpenAds", 1}, {"Rate", 0.5}, {"List", {1, 2}}});
  Reply reply = send(server, "regist", signedQuery(commonQuery()));
  Json answer = reply.json();
  ASSERT_TRUE(answer.is_object()) << reply.body;
  EXPECT_EQ(answer["result"], 0);
  EXPECT_EQ(answer["servertime"], 1767139200);
  EXPECT_FALSE(answer.contains("sbsh"));
  EXPECT_EQ(answer["config"]["ServerAddr"], server.base());
  // Checked with the test's own reading of the rule: byte order of the keys, values joined by "-".
  std::string expected = "2.0-1-0.5-" + server.base() + "-s1" + std::string(fakes::kTestSalt);
  EXPECT_EQ(answer["s"], crypto::md5Hex(expected));

  struct Case {
    const char* name;
    FakeMakerServer::ConfigSignature signature;
    bool scoreMode;
  };
  const std::vector<Case> cases = {
      {"score mode", FakeMakerServer::ConfigSignature::Correct, true},
      {"a wrong signature", FakeMakerServer::ConfigSignature::Wrong, false},
      {"no signature", FakeMakerServer::ConfigSignature::Missing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.setConfigSignature(c.signature);
    server.setScoreMode(c.scoreMode);
    Json other = send(server, "regist", signedQuery(commonQuery())).json();
    EXPECT_EQ(other.contains("sbsh"), c.scoreMode);
    bool correct = other.contains("s") && other["s"] == crypto::md5Hex(expected);
    EXPECT_EQ(correct, c.signature == FakeMakerServer::ConfigSignature::Correct);
    EXPECT_EQ(other.contains("s"), c.signature != FakeMakerServer::ConfigSignature::Missing);
  }
}

TEST_F(FakeMakerServerTest, SyncKeepsPlayersByIdSoASecondRunIsKnown) {
  server.setServerTime(1767139200);
  Pairs pull = {{"cmd", "pull"}, {"id", "device-2"}, {"msg_id", "1"}};
  Json first = send(server, "syn", signedQuery(pull)).json();
  EXPECT_EQ(first["result"], 0);
  EXPECT_FALSE(first.contains("Name"));

  Pairs push = {{"cmd", "push"}, {"id", "device-2"}, {"msg_id", "2"}};
  Pairs profile = {{"Name", "糖果 达人"}, {"balance", "120"}, {"diamond", "3"}, {"gold", "500"}};
  EXPECT_EQ(send(server, "syn", signedQuery(push, profile), profile).json()["result"], 0);
  Pairs level = {{"Lv", "12"}, {"balance", "120"}, {"diamond", "3"}, {"gold", "500"}};
  EXPECT_EQ(send(server, "syn", signedQuery(push, level), level).json()["result"], 0);

  Json known = send(server, "syn", signedQuery(pull)).json();
  EXPECT_EQ(known["Name"], "糖果 达人");
  EXPECT_EQ(known["Lv"], "12");
  EXPECT_EQ(known["regTime"], "1767139200000");
  EXPECT_EQ(known["KivuId"], "");
  std::string ic = known.value("ic", "");
  EXPECT_FALSE(ic.empty());

  auto stored = server.player("device-2");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->gold, "500");
  EXPECT_EQ(stored->ic, ic);
  EXPECT_FALSE(server.player("device-3"));

  Pairs badLevel = {{"Lv", "twelve"}};
  EXPECT_NE(send(server, "syn", signedQuery(push, badLevel), badLevel).json()["result"], 0);
  EXPECT_EQ(server.player("device-2")->level, 12);
}

TEST_F(FakeMakerServerTest, ScriptedFaultsComeOnceInOrderThenTheStandingOne) {
  std::string query = signedQuery(commonQuery());
  server.setFault("servertime", MakerFault::command(Json{{"c", "4"}, {"kv", {{"IsOpenAds", 0}}}}));
  server.addFaultOnce("servertime", MakerFault::httpStatus(500));
  server.addFaultOnce("servertime", MakerFault::garbage());
  server.addFaultOnce("servertime", MakerFault::dropped());
  server.addFaultOnce("servertime", MakerFault::delayed(300ms));

  Reply status = send(server, "servertime", query);
  EXPECT_EQ(status.status, 500);
  EXPECT_EQ(send(server, "servertime", query).body, "[1,2]");
  EXPECT_EQ(send(server, "servertime", query).status, 0);  // no reply at all

  auto started = std::chrono::steady_clock::now();
  Reply delayed = send(server, "servertime", query);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
  EXPECT_EQ(delayed.json()["result"], 0);
  EXPECT_FALSE(delayed.json().contains("sdsc"));

  Json withCommand = send(server, "servertime", query).json();
  EXPECT_EQ(withCommand["sdsc"]["c"], "4");
  EXPECT_EQ(withCommand["result"], 0);
  // A refused request carries the command too: the real server may send one with any reply.
  EXPECT_TRUE(send(server, "servertime", joinEncoded(commonQuery())).json().contains("sdsc"));

  server.clearFaults("servertime");
  EXPECT_FALSE(send(server, "servertime", query).json().contains("sdsc"));
  EXPECT_EQ(server.requestsTo("servertime").size(), 7u);
  EXPECT_TRUE(server.requestsTo("regist").empty());
}

TEST_F(FakeMakerServerTest, AnswersAndPathsCanBeReplacedPerTest) {
  server.setAnswer("servertime", Json{{"result", 0}, {"servertime", "not a number"}});
  EXPECT_EQ(send(server, "servertime", signedQuery(commonQuery())).json()["servertime"], "not a number");
  // The replacement answers only requests that passed the check.
  EXPECT_NE(send(server, "servertime", joinEncoded(commonQuery())).json()["result"], 0);

  server.setAnswer("regist", [&](const fakes::MakerRequest& request) {
    Json answer = server.defaultAnswer(request);
    answer["config"]["Extra"] = request.queryValue("msg_id");
    return answer;
  });
  Json regist = send(server, "regist", signedQuery(commonQuery())).json();
  EXPECT_EQ(regist["config"]["Extra"], "3");
  EXPECT_TRUE(regist.contains("s"));

  server.addPath("tx", fakes::SignRule{true, true}, [](const fakes::MakerRequest&) {
    return Json{{"result", 0}, {"ttoken", "t-1"}};
  });
  EXPECT_NE(send(server, "tx", signedQuery(commonQuery())).json()["result"], 0);
  EXPECT_EQ(server.requests().back().problem, "sb missing");
  EXPECT_TRUE(server.waitForRequestTo("tx", 1, 1s));
}

TEST(FakeMakerServerSettings, SaltIsReadFromTheSettingsFile) {
  struct Case {
    const char* name;
    std::string content;
    std::optional<std::string> salt;
  };
  const std::vector<Case> cases = {
      {"a salt", R"({"signing":{"salt":"AbCdEfGhIjKlMnO"}})", "AbCdEfGhIjKlMnO"},
      {"too short", R"({"signing":{"salt":"short"}})", std::nullopt},
      {"no signing group", R"({"hosts":{}})", std::nullopt},
      {"a number", R"({"signing":{"salt":123456789012345}})", std::nullopt},
      {"not JSON", "signing.salt=x", std::nullopt},
  };
  std::string file = ::testing::TempDir() + "/maker-settings.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream out(file);
      out << c.content;
    }
    std::string error;
    EXPECT_EQ(FakeMakerServer::saltFromSettings(file, &error), c.salt);
    EXPECT_EQ(error.empty(), c.salt.has_value());
  }
  EXPECT_FALSE(FakeMakerServer::saltFromSettings(file + ".missing"));
}

}  // namespace
