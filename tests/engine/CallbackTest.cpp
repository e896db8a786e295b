#include <unordered_set>

#include "tests/engine/EngineFixture.h"

using engine::Callback;

namespace {

class Listener : public engine::Component {
 public:
  void onPing() { ++pings; }
  void onOther() { ++pings; }
  void onValue(int v) { last = v; }
  int pings = 0;
  int last = 0;
};

void freePing() {}
void otherFreePing() {}

TEST_F(EngineTest, CallbacksAreEqualBySameTargetAndMethodOrKey) {
  Listener& a = engine::createObject("a").addComponent<Listener>();
  Listener& b = engine::createObject("b").addComponent<Listener>();
  auto noop = [] {};

  struct Case {
    const char* what;
    Callback<> left, right;
    bool equal;
  };
  const Case cases[] = {
      {"same target and method", Callback<>::bind(a, &Listener::onPing), Callback<>::bind(a, &Listener::onPing), true},
      {"other method", Callback<>::bind(a, &Listener::onPing), Callback<>::bind(a, &Listener::onOther), false},
      {"other target", Callback<>::bind(a, &Listener::onPing), Callback<>::bind(b, &Listener::onPing), false},
      {"same key", Callback<>::keyed(&a, "k", noop), Callback<>::keyed(&a, "k", [] {}), true},
      {"other key", Callback<>::keyed(&a, "k", noop), Callback<>::keyed(&a, "j", noop), false},
      {"key without target", Callback<>::keyed("k", noop), Callback<>::keyed(&a, "k", noop), false},
      {"same free function", Callback<>::of(&freePing), Callback<>::of(&freePing), true},
      {"other free function", Callback<>::of(&freePing), Callback<>::of(&otherFreePing), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    if (c.equal) {
      EXPECT_EQ(c.left.hash(), c.right.hash()) << c.what;
    }
  }
}

TEST_F(EngineTest, CallbackWithGoneTargetIsSkipped) {
  engine::SceneObject& o = engine::createObject("a");
  Listener& l = o.addComponent<Listener>();
  Callback<int> value = Callback<int>::bind(l, &Listener::onValue);
  bool lambdaRan = false;
  Callback<> keyed = Callback<>::keyed(&l, "k", [&] { lambdaRan = true; });

  EXPECT_TRUE(value.call(7));
  EXPECT_EQ(l.last, 7);

  engine::destroyImmediate(o);
  EXPECT_FALSE(value.alive());
  EXPECT_FALSE(value.call(8));
  EXPECT_FALSE(keyed.call());
  EXPECT_FALSE(lambdaRan);
  EXPECT_FALSE(Callback<>().call());
}

TEST_F(EngineTest, CallbacksWorkAsSetKeys) {
  Listener& a = engine::createObject("a").addComponent<Listener>();
  std::unordered_set<Callback<>> set;
  set.insert(Callback<>::bind(a, &Listener::onPing));
  set.insert(Callback<>::bind(a, &Listener::onPing));
  set.insert(Callback<>::bind(a, &Listener::onOther));
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
