/*
 * Checks how a transform's placement follows from its parents and how child lists keep their
 * order. Most placement tests share one parent that is moved, turned and scaled at once, so a step
 * left out or done in the wrong order gives a different number. The list tests name children by
 * single letters and join the names into a word, which shows the whole order in one comparison.
 * Expected positions are worked out by hand and compared with a small tolerance.
 */
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Turning by 90 degrees goes through sine and cosine, which leave tiny remainders in floats, so
// exact equality would fail.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {
 protected:
  // A parent at (10, 0), turned 90 degrees, scaled 2.
  SceneObject& turnedParent() {
    SceneObject& p = engine::createObject("parent");
    p.transform().setLocalPosition({10, 0, 0});
    p.transform().setLocalRotation(90);
    p.transform().setLocalScale({2, 2, 1});
    return p;
  }
};

// A point is scaled, then turned, then moved: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
// The inverse takes the same steps backwards and ends at (1, 0).
TEST_F(TransformTest, WorldPlacementComposesParents) {
  SceneObject& p = turnedParent();
  SceneObject& c = engine::createObject("child", &p);
  c.transform().setLocalPosition({1, 0, 0});
  expectNear(c.transform().position(), {10, 2, 0});
  EXPECT_NEAR(c.transform().rotation(), 90, 1e-4f);
  expectNear(c.transform().lossyScale(), {2, 2, 1});
  expectNear(p.transform().inverseTransformPoint({10, 2, 0}), {1, 0, 0});
  expectNear(c.transform().right(), {0, 1, 0});
}

// By default the world placement is kept and the local values are worked out anew. World (10, 4)
// less the parent's (10, 0) is (0, 4), turned back (4, 0), halved (2, 0). Rotation and scale
// become -90 and 0.5 to cancel the parent's.
TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
  SceneObject& p = turnedParent();
  SceneObject& kept = engine::createObject("kept");
  kept.transform().setLocalPosition({10, 4, 0});
  kept.transform().setParent(&p.transform());
  expectNear(kept.transform().position(), {10, 4, 0});
  expectNear(kept.transform().localPosition(), {2, 0, 0});
  EXPECT_NEAR(kept.transform().localRotation(), -90, 1e-4f);
  expectNear(kept.transform().localScale(), {0.5f, 0.5f, 1});

  SceneObject& local = engine::createObject("local");
  local.transform().setLocalPosition({1, 0, 0});
  // With false the local values stay and the object moves in the world, here to the same point as
  // the child in the test above.
  local.transform().setParent(&p.transform(), false);
  expectNear(local.transform().localPosition(), {1, 0, 0});
  expectNear(local.transform().position(), {10, 2, 0});
}

// World (10, 6) less (10, 0) is (0, 6), turned back (6, 0), divided by the scale 2 gives (3, 0).
TEST_F(TransformTest, SetPositionInWorldUnderParent) {
  SceneObject& c = engine::createObject("child", &turnedParent());
  c.transform().setPosition({10, 6, 0});
  expectNear(c.transform().localPosition(), {3, 0, 0});
}

// Accepting this would close a loop of parents, and walks up or down the tree would not end. The
// call changes nothing and logs one error.
TEST_F(TransformTest, ParentUnderOwnDescendantIsRefused) {
  SceneObject& a = engine::createObject("a");
  SceneObject& b = engine::createObject("b", &a);
  engine::LogCapture log;
  a.transform().setParent(&b.transform());
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

// Paths start below the object they are asked of, so the root's own name is not part of them.
TEST_F(TransformTest, SiblingOrderAndPathLookup) {
  SceneObject& root = engine::createObject("root");
  SceneObject& panel = engine::createObject("Panel", &root);
  SceneObject& first = engine::createObject("A", &panel);
  SceneObject& second = engine::createObject("B", &panel);
  SceneObject& deep = engine::createObject("Deep", &second);
  deep.setActive(false);

  EXPECT_EQ(root.find("Panel/B/Deep"), &deep) << "inactive objects are found by path";
  EXPECT_EQ(root.find("Panel/C"), nullptr);
  EXPECT_EQ(root.find(""), &root);
  first.transform().setAsLastSibling();
  EXPECT_EQ(panel.transform().child(0), &second.transform());
  EXPECT_EQ(first.transform().siblingIndex(), 1);
  // An index below zero is held to the first place.
  first.transform().setSiblingIndex(-5);
  EXPECT_EQ(first.transform().siblingIndex(), 0);
}

// The target index counts places in the list after the child was taken out. Moving A from 0 to 2
// leaves BCDE, and A goes in behind C: BCADE.
TEST_F(TransformTest, SiblingMovesKeepTheOthersInOrder) {
  struct Case {
    int from;
    int to;  // asked for; out of range is held to the ends
    const char* order;
  };
  const Case cases[] = {
      {0, 0, "ABCDE"}, {0, 2, "BCADE"}, {0, 4, "BCDEA"}, {0, 9, "BCDEA"}, {4, 0, "EABCD"}, {4, -3, "EABCD"},
      {3, 1, "ADBCE"}, {1, 3, "ACDBE"}, {2, 2, "ABCDE"}, {2, 3, "ABDCE"}, {2, 1, "ACBDE"},
  };
  for (const Case& c : cases) {
    // Panels of earlier cases stay alive under the same name; that does no harm, as each case
    // works through its own reference.
    SceneObject& panel = engine::createObject("Panel");
    for (const char* name : {"A", "B", "C", "D", "E"}) engine::createObject(name, &panel);
    panel.transform().child(c.from)->setSiblingIndex(c.to);
    std::string order;
    for (const engine::Transform* child : panel.transform().children()) order += child->object().name();
    EXPECT_EQ(order, c.order) << "from " << c.from << " to " << c.to;
  }
}

// A transform's own child list, whatever its length (the first few are held in the transform, more move it all
// elsewhere): children that leave and join keep the others' order, and a destroyed parent takes every child.
TEST_F(TransformTest, ChildrenKeepTheirOrderAsTheyLeaveAndJoinAndGoWithTheirParent) {
  struct Case {
    int count;
    std::string leaving;  // names of the children moved to another parent, in this order
    std::string order;    // the children left, then the first leaver put back last
  };
  // In the case of five with "AC" leaving, B, D and E remain and A comes back last, giving BDEA,
  // while C stays with the other parent. The counts lie on both sides of the change in storage.
  const Case cases[] = {{1, "A", "A"},     {4, "AD", "BCA"},    {4, "B", "ACDB"},      {5, "E", "ABCDE"},
                        {5, "AC", "BDEA"}, {7, "DEF", "ABCGD"}, {9, "AIE", "BCDFGHA"}, {6, "", "ABCDEF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " children, " << c.leaving << " leaving");
    SceneObject& parent = engine::createObject("Parent");
    SceneObject& other = engine::createObject("Other");
    std::vector<engine::Handle<SceneObject>> made;
    for (int i = 0; i < c.count; ++i)
      made.emplace_back(&engine::createObject(std::string(1, static_cast<char>('A' + i)), &parent));
    // Names run from 'A' in order of creation, so a letter less 'A' is the child's index in made.
    for (char name : c.leaving) made[static_cast<std::size_t>(name - 'A')]->transform().setParent(&other.transform());
    if (!c.leaving.empty())
      made[static_cast<std::size_t>(c.leaving.front() - 'A')]->transform().setParent(&parent.transform());
    std::string order;
    for (const engine::Transform* child : parent.transform().children()) order += child->object().name();
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(parent.transform().childCount(), c.order.size());
    // One less than the leavers, since the first went back. The zero case is split off because an
    // unsigned size less one would wrap around.
    EXPECT_EQ(other.transform().childCount(), c.leaving.empty() ? 0u : c.leaving.size() - 1);
    engine::destroyImmediate(parent);
    for (const engine::Handle<SceneObject>& child : made) {
      // The handle is tested first, because asking a destroyed child for its parent is not
      // allowed. Children now under the other parent are left out of the check.
      const bool underOther = child && child->parent() == &other;
      if (!underOther) {
        EXPECT_FALSE(child) << "a child of the destroyed parent is gone";
      }
    }
    // The same count as before shows that destroying the first parent did not reach children that
    // had moved away.
    EXPECT_EQ(other.transform().childCount(), c.leaving.empty() ? 0u : c.leaving.size() - 1);
    engine::destroyImmediate(other);
  }
}

// A zero scale cannot be divided out. The whole result becomes the origin, even though y and z
// have scale 1 and could be inverted.
TEST_F(TransformTest, InverseOfZeroScaleIsTheOrigin) {
  SceneObject& o = engine::createObject("flat");
  o.transform().setLocalScale({0, 1, 1});
  expectNear(o.transform().inverseTransformPoint({3, 3, 3}), {0, 0, 0});
}

}  // namespace
