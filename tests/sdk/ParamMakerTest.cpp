#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/crypto/UrlEncode.h"
#include "sdk/CommFun.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "tests/fakes/MakerSignature.h"
#include "tests/sdk/support/SdkFixture.h"
#include "tests/sdk/support/TestSettings.h"

namespace {

using sdktest::kTestSalt;

// The query split into decoded pairs, as the server reads it.
fakes::Pairs pairsOf(const std::string& query) {
  fakes::Pairs pairs;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(start, end - start);
    const std::size_t eq = part.find('=');
    pairs.emplace_back(part.substr(0, eq), crypto::urlDecode(part.substr(eq + 1)).value_or("<bad>"));
    start = end + 1;
  }
  return pairs;
}

std::string valueOf(const fakes::Pairs& pairs, const std::string& key) {
  std::string found = "<absent>";
  for (const auto& [k, v] : pairs)
    if (k == key) found = v;
  return found;
}

std::size_t countOf(const fakes::Pairs& pairs, const std::string& key) {
  return std::count_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
}

class ParamMakerTest : public sdktest::SdkFixture {};

TEST(QueryKeyOrder, LettersWithoutCaseShorterPrefixFirstThenBytes) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  const Case cases[] = {
      {"apag", "KivuId", true},    {"KivuId", "apag", false}, {"ecpm", "EcpmLevel", true}, {"EcpmLevel", "ecpm", false},
      {"msg_id", "model", false},  {"A", "a", true},          {"a", "A", false},           {"id", "id", false},
      {"ht_uid", "height", false},
  };
  QueryKeyLess less;
  for (const auto& c : cases) EXPECT_EQ(less(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(ParamMakerSigning, GoldenCases) {
  sdk::installSdkSettings(sdktest::testSettings());
  const std::string salt = kTestSalt;

  // "ecpm" before "EcpmLevel" in the query, after it in the sign text (byte order: 'E' < 'e').
  const ParamMap ecpm{{"ecpm", "5"}, {"EcpmLevel", "L"}};
  EXPECT_EQ(ParamMaker::makeUrlParamString(ecpm), "ecpm=5&EcpmLevel=L");
  EXPECT_EQ(ParamMaker::getVerifyStrByMap(ecpm), "-L-5");

  // A body adds "-" and its own text: "--" at the seam.
  const ParamMap query{{"b", "q"}, {"z", "x"}};
  const ParamMap body{{"a", "1"}};
  EXPECT_EQ(ParamMaker::makeVerifyString(query, &body), crypto::md5Hex("-q-x--1" + salt));

  // A space and a Chinese character: "+" and lower-case percent bytes in the query, raw in the signature.
  const ParamMap text{{"name", "a b中"}};
  EXPECT_EQ(ParamMaker::makeUrlParamString(text), "name=a+b%e4%b8%ad");
  EXPECT_EQ(ParamMaker::getVerifyStrByMap(text), "-a b中");
  EXPECT_EQ(ParamMaker::makeVerifyString(text, nullptr), crypto::md5Hex("-a b\xe4\xb8\xad" + salt));

  // The reply signature leaves out the first "-"; the request signature keeps it.
  const ParamMap pair{{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(ParamMaker::makeVerifyString(pair), crypto::md5Hex("1-2" + salt));
  EXPECT_EQ(ParamMaker::makeVerifyString(pair, nullptr), crypto::md5Hex("-1-2" + salt));

  // An empty value: "k=" in the query, a bare "-" in the sign text.
  EXPECT_EQ(ParamMaker::makeUrlParamString(ParamMap{{"k", ""}, {"m", "1"}}), "k=&m=1");
  EXPECT_EQ(ParamMaker::getVerifyStrByMap(ParamMap{{"k", ""}, {"m", "1"}}), "--1");
  EXPECT_EQ(ParamMaker::makeUrlParamString(ParamMap{}), "");
}

TEST_F(ParamMakerTest, FullQueryPassesTheServersCheckWithAndWithoutBody) {
  ParamMap param{{"cmd", "push"}, {"fields", "ic,Name"}};
  const ParamMap body{{"Name", "小明 x&y"}, {"Lv", "3"}};
  for (const ParamMap* b : {static_cast<const ParamMap*>(nullptr), &body}) {
    const ParamMakerRet ret = ParamMaker::make(param, b);
    ASSERT_TRUE(ret.ok()) << ret.error;
    fakes::Pairs pairs = pairsOf(ret.urlParam);
    ASSERT_EQ(pairs.back().first, "verify");
    const std::string verify = pairs.back().second;
    pairs.pop_back();
    fakes::Pairs form(body.begin(), body.end());
    EXPECT_EQ(verify, fakes::makersign::requestSignature(pairs, b ? &form : nullptr, kTestSalt));
    EXPECT_EQ(countOf(pairs, "Name"), 0u) << "the body is never put in the query";
  }
}

TEST_F(ParamMakerTest, CommonParametersBeforeAnyOtherModuleExists) {
  Storage::setInt(LOCALKEY::REQ_AD_CT, 4);
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_REQ_AD_CT, 2);
  Storage::setInt(LOCALKEY::MAX_LEVEL, 17);
  const ParamMakerRet ret = ParamMaker::make();
  ASSERT_TRUE(ret.ok()) << ret.error;
  const fakes::Pairs pairs = pairsOf(ret.urlParam);
  const std::vector<std::pair<std::string, std::string>> expected = {{"msg_id", "1"},
                                                                     {"platform", "3"},
                                                                     {"model", "Android"},
                                                                     {"os", "and"},
                                                                     {"sys_model", "Android"},
                                                                     {"EcpmLevel", "-1"},
                                                                     {"ecpm", "-1"},
                                                                     {"r", "4"},
                                                                     {"dr", "2"},
                                                                     {"l", "0"},
                                                                     {"ol", "17"},
                                                                     {"adOrigin", "-1"},
                                                                     {"ctry", ""},
                                                                     {"ctid", "CN"},
                                                                     {"rwad_lp", ""},
                                                                     {"first_open", "0"},
                                                                     {"ugid", "-1"},
                                                                     {"atp", ""},
                                                                     {"idfa", ""},
                                                                     {"cfgVer", "1.0.0"},
                                                                     {"apag", "com.quorbis.match3"},
                                                                     {"KivuId", ""}};
  for (const auto& [key, value] : expected) EXPECT_EQ(valueOf(pairs, key), value) << key;
  EXPECT_EQ(pairs.size(), 19u + 23u + 1u) << ret.urlParam;
  const std::string ts = valueOf(pairs, "ts");
  EXPECT_EQ(valueOf(pairs, "t"), std::to_string(std::stoll(ts) % 100000));
  const std::string nonce = valueOf(pairs, "nonce");
  EXPECT_EQ(nonce.size(), ts.size() + 18);
  EXPECT_EQ(nonce.substr(0, ts.size()), ts);
  EXPECT_EQ(valueOf(pairs, "id").size(), 32u);
  EXPECT_EQ(valueOf(pairs, "ver"), valueOf(pairs, "sys_version"));
  EXPECT_EQ(ret.sb, "") << "no configuration store yet";
}

TEST_F(ParamMakerTest, ConfigurationValuesAndTheSecondSignature) {
  auto& hooks = sdk::protocolHooks();
  hooks.hasConfig = [] { return true; };
  hooks.configUserGroupId = [] { return std::string("7"); };
  hooks.configVersion = [] { return std::string("2.3.0"); };
  hooks.configSb = [] { return std::string("cfg-sb"); };
  hooks.adType = [] { return std::string("ADMob"); };
  const ParamMakerRet ret = ParamMaker::make();
  const fakes::Pairs pairs = pairsOf(ret.urlParam);
  EXPECT_EQ(valueOf(pairs, "ugid"), "7");
  EXPECT_EQ(valueOf(pairs, "cfgVer"), "2.3.0");
  EXPECT_EQ(valueOf(pairs, "atp"), "ADMob");
  EXPECT_EQ(ret.sb, fakes::makersign::sbSignature(valueOf(pairs, "verify"), "cfg-sb"));
}

TEST_F(ParamMakerTest, CallersValuesOfKeysAddedWhenAbsentWin) {
  for (const char* key : {"msg_id", "version", "KivuId", "id", "ht_uid", "unionID", "width", "height", "ecpm",
                          "EcpmLevel", "appid", "chanel", "ver"}) {
    const ParamMakerRet ret = ParamMaker::make(ParamMap{{key, "7"}});
    ASSERT_TRUE(ret.ok()) << key << ": " << ret.error;
    const fakes::Pairs pairs = pairsOf(ret.urlParam);
    EXPECT_EQ(countOf(pairs, key), 1u) << key;
    EXPECT_EQ(valueOf(pairs, key), "7") << key;
  }
  // The one with its own "msg_id" took no id; the others took one each.
  EXPECT_EQ(CommFun::nextSid(), 13);
}

TEST_F(ParamMakerTest, CallersMapHoldingAnAlwaysAddedKeyFailsUnchanged) {
  for (const char* key : {"t", "ts", "nonce", "language", "c", "cfgVer", "idfa"}) {
    ParamMap param{{key, "mine"}, {"a", "1"}};
    const ParamMakerRet ret = ParamMaker::make(param);
    EXPECT_FALSE(ret.ok()) << key;
    EXPECT_NE(ret.error.find(key), std::string::npos) << ret.error;
    EXPECT_EQ(ret.urlParam, "");
    EXPECT_EQ(ParamMaker::ProcessingGeneralParam(param).empty(), false);
    EXPECT_EQ(param.size(), 2u) << "nothing added to a refused map";
  }
  EXPECT_EQ(CommFun::nextSid(), 1) << "a refused query takes no id";
}

}  // namespace
