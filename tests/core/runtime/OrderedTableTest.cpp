// The scheduler's table: a walk over a snapshot sees each entry as it stands when its turn comes, with walks of
// small and larger tables, inside one another (their snapshots share spare storage) and past their table's end.
#include "core/schedule/OrderedTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Table = OrderedTable<int, int>;
using Visits = std::vector<std::pair<int, int>>;  // key, value

Table tableOf(int size) {
  Table table;
  for (int key = 0; key < size; ++key) table.put(key, key * 10);
  return table;
}

// Every entry of one walk, as current() gives it; a hook runs before each visit.
template <class Hook>
Visits walk(Table& table, Hook&& beforeVisit) {
  Visits seen;
  for (const auto& entry : table.snapshot()) {
    beforeVisit(entry->key);
    if (const auto standing = table.current(entry)) seen.emplace_back(standing->key, standing->value);
  }
  return seen;
}

Visits walk(Table& table) {
  return walk(table, [](int) {});
}

TEST(OrderedTableTest, AWalkSeesChangesMadeDuringItAndNotTheEntriesAddedMeanwhile) {
  for (int size : {4, 5, 9}) {
    SCOPED_TRACE(size);
    Table table = tableOf(size);
    const int last = size - 1;
    const Visits during = walk(table, [&](int key) {
      if (key != 0) return;
      table.erase(last);  // gone before its turn
      table.put(1, 100);  // replaced in place
      table.erase(2);     // stored again: the walk sees the new value, the table keeps it at its end
      table.put(2, 200);
      table.put(size + 5, 7);  // added: waits for the next walk
    });
    Visits expected{{0, 0}, {1, 100}, {2, 200}};
    for (int key = 3; key < last; ++key) expected.emplace_back(key, key * 10);
    EXPECT_EQ(during, expected);

    Visits next{{0, 0}, {1, 100}};
    for (int key = 3; key < last; ++key) next.emplace_back(key, key * 10);
    next.emplace_back(2, 200);
    next.emplace_back(size + 5, 7);
    EXPECT_EQ(walk(table), next);
  }
}

TEST(OrderedTableTest, WalksOfTablesInsideOneAnotherKeepTheirOwnEntries) {
  for (auto [outerSize, innerSize] : {std::pair{3, 2}, std::pair{9, 3}, std::pair{3, 7}, std::pair{9, 6}}) {
    SCOPED_TRACE(testing::Message() << outerSize << " around " << innerSize);
    Table outer = tableOf(outerSize);
    Table inner = tableOf(innerSize);
    Visits innerSeen;
    const Visits outerSeen = walk(outer, [&](int key) {
      if (key == 1) innerSeen = walk(inner);
    });
    EXPECT_EQ(outerSeen, walk(outer));
    EXPECT_EQ(innerSeen, walk(inner));
    EXPECT_EQ(outerSeen.size(), static_cast<std::size_t>(outerSize));
    EXPECT_EQ(innerSeen.size(), static_cast<std::size_t>(innerSize));
  }
}

TEST(OrderedTableTest, ASnapshotOutlivesItsTable) {
  for (int size : {2, 6}) {
    SCOPED_TRACE(size);
    auto table = std::make_unique<Table>(tableOf(size));
    Visits seen;
    for (const auto& entry : table->snapshot()) {
      seen.emplace_back(entry->key, entry->value);
      table.reset();
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(size));
    EXPECT_EQ(seen.back(), std::make_pair(size - 1, (size - 1) * 10));
  }
}

// walk() sees what a walk over snapshot() and current() sees, also for a table of one entry, which it walks
// without a snapshot; each case changes the table from inside the visit of its first entry.
TEST(OrderedTableTest, WalkSeesWhatASnapshotWalkSees) {
  struct Change {
    const char* name;
    void (*apply)(Table&, int size);
  };
  const Change changes[] = {
      {"none", [](Table&, int) {}},
      {"erases the visited", [](Table& t, int) { t.erase(0); }},
      {"stores the visited again",
       [](Table& t, int) {
         t.erase(0);
         t.put(0, 5);
       }},
      {"replaces the last", [](Table& t, int size) { t.put(size - 1, 9); }},
      {"adds", [](Table& t, int size) { t.put(size, 1); }},
      {"clears and adds",
       [](Table& t, int) {
         t.clear();
         t.put(1, 3);
       }},
  };
  for (int size : {1, 2, 6}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(testing::Message() << size << " entries, " << change.name);
      Table viaSnapshot = tableOf(size);
      const Visits expected = walk(viaSnapshot, [&](int key) {
        if (key == 0) change.apply(viaSnapshot, size);
      });
      Table walked = tableOf(size);
      Visits seen;
      walked.walk([&](const auto& entry) {
        if (entry->key == 0) change.apply(walked, size);
        if (const auto standing = walked.current(entry)) seen.emplace_back(standing->key, standing->value);
      });
      EXPECT_EQ(seen, expected);
      EXPECT_EQ(walk(walked), walk(viaSnapshot));
    }
  }
}

}  // namespace
