#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/board/support/BoardTestSupport.h"

namespace boardtest {

// The shipped board assets, plus level files that a test writes from a shipped one with some of its fields
// changed; the level list holds just the play levels added. Make it before the harness.
class AuthoredLevels {
 public:
  AuthoredLevels();

  // Level file `cid`, a copy of shipped level file `from` with `fields` of its record replaced, played as
  // `playLevel`.
  void add(int playLevel, int cid, int from, const std::map<std::string, std::string>& fields);

  // Serves `text` as the board asset `id` in place of the shipped one (damaged data).
  void replace(const std::string& id, std::string text) { assets_.set(id, std::move(text)); }

  // A map text from nine rows of nine cell keys, top row first.
  static std::string mapOf(const std::vector<std::vector<std::string>>& rows);

 private:
  ScopedAssets assets_;
  std::vector<Row> listRows_;
};

}  // namespace boardtest
