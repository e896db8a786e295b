/*
 * Runs the scene helpers of CommonFunction and Commonfun on real engine objects. The fixture links
 * the template and sprite hooks of utilityEnv() to the engine and registers one template and one
 * component copy, then each test builds a small tree with make(). Destroyed objects are checked
 * only after nextFrame(), since the step completes the removal. Many tests call both libraries
 * side by side, because they differ in caches, pool keys and search depth. The last test does
 * without the fixture to show what happens when no loader is set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/resource/LoadManager.h"
#include "core/util/AudioControl.h"
#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "core/util/ImageMaterial.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

// Holds no data and has no copy registered, so it serves both as something to search for and as
// the component that a clone has to leave out.
struct Marker : engine::Component {};

// Records the value its fields held when its awake ran.
struct Counter : engine::Component {
  void awake() override { valueAtAwake = value; }
  int value = 0;
  // Tells three cases apart: -1 means awake never ran, 0 that it ran before the copy, and the
  // copied value that it ran after.
  int valueAtAwake = -1;
};

// A fresh scene with the template "Piece": a root at (5, 5, 0), scale 2, whose child "Icon" holds a Marker.
class Scene : public UtilityFixture {
 protected:
  void SetUp() override {
    UtilityFixture::SetUp();
    // Template ids go straight to the engine, so an id counts as known once it has been registered
    // there.
    utilityEnv().loadTemplate = [](std::string_view id) { return engine::instantiate(id); };
    // The prefix shows in a check that the id went through this hook and was not set on the image
    // directly.
    utilityEnv().loadSpriteName = [](std::string_view id) { return "sprite:" + std::string(id); };
    engine::registerComponentType<Marker>("Marker");
    // Copies value but not valueAtAwake, so the latter can only come from the clone's own awake.
    registerComponentCopy<Counter>([](const Counter& from, Counter& to) { to.value = from.value; });
    engine::registerTemplate("Piece", nlohmann::json::parse(R"({"name": "Piece", "position": [5, 5, 0],
        "scale": [2, 2, 2], "children": [{"name": "Icon", "components": [{"type": "Marker"}]}]})"));
  }
  void TearDown() override {
    engine::reset();
    UtilityFixture::TearDown();
  }
  // Returns a reference that stays good until the object is destroyed. Without a parent the object
  // stands at the top of the scene.
  engine::SceneObject& make(const std::string& name, engine::SceneObject* parent = nullptr) {
    return engine::createObject(name, parent);
  }
  // Tests call this after a destroy and before they look at handles or children.
  void nextFrame() { engine::stepFrame(1.0f / 60); }
};

TEST_F(Scene, InstancePrefabPlacesTheInstanceUnderItsParent) {
  engine::SceneObject& board = make("Board");
  board.transform().setLocalPosition({100, 0, 0});
  // The unknown id must also leave no half-made child under the board.
  EXPECT_EQ(CommonFunction::InstancePrefab("NoSuchTemplate", &board.transform()), nullptr);
  EXPECT_TRUE(board.transform().children().empty());

  engine::SceneObject* loose = CommonFunction::InstancePrefab("Piece");
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->name(), "Piece(Clone)");
  EXPECT_EQ(loose->transform().localPosition(), (Vector3{5, 5, 0}));  // no parent: the template's placement

  struct Case {
    bool isSale, isRetain;
    Vector3 localPosition, localScale;
  };
  // By default the instance snaps to its parent with scale 1. isSale starts it at scale 0 instead.
  // isRetain keeps the template's world position, so under a board at x 100 its local x becomes 5
  // - 100 = -95.
  const Case cases[] = {{false, false, {0, 0, 0}, {1, 1, 1}},
                        {true, false, {0, 0, 0}, {0, 0, 0}},
                        {false, true, {-95, 5, 0}, {2, 2, 2}}};  // kept where it was in the world
  for (const auto& c : cases) {
    engine::SceneObject* piece = Commonfun::InstancePrefab("Piece", &board.transform(), c.isSale, c.isRetain);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->parent(), &board);
    EXPECT_EQ(piece->transform().localPosition(), c.localPosition);
    EXPECT_EQ(piece->transform().localScale(), c.localScale);
  }
}

TEST_F(Scene, TypedInstancesAndTheCachePerLibrary) {
  engine::registerTemplate(
      "Hidden", nlohmann::json::parse(R"({"name": "Hidden", "active": false, "components": [{"type": "Marker"}]})"));
  Marker* hidden = CommonFunction::InstancePrefab<Marker>("Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(hidden->object().activeSelf());  // the typed form activates the instance
  EXPECT_EQ(CommonFunction::InstancePrefab<Marker>("NoSuchTemplate"), nullptr);

  engine::SceneObject& layer = make("Layer");
  // Starts as true, so the false below proves that the call wrote the flag.
  bool cached = true;
  Marker* first = CommonFunction::InstancePrefabCache<Marker>("Piece", &layer.transform(), cached);
  EXPECT_FALSE(cached);
  ASSERT_NE(first, nullptr);
  // Pushes the cached instance off the last place, so that the move to the end can be seen.
  make("Sibling", &layer);
  Marker* again = CommonFunction::InstancePrefabCache<Marker>("Piece", &layer.transform(), cached);
  EXPECT_TRUE(cached);
  EXPECT_EQ(again, first);
  // The Marker sits on the child Icon, so the instance under the layer is the parent of its
  // object.
  EXPECT_EQ(layer.transform().children().back(), &first->object().parent()->transform());  // moved last
  Commonfun::InstancePrefabCache<Marker>("Piece", &layer.transform(), cached);
  EXPECT_FALSE(cached);  // the newer library keeps its own cache

  // Destroys the whole instance from its root and not just the Icon. The cache still has an entry
  // for it and must notice that it is dead.
  engine::destroy(first->object().parent() ? *first->object().parent() : first->object());
  nextFrame();
  CommonFunction::InstancePrefabCache<Marker>("Piece", &layer.transform(), cached);
  EXPECT_FALSE(cached);  // a destroyed instance is made again
}

TEST_F(Scene, PoolsHandOutPooledInstancesFirst) {
  engine::SceneObject& parent = make("Parent");
  std::vector<engine::Handle<Marker>> items;
  Marker* a = CommonFunction::GetItem<Marker>("Piece", &parent.transform(), 0, items);
  // An index within the list returns the item already there and makes nothing new.
  EXPECT_EQ(CommonFunction::GetItem<Marker>("Piece", &parent.transform(), 0, items), a);
  // Index 5 lies past the end of a list of one. One item is appended and the gap is not filled, so
  // the list holds two.
  Marker* b = CommonFunction::GetItem<Marker>("Piece", &parent.transform(), 5, items);
  EXPECT_NE(b, a);
  EXPECT_EQ(items.size(), 2u);

  // Recycling switches the items off and hands them back as a pool, in the same order.
  auto pool = CommonFunction::Recycle(items);
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_FALSE(a->object().activeSelf());
  engine::SceneObject& other = make("Other");
  // Takes the front of the pool, switches it on, moves it under the new parent and sets its scale
  // back to 1. What moves is the object that holds the Marker, the Icon, and not the root of the
  // Piece it came from.
  Marker* reused = CommonFunction::PushItem<Marker>("Piece", &other.transform(), pool);
  EXPECT_EQ(reused, a);
  EXPECT_TRUE(a->object().activeSelf());
  EXPECT_EQ(a->object().parent(), &other);
  EXPECT_EQ(a->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(pool.size(), 1u);

  OrderedDict<std::string, std::vector<engine::Handle<Marker>>> pools;
  // The newer library keeps one pool per template and looks it up by the instance name, the id
  // followed by "(Clone)". Under the bare id b would not be found.
  pools["Piece(Clone)"] = pool;
  EXPECT_EQ(Commonfun::PushItem<Marker>("Piece", &other.transform(), pools), b);
  EXPECT_TRUE(pools["Piece(Clone)"].empty());
  // With the pool used up, a new instance is made.
  Marker* fresh = Commonfun::PushItem<Marker>("Piece", &other.transform(), pools);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
}

TEST_F(Scene, FindingChildrenAndComponents) {
  engine::SceneObject& root = make("Root");
  engine::SceneObject& top = make("TopCentent", &root);
  engine::SceneObject& left = make("Left", &root);
  engine::SceneObject& leaf = make("Leaf", &left);
  engine::SceneObject& bottom = make("BottomCentent", &root);
  Marker& topMarker = top.addComponent<Marker>();
  Marker& leafMarker = leaf.addComponent<Marker>();
  Marker& bottomMarker = bottom.addComponent<Marker>();
  // The root gets one too, to show that the searches below leave out the object they start from.
  root.addComponent<Marker>();

  // Depth first: Leaf comes right after its parent Left and before the next sibling.
  // GetChildFormList1 stops at the direct children and so misses Leaf.
  EXPECT_EQ(CommonFunction::GetChildFormList(root), (std::vector<engine::SceneObject*>{&top, &left, &leaf, &bottom}));
  EXPECT_EQ(Commonfun::GetChildFormList1(root), (std::vector<engine::SceneObject*>{&top, &left, &bottom}));
  EXPECT_EQ(CommonFunction::Find(root, "Leaf"), &leaf);
  EXPECT_EQ(CommonFunction::Find(root, "Root"), nullptr);
  EXPECT_EQ(CommonFunction::GetComponentsInChildren<Marker>(root),
            (std::vector<Marker*>{&topMarker, &leafMarker, &bottomMarker}));
  EXPECT_EQ(CommonFunction::GetComponentInChildren<Marker>(left), &leafMarker);
  // The leaf has a Marker itself, but its own components do not count, and it has no children.
  EXPECT_EQ(CommonFunction::GetComponentInChildren<Marker>(leaf), nullptr);
  // Looks one level down only, despite its name, so the leaf's Marker is missing.
  EXPECT_EQ(Commonfun::GetComponentsInChildrenDeep1<Marker>(root), (std::vector<Marker*>{&topMarker, &bottomMarker}));
  // From the leaf, the named node in a sibling branch is found by climbing to the common ancestor.
  EXPECT_EQ(CommonFunction::GetComponentsByName<Marker>(leaf, "BottomCentent"), &bottomMarker);
  EXPECT_EQ(CommonFunction::GetComponentsByName<Marker>(leaf, "Nowhere"), nullptr);
  EXPECT_EQ(CommonFunction::GetComponentsByName<Marker>(root, "Left"), nullptr);  // found, but without one
}

TEST_F(Scene, ClonesCopyTheTreeAndTheCopyableComponents) {
  engine::SceneObject& board = make("Board");
  // An offset parent makes local and world positions differ, so the checks can tell which one a
  // clone took.
  board.transform().setLocalPosition({100, 0, 0});
  engine::SceneObject& piece = make("Piece", &board);
  piece.transform().setLocalPosition({5, 5, 0});
  piece.transform().setLocalRotation(30);
  piece.transform().setLocalScale({2, 2, 2});
  Counter& counter = piece.addComponent<Counter>();
  counter.value = 7;
  engine::SceneObject& icon = make("Icon", &piece);
  icon.addComponent<Marker>();
  Counter& iconCounter = icon.addComponent<Counter>();
  iconCounter.value = 3;
  // The disabled component and the inactive object test that both states carry over. Dot, made
  // below, shows that the copy also goes down through an inactive child.
  iconCounter.setEnabled(false);
  icon.setActive(false);
  make("Dot", &icon);

  engine::SceneObject* loose = CommonFunction::CloneGameObject(&piece);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->name(), "Piece(Clone)");
  EXPECT_EQ(loose->parent(), nullptr);
  // Without a parent the clone takes the world placement, 100 + 5, and not the local x of 5.
  EXPECT_EQ(loose->transform().position(), (Vector3{105, 5, 0}));  // where the original stands
  EXPECT_FLOAT_EQ(loose->transform().rotation(), 30);
  EXPECT_EQ(loose->transform().localScale(), (Vector3{2, 2, 2}));
  const Counter* copied = loose->getComponent<Counter>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->valueAtAwake, 7);  // the fields were copied before its awake
  engine::SceneObject* iconCopy = loose->find("Icon");
  ASSERT_NE(iconCopy, nullptr);
  EXPECT_FALSE(iconCopy->activeSelf());
  EXPECT_NE(loose->find("Icon/Dot"), nullptr);
  // Marker has no registered copy, so the clone goes on without it and reports it once. The
  // message names the cloned root, Piece, although the Marker sits on its child.
  EXPECT_EQ(iconCopy->getComponent<Marker>(), nullptr);
  const Counter* iconCounterCopy = iconCopy->getComponent<Counter>();
  ASSERT_NE(iconCounterCopy, nullptr);
  EXPECT_EQ(iconCounterCopy->value, 3);
  EXPECT_FALSE(iconCounterCopy->enabled());
  EXPECT_EQ(errors, (std::vector<std::string>{"CloneGameObject: the Marker of Piece cannot be copied"}));
  EXPECT_EQ(piece.name(), "Piece");  // the original is left as it was
  EXPECT_EQ(piece.parent(), &board);

  engine::SceneObject& layer = make("Layer");
  // Turned so that a kept local rotation can be told from a kept world one: the clone stays at 30
  // locally, where keeping the world angle would give -60.
  layer.transform().setLocalRotation(90);
  engine::SceneObject* placed = Commonfun::CloneGameObject(&piece, &layer.transform());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parent(), &layer);
  EXPECT_EQ(placed->transform().localPosition(), Vector3{});
  EXPECT_EQ(placed->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(placed->transform().localRotation(), 30);  // kept

  // The typed form clones the whole object that holds the component and returns the matching
  // component of the copy.
  Counter* typed = CommonFunction::CloneGameObject(&counter, &layer.transform());
  ASSERT_NE(typed, nullptr);
  EXPECT_NE(typed, &counter);
  EXPECT_EQ(typed->value, 7);
  EXPECT_EQ(typed->object().parent(), &layer);
  EXPECT_FLOAT_EQ(typed->transform().localRotation(), 0);  // the typed form resets the rotation too
  // The result is null because the copy has no Marker to return, even though its object can be
  // cloned.
  EXPECT_EQ(Commonfun::CloneGameObject(icon.getComponent<Marker>(), &layer.transform()), nullptr);  // not copied

  // The casts choose between the object form and the typed form, which a bare nullptr could not
  // do.
  EXPECT_EQ(CommonFunction::CloneGameObject(static_cast<engine::SceneObject*>(nullptr)), nullptr);
  EXPECT_EQ(CommonFunction::CloneGameObject(static_cast<Counter*>(nullptr)), nullptr);
}

TEST_F(Scene, ProgressMarkersSwitching) {
  engine::SceneObject& row = make("Row");
  std::vector<ObjectHandle> markers;
  for (int i = 0; i < 4; ++i) markers.emplace_back(&make("M" + std::to_string(i), &row));
  // Reads the markers as a string, the first one leftmost, with 1 for active.
  auto lit = [&] {
    std::string on;
    for (const auto& m : markers) on += m->activeSelf() ? '1' : '0';
    return on;
  };
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::string lit;
  };
  // The rows run in order on the same markers. The calls up to "all on" set all four, but the last
  // two switch off just what they are given and build on the row before: 1111 becomes 0110 and
  // then 0010. Progress is a share of the four markers, so 0.5 lights two, and values outside 0 to
  // 1 light all or none. SetObjcetProgress2 lights the rest instead.
  const Case cases[] = {
      {"progress 0.5", [&] { CommonFunction::SetObjcetProgress(markers, 0.5f); }, "1100"},
      {"progress 1.2", [&] { CommonFunction::SetObjcetProgress(markers, 1.2f); }, "1111"},
      {"progress -1", [&] { CommonFunction::SetObjcetProgress(markers, -1); }, "0000"},
      {"from 0.5 on", [&] { CommonFunction::SetObjcetProgress2(markers, 0.5f); }, "0011"},
      {"index 3", [&] { CommonFunction::SetObjcetProgressIndex(markers, 3); }, "1110"},
      {"show 2", [&] { CommonFunction::ShowItem(markers, 2); }, "0010"},
      {"show outside", [&] { CommonFunction::ShowItem(markers, 9); }, "0000"},
      {"all on", [&] { CommonFunction::SetActive3(true, markers); }, "1111"},
      {"two off",
       [&] {
         // The null between the two markers is passed over and must not stop the one after it.
         CommonFunction::SetActive(false, markers[0].get(), static_cast<engine::SceneObject*>(nullptr),
                                   markers[3].get());
       },
       "0110"},
      {"by transform", [&] { CommonFunction::SetActive2(false, &markers[1]->transform()); }, "0010"},
  };
  for (const auto& c : cases) {
    c.apply();
    EXPECT_EQ(lit(), c.lit) << c.what;
  }
  // The handle stays in the list after its object is gone, so the helpers have to check each
  // handle before use.
  engine::destroy(*markers[1]);
  nextFrame();
  CommonFunction::SetObjcetProgress(markers, 1);  // a destroyed marker is passed over
  EXPECT_FALSE(markers[1].alive());
}

TEST_F(Scene, ClipLengthsByName) {
  // The old entry shows that the dictionary is cleared before it is filled. That also happens when
  // there are no clips at all.
  OrderedDict<std::string, float> lengths{{"stale", 1}};
  // Two clips share the name "pop", and the later length of 0.5 replaces 0.4.
  const std::vector<motion::ClipData> clips{
      {"pop", 0.4f, {}, {}, {}, {}}, {"fall", 0.2f, {}, {}, {}, {}}, {"pop", 0.5f, {}, {}, {}, {}}};
  CommonFunction::ReSolveAnimationClipsLengthToDic(&clips, lengths);
  EXPECT_EQ(lengths, (OrderedDict<std::string, float>{{"pop", 0.5f}, {"fall", 0.2f}}));
  Commonfun::ReSolveAnimationClipsLengthToDic(nullptr, lengths);
  EXPECT_TRUE(lengths.empty());
}

TEST_F(Scene, DestroyingObjects) {
  engine::SceneObject& root = make("Root");
  engine::SceneObject& a = make("A", &root);
  make("B", &root);
  // Removes the children but not the root, which is still read after the frame.
  CommonFunction::DestroyChild(&root);
  CommonFunction::Destroy(nullptr);
  nextFrame();
  EXPECT_TRUE(root.transform().children().empty());

  std::vector<ObjectHandle> list{ObjectHandle(&make("C")), ObjectHandle(&make("D"))};
  // A copy of the handle is kept because DestroyList empties the list, and the object's end could
  // not be checked otherwise.
  const ObjectHandle c = list[0];
  CommonFunction::DestroyList(list);
  EXPECT_TRUE(list.empty());
  nextFrame();
  EXPECT_FALSE(c.alive());
  (void)a;

  engine::SceneObject& banner = make("NoMoveBanner");
  CommonFunction::HideScenesGameObject("NoMoveBanner");
  EXPECT_FALSE(banner.activeSelf());

  std::vector<engine::Handle<Marker>> markers{engine::Handle<Marker>(&make("E").addComponent<Marker>())};
  // Works on the object that holds the component, not on the component alone.
  Commonfun::HideT(markers);
  EXPECT_FALSE(markers[0]->object().activeSelf());
  // Unlike DestroyList, this leaves the handles in the list, so the dead one can still be read by
  // index.
  Commonfun::Destory(markers);
  nextFrame();
  EXPECT_FALSE(markers[0].alive());
}

TEST_F(Scene, BearingsDistancesAndScreenPositions) {
  engine::SceneObject& a = make("A");
  engine::SceneObject& b = make("B");
  b.transform().setPosition({0, 10, 0});
  // Angles are in degrees: a target straight above gives 180, and one straight to the left gives
  // 90.
  EXPECT_FLOAT_EQ(CommonFunction::PostionToAngle2(&a.transform(), &b.transform()), 180);
  b.transform().setPosition({-10, 0, 0});
  EXPECT_FLOAT_EQ(CommonFunction::PostionToAngle2(&a.transform(), &b.transform()), 90);
  EXPECT_EQ(CommonFunction::LookAtTarget(nullptr, &b.transform()), 0);
  EXPECT_FLOAT_EQ(CommonFunction::LookAtTarget(&a.transform(), &b.transform()), -180);
  CommonFunction::UILookAtTarget(&a.transform(), &b.transform());
  EXPECT_FLOAT_EQ(a.transform().rotation(), 450);  // 180 + 270: the item's up axis points at the target
  // The points lie 10 apart and the answer is 100, the squared distance. Limits compared with it
  // must be squared as well.
  EXPECT_FLOAT_EQ(CommonFunction::Distance(&a.transform(), &b.transform()), 100);

  engine::SceneObject& far = make("Far");
  far.transform().setPosition({5000, 0, 0});
  // Null entries are skipped. When no candidate is accepted, as with one 5000 away or with an
  // empty list, the origin itself comes back, so a caller has to compare the result with its own
  // transform.
  EXPECT_EQ(CommonFunction::NearestTransform({nullptr, &b.transform()}, &a.transform()), &b.transform());
  EXPECT_EQ(CommonFunction::NearestTransform({&far.transform()}, &a.transform()), &a.transform());
  EXPECT_EQ(CommonFunction::NearestTransform({}, &a.transform()), &a.transform());

  engine::SceneObject& parent = make("Parent");
  parent.transform().setLocalPosition({1, 1, 0});
  parent.transform().setLocalScale({2, 2, 1});
  // The parent's position is taken off first and the scale divided out after: (-10 - 1) / 2 = -5.5
  // and (0 - 1) / 2 = -0.5.
  EXPECT_EQ(CommonFunction::InverseTransformPoint(&parent.transform(), &b.transform()), (Vector3{-5.5f, -0.5f, 0}));
  engine::SceneObject& child = make("Child", &parent);
  child.transform().setLocalScale({3, 0.5f, 1});
  EXPECT_EQ(Commonfun::GlobalScale(&parent.transform()), (Vector3{2, 2, 1}));
  // Scales multiply along the parents: 2 * 3 = 6 and 2 * 0.5 = 1.
  EXPECT_EQ(Commonfun::GlobalScale(&child.transform()), (Vector3{6, 1, 1}));
  CommonFunction::SetPosition(&a.transform(), &b.transform());
  EXPECT_EQ(a.transform().position(), (Vector3{-10, 0, 0}));

  // Half the reference size in both directions, so screen points are doubled.
  utilityEnv().screenSize = [] { return Vector2{540, 960}; };
  utilityEnv().worldToScreenPoint = [](Vector3 p) { return p; };  // z is the depth
  struct Case {
    Vector3 world, screen;
  };
  // The depth is dropped from the result. Behind the camera the side is judged after scaling: 200
  // becomes 400, which is past 360, while 100 becomes 200, which is not.
  const Case cases[] = {{{270, 480, 5}, {540, 960, 0}},    // 1080 wide, 1920 high reference
                        {{200, 0, -1}, {-1000000, 0, 0}},  // behind, right of 360: pushed left
                        {{100, 0, -1}, {1000000, 0, 0}}};  // behind, left of 360: pushed right
  engine::SceneObject& target = make("Target");
  for (const auto& c : cases) {
    target.transform().setPosition(c.world);
    EXPECT_EQ(CommonFunction::Pos3DToScreenPosition(&target.transform()), c.screen);
  }
  EXPECT_EQ(CommonFunction::Pos3DToScreenPosition(nullptr), Vector3{});
  EXPECT_FLOAT_EQ(CommonFunction::ScreenHegiht(), 1);
  // The target still stands where the last row put it, at x 100. The result is a fraction of the
  // screen and not a pixel position.
  EXPECT_EQ(Commonfun::UIScreenPos(&target.transform()), (Vector2{100.0f / 540, 0}));
  EXPECT_EQ(Commonfun::ScreenPos(nullptr), Vector2{});
  utilityEnv().pointerPosition = [] { return Vector2{270, 240}; };
  EXPECT_EQ(Commonfun::MousePosition(), (Vector2{0.5f, 0.25f}));
  // The ray starts at height 10 and falls by 1 for each step in z, so it meets height 2 after 8
  // steps, at z 8.
  utilityEnv().screenPointToRay = [](Vector2 s) { return std::pair<Vector3, Vector3>{{s.x, 10, 0}, {0, -1, 1}}; };
  EXPECT_EQ(CommonFunction::GetPlaneInteractivePoint(2), (Vector3{270, 2, 8}));
  // This ray runs level and never meets the plane, which yields the zero vector.
  utilityEnv().screenPointToRay = [](Vector2) { return std::pair<Vector3, Vector3>{{0, 10, 0}, {0, 0, 1}}; };
  EXPECT_EQ(CommonFunction::GetPlaneInteractivePoint(), Vector3{});
}

// Records the numbers given to PlayAudio, in order. The other controls do nothing, so played holds
// no other calls.
struct RecordingAudio : AudioControl {
  void PlayAudioDic(std::string_view, bool) override {}
  void SetBGM() override {}
  void SetSound() override {}
  void PlayAudio(int soundNumber) override { played.push_back(soundNumber); }
  std::vector<int> played;
};

TEST_F(Scene, WidgetSettersIgnoreMissingWidgets) {
  ui::Text& label = make("Label").addComponent<ui::Text>();
  CommonFunction::SetLabel(nullptr, "x");
  Commonfun::SetLabel(nullptr, "x", true);
  // Numbers are turned into text by the helper, so callers need not format them.
  CommonFunction::SetLabel(&label, 42);
  EXPECT_EQ(label.text(), "42");
  // With the flag off the label is blanked and does not keep its old text.
  Commonfun::SetLabel(&label, "shown", false);
  EXPECT_EQ(label.text(), "");
  Commonfun::SetLabel(&label, "shown", true);
  EXPECT_EQ(label.text(), "shown");
  Commonfun::SetTMPro(&label, 0.5f);
  EXPECT_EQ(label.text(), "0.5");

  ui::Image& bar = make("Bar").addComponent<ui::Image>();
  CommonFunction::SetFillAmount(&bar, 0.25f);
  EXPECT_EQ(bar.fillAmount(), 0.25f);
  // The flag chooses the first colour when true and the second when false.
  Commonfun::SetColor(&bar, false, media::colors::white, media::colors::black);
  EXPECT_EQ(bar.color(), media::colors::black);
  ui::Slider& slider = make("Slider").addComponent<ui::Slider>();
  CommonFunction::SetSlider(&slider, 0.75f);
  EXPECT_EQ(slider.value(), 0.75f);
  ui::RectTransform& box = make("Box").addComponent<ui::RectTransform>();
  Commonfun::SetBar(&box, 30);
  EXPECT_EQ(box.sizeDelta(), (Vector2{30, 100}));

  std::vector<engine::Handle<ui::Image>> stars;
  for (int i = 0; i < 3; ++i) stars.emplace_back(&make("Star").addComponent<ui::Image>());
  // The index is a count of lit stars: 0 lights none, 2 lights the first two, and 5 is more than
  // there are, so all three light up.
  for (int index : {0, 2, 5}) {
    Commonfun::SetSpriteProgressIndex(stars, "star_on", "star_off", index);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(stars[i]->spriteName(), i < index ? "sprite:star_on" : "sprite:star_off") << index;
  }
  Commonfun::SetSpriteProgressIndex({}, "a", "b", 1);

  utilityEnv().loadMaterialFile = [](std::string_view id) { return id == "Gray" ? "materials/Gray.mat" : ""; };
  ui::Image& icon = make("Icon").addComponent<ui::Image>();
  // This has to run before the rows below, as the component stays on the icon once one of them has
  // added it.
  Commonfun::SetImageMat(&icon, false, "Gray", "");
  EXPECT_EQ(icon.object().getComponent<ImageMaterial>(), nullptr);  // the default, nothing added
  struct MaterialCase {
    bool gray;
    const char *firstId, *secondId, *file;
  };
  // The flag picks the id, the first for true and the second for false. In the last row the first
  // id is unknown, and the known second one is not used in its place.
  const MaterialCase materials[] = {{true, "Gray", "", "materials/Gray.mat"},
                                    {false, "", "", ""},
                                    {false, "", "Gray", "materials/Gray.mat"},
                                    {true, "Unknown", "Gray", ""}};
  for (const auto& c : materials) {
    Commonfun::SetImageMat(&icon, c.gray, c.firstId, c.secondId);
    const ImageMaterial* material = icon.object().getComponent<ImageMaterial>();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->file, c.file) << c.gray << c.firstId << c.secondId;
  }
  Commonfun::SetImageMat(nullptr, true, "Gray", "");

  Commonfun::PlayAudio(1);  // nothing installed: nothing happens
  RecordingAudio audio;
  AudioControl::install(&audio);
  Commonfun::PlayAudio(1);
  // The control is installed by pointer and audio is local to this test, so it is taken out again
  // before it goes out of scope.
  AudioControl::install(nullptr);
  EXPECT_EQ(audio.played, (std::vector<int>{1}));
}

}  // namespace

namespace {

// Without a resource loader there is nothing to instantiate and no sprite to show.
TEST(SceneWithoutLoader, TemplatesAndSpritesComeFromTheResourceLoader) {
  // Clears what earlier tests may have left in the engine, since no fixture does it here. The
  // reset at the end does the same for later tests.
  engine::reset();
  EXPECT_EQ(CommonFunction::InstancePrefab("Piece"), nullptr);
  ui::Image& image = engine::createObject("Image").addComponent<ui::Image>();
  // A sprite is set first, so the check shows that SetSprite replaces the old one even when no
  // loader can supply the new one.
  image.setSprite("old");
  CommonFunction::SetSprite(&image, "icon_gold");
  EXPECT_EQ(image.spriteName(), "");
  engine::reset();
}

}  // namespace
