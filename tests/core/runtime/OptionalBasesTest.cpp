/*
 * Checks three base templates whose state is reached through static members: a component that
 * remembers its first live instance, a plain object made on first use, and lists that group and
 * recycle components. Static state can outlast a test, so the counter is released within its own
 * test and the Piece lists are reset in TearDown.
 */
#include <string>

#include "core/base/MonoSingleton.h"
#include "core/base/MyBehaviourLoop.h"
#include "core/base/SingleInstance.h"
#include "tests/core/runtime/RuntimeFixture.h"

namespace {

class Hud : public MonoSingleton<Hud> {};
class Counter {
 public:
  int value = 0;
};
class Piece : public MyBehaviourLoop<Piece> {};

}  // namespace

class OptionalBasesTest : public RuntimeTest {
 protected:
  void TearDown() override {
    RuntimeTest::TearDown();
    // The lists outlive the scene, so they are emptied once the base reset has destroyed the
    // pieces they refer to.
    Piece::Reset();
  }
};

TEST_F(OptionalBasesTest, MonoSingletonKeepsTheFirstLiveInstance) {
  engine::LogCapture log;
  EXPECT_EQ(Hud::Instance(), nullptr);
  Hud& first = engine::createObject("First").addComponent<Hud>();
  // The second component is still created; it is logged but does not replace the first.
  engine::createObject("Second").addComponent<Hud>();
  EXPECT_EQ(Hud::Instance(), &first);
  EXPECT_TRUE(log.contains("Get a second instance of this classHud"));

  engine::destroyImmediate(first.object());
  Hud& third = engine::createObject("Third").addComponent<Hud>();
  EXPECT_EQ(Hud::Instance(), &third) << "the first is gone: the new one is taken";
}

TEST_F(OptionalBasesTest, SingleInstanceIsCreatedOnceUntilReleased) {
  SingleInstance<Counter>::GetInstance().value = 3;
  EXPECT_EQ(SingleInstance<Counter>::instance().value, 3);
  SingleInstance<Counter>::Release();
  // Reading 0 instead of 3 shows that a new Counter was made after the release.
  EXPECT_EQ(SingleInstance<Counter>::GetInstance().value, 0);
  SingleInstance<Counter>::Release();
}

TEST_F(OptionalBasesTest, LoopItemsAreGroupedAndRecycled) {
  Piece& a = engine::createObject("A").addComponent<Piece>();
  Piece& b = engine::createObject("B").addComponent<Piece>();
  Piece& c = engine::createObject("C").addComponent<Piece>();
  Piece::AddGroupItem(&a, 7);
  // Adding the same item to the same group again changes nothing: a and b make the size 2.
  Piece::AddGroupItem(&a, 7);
  Piece::AddGroupItem(&b, 7);
  ASSERT_EQ(Piece::m_group[7].size(), 2u);

  Piece::PoolRecycle(7);
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_FALSE(b.object().activeSelf());
  EXPECT_TRUE(Piece::m_group[7].empty()) << "the group stays, empty";
  EXPECT_EQ(Piece::m_recycleItem.size(), 2u);

  Piece::PoolRecycle(99);  // unknown: nothing
  Piece::RecycleItem(nullptr);

  Piece::m_loopItems = {&b, &c};
  engine::destroyImmediate(b.object());
  // No group 0 was added, yet c is recycled from m_loopItems: 0 takes the loop items and also
  // drops the groups. The recycle list is built anew, so a, recycled earlier and still alive, is
  // no longer in it.
  Piece::PoolRecycle(0);
  EXPECT_FALSE(c.object().activeSelf());
  ASSERT_EQ(Piece::m_recycleItem.size(), 1u) << "destroyed items are left out";
  EXPECT_EQ(Piece::m_recycleItem[0].get(), &c);
  EXPECT_TRUE(Piece::m_group.empty());
}
