#include "platform/engine/InlineList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Ints = engine::InlineList<int, 4>;

std::vector<int> contents(const Ints& list) {
  return {list.begin(), list.end()};
}

Ints filled(int count) {
  Ints list;
  for (int i = 0; i < count; ++i) list.push_back(i);
  return list;
}

// Sizes on both sides of the move to the heap, each with a removal at the front, the middle and the back.
TEST(InlineListTest, OrderHoldsThroughGrowthCopyAndRemovalInPlaceAndOnTheHeap) {
  for (int count : {1, 3, 4, 5, 9}) {
    for (int removed : {0, count / 2, count - 1}) {
      SCOPED_TRACE(testing::Message() << count << " elements, removing " << removed);
      Ints list = filled(count);
      std::vector<int> expected(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) expected[static_cast<std::size_t>(i)] = i;
      EXPECT_EQ(contents(list), expected);
      const Ints copy(list.begin(), list.end());
      EXPECT_EQ(contents(copy), expected);
      auto next = list.erase(list.begin() + removed);
      expected.erase(expected.begin() + removed);
      EXPECT_EQ(next - list.begin(), removed);
      EXPECT_EQ(contents(list), expected);
      list.push_back(100);
      expected.push_back(100);
      EXPECT_EQ(contents(list), expected);
      EXPECT_EQ(list.back(), 100);
      EXPECT_THROW(list.at(list.size()), std::out_of_range);
    }
  }
}

TEST(InlineListTest, AMoveTakesTheElementsAndLeavesTheSourceEmptyAndUsable) {
  for (int count : {2, 6}) {
    Ints source = filled(count);
    Ints moved = std::move(source);
    EXPECT_EQ(moved.size(), static_cast<std::size_t>(count));
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty by contract
    source.push_back(7);
    EXPECT_EQ(contents(source), std::vector<int>{7});
    moved = std::move(source);
    EXPECT_EQ(contents(moved), std::vector<int>{7});
  }
}

// An owned element is deleted while the list still holds it, after the ones before it are gone: a destructor
// that looks at the list sees itself still there and its predecessors empty.
TEST(InlineListTest, ClearingDeletesFirstToLastEachWhileStillHeld) {
  struct Probe;
  using Owned = engine::InlineList<std::unique_ptr<Probe>, 4>;
  struct Probe {
    Owned* list = nullptr;
    int id = 0;
    std::vector<std::pair<int, bool>>* seen = nullptr;
    ~Probe() {
      bool heldAndEarlierEmpty = (*list)[static_cast<std::size_t>(id)].get() == this;
      for (int i = 0; i < id; ++i) heldAndEarlierEmpty = heldAndEarlierEmpty && !(*list)[static_cast<std::size_t>(i)];
      seen->emplace_back(id, heldAndEarlierEmpty);
    }
  };
  for (int count : {3, 6}) {
    std::vector<std::pair<int, bool>> seen;
    {
      Owned list;
      for (int i = 0; i < count; ++i) list.push_back(std::unique_ptr<Probe>(new Probe{&list, i, &seen}));
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], std::make_pair(i, true));
  }
}

}  // namespace
