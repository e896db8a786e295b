/*
 * Checks components that tie one object's transform to another's, and movers that run by
 * themselves. Parents and sons find each other through an event: FindPositionSon sends it,
 * listening sons bind to the caller, and from then on the parent's moves carry them. The tests
 * change a position, step a single frame and compare, so a follower that lags one frame behind
 * fails. Targets and sons are also destroyed midway to show that the links let go of them.
 */
#include <gtest/gtest.h>

#include "core/events/DispathMethod.h"
#include "screens/motion/Followers.h"
#include "screens/motion/LocksAndMovers.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

using Followers = MotionTest;
using Locks = MotionTest;

TEST_F(Followers, ParentMoveCarriesItsSonsAndSnapsTheirFollowersInTheSameFrame) {
  auto& parent = engine::createObject("parent");
  auto& events = parent.addComponent<PositionEventParent>();
  events.m_Event = PositionEvent::引导棋盘坐标;

  auto& son = engine::createObject("son");
  son.transform().setPosition({100, 0, 0});
  son.setActive(false);  // fields in place before it wakes, as a template sets them
  son.addComponent<PositionEventSon>().m_Event = PositionEvent::引导棋盘坐标;
  son.setActive(true);
  auto& marker = engine::createObject("marker", &son);
  marker.transform().setLocalPosition({0, 10, 0});
  auto& follow = marker.addComponent<PositionFollow>();
  auto& shadow = engine::createObject("shadow");
  follow.m_sons.emplace_back(&shadow);

  // Binding happens in this call, so the sons must already be awake and listening. It gathers the
  // son with the same event and also the PositionFollow found below that son.
  events.FindPositionSon();
  ASSERT_EQ(events.m_sons.size(), 1u);
  ASSERT_EQ(events.m_followsons.size(), 1u);
  parent.transform().setPosition({5, 0, 0});
  // The parent's move by 5 takes the son from 100 to 105. The marker sits 10 above the son, so its
  // shadow lands on (105, 10) within the same frame.
  frames(1);
  EXPECT_EQ(son.transform().position(), (engine::Vec3{105, 0, 0}));
  EXPECT_EQ(shadow.transform().position(), (engine::Vec3{105, 10, 0}));
  EXPECT_EQ(events.m_offset, (engine::Vec3{5, 0, 0}));

  // Bound to the first parent only: a second parent's call finds nobody listening.
  auto& other = engine::createObject("other").addComponent<PositionEventParent>();
  other.m_Event = PositionEvent::引导棋盘坐标;
  other.FindPositionSon();
  EXPECT_TRUE(other.m_sons.empty());

  // Destroying the son empties both of the parent's lists, including the entry for the follower on
  // the son's child.
  engine::destroyImmediate(son);
  EXPECT_TRUE(events.m_sons.empty());
  EXPECT_TRUE(events.m_followsons.empty());
}

// Both sides keep their default event here. An event with an empty value gives the son no parent
// but uses up its one chance to bind: the later FindPositionSon finds it only when isMul is set.
// Both objects are destroyed at the end of a pass so that no listener reaches into the next one.
TEST_F(Followers, AnEmptyCallBindsNothingButEndsListeningUnlessMultiple) {
  for (bool isMul : {false, true}) {
    auto& son = engine::createObject("son");
    auto& listener = son.addComponent<PositionEventSon>();
    listener.isMul = isMul;
    DispathMethod::dispathEvent("EventDef", std::any());
    EXPECT_FALSE(listener.parent);
    auto& parent = engine::createObject("parent").addComponent<PositionEventParent>();
    parent.FindPositionSon();
    EXPECT_EQ(parent.m_sons.size(), isMul ? 1u : 0u);
    engine::destroyImmediate(son);
    engine::destroyImmediate(parent.object());
  }
}

TEST_F(Followers, LockKeepsItsItemsOnItselfAndAFollowerSnapsItsSons) {
  auto& lock = engine::createObject("lock");
  auto& keeper = lock.addComponent<PositionFollowLock>();
  auto& item = engine::createObject("item");
  keeper.m_Items.emplace_back(&item);
  lock.transform().setPosition({7, 8, 0});
  frames(1);
  EXPECT_EQ(item.transform().position(), (engine::Vec3{7, 8, 0}));
  item.transform().setPosition({0, 0, 0});
  frames(1);
  EXPECT_EQ(item.transform().position(), (engine::Vec3{0, 0, 0})) << "only a move of the lock moves it";
  // Zero puts the items back on the lock at once, without a frame and although the lock has not
  // moved.
  keeper.Zero();
  EXPECT_EQ(item.transform().position(), (engine::Vec3{7, 8, 0}));
}

TEST_F(Locks, EachLockCopiesItsTargetAndSkipsAGoneOne) {
  auto& target = engine::createObject("target");
  target.transform().setLocalPosition({1, 42, 3});
  target.transform().setLocalScale({1, 1, 0.5f});
  target.transform().setLocalRotation(30);
  auto& object = engine::createObject("locked");
  object.transform().setLocalPosition({9, 0, 9});
  object.addComponent<LockPosition>().m_target = &target;
  object.addComponent<LockScale>().m_target = &target;
  object.addComponent<InverseRotate>().m_target = &target;
  // The three components work differently. LockPosition takes only y, giving (9, 42, 9). LockScale
  // does not copy: a target of (1, 1, 0.5) gives (2, 2.2, 1). InverseRotate negates 30 to -30.
  frames(1);
  EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{9, 42, 9}));
  EXPECT_EQ(object.transform().localScale(), (engine::Vec3{2, 2.2f, 1}));
  EXPECT_EQ(object.transform().localRotation(), -30);

  engine::destroyImmediate(target);
  // With the target gone, y stays at the 0 set here; a lock still at work would pull it back to
  // 42.
  object.transform().setLocalPosition({0, 0, 0});
  frames(1);
  EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(Locks, MoveLoopSlidesLeftAndJumpsBackAfterFiveSeconds) {
  auto& object = engine::createObject("clouds");
  object.transform().setLocalPosition({300, 50, 7});
  object.addComponent<MoveLoop>();
  // 50 units in 2.5 s is 20 per second, or 1 per frame of 0.05 s. At 4.95 s x is 201; the jump at
  // 5 s returns it to 300, and one more step leaves 299.
  runFor(2.5f, 0.05f);
  EXPECT_NEAR(object.transform().localPosition().x, 250, 0.01f);
  EXPECT_EQ(object.transform().localPosition().z, 0);
  runFor(2.45f, 0.05f);
  EXPECT_NEAR(object.transform().localPosition().x, 201, 0.02f);
  runFor(0.1f, 0.05f);
  EXPECT_NEAR(object.transform().localPosition().x, 299, 0.02f) << "back near its start";
}

TEST_F(Locks, MoveWardEndsExactlyAfterItsDistanceAndMoveTargetEasesIn) {
  auto& object = engine::createObject("ward");
  auto& ward = object.addComponent<MoveWard>();
  ward.m_ward = WardType::Right;
  ward.m_distance = 33;
  ward.m_speed = 40;
  // 33 at 40 per second takes 0.825 s, which is 49.5 frames, so the last step has to be cut short
  // to end on 33. Unlike AddMove, the component stays and just clears isDong.
  runFor(1.5f);
  EXPECT_NEAR(object.transform().localPosition().x, 33, 1e-4f);
  EXPECT_FALSE(ward.isDong);
  EXPECT_NE(object.getComponent<MoveWard>(), nullptr);

  auto& target = engine::createObject("target");
  target.transform().setPosition({100, 0, 0});
  auto& chaser = engine::createObject("chaser");
  chaser.addComponent<MoveTarget>().OnPlay(&target);
  runFor(3);
  EXPECT_NEAR(chaser.transform().position().x, 100, 0.01f);
  // The chaser settles 0.02 above the target's y of 0, not exactly on it.
  EXPECT_NEAR(chaser.transform().position().y, 0.02f, 0.001f);
}

}  // namespace
