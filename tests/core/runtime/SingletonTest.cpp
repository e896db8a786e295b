/*
 * Checks where Singleton's Instance() gets its component: the stored one, else one found among the
 * scene's active objects, else one on a new object. A service stores itself in its creation step,
 * so the search matters before that step or after the stored instance is destroyed. The log tells
 * the paths apart: reusing and creating write nothing, a single find names its object and several
 * finds are an error.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/Singleton.h"
#include "tests/core/runtime/RuntimeFixture.h"

namespace {

class Service : public Singleton<Service> {};

// Asks for the service from its own creation step, which runs before the service's when both sit in one
// template.
class EarlyAsker : public engine::Component {
 public:
  void awake() override { found = Service::Instance(); }
  Service* found = nullptr;
};

// The name of the found object follows directly, so the tests append it to this prefix.
constexpr const char* kUsing = "[Singleton] Using instance already created: ";
constexpr const char* kTooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

}  // namespace

class SingletonTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The registered names have to match the "type" texts in the template below.
    engine::registerComponentType<Service>("Service");
    engine::registerComponentType<EarlyAsker>("EarlyAsker");
  }
  // Constructed before SetUp runs, so a test that needs an empty log midway has to clear it.
  engine::LogCapture log;
};

TEST_F(SingletonTest, WithoutInstanceTheFirstUseCreatesOneThatSurvivesSceneLoads) {
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "(singleton) Service");
  EXPECT_TRUE(first->object().survivesSceneLoad());
  EXPECT_EQ(Service::i(), first);
  EXPECT_TRUE(log.lines().empty());

  engine::registerScene("Other", [] {});
  engine::loadScene("Other");
  // Lets the scene change happen; the same pointer afterwards shows that the service was kept and
  // not made anew.
  frames(1);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SingletonTest, PlacedServiceAskedBeforeItsCreationStepIsFoundAndLogged) {
  engine::registerTemplate("Boot", nlohmann::json::parse(R"({"name": "Boot", "components": [
      {"type": "EarlyAsker"}, {"type": "Service"}]})"));
  engine::SceneObject* boot = engine::instantiate("Boot");
  ASSERT_NE(boot, nullptr);

  Service* placed = boot->getComponent<Service>();
  // The search returned the placed component although its creation step had not run, and no second
  // service was made.
  EXPECT_EQ(boot->getComponent<EarlyAsker>()->found, placed);
  // The engine adds "(Clone)" to the name once the creation steps have run.
  EXPECT_TRUE(log.contains(std::string(kUsing) + "Boot"));

  // Drops the line from the search, so that the next check covers only the call after it.
  log.clear();
  EXPECT_EQ(Service::Instance(), placed);
  EXPECT_TRUE(log.lines().empty()) << "after its creation step the service is its own instance";
}

TEST_F(SingletonTest, SeveralPlacedServicesAreReportedWhileTheInstanceIsGone) {
  // Each creation step overwrites the stored instance, so A and B give way to C.
  for (const char* name : {"A", "B", "C"}) engine::createObject(name).addComponent<Service>();
  EXPECT_EQ(Service::Instance()->object().name(), "C") << "the last creation step stored itself";
  EXPECT_TRUE(log.lines().empty());

  // Removes the stored C. The next call has to search, meets both A and B, and so reports the
  // error.
  engine::destroyImmediate(Service::Instance()->object());
  EXPECT_EQ(Service::Instance()->object().name(), "A") << "the first found is used";
  EXPECT_TRUE(log.contains(kTooMany));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);

  Service::Instance();
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << "the found instance is kept while it lives";

  // With A gone too, B is the only one left: the search logs its name and does not report several.
  engine::destroyImmediate(Service::Instance()->object());
  EXPECT_EQ(Service::Instance()->object().name(), "B");
  EXPECT_TRUE(log.contains(std::string(kUsing) + "B"));
}

TEST_F(SingletonTest, DestroyedInstanceIsCreatedAgainOnNextUse) {
  Service* first = Service::Instance();
  // Kept as a number because first dangles after the destruction, and a new component could even
  // get the same address.
  const int firstId = first->instanceId();
  engine::destroy(first->object());
  frames(1);
  Service* second = Service::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->instanceId(), firstId);
  EXPECT_EQ(second->object().name(), "(singleton) Service");
}

TEST_F(SingletonTest, InactiveServiceIsNotFound) {
  engine::SceneObject& hidden = engine::createObject("Hidden");
  // Set before addComponent, so the service does not store itself. The search passes over inactive
  // objects as well, so Instance() makes a new one.
  hidden.setActive(false);
  hidden.addComponent<Service>();
  EXPECT_EQ(Service::Instance()->object().name(), "(singleton) Service");
}
