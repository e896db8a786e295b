#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardLog.h"
#include "board/BoardRandom.h"
#include "board/data/BoardAssets.h"

// Shared fixtures of the board tests: assets served from memory and a captured log.
namespace boardtest {

// Serves the given texts by catalogue id instead of the asset files, and forgets every table read
// before and after the test.
class ScopedAssets {
 public:
  explicit ScopedAssets(std::map<std::string, std::string> texts = {});
  ~ScopedAssets();
  ScopedAssets(const ScopedAssets&) = delete;
  ScopedAssets& operator=(const ScopedAssets&) = delete;

  void set(const std::string& id, std::string text) {
    texts_[id] = std::move(text);
    board::assetTextsChanged();
  }

 private:
  std::map<std::string, std::string> texts_;
};

// Uses the real asset files (and still forgets the tables around the test).
class ScopedRealAssets {
 public:
  ScopedRealAssets();
  ~ScopedRealAssets();
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> debug;
  std::vector<std::string> errors;
};

// A table asset text with one sheet per entry; each row is a list of (field, value).
using Row = std::vector<std::pair<std::string, std::string>>;
std::string tableText(const std::vector<std::vector<Row>>& sheets);

// Plays back the given draws (the value is clamped into the asked range), then repeats the last.
class ScriptedRandom final : public board::BoardRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  int Range(int lo, int hi) override;
  std::vector<std::pair<int, int>> asked;

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

}  // namespace boardtest
