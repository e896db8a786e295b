/*
 * Checks how engine callbacks compare, hash, copy and behave once their target is destroyed.
 * Callbacks come from three makers: bind takes an object and a method, keyed a name with an
 * optional object, and of a free function. The tests make listeners on scene objects, call through
 * the callbacks and read what the listeners noted, then destroy the objects and expect calls to
 * return false instead of reaching them.
 */
#include <string>
#include <unordered_set>
#include <vector>

#include "tests/engine/EngineFixture.h"

using engine::Callback;

namespace {

// onPing and onOther do the same work on purpose: callbacks to them must still differ, as equality
// goes by the method and not by its effect.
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
  // In "same key" the two lambdas have different types, yet the callbacks are equal, because
  // target and key decide and the callable doesn't count. A key without a target is not equal to
  // the same key with one.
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
    // Hashes are compared for equal pairs alone; unequal callbacks may share a hash without
    // breaking a hash container.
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

  // Immediate destruction matters here: a deferred destroy would leave the target alive until the
  // frame ends, and the calls below would still go through.
  engine::destroyImmediate(o);
  EXPECT_FALSE(value.alive());
  EXPECT_FALSE(value.call(8));
  EXPECT_FALSE(keyed.call());
  EXPECT_FALSE(lambdaRan);
  // A default-made callback has nothing to call and reports false, just like one whose target is
  // gone.
  EXPECT_FALSE(Callback<>().call());
}

// A second base with state of its own, so that its methods are called on an adjusted pointer.
struct Tally {
  virtual ~Tally() = default;
  virtual void count(std::string what) { seen.push_back("tally " + what); }
  void countConst(std::string what) const { seen.push_back("const " + what); }
  // Mutable so that countConst, a const method, can record its call too.
  mutable std::vector<std::string> seen;
};

class TallyListener : public engine::Component, public Tally {
 public:
  void count(std::string what) override { seen.push_back("override " + what); }
  void own(std::string what) { seen.push_back("own " + what); }
};

// Copies of a bound callback call the same method on the same target, through base classes and overrides,
// with the argument handed on; once the target is gone none of them calls.
TEST_F(EngineTest, CopiesOfABoundCallbackCallItsMethod) {
  TallyListener& t = engine::createObject("t").addComponent<TallyListener>();
  using Text = Callback<std::string>;
  // Three kinds of method: one of the class itself, a virtual one of the second base that must
  // land in the override, and a const one of that base. The last two need the pointer adjusted
  // from TallyListener to Tally.
  const std::vector<Text> bound = {Text::bind(t, &TallyListener::own), Text::bind(t, &Tally::count),
                                   Text::bind(t, &Tally::countConst)};
  std::vector<Text> copies = bound;
  std::vector<Text> moved = bound;
  std::vector<Text> kept = std::move(moved);
  for (std::size_t i = 0; i < bound.size(); ++i) {
    EXPECT_EQ(copies[i], bound[i]);
    EXPECT_EQ(copies[i].hash(), bound[i].hash());
    // 32 characters exceed the inline buffer of the common std::string implementations, so the
    // argument owns heap memory while it is handed on. The letter changes with i, which ties each
    // entry to its callback: i = 1 sends 32 times "b" and appears as "override bbb...".
    EXPECT_TRUE(copies[i].call(std::string(32, 'a' + static_cast<char>(i))));
    EXPECT_TRUE(kept[i].call("k"));
  }
  EXPECT_EQ(t.seen, (std::vector<std::string>{"own " + std::string(32, 'a'), "own k", "override " + std::string(32, 'b'),
                                              "override k", "const " + std::string(32, 'c'), "const k"}));
  engine::destroyImmediate(t.object());
  for (const Text& cb : copies) {
    EXPECT_FALSE(cb.alive());
    // A callback whose target has gone is not the same as an empty one: alive() turns false while
    // empty() stays false.
    EXPECT_FALSE(cb.empty());
    EXPECT_FALSE(cb.call("late"));
  }
}

TEST_F(EngineTest, CallbacksWorkAsSetKeys) {
  Listener& a = engine::createObject("a").addComponent<Listener>();
  std::unordered_set<Callback<>> set;
  set.insert(Callback<>::bind(a, &Listener::onPing));
  set.insert(Callback<>::bind(a, &Listener::onPing));
  set.insert(Callback<>::bind(a, &Listener::onOther));
  // The second onPing equals the first in both hash and comparison and is dropped, leaving onPing
  // and onOther.
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
