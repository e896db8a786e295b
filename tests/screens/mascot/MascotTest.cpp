// The mascot's states and dress, and the dress-up background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/SharedPrefStore.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/motion/MotionComponents.h"
#include "screens/audio/AudioSpace.h"
#include "screens/mascot/CatSpine.h"
#include "screens/mascot/MascotRules.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "sdk/storage/Storage.h"
#include "tests/fakes/TempFolder.h"
#include "tests/screens/support/AudioFixture.h"

namespace {

// After a fidget, xiuxian1 or xiuxian2, the idle daiji follows whatever the draw. From any other
// animation the draw decides: 0 and 1 give daiji, 2 to 5 xiuxian1, and 6 to 9 xiuxian2.
TEST(MascotRules, NormalIdlesAfterAFidgetAndOtherwiseDrawsItsAnimation) {
  struct Case {
    const char* current;
    int draw;
    const char* plays;
  };
  for (Case c : {Case{"daiji", 0, "daiji"}, Case{"daiji", 1, "daiji"}, Case{"", 2, "xiuxian1"},
                 Case{"hudong", 5, "xiuxian1"}, Case{"shengli", 6, "xiuxian2"}, Case{"daiji", 9, "xiuxian2"},
                 Case{"xiuxian1", 9, "daiji"}, Case{"xiuxian2", 4, "daiji"}})
    EXPECT_EQ(screens::normalAnimation(c.current, c.draw), c.plays) << c.current << " " << c.draw;
}

TEST(MascotRules, TheDressFallsBackToPetZeroAndSkinZeroWhenOutOfRange) {
  // Number of skins for each pet: pet 1 has one skin, so skin 1 is out of range for it, while skin
  // 2 is valid for pet 2.
  const std::vector<int> skins = {2, 1, 3};
  struct Case {
    const char* what;
    int pet, skin, storedPet, storedSkin;
    screens::DressChoice expected;
  };
  // Two rows are easy to misread. A stored pet 5 resets the skin to 0 as well, though skin 1
  // exists for pet 0, and raises resetPet alone. One negative index discards the other given one
  // too: pet 0 with skin -1 yields the stored pair 2 and 1.
  const Case cases[] = {
      {"stored choice", -1, -1, 2, 2, {2, 2, false, false}},
      {"given choice", 1, 0, 2, 2, {1, 0, false, false}},
      {"stored pet 5 of 3", -1, -1, 5, 1, {0, 0, true, false}},
      {"stored skin out of range", -1, -1, 1, 1, {1, 0, false, true}},
      {"one negative index takes both stored", 0, -1, 2, 1, {2, 1, false, false}},
  };
  for (const Case& c : cases) {
    const screens::DressChoice got = screens::resolveDress(c.pet, c.skin, c.storedPet, c.storedSkin, skins);
    EXPECT_EQ(got.pet, c.expected.pet) << c.what;
    EXPECT_EQ(got.skin, c.expected.skin) << c.what;
    EXPECT_EQ(got.resetPet, c.expected.resetPet) << c.what;
    EXPECT_EQ(got.resetSkin, c.expected.resetSkin) << c.what;
  }
}

// Arguments are the pet, the background of each pet, the number of pictures and the level. A pet's
// own index wins if it is inside the list; otherwise it is level modulo pictures, so 7 % 3 = 1 and
// 4 % 3 = 1. With no pictures the result is -1, which callers must not use as an index.
TEST(MascotRules, TheBackgroundIsThePetsOwnOrFollowsTheLevel) {
  EXPECT_EQ(screens::backgroundIndex(0, {-1, 1}, 3, 7), 1) << "no pet background, level 7 of 3";
  EXPECT_EQ(screens::backgroundIndex(1, {-1, 2}, 3, 7), 2);
  EXPECT_EQ(screens::backgroundIndex(1, {-1, 5}, 3, 4), 1) << "a pet background past the list";
  EXPECT_EQ(screens::backgroundIndex(9, {-1, 2}, 3, 5), 2) << "a stored pet past the catalogue counts as pet 0";
  EXPECT_EQ(screens::backgroundIndex(0, {}, 3, 3), 0);
  EXPECT_EQ(screens::backgroundIndex(0, {0}, 0, 3), -1);
}

class MascotTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The store has to be open before a mascot is made, because the chosen pet and skin are read
    // from it.
    ASSERT_TRUE(core::openSharedPrefStore(folder.path() / "data"));
    AudioSpace::Use(
        AudioSpace::Parse(R"({"m_eliminateClips": [{"m_key": "互动音效", "m_clip": "SoundCollect"}]})", "test"));
    VoAppConfig& app = VoAppConfig::current();
    // Pet 0 is the one with a second skin, pet 1 the one with another skeleton and a background of
    // its own. These differences let the tests tell which pet and skin were applied. A background
    // of -1 means none.
    app.DressShopAllItem.AllCat = {pet("cat_spine", -1, {"default", "sailor"}), pet("dog_spine", 1, {"default"}),
                                   pet("cat_spine", -1, {"default"})};
  }
  void TearDown() override {
    AudioTest::TearDown();
    // Closed after the base teardown, so whatever the base takes down can still reach the store.
    core::closeSharedPrefStore();
  }
  static sdk::ports::DressShopCatInfo pet(const char* spine, int background, std::vector<std::string> skins) {
    sdk::ports::DressShopCatInfo info;
    info.spine = spine;
    info.backgroup_index = background;
    for (auto& s : skins) {
      sdk::ports::DressShopBodyInfo body;
      body.name = s;
      info.bodys.push_back(body);
    }
    return info;
  }
  CatSpine& makeMascot() {
    engine::SceneObject* made = engine::instantiate("screens/mascot/CatSpine");
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function must return a reference.
    EXPECT_NE(made, nullptr);
    return *made->getComponent<CatSpine>();
  }
  static std::string playing(const CatSpine& cat) { return cat.m_DogSpine->player().currentAnimation(); }

  fakes::TempFolder folder;
};

// Pet 5 of 3 falls back to pet 0 with skin 0, and both zeros are written back, so the bad choice
// does not return at the next start. Skin 1 would be valid for pet 0 but is dropped together with
// the pet.
TEST_F(MascotTest, AStoredPetPastTheCatalogueShowsPetZeroAndStoresZero) {
  Storage::setInt("DRESS_CAT", 5);
  Storage::setInt("DRESS_BODY", 1);
  CatSpine& cat = makeMascot();
  EXPECT_EQ(cat.m_DogSpine->skeletonName(), "cat_spine");
  EXPECT_EQ(cat.m_DogSpine->player().skin(), "default");
  EXPECT_EQ(Storage::getInt("DRESS_CAT", -1), 0);
  EXPECT_EQ(Storage::getInt("DRESS_BODY", -1), 0);

  // The shop's save: the stored choice, then an explicit one.
  Storage::setInt("DRESS_CAT", 0);
  Storage::setInt("DRESS_BODY", 1);
  EventMgr::ins().send(EVENT_KEY::DRESS_UPDATE);
  EXPECT_EQ(cat.m_DogSpine->player().skin(), "sailor");
  // The pair in the event, pet 1 and skin 0, wins over the stored pet 0 and skin 1, which is why
  // the skeleton changes to dog_spine.
  EventMgr::ins().send(EVENT_KEY::DRESS_UPDATE, EventParam{1, 0, {}});
  EXPECT_EQ(cat.m_DogSpine->skeletonName(), "dog_spine");
  EXPECT_EQ(cat.m_DOG_STATE(), DOG_STATE::Normal);
}

// The second tap falls inside the running reaction. A track time of three frames shows that the
// animation was not restarted, and a single audio source that the sound was not played again.
TEST_F(MascotTest, TwoQuickTapsReactOnceWithOneSound) {
  CatSpine& cat = makeMascot();
  frames(1);
  cat.OnBtnDogSpine();
  frames(3);
  cat.OnBtnDogSpine();
  EXPECT_EQ(playing(cat), "hudong");
  EXPECT_EQ(audio->m_SoundAudioSources.size(), 1u) << "the reaction's sound played twice";
  EXPECT_NEAR(cat.m_DogSpine->player().trackTime(), 3.0 / 60, 1e-3) << "the second tap restarted the reaction";
  runFor(1.3f);  // the reaction ends and the mascot idles again
  EXPECT_EQ(cat.m_DOG_STATE(), DOG_STATE::Normal);
  EXPECT_NE(playing(cat), "hudong");
}

// VictoryLoop latches the cheer: taps and a HuDong event are ignored, without a sound, until a
// Normal event clears isVectory. A level start that failed to send Normal would leave the mascot
// cheering and deaf to taps.
TEST_F(MascotTest, TheCheerRepeatsThroughTapsUntilTheNextLevelStart) {
  CatSpine& cat = makeMascot();
  GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::VictoryLoop);
  EXPECT_EQ(playing(cat), "shengli");
  cat.OnBtnDogSpine();
  GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::HuDong);  // a strong combo
  EXPECT_EQ(playing(cat), "shengli");
  runFor(3.2f);  // two passes of the cheer
  EXPECT_EQ(playing(cat), "shengli");
  EXPECT_EQ(cat.m_DOG_STATE(), DOG_STATE::VictoryLoop);
  EXPECT_TRUE(audio->m_SoundAudioSources.empty());

  GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::Normal);
  EXPECT_FALSE(cat.isVectory);
  // The idle animation is drawn at random, so any of the three names that normalAnimation can
  // return is accepted.
  const std::string idle = playing(cat);
  EXPECT_TRUE(idle == "daiji" || idle == "xiuxian1" || idle == "xiuxian2") << idle;
  cat.OnBtnDogSpine();
  EXPECT_EQ(playing(cat), "hudong") << "taps work again after the level start";
}

TEST_F(MascotTest, TheBackgroundShowsExactlyOnePicture) {
  engine::SceneObject* made = engine::instantiate("screens/mascot/BackGroundUI");
  ASSERT_NE(made, nullptr);
  BackGroundUI& background = *made->getComponent<BackGroundUI>();
  ASSERT_EQ(background.m_backGroundList.size(), 3u);
  // Collects the indexes of the active pictures, so that none showing or two at once fails just
  // like the wrong one.
  auto shown = [&background] {
    std::vector<int> active;
    for (std::size_t i = 0; i < background.m_backGroundList.size(); ++i)
      if (background.m_backGroundList[i]->activeSelf()) active.push_back(static_cast<int>(i));
    return active;
  };
  Storage::setInt("DRESS_CAT", 1);  // the pet with its own background 1
  GameEvents::send(GameEvents::BackGroundUIReStart);
  EXPECT_EQ(shown(), std::vector<int>{1});
  // Pet 0 has no background of its own, so the level decides: 0 % 3 = 0.
  Storage::setInt("DRESS_CAT", 0);
  EventMgr::ins().send(EVENT_KEY::DRESS_UPDATE);
  EXPECT_EQ(shown(), std::vector<int>{0}) << "no board runs: play level 0";
  engine::destroyImmediate(*made);
  // The event goes out after the object was destroyed. The check is that this send does not reach
  // it, so the component has to unsubscribe when it goes.
  GameEvents::send(GameEvents::BackGroundUIReStart);  // nobody listens any more
}

}  // namespace
