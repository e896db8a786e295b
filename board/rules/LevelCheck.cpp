/*
 * Takes one level record through a fixed chain of checks and stops at the first fault. The
 * catalogue comes first, because the goal, map, drop and counted element checks look ids up in it.
 * The checks return nothing: they report through fail, which stores the fault in the shared fault_
 * field, and run tests that field before each next step. Number texts go through integerIn, and
 * quoted shortens the values put into messages.
 */
#include "board/rules/LevelCheck.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string_view>

#include "board/data/LevelDB.h"
#include "board/data/MapValue.h"
#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "core/util/NumberParse.h"

namespace board {
namespace {

constexpr int kFirstColour = 1;
constexpr int kLastColour = 6;
constexpr int kLayers = 8;  // catalogue layerIndex counts from 1
constexpr std::size_t kMapCells = kMapColumns * kMapRows;
constexpr int kSpecialFrom = 1000;
constexpr int kMinDropColours = 3;

// Cuts the text after 40 bytes and marks the cut with dots, so a long key or drop table can't
// flood the refusal line.
std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

// A decimal integer in [low, high]; empty counts as 0, as the record's readers take it.
std::optional<std::int64_t> integerIn(std::string_view text, std::int64_t low, std::int64_t high) {
  if (text.empty()) return 0 >= low && 0 <= high ? std::optional<std::int64_t>(0) : std::nullopt;
  // Whitespace is refused before parseInteger sees the text, so " 12" fails whatever that parser
  // would allow.
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return std::nullopt;
  return parseInteger(text, low, high);
}

class Checker {
 public:
  Checker(const LevelDB& level, const CatalogueLookup& catalogue) : level_(level), catalogue_(catalogue) {}

  std::optional<LevelFault> run() {
    checkCatalogue();
    if (!fault_) checkMoves();
    if (!fault_) checkConditionType();
    if (!fault_) checkGoals();
    if (!fault_) checkMap();
    if (!fault_) checkDrops();
    if (!fault_) checkCountedElement();
    return fault_;
  }

 private:
  // Keeps the first fault and ignores later ones, so a caller may go on after failing without
  // overwriting the cause.
  void fail(std::string field, std::string fault) {
    if (!fault_) fault_ = LevelFault{std::move(field), std::move(fault)};
  }

  // The row of an element id, checked for a layer the board has.
  const elimateGridInfo* row(int id, const std::string& field) {
    // Calling an empty std::function would throw, so it counts as a catalogue without the row. A
    // null result always comes with a recorded fault; callers just stop.
    const elimateGridInfo* found = catalogue_ ? catalogue_(id) : nullptr;
    if (!found) {
      fail(field, "element " + std::to_string(id) + " is not in the element catalogue");
      return nullptr;
    }
    if (found->layerIndex < 1 || found->layerIndex > kLayers) {
      fail("element catalogue", "element " + std::to_string(id) + " has layerIndex " +
                                    std::to_string(found->layerIndex) + ", not a layer from 1 to 8");
      return nullptr;
    }
    return found;
  }

  // A damaged or half-read catalogue lacks the colour pieces every level is refilled with.
  void checkCatalogue() {
    for (int colour = kFirstColour; colour <= kLastColour && !fault_; ++colour) {
      if (!catalogue_ || !catalogue_(colour))
        fail("element catalogue",
             "it has no row for colour piece " + std::to_string(colour) + " (missing, damaged or truncated)");
    }
  }

  void checkMoves() {
    if (!integerIn(level_.Movement, 1, kMaxLevelMoves) || level_.Movement.empty())
      fail("Movement",
           quoted(level_.Movement) + " is not a number of moves from 1 to " + std::to_string(kMaxLevelMoves));
  }

  // The levels know one kind of condition: collect the goal elements.
  void checkConditionType() {
    if (!level_.ConditionType.empty() && level_.ConditionType != "1")
      fail("ConditionType", quoted(level_.ConditionType) + " is no known condition type (1: collect the goals)");
  }

  void checkGoals() {
    const std::string* keys[] = {&level_.ConditionTargetFoodID0, &level_.ConditionTargetFoodID1,
                                 &level_.ConditionTargetFoodID2};
    const std::string* counts[] = {&level_.ConditionComplete0, &level_.ConditionComplete1, &level_.ConditionComplete2};
    for (int i = 0; i < 3 && !fault_; ++i) {
      const std::string& key = *keys[i];
      if (key.empty() || key == "-1" || key == "0") continue;  // no goal in this slot
      const std::string keyField = "ConditionTargetFoodID" + std::to_string(i);
      // Only the part before the first dot is the id: "12.3" gives "12". Without a dot, find
      // returns npos and substr takes the whole key.
      const std::string idText = key.substr(0, key.find('.'));
      std::optional<std::int64_t> id = integerIn(idText, INT_MIN, INT_MAX);
      // A key such as ".5" leaves an empty id, which integerIn reads as 0, so emptiness needs its
      // own test.
      if (!id || idText.empty()) {
        fail(keyField, quoted(key) + " is not an element id");
        continue;
      }
      if (!row(static_cast<int>(*id), keyField)) continue;
      if (!integerIn(*counts[i], 1, kMaxGoalCount) || counts[i]->empty())
        fail("ConditionComplete" + std::to_string(i),
             quoted(*counts[i]) + " is not a goal count from 1 to " + std::to_string(kMaxGoalCount));
    }
  }

  void checkMapKey(std::string_view key, std::size_t index) {
    const std::string field = "MapValue cell " + std::to_string(index) + " (column " +
                              std::to_string(index % kMapColumns) + ", row " + std::to_string(index / kMapColumns) +
                              ")";
    if (key.empty() || key == "0" || key == "-1") return;
    const std::size_t dot = key.find('.');
    const std::string_view idText = key.substr(0, dot);
    std::optional<std::int64_t> id = integerIn(idText, INT_MIN, INT_MAX);
    if (!id || idText.empty()) return fail(field, "key " + quoted(key) + " is not an element id in the int range");
    // An empty parameter is allowed: "5." passes because integerIn takes the missing number as 0.
    if (dot != std::string_view::npos && !integerIn(key.substr(dot + 1), INT_MIN, INT_MAX))
      return fail(field, "key " + quoted(key) + " has a parameter that is not a whole number in the int range");
    const int element = static_cast<int>(*id);
    // The id itself is looked up first, so one from 1000 up with its own row is never decoded as
    // special. Calling row then adds the layer test.
    if (catalogue_ && catalogue_(element)) {
      row(element, field);
      return;
    }
    if (element >= kSpecialFrom) {
      // A special piece is accepted through the row its decoded rowId points to; if that is absent
      // too, the fault below quotes the whole key.
      const SpecialPiece special = decodeSpecialId(element);
      if (catalogue_ && catalogue_(special.rowId)) {
        row(special.rowId, field);
        return;
      }
    }
    fail(field, "key " + quoted(key) + " names no element of the catalogue");
  }

  void checkMap() {
    const std::vector<std::string> cells = splitText(level_.MapValue, ',');
    // The count is tested first, so each index handed to checkMapKey is below kMapCells and its
    // message names a real board place.
    if (cells.size() != kMapCells) {
      fail("MapValue", "it has " + std::to_string(cells.size()) + " cells, not " + std::to_string(kMapCells));
      return;
    }
    for (std::size_t index = 0; index < cells.size() && !fault_; ++index) {
      for (const std::string& key : splitText(cells[index], '_')) {
        checkMapKey(key, index);
        if (fault_) return;
      }
    }
  }

  // A refill of too few colours, or one colour most of the time, keeps lining pieces up: the cascade after a
  // move never ends (two colours, or 85 in a hundred of one colour, were seen to run for ten minutes of game
  // time and more). At least three colours, none above half the weight, end within seconds.
  void checkDrops() {
    const std::string& text = level_.dropconfig1;
    if (text.empty()) return;  // the refill then draws every colour evenly
    std::int64_t total = 0;
    std::int64_t anyColour = 0;  // id 0: any colour, evenly
    std::map<int, std::int64_t> colours;
    for (const std::string& item : splitText(text, ';')) {
      if (item.empty()) continue;
      const std::vector<std::string> parts = splitText(item, ':');
      std::optional<std::int64_t> id, weight;
      if (parts.size() == 2) {
        id = integerIn(parts[0], INT_MIN, INT_MAX);
        weight = integerIn(parts[1], 0, INT_MAX);
      }
      // The size test must come first: without a colon in the item, parts[1] would be read past
      // the end.
      if (parts.size() != 2 || parts[0].empty() || parts[1].empty() || !id)
        return fail("dropconfig1", "item " + quoted(item) + " is not an element id and a weight");
      if (!weight)
        return fail("dropconfig1", "item " + quoted(item) + " has a weight that is not from 0 to 2147483647");
      // A zero weight is dropped before the lookup, so its element need not be in the catalogue.
      if (*weight == 0) continue;
      total += *weight;
      // Tested after each addition, so total is at most INT_MAX before the next weight and the
      // 64-bit sum can't overflow.
      if (total > INT_MAX) return fail("dropconfig1", quoted(text) + ": the weights add up past 2147483647");
      if (*id == 0) {
        anyColour += *weight;
        continue;
      }
      if (!row(static_cast<int>(*id), "dropconfig1")) return;
      // Elements outside the six colours still count in total, which lowers each colour's share.
      // Repeated colours are summed: "1:20;1:30" gives colour 1 a weight of 50.
      if (*id >= kFirstColour && *id <= kLastColour) colours[static_cast<int>(*id)] += *weight;
    }
    if (total == 0) return;  // nothing weighs: the refill draws every colour evenly
    const int colourCount = anyColour > 0 ? kLastColour - kFirstColour + 1 : static_cast<int>(colours.size());
    if (colourCount < kMinDropColours)
      return fail("dropconfig1", quoted(text) + " drops fewer than three colours, so a cascade would not end");
    double heaviest = 0;
    for (const auto& [colour, weight] : colours) heaviest = std::max(heaviest, static_cast<double>(weight));
    // Id 0 gives a sixth of its weight to each colour. For "1:40;2:30;0:30" the heaviest is 40 +
    // 30 / 6 = 45, and 90 is not above the total of 100, so it passes; "1:50;0:50" reaches about
    // 58.3 and fails. Exactly half is allowed.
    heaviest += static_cast<double>(anyColour) / (kLastColour - kFirstColour + 1);
    if (heaviest * 2 > static_cast<double>(total))
      fail("dropconfig1", quoted(text) + " drops one colour more than half of the time, so a cascade would not end");
  }

  void checkCountedElement() {
    const std::string& id = level_.showMaxCountId;
    // Without a counted element showMaxCountNum is not read, so its text can hold anything.
    if (id.empty() || id == "0") return;
    std::optional<std::int64_t> element = integerIn(id, INT_MIN, INT_MAX);
    if (!element) return fail("showMaxCountId", quoted(id) + " is not an element id");
    if (!row(static_cast<int>(*element), "showMaxCountId")) return;
    if (!integerIn(level_.showMaxCountNum, 0, static_cast<std::int64_t>(kMapCells)))
      fail("showMaxCountNum", quoted(level_.showMaxCountNum) + " is not a count from 0 to 81");
  }

  // Held by reference, so both arguments must outlive the Checker; checkLevel uses it as a
  // temporary within one call.
  const LevelDB& level_;
  const CatalogueLookup& catalogue_;
  std::optional<LevelFault> fault_;
};

}  // namespace

std::optional<LevelFault> checkLevel(const LevelDB& level, const CatalogueLookup& catalogue) {
  return Checker(level, catalogue).run();
}

// A level with no moves gives, for example: level file 12 refused: Movement: "0" is not a number
// of moves from 1 to 999.
std::string levelRefusalLine(const std::string& levelFile, const LevelFault& fault) {
  return "level file " + levelFile + " refused: " + fault.field + ": " + fault.fault;
}

}  // namespace board
