/*
 * Checks that JsonManager loads a catalogue text by id, maps it to a typed record, and keeps the
 * record in memory for later lookups by exact id or part of one. The fixture writes a small
 * catalogue with one good text and several that fail in different ways. loadJsonData has to
 * succeed before GetJsonData returns a record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/JsonManager.h"
#include "platform/engine/Log.h"
#include "tests/core/data/TempAssets.h"

namespace {

struct NoteRecord : JsonDate {
  std::string title;
  int count = 0;
  // Shared by the whole program run, so SetUp sets it back to 0 for each test.
  static inline int parses = 0;

  static bool fromJson(const nlohmann::json& root, NoteRecord& record) {
    ++parses;
    if (!root.is_object()) return false;
    // An absent member gives the default, but one of another type makes value() throw: {"title":
    // 12} ends in an exception that the loader has to turn into false and a log line.
    record.title = root.value("title", std::string());
    record.count = root.value("count", 0);
    return true;
  }
};

struct OtherRecord : JsonDate {
  static bool fromJson(const nlohmann::json&, OtherRecord&) { return true; }
};

class JsonManagerTest : public TempAssetsFixture {
 protected:
  void SetUp() override {
    TempAssetsFixture::SetUp();
    NoteRecord::parses = 0;
    std::string rows;
    for (const char* id : {"good", "partial", "broken", "mistyped", "array", "empty", "good_copy"})
      rows += row(id, "TextAsset", "AbIndex/Json");
    writeCatalogue(rows);
    // Ids and paths are paired by position, so "empty" gets the null and "good_copy" shares the
    // text of "good". Adding an id means adding a path at the same place.
    write("AbIndex/Json.json", R"({"ids": ["good", "partial", "broken", "mistyped", "array", "empty", "good_copy"],
      "textAsset": ["j/good.json", "j/partial.json", "j/broken.json", "j/mistyped.json", "j/array.json", null,
                    "j/good.json"]})");
    write("j/good.json", R"({"title": "first", "count": 3})");
    write("j/partial.json", R"({"count": 9})");
    write("j/broken.json", R"({"title": "unclosed)");
    write("j/mistyped.json", R"({"title": 12})");
    write("j/array.json", R"([1, 2])");
  }
};

TEST_F(JsonManagerTest, ARecordIsParsedOnceAndServedFromMemory) {
  JsonManager& json = *JsonManager::Instance();
  EXPECT_TRUE(json.loadJsonData<NoteRecord>("good"));
  // Changes the text behind the loaded record; the old title and a parse count of 1 then prove
  // that the second load did not read it again.
  write("j/good.json", R"({"title": "changed"})");
  EXPECT_TRUE(json.loadJsonData<NoteRecord>("good"));
  EXPECT_EQ(NoteRecord::parses, 1);
  const NoteRecord* note = json.GetJsonData<NoteRecord>("good");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->title, "first");
  EXPECT_EQ(note->count, 3);
  // Asking for a stored record as another type gives null instead of a wrong cast.
  EXPECT_EQ(json.GetJsonData<OtherRecord>("good"), nullptr);
}

TEST_F(JsonManagerTest, AbsentMembersStayEmpty) {
  ASSERT_TRUE(JsonManager::Instance()->loadJsonData<NoteRecord>("partial"));
  const NoteRecord* note = JsonManager::Instance()->GetJsonData<NoteRecord>("partial");
  EXPECT_EQ(note->title, "");
  EXPECT_EQ(note->count, 9);
}

TEST_F(JsonManagerTest, ATextThatCannotBeMappedGivesFalseAndALogLine) {
  struct Case {
    const char* id;
    bool logged;  // a missing or empty text is the caller's to report
  };
  const Case cases[] = {{"broken", true}, {"mistyped", true}, {"array", true}, {"empty", false}, {"nothing", false}};
  JsonManager& json = *JsonManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    engine::LogCapture log;
    EXPECT_FALSE(json.loadJsonData<NoteRecord>(c.id));
    EXPECT_EQ(json.GetJsonData<NoteRecord>(c.id), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), c.logged ? 1 : 0);
    if (c.logged) {
      EXPECT_TRUE(log.containsText(c.id));
    }
  }
  // A failed load must leave no entry behind.
  EXPECT_TRUE(json.JsonDic.empty());
}

TEST_F(JsonManagerTest, StoredIdsAreFoundByPartOfTheirName) {
  JsonManager& json = *JsonManager::Instance();
  json.loadJsonData<NoteRecord>("good");
  json.loadJsonData<NoteRecord>("partial");
  json.loadJsonData<NoteRecord>("good_copy");
  EXPECT_EQ(json.ContainsKeyBlurryNum("good"), 2);
  // Ids are counted, not occurrences: "partial" holds two letters a but counts once.
  EXPECT_EQ(json.ContainsKeyBlurryNum("a"), 1);
  EXPECT_EQ(json.ContainsKeyBlurryNum("zzz"), 0);
  std::vector<const JsonDate*> found = json.ContainsKeyBlurryList("good");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], json.GetJsonData<NoteRecord>("good"));
  EXPECT_EQ(found[1], json.GetJsonData<NoteRecord>("good_copy"));
}

TEST(JsonManagerLists, SemicolonsAndCommasSeparateIntegers) {
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  // Empty parts are dropped, a part that is no number becomes 0, and "08" is read as decimal 8.
  const Case cases[] = {
      {"1;2,3", {1, 2, 3}}, {";;4,", {4}}, {"", {}}, {"x,5", {0, 5}}, {"-7;08", {-7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonManager::StringToList(c.text), c.numbers);
  }
}

}  // namespace
