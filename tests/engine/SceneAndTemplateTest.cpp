/*
 * Builds object trees from JSON templates, loads scenes, and runs searches, frame hooks and the
 * clock, checking what each leaves behind. The template tests use probe components whose awake
 * stores what was already in place, so the order of the creation steps can be read afterwards.
 * Templates come from the test data folder or are registered in the test body under "mem/" names;
 * instantiate turns them into objects, which are compared by path lookups or as text made by
 * describe. A component type has to be registered before a template naming it can be instantiated.
 * Hooks that refer to a test's local variables are removed before that test returns.
 */
#include "tests/engine/EngineFixture.h"

using engine::SceneObject;
using json = nlohmann::json;

namespace {

// The flag says only that awake ran, and no target is looked at. It stays false while the object
// is inactive, which is how a test sees that awake was held back.
class Marker : public engine::Component {
 public:
  void awake() override { awakeSawTarget = true; }
  bool awakeSawTarget = false;
};

// Holds a reference to another object of its template; checks it is in place by awake.
class Pointer : public engine::Component {
 public:
  // The answer is stored now because a look after instantiate could not tell a target set before
  // awake from one set later.
  void awake() override { targetAtAwake = target.alive(); }
  engine::Handle<SceneObject> target;
  // Zero means no reader ran: the reader registered in SetUp puts 1 here when the template gives
  // no speed.
  float speed = 0;
  bool targetAtAwake = false;
};

// Names a component of a child in its own fields; records its object's name at awake.
class Holder : public engine::Component {
 public:
  // Takes a copy, so a later rename of the object does not change what was recorded.
  void awake() override { nameAtAwake = name(); }
  engine::Handle<Marker> marker;
  std::string nameAtAwake;
};

class TemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::setTemplateRoot(ENGINE_TEST_DATA);
    // Registered without a reader, so a template can place this component but passes it no values.
    engine::registerComponentType<Marker>("test.Marker");
    // The reader moves the template's "fields" into the new component. A path naming no object, or
    // a value of the wrong JSON type, makes the whole instantiate fail, as the mem/BadPath and
    // mem/WrongFieldType templates show.
    engine::registerComponentType<Pointer>("test.Pointer", [](Pointer& p, const engine::TemplateFields& f) {
      p.target = f.object("target");
      p.speed = f.get("speed", 1.0f);
    });
    engine::registerComponentType<Holder>(
        "test.Holder", [](Holder& h, const engine::TemplateFields& f) { h.marker = f.component<Marker>("marker"); });
  }
};

// Two clones of one template must share nothing. The checks look at the second one, because a path
// wrongly resolved in the first instance would show up there.
TEST_F(TemplateTest, InstantiatedTwiceGivesTwoClones) {
  SceneObject* first = engine::instantiate("Prefabs/Card");
  SceneObject* second = engine::instantiate("Prefabs/Card");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name(), "Card(Clone)");
  EXPECT_EQ(second->name(), "Card(Clone)");
  EXPECT_EQ(first->transform().localPosition(), (engine::Vec3{5, 0, 0}));

  Pointer* p = second->getComponent<Pointer>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->targetAtAwake) << "fields are read before any awake";
  EXPECT_EQ(p->target.get(), second->find("Face/Label")) << "a path resolves inside its own instance";
  // 2.5 has an exact float value, so plain equality is enough.
  EXPECT_EQ(p->speed, 2.5f);

  EXPECT_TRUE(second->find("Face/Label")->getComponent<Marker>()->awakeSawTarget);
  SceneObject* back = second->find("Back");
  EXPECT_FALSE(back->activeInHierarchy());
  EXPECT_FALSE(back->getComponent<Marker>()->awakeSawTarget) << "an inactive object's components wait";
  // Awake runs inside this call: the next line sees the flag with no frame in between.
  back->setActive(true);
  EXPECT_TRUE(back->getComponent<Marker>()->awakeSawTarget);
}

// The template's position is taken as local to the parent. The parent is neither turned nor
// scaled, so the world x is 100 + 5 = 105.
TEST_F(TemplateTest, InstantiateUnderParentKeepsTemplatePlacement) {
  SceneObject& parent = engine::createObject("parent");
  parent.transform().setLocalPosition({100, 0, 0});
  SceneObject* card = engine::instantiate("Prefabs/Card", &parent);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->parent(), &parent);
  EXPECT_EQ(card->transform().position(), (engine::Vec3{105, 0, 0}));
}

// Each bad template must give null, one error line naming the template, and no objects.
// Registering one succeeds; the trouble is reported by instantiate.
TEST_F(TemplateTest, BadTemplatesAreRefusedWithOneLogLine) {
  engine::registerTemplate("mem/UnknownType", json::parse(R"({"name": "X", "components": [{"type": "nope"}]})"));
  engine::registerTemplate(
      "mem/BadPath",
      json::parse(
          R"({"name": "X", "children": [{"name": "A", "components": [{"type": "test.Pointer", "fields": {"target": "Missing"}}]}]})"));
  engine::registerTemplate(
      "mem/WrongFieldType",
      json::parse(R"({"name": "X", "components": [{"type": "test.Pointer", "fields": {"speed": "fast"}}]})"));
  engine::registerTemplate(
      "mem/NoSuchComponent",
      json::parse(R"({"name": "X", "components": [{"type": "test.Holder", "fields": {"marker": ""}}]})"));
  engine::registerTemplate("mem/ChildNotObject", json::parse(R"({"name": "X", "children": [3]})"));
  // A template that contains itself would nest without end, so instantiate has to notice the loop
  // and refuse it.
  engine::registerTemplate("mem/SelfNesting",
                           json::parse(R"({"name": "X", "children": [{"template": "mem/SelfNesting"}]})"));

  // The first three names are not registered here, so they can only be looked for as files; the
  // third climbs out of the template folder. The others are the templates registered above.
  for (const char* name : {"Prefabs/Broken", "Prefabs/Missing", "../etc/passwd", "mem/UnknownType", "mem/BadPath",
                           "mem/WrongFieldType", "mem/NoSuchComponent", "mem/ChildNotObject", "mem/SelfNesting"}) {
    // A fresh capture for each name keeps the line counts apart.
    engine::LogCapture log;
    std::size_t rootsBefore = engine::rootObjects().size();
    EXPECT_EQ(engine::instantiate(name), nullptr) << name;
    EXPECT_EQ(log.lines().size(), 1u) << name;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << name;
    EXPECT_TRUE(log.containsText(std::string("Template \"") + name + "\"")) << name;
    EXPECT_EQ(engine::rootObjects().size(), rootsBefore) << name << ": nothing is left behind";
  }
  // Counting roots alone would miss components left over from half-built trees, so these are
  // checked as well.
  EXPECT_TRUE(engine::allComponents().empty());
}

// The root's field points to a component two levels below it, listed later in the JSON. This works
// only if the whole tree with its components exists before any field is read.
TEST_F(TemplateTest, FieldsMayNameComponentsOfLaterObjects) {
  engine::registerTemplate("mem/Holder", json::parse(R"({"name": "Box",
      "components": [{"type": "test.Holder", "fields": {"marker": "Inner/Mark"}}],
      "children": [{"name": "Inner", "children": [{"name": "Mark", "components": [{"type": "test.Marker"}]}]}]})"));
  SceneObject* box = engine::instantiate("mem/Holder");
  ASSERT_NE(box, nullptr);
  Holder* h = box->getComponent<Holder>();
  EXPECT_EQ(h->marker.get(), box->find("Inner/Mark")->getComponent<Marker>());
  // Together with the next check this fixes the order: awake still sees "Box", and "(Clone)" is
  // added after it.
  EXPECT_EQ(h->nameAtAwake, "Box") << "the clone is renamed after its creation steps";
  EXPECT_EQ(box->name(), "Box(Clone)");
}

// The same child template is used twice, once with a name of its own. The second keeps the
// template's name, "Card", and neither gets "(Clone)", which goes to the root of an instantiate
// call.
TEST_F(TemplateTest, ChildTemplatesAreBuiltInPlace) {
  engine::registerTemplate("mem/Table", json::parse(R"({"name": "Table", "children": [
      {"template": "Prefabs/Card", "name": "Left"}, {"template": "Prefabs/Card"}]})"));
  SceneObject* table = engine::instantiate("mem/Table");
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->find("Left/Face/Label"), nullptr);
  EXPECT_NE(table->find("Card/Face/Label"), nullptr);
  Pointer* p = table->find("Left")->getComponent<Pointer>();
  // From the table's root the label's path would begin with "Left/", so the card's own shorter
  // path resolves only when read from the card.
  EXPECT_EQ(p->target.get(), table->find("Left/Face/Label")) << "paths start at the child template's root";
}

// One line per object, depth first: name, own and hierarchy active flags, placement, components with their
// enabled flags and the fields their readers took.
void describe(const SceneObject& o, const std::string& indent, std::string& out) {
  const engine::Transform& t = o.transform();
  // Local values are written, so the text does not depend on where the instance is placed. Both
  // active flags are needed: an object can be on itself yet off through a parent.
  out += indent + o.name() + (o.activeSelf() ? " on" : " off") + (o.activeInHierarchy() ? "/on" : "/off") + " @" +
         std::to_string(t.localPosition().x) + "," + std::to_string(t.localPosition().y) + "," +
         std::to_string(t.localPosition().z) + " r" + std::to_string(t.localRotation()) + " s" +
         std::to_string(t.localScale().x) + "," + std::to_string(t.localScale().y);
  for (engine::Component* c : o.components()) {
    // The type is taken from the object itself, so a derived component is listed under its own
    // name and not as Component.
    out += " [" + engine::typeName(typeid(*c)) + (c->enabled() ? "" : " disabled");
    // The target is written by name, since an address would differ between instances that are
    // otherwise alike. A dash stands for no target.
    if (auto* p = dynamic_cast<Pointer*>(c))
      out += " speed=" + std::to_string(p->speed) + " target=" + (p->target ? p->target->name() : "-");
    out += "]";
  }
  out += "\n";
  // Children follow in sibling order, so a changed order changes the text too.
  for (engine::Transform* child : t.children()) describe(child->object(), indent + "  ", out);
}

// Gives an empty text for null, so a failed instantiate shows up as a mismatch instead of a crash.
std::string describe(const SceneObject* o) {
  std::string out;
  if (o) describe(*o, "", out);
  return out;
}

// One description is kept as the measure, and later instances must match it letter for letter. The
// template mixes its own objects with child templates, so both ways of building are covered.
TEST_F(TemplateTest, EveryInstanceIsBuiltAlikeAndFollowsChangedTemplates) {
  engine::registerTemplate("mem/Row", json::parse(R"({"name": "Row", "rotation": 90, "scale": [2, 3],
      "components": [{"type": "test.Pointer", "enabled": false, "fields": {"target": "Cell", "speed": 4}}],
      "children": [{"name": "Cell", "position": [1, 2, 3], "components": [{"type": "test.Marker"}]},
                   {"template": "Prefabs/Card", "name": "Hidden", "active": false},
                   {"template": "Prefabs/Card"}]})"));
  const std::string first = describe(engine::instantiate("mem/Row"));
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first.find("Hidden off/off"), std::string::npos) << first;
  // std::to_string writes six decimals, so speed 4 reads 4.000000. The component is disabled, yet
  // its fields were read.
  EXPECT_NE(first.find("[Pointer disabled speed=4.000000 target=Cell]"), std::string::npos) << first;
  EXPECT_EQ(describe(engine::instantiate("mem/Row")), first);
  // Registered templates outlive this call: mem/Row has no file read here, but it can still be
  // instantiated on the next line.
  engine::clearTemplateCache();
  EXPECT_EQ(describe(engine::instantiate("mem/Row")), first) << "read again from the files";

  // A changed child template, and a changed template itself, are what the next instance is built from.
  engine::registerTemplate("Prefabs/Card", json::parse(R"({"name": "Plain"})"));
  // mem/Row itself was not touched, so anything prepared for it earlier must be dropped when a
  // template it nests changes. Its unnamed third child now takes the name "Plain", while the
  // second is still called "Hidden".
  const std::string plain = describe(engine::instantiate("mem/Row"));
  EXPECT_EQ(plain.find("Label"), std::string::npos) << plain;
  EXPECT_NE(plain.find("Plain on/on"), std::string::npos) << plain;
  // A null template takes the registration away, so the name leads to the file once more.
  engine::registerTemplate("Prefabs/Card", nullptr);
  EXPECT_EQ(describe(engine::instantiate("mem/Row")), first) << "the file's template again";
  engine::registerTemplate("mem/Row", json::parse(R"({"name": "Other"})"));
  // Shows the defaults for a template that gives only a name: active, at the origin, not turned,
  // scale 1.
  EXPECT_EQ(describe(engine::instantiate("mem/Row")), "Other(Clone) on/on @0.000000,0.000000,0.000000 r0.000000 s1.000000,1.000000\n");
}

// Where a template goes wrong, the log line says what; a type registered later makes it good.
TEST_F(TemplateTest, ABadTemplateSaysWhatIsWrongUntilItIsRight) {
  // The text of a template and a part of the log line it must cause.
  struct Case {
    const char* tree;
    const char* says;
  };
  // The test.Later case has to stay last: the end of the test instantiates whatever mem/Bad holds
  // after the loop.
  const Case cases[] = {
      {R"({"name": "X", "children": [{"name": "A", "position": [1]}]})", R"("position" is not [x, y] or [x, y, z])"},
      {R"({"name": "X", "children": [{"name": "A", "components": {}}]})", R"("components" of "A" is not an array)"},
      {R"({"name": "X", "children": {}})", R"("children" of "X" is not an array)"},
      {R"({"name": "X", "children": [{"template": "Prefabs/Card", "name": "C", "active": 1}]})", "type must be boolean"},
      {R"({"name": "X", "children": [{"template": "Prefabs/Nowhere"}]})", R"(child template "Prefabs/Nowhere": no such)"},
      {R"({"name": "X", "children": [{"template": "Prefabs/Card", "name": "Y"}],
           "components": [{"type": "test.Marker"}, {"type": "test.Marker", "enabled": "yes"}]})",
       "type must be boolean"},
      {R"({"name": "X", "children": [{"name": "A", "components": [{"type": "test.Marker"}, {"fields": {}}]}]})",
       R"(a component of "A" has no type)"},
      {R"({"name": "X", "components": [{"type": "test.Marker", "fields": 3}]})", R"("fields" of test.Marker is not an object)"},
      {R"({"name": "X", "components": [{"type": "test.Later"}]})", R"(unknown component type "test.Later")"},
  };
  for (const Case& c : cases) {
    engine::registerTemplate("mem/Bad", json::parse(c.tree));
    // The second round checks that a failure is reported again in full, not met with silence
    // because the template failed before.
    for (int round = 0; round < 2; ++round) {
      engine::LogCapture log;
      EXPECT_EQ(engine::instantiate("mem/Bad"), nullptr) << c.tree;
      // Stops the test on a wrong count, since the message below reads the first line and there
      // might be none.
      ASSERT_EQ(log.lines().size(), 1u) << c.tree;
      EXPECT_TRUE(log.containsText(c.says)) << c.tree << " said: " << log.lines().front().text;
      EXPECT_TRUE(engine::rootObjects().empty()) << c.tree;
    }
  }
  // The template is not registered again, so the earlier failure must not stick to it once its
  // type is known.
  engine::registerComponentType<Marker>("test.Later");
  SceneObject* made = engine::instantiate("mem/Bad");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->getComponent<Marker>(), nullptr);
}

// Loading a scene destroys the old one's objects, except for trees marked to survive. Only the
// child is marked here, yet the whole tree from its root stays.
TEST_F(EngineTest, SceneLoadKeepsOnlySurvivors) {
  engine::registerScene("menu", [&] { engine::createObject("menuRoot").addComponent<Recorder>(&journal); });
  engine::registerScene("level", [] { engine::createObject("levelRoot"); });
  ASSERT_TRUE(engine::loadScene("menu"));
  SceneObject& keeper = engine::createObject("keeper");
  engine::createObject("keeperChild", &keeper).setSurvivesSceneLoad();
  // Handles are used because they can still be asked after the object is gone, when a plain
  // pointer would dangle.
  engine::Handle<SceneObject> keeperHandle = &keeper;
  engine::Handle<SceneObject> menuRoot = engine::findObject("menuRoot");
  ASSERT_TRUE(menuRoot.alive());

  // Drops what the recorder wrote while the menu was built, so that only the unloading is
  // compared.
  journal.clear();
  // Outside a frame the load is carried out at once; the checks follow without a step.
  engine::loadScene("level");
  EXPECT_FALSE(menuRoot.alive());
  EXPECT_EQ(journal, (std::vector<std::string>{"menuRoot.onDisable", "menuRoot.onDestroy"}));
  EXPECT_TRUE(keeperHandle.alive()) << "marking a child marks its root";
  EXPECT_NE(engine::findObject("levelRoot"), nullptr);
  EXPECT_EQ(engine::activeSceneName(), "level");
}

// A hook in the Animation phase asks for scene b. When the Render hooks of that same frame run,
// scene a must already be gone, so no frame is drawn from the old scene after the request.
TEST_F(EngineTest, SceneLoadInsideAFrameWaitsForItsEnd) {
  engine::registerScene("a", [] { engine::createObject("a"); });
  engine::registerScene("b", [] { engine::createObject("b"); });
  engine::loadScene("a");
  bool sawOldSceneAtRender = false;
  engine::addFrameHook(engine::FramePhase::Animation, "test", [&] { engine::loadScene("b"); });
  engine::addFrameHook(engine::FramePhase::Render, "test",
                       [&] { sawOldSceneAtRender = engine::findObject("a") != nullptr; });
  frames(1);
  // The Render hook writes to a local variable, so it must not outlive this test.
  engine::removeFrameHook(engine::FramePhase::Animation, "test");
  engine::removeFrameHook(engine::FramePhase::Render, "test");
  EXPECT_FALSE(sawOldSceneAtRender) << "the load is done before render";
  EXPECT_EQ(engine::findObject("a"), nullptr);
  EXPECT_NE(engine::findObject("b"), nullptr);
}

// The name is looked up before anything is destroyed, so a wrong one gives false and an error line
// and leaves the present objects alone.
TEST_F(EngineTest, UnknownSceneChangesNothing) {
  engine::createObject("stay");
  engine::LogCapture log;
  EXPECT_FALSE(engine::loadScene("nowhere"));
  EXPECT_TRUE(log.contains("Scene \"nowhere\" is not registered"));
  EXPECT_NE(engine::findObject("stay"), nullptr);
}

// Unlike a plain instantiate, which would name the root "Card(Clone)", loading a scene leaves the
// name as the template has it.
TEST_F(TemplateTest, SceneFromTemplateKeepsItsRootName) {
  engine::registerSceneTemplate("boot", "Prefabs/Card");
  engine::loadScene("boot");
  EXPECT_NE(engine::findObject("Card"), nullptr);
}

class Tagged : public engine::Component {};
// Lets a search for the base type prove that it also finds derived ones.
class TaggedMore : public Tagged {};

// The hidden object shares the name and base type and is created first, so a search that forgot to
// skip it would return it.
TEST_F(EngineTest, FindSkipsInactiveObjects) {
  SceneObject& hidden = engine::createObject("same");
  hidden.addComponent<Tagged>();
  hidden.setActive(false);
  SceneObject& parent = engine::createObject("parent");
  SceneObject& shown = engine::createObject("same", &parent);
  TaggedMore& more = shown.addComponent<TaggedMore>();

  EXPECT_EQ(engine::findObject("same"), &shown);
  EXPECT_EQ(engine::findObjectOfType<Tagged>(), &more) << "derived types count";
  EXPECT_EQ(engine::findObjectsOfType<Tagged>().size(), 1u);
  EXPECT_EQ(parent.getComponentInChildren<Tagged>(), &more);
  // The search upwards starts at the object itself, which is where this component sits.
  EXPECT_EQ(shown.getComponentInParent<TaggedMore>(), &more);
  // The child's own flag is still on, but it is now inactive through its parent. Searches leave it
  // out unless, as below, the argument asks for inactive ones.
  parent.setActive(false);
  EXPECT_EQ(engine::findObjectOfType<Tagged>(), nullptr);
  EXPECT_EQ(parent.getComponentInChildren<Tagged>(true), &more);
}

TEST_F(EngineTest, TypeNameDropsNamespaces) {
  EXPECT_EQ(engine::typeName<engine::SceneObject>(), "SceneObject");
  EXPECT_EQ(engine::typeName<Tagged>(), "Tagged");
}

// Hooks are added in a mixed order, so the expected list can come only from the phases. LateUpdate
// runs ahead of BeforeRoutines.
TEST_F(EngineTest, FrameHooksRunByPhaseAndKey) {
  std::vector<std::string> order;
  using engine::FramePhase;
  for (auto [phase, name] :
       {std::pair{FramePhase::Render, "render"}, std::pair{FramePhase::Input, "input"},
        std::pair{FramePhase::Animation, "animation"}, std::pair{FramePhase::BeforeRoutines, "poll"},
        std::pair{FramePhase::LateUpdate, "late"}, std::pair{FramePhase::EndOfFrame, "end"}})
    engine::addFrameHook(phase, "test", [&order, name] { order.push_back(name); });
  // Phase and key together identify a hook, so "input" must not appear in the result.
  engine::addFrameHook(FramePhase::Input, "test", [&order] { order.push_back("input2"); });  // replaces
  frames(1);
  for (auto phase : {FramePhase::Input, FramePhase::LateUpdate, FramePhase::BeforeRoutines, FramePhase::Animation,
                     FramePhase::Render, FramePhase::EndOfFrame})
    engine::removeFrameHook(phase, "test");
  EXPECT_EQ(order, (std::vector<std::string>{"input2", "late", "poll", "animation", "render", "end"}));
  // With the hooks removed, another frame adds nothing to the six entries.
  frames(1);
  EXPECT_EQ(order.size(), 6u);
}

// Hooks changed by a hook of the running phase: a removed one that has not run yet is skipped, added and
// replacing ones run from the next frame on, and a hook that replaces or removes itself finishes its call.
// Twelve hooks, more than a phase lists in place.
TEST_F(EngineTest, HooksChangedDuringTheirPhaseTakeEffectInTheNextFrame) {
  using engine::FramePhase;
  std::vector<std::string> order;
  // The returned hook owns its name, so it does not depend on the temporary string passed in.
  auto note = [&order](std::string name) {
    return [&order, name = std::move(name)] { order.push_back(name); };
  };
  for (int i = 0; i < 12; ++i) engine::addFrameHook(FramePhase::Animation, "h" + std::to_string(i), note("h" + std::to_string(i)));
  // Replacing h1 before the phase runs keeps its place after h0. The text is read after the hook
  // has replaced itself, so the running closure must still be whole then.
  engine::addFrameHook(FramePhase::Animation, "h1", [&order, text = std::string(64, 'x')] {
    engine::removeFrameHook(FramePhase::Animation, "h5");
    engine::addFrameHook(FramePhase::Animation, "late", [&order] { order.push_back("late"); });
    // Replaces this very hook; its captures live until the call ends.
    engine::addFrameHook(FramePhase::Animation, "h1", [&order] { order.push_back("h1'"); });
    order.push_back("h1 " + std::to_string(text.size()));
  });
  // Removes itself first and reads its capture afterwards, the same demand as for h1 but with
  // nothing put in its place.
  engine::addFrameHook(FramePhase::Animation, "h9", [&order, text = std::string(64, 'y')] {
    engine::removeFrameHook(FramePhase::Animation, "h9");
    order.push_back("h9 " + std::to_string(text.size()));
  });
  frames(1);
  // h5 is missing because h1 removed it before its turn, and "late" because it was added during
  // the phase.
  EXPECT_EQ(order, (std::vector<std::string>{"h0", "h1 64", "h2", "h3", "h4", "h6", "h7", "h8", "h9 64", "h10", "h11"}));
  order.clear();
  frames(1);
  // In the second frame the new h1 runs in the old one's place, h9 is gone, and "late" comes last.
  EXPECT_EQ(order, (std::vector<std::string>{"h0", "h1'", "h2", "h3", "h4", "h6", "h7", "h8", "h10", "h11", "late"}));
  for (const char* key : {"h0", "h1", "h2", "h3", "h4", "h6", "h7", "h8", "h10", "h11", "late"}) {
    EXPECT_TRUE(engine::hasFrameHook(FramePhase::Animation, key)) << key;
    engine::removeFrameHook(FramePhase::Animation, key);
  }
}

// Sixty frames make one unscaled second, so a step is 1/60. At scale 0.5 that gives 0.5 seconds in
// all and 1/120 a frame.
TEST_F(EngineTest, TimeFollowsScaleAndCountsFrames) {
  engine::time::setTimeScale(0.5f);
  frames(60);
  EXPECT_NEAR(engine::time::time(), 0.5, 1e-5);
  EXPECT_NEAR(engine::time::unscaledTime(), 1.0, 1e-5);
  EXPECT_EQ(engine::time::frameCount(), 60);
  EXPECT_NEAR(engine::time::deltaTime(), 1.0f / 120, 1e-6f);
  // The five-second step is cut to the maximum first and scaled afterwards, hence maximum times
  // 0.5.
  engine::stepFrame(5);
  EXPECT_NEAR(engine::time::deltaTime(), engine::time::maximumDeltaTime() * 0.5f, 1e-6f) << "a stall is clamped";
  engine::reset();
  EXPECT_EQ(engine::time::frameCount(), 0);
  EXPECT_EQ(engine::time::timeScale(), 1.0f);
}

}  // namespace
