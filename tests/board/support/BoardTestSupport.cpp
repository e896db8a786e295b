/*
 * Swaps the process-wide asset source and log sink for a test's own and puts the defaults back on
 * destruction. The parsed tables outlive a source, so both asset scopes drop them on entry and
 * exit; otherwise a test would read rows loaded by the one before it.
 */
#include "tests/board/support/BoardTestSupport.h"

#include <algorithm>

#include "board/data/ConfigCurve.h"
#include "board/data/ConfigSpeed.h"
#include "board/data/ConfigTime.h"
#include "board/data/elimateGridInfo.h"
#include "board/data/gameConstData.h"
#include "board/data/levelInfo.h"

namespace boardtest {
namespace {

void forgetTables() {
  levelInfo::resetForTest();
  elimateGridInfo::resetForTest();
  gameConstData::clearLevelCache();
  ConfigSpeed::resetForTest();
  ConfigTime::resetForTest();
  ConfigCurve::resetForTest();
}

}  // namespace

ScopedAssets::ScopedAssets(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {
  forgetTables();
  // The source holds `this`, so the object must stay at its address while installed. An id without
  // a text yields nothing, with no fallback to the shipped asset.
  board::setAssetSource([this](std::string_view id) -> std::optional<std::string> {
    auto it = texts_.find(std::string(id));
    if (it == texts_.end()) return std::nullopt;
    return it->second;
  });
}

ScopedAssets::~ScopedAssets() {
  board::setAssetSource({});
  forgetTables();
}

ScopedRealAssets::ScopedRealAssets() {
  board::setAssetSource({});
  forgetTables();
}

ScopedRealAssets::~ScopedRealAssets() {
  forgetTables();
}

LogCapture::LogCapture() {
  board::setLogSink([this](board::LogLevel level, std::string_view text) {
    (level == board::LogLevel::Debug ? debug : errors).emplace_back(text);
  });
}

LogCapture::~LogCapture() {
  board::setLogSink({});
}

std::string tableText(const std::vector<std::vector<Row>>& sheets) {
  std::string text =
      "%YAML 1.1\n--- !u!114 &11400000\nDataTable:\n  m_Name: test\n  m_EditorClassIdentifier: \n  table: \n";
  for (const auto& sheet : sheets) {
    text += "  - list:\n";
    for (const Row& row : sheet) {
      // The first field of a row carries the dash that opens the list item; the others are
      // indented to line up under it.
      for (std::size_t i = 0; i < row.size(); ++i)
        text += (i == 0 ? "   - " : "     ") + row[i].first + ": " + row[i].second + "\n";
    }
  }
  return text;
}

int ScriptedRandom::Range(int lo, int hi) {
  asked.emplace_back(lo, hi);
  // An empty range is recorded in `asked` but uses up no draw.
  if (hi <= lo) return lo;
  // The last draw repeats once the script runs out. Values are clamped into the range: a draw of 5
  // for Range(0, 3) returns 2.
  int value = draws_.empty() ? lo : draws_[std::min(next_, draws_.size() - 1)];
  ++next_;
  return std::clamp(value, lo, hi - 1);
}

}  // namespace boardtest
