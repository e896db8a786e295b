/*
 * Runs the resource loader against a small pack of assets written to disk, then against a fake
 * HTTP server. A load goes from an id to its catalogue row, from the row to a holder file, and
 * from the holder's slot to the asset, which is then cached in the loader's datas map. The loader,
 * the catalogue index, the reference counts and the load settings are process-wide, so the
 * fixtures reset them around each test. The catalogue and the settings are read on first use, so
 * tests that look at them directly must first make a call that triggers the reading.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/resource/LoadManager.h"
#include "core/resource/ResourceInfo.h"
#include "core/resource/ResourceLoadType.h"
#include "core/resource/ResourcesAutoReleaseMark.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/net/FrameHttp.h"
#include "tests/core/data/TempAssets.h"
#include "tests/fakes/FakeServer.h"

namespace {

// The first 24 bytes of a PNG of the given size: all the loader reads of a sprite file.
std::string pngHeader(int width, int height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The explicit length of 8 is needed because the literal starts with zero bytes, and a plain C
  // string would end at the first of them.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // Both numbers are written as four bytes, highest first: a width of 3 becomes 00 00 00 03. With
  // the 8 bytes from each line above, that makes 24.
  for (int value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
  return bytes;
}

class ResourceLoaderTest : public TempAssetsFixture {
 protected:
  void SetUp() override {
    // The base class creates the pack folder that every write below goes into, so it has to run
    // first.
    TempAssetsFixture::SetUp();
    // Several rows are wrong on purpose. The two rows for twice name different holders, stray is
    // missing from its holder's id list, orphan names a holder that is never written, and odd has
    // its kind in lower case.
    writeCatalogue(row("note", "TextAsset", "AbIndex/Notes") + row("twice", "TextAsset", "AbIndex/Elsewhere") +
                   row("twice", "TextAsset", "AbIndex/Notes") + row("gap", "TextAsset", "AbIndex/Notes") +
                   row("past", "TextAsset", "AbIndex/Notes") + row("stray", "TextAsset", "AbIndex/Notes") +
                   row("climb", "TextAsset", "AbIndex/Notes") + row("orphan", "TextAsset", "AbIndex/Missing") +
                   row("odd", "textasset", "AbIndex/Notes") + row("pic", "Sprite", "AbIndex/Art") +
                   row("ui", "SpriteAtlas", "AbIndex/AtlasUi", "ui") +
                   row("coin", "SpriteAtlas", "AbIndex/AtlasUi", "ui") + row("panel", "Prefabs", "AbIndex/Templates") +
                   row("beep", "AudioClip", "AbIndex/Sounds") + row("config", "ScriptableObject", "AbIndex/Config"));
    // Ids and assets are paired by position: gap is at index 2 and meets the null, climb is at 3
    // and gets the path that leaves the pack. The sixth id, past, is at index 5, while the asset
    // list ends at index 4.
    write("AbIndex/Notes.json", R"({"folder": "Abinside_TextAsset_Notes",
      "ids": ["note", "twice", "gap", "climb", "odd", "past"],
      "textAsset": ["notes/note.txt", "notes/twice.txt", null, "../outside.txt", "notes/note.txt"]})");
    write("notes/note.txt", "first text");
    write("notes/twice.txt", "the later row");
    // This file really exists, beside the pack folder, so an empty result for climb shows that the
    // path was refused and not merely that nothing was there.
    write("../outside.txt", "must not be read");
    write("AbIndex/Art.json", R"({"ids": ["pic"], "images": ["art/pic.png"]})");
    write("art/pic.png", pngHeader(3, 2));
    write("AbIndex/AtlasUi.json", R"({"ids": ["ui"], "spriteAtlas": ["art/ui.json"]})");
    // The picture name is relative to this file's own folder. No ui.png is written, so the atlas
    // tests depend on the frame numbers alone.
    write("art/ui.json", R"({"image": "ui.png", "frames": {"coin": {"x": 2, "y": 4, "w": 16, "h": 18},
                                                          "gem": {"x": 20, "y": 4, "w": 8, "h": 8}}})");
    write("AbIndex/Templates.json", R"({"ids": ["panel"], "prefabs": ["test/Panel"]})");
    // The prefab slot holds a template name instead of a file path, so the template has to be
    // registered with the engine under that same name.
    engine::registerTemplate("test/Panel", {{"name", "Panel"}, {"children", {{{"name", "Title"}}}}});
    write("AbIndex/Sounds.json", R"({"ids": ["beep"], "audioClip": ["sounds/beep.wav"]})");
    write("sounds/beep.wav", "RIFF");
    write("AbIndex/Config.json", R"({"ids": ["config"], "scriptableObject": ["config/settings.json"]})");
    write("config/settings.json", R"({"speed": 3})");
  }
  void TearDown() override {
    // The registration lives in the engine and not in the temporary folder, so deleting the folder
    // would not undo it.
    engine::registerTemplate("test/Panel", {});
    TempAssetsFixture::TearDown();
  }
};

TEST_F(ResourceLoaderTest, TheCatalogueIndexKeepsTheLaterOfTwoRowsWithOneId) {
  const ResourceInfo* row = ResourceInfo::GetId("twice");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ScriptableObjectPath, "AbIndex/Notes");
  EXPECT_EQ(ResourceInfo::GetId("nothing"), nullptr);
  // The GetId calls above have filled ListOrder; before the first lookup the index is empty.
  EXPECT_EQ(ResourceInfo::ListOrder.front(), "note");
  EXPECT_EQ(ResourceInfo::ListOrder.at(1), "twice");
  // AbIndex/Elsewhere is never written, so this text can only have come through the later row.
  EXPECT_EQ(LoadManager::Instance()->LoadString("twice"), "the later row");
}

TEST_F(ResourceLoaderTest, ACatalogueTextThatDoesNotParseIsRefused) {
  struct Case {
    const char* text;
    bool parses;
    std::size_t rows;
  };
  // A sheet with an empty list is a valid catalogue of no rows. A field that comes before the
  // first id, a stray line between rows and a text without the sheet are errors.
  const Case cases[] = {
      {"header\n  m_sheet1:\n  - id: a\n    type: TextAsset\n", true, 1},
      {"header\n  m_sheet1: []\n", true, 0},
      {"header\n  m_sheet1:\n    type: TextAsset\n", false, 0},
      {"header\n  m_sheet1:\n  - id: a\n garbage\n", false, 0},
      {"no sheets at all\n", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    std::optional<Resource> catalogue = Resource::parse(c.text, &error);
    EXPECT_EQ(catalogue.has_value(), c.parses);
    // The expected row count matters only for texts that parse; a refused text must explain itself
    // in error instead.
    if (catalogue) {
      EXPECT_EQ(catalogue->m_sheet1.size(), c.rows);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST_F(ResourceLoaderTest, HolderSlotsResolveOrStayEmpty) {
  struct Case {
    const char* id;
    const char* text;
    bool failureLogged;
  };
  const Case cases[] = {
      {"note", "first text", false},
      {"gap", "", false},     // an empty slot is an empty asset
      {"past", "", false},    // ids past the end of the asset list have empty slots
      {"stray", "", true},    // the holder does not hold it
      {"climb", "", false},   // a path out of the asset folder finds nothing
      {"orphan", "", true},   // the holder file is missing
      {"nothing", "", true},  // no catalogue row
      {"odd", "", false},     // a kind text of the wrong case loads nothing
  };
  LoadManager& loader = *LoadManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(loader.LoadString(c.id), c.text);
    // The collected lines are not cleared between cases. That works because the whole line is
    // compared and each case has its own id.
    EXPECT_EQ(logged("加载 id = " + std::string(c.id) + " 失败"), c.failureLogged);
  }
  // Kind names are matched with their case, so textasset gives -1 instead of a ResourceType value.
  EXPECT_EQ(LoadVo("odd").resourceType, -1);
  EXPECT_EQ(LoadVo("note").resourceType, static_cast<int>(ResourceType::TextAsset));
}

TEST_F(ResourceLoaderTest, AnUnknownIdIsCachedAsAnEmptyEntry) {
  LoadManager& loader = *LoadManager::Instance();
  EXPECT_EQ(loader.Load("nothing"), nullptr);
  EXPECT_FALSE(loader.LoadSprite("nothing").has_value());
  EXPECT_FALSE(loader.LoadAudioClip("nothing").has_value());
  EXPECT_EQ(loader.LoadScriptableObjec("nothing"), nullptr);
  // The failed lookup is remembered too: four requests for four kinds of asset share one entry.
  EXPECT_EQ(loader.datas.count("nothing"), 1u);
  EXPECT_EQ(std::count(debugLines.begin(), debugLines.end(), "加载 id = nothing 失败"), 2);  // at creation and load
}

TEST_F(ResourceLoaderTest, ATextIsLoadedOnceAndAgainAfterRemove) {
  LoadManager& loader = *LoadManager::Instance();
  EXPECT_EQ(loader.LoadString("note"), "first text");
  // Changing the file behind the loader's back tells a cached text from a fresh read: the old text
  // must come back until Remove drops the entry.
  write("notes/note.txt", "changed on disk");
  EXPECT_EQ(loader.LoadString("note"), "first text");
  loader.Remove("note");
  EXPECT_FALSE(loader.datas.contains("note"));
  EXPECT_EQ(loader.LoadString("note"), "changed on disk");
}

TEST_F(ResourceLoaderTest, SpritesComeFromTheirPictureOrFromTheAtlasTheRowNames) {
  LoadManager& loader = *LoadManager::Instance();
  std::optional<core::SpriteAsset> pic = loader.LoadSprite("pic");
  ASSERT_TRUE(pic.has_value());
  // The rectangle is the whole picture, with its size taken from the PNG header written in SetUp.
  EXPECT_EQ(pic->rect, (core::PixelRect{0, 0, 3, 2}));
  EXPECT_EQ(pic->image, root / "art/pic.png");

  // The row for coin names the atlas ui, so the sprite is the frame called coin in that atlas, and
  // x, y, w, h become the rectangle 2, 4, 16, 18.
  std::optional<core::SpriteAsset> coin = loader.LoadSprite("coin");
  ASSERT_TRUE(coin.has_value());
  EXPECT_EQ(coin->name, "coin");
  EXPECT_EQ(coin->rect, (core::PixelRect{2, 4, 16, 18}));
  EXPECT_EQ(coin->image, root / "art/ui.png");
  EXPECT_TRUE(loader.datas.contains("ui"));  // the atlas entry was registered on the way

  // There is no catalogue row for gem, so it is asked for by atlas id and frame name.
  std::optional<core::SpriteAsset> gem = loader.LoadSpriteAtlas("ui", "gem");
  ASSERT_TRUE(gem.has_value());
  EXPECT_EQ(gem->rect, (core::PixelRect{20, 4, 8, 8}));
  // An unknown frame and an id that is not an atlas both give an empty result.
  EXPECT_FALSE(loader.LoadSpriteAtlas("ui", "ruby").has_value());
  EXPECT_FALSE(loader.LoadSpriteAtlas("note", "coin").has_value());
}

TEST_F(ResourceLoaderTest, EachLoadOfATemplateIsANewInstanceOfOneCachedEntry) {
  LoadManager& loader = *LoadManager::Instance();
  engine::SceneObject* first = loader.Load("panel");
  engine::SceneObject* second = loader.Load("panel");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The cache holds the template entry and not the object, so two loads give two separate objects
  // while datas stays at one entry.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name(), "Panel(Clone)");
  EXPECT_NE(first->transform().find("Title"), nullptr);
  EXPECT_EQ(loader.datas.size(), 1u);
}

TEST_F(ResourceLoaderTest, FilesAndConfigurationAssetsFillTheirSlots) {
  LoadManager& loader = *LoadManager::Instance();
  std::optional<core::FileAsset> beep = loader.LoadAudioClip("beep");
  ASSERT_TRUE(beep.has_value());
  // For a sound the slot keeps the path of the file; its contents are not compared here.
  EXPECT_EQ(beep->path, root / "sounds/beep.wav");
  auto config = loader.LoadScriptableObjec("config");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->text, R"({"speed": 3})");
  // LoadDataText accepts both text assets and configuration assets, and gives nothing for other
  // kinds such as the sound below.
  EXPECT_EQ(loader.LoadDataText("config"), R"({"speed": 3})");
  EXPECT_EQ(loader.LoadDataText("note"), "first text");
  EXPECT_FALSE(loader.LoadDataText("beep").has_value());
  EXPECT_FALSE(loader.LoadMaterial("beep").has_value());  // another kind's slot stays empty
}

TEST_F(ResourceLoaderTest, AReferenceCountRemovesTheEntryOnlyWhenItReturnsToZero) {
  LoadManager& loader = *LoadManager::Instance();
  // The entry must be in the cache before counting starts, otherwise its later absence would prove
  // nothing.
  loader.LoadString("note");
  ResourcesAutoRelease::Static_AddGameObject("note");
  ResourcesAutoRelease::Static_AddGameObject("note");
  // Two adds and one remove leave a count of 1, so the entry stays; the next remove brings it to 0
  // and drops the entry.
  ResourcesAutoRelease::Static_RemoveGameObject("note");
  EXPECT_TRUE(loader.datas.contains("note"));
  EXPECT_EQ(ResourcesAutoRelease::countOf("note"), 1);
  ResourcesAutoRelease::Static_RemoveGameObject("note");
  EXPECT_FALSE(loader.datas.contains("note"));
  EXPECT_EQ(ResourcesAutoRelease::countOf("note"), 0);

  ResourcesAutoRelease::Static_AddGameObject("");
  // Removing an id that was never counted must not leave a record with a zero or negative count.
  ResourcesAutoRelease::Static_RemoveGameObject("never-counted");
  EXPECT_TRUE(ResourcesAutoRelease::m_dicInfo.empty());
}

TEST_F(ResourceLoaderTest, AMarkGivesItsReferenceBackWhenItsObjectIsDestroyed) {
  LoadManager& loader = *LoadManager::Instance();
  loader.LoadString("note");
  // Both texts are loaded first so that the test can see each one leave the cache when its mark
  // goes.
  loader.LoadString("gap");
  engine::SceneObject& holder = engine::createObject("holder");
  auto& mark = holder.addComponent<ResourcesAutoReleaseMark>();
  mark.SetMark("gap");
  mark.SetMark("note");  // moving the mark gives "gap" back
  EXPECT_FALSE(loader.datas.contains("gap"));
  EXPECT_EQ(ResourcesAutoRelease::countOf("note"), 1);
  engine::destroy(holder);
  // The reference is checked after a frame has run, not straight after the destroy call.
  engine::stepFrame(1.0f / 60);
  EXPECT_FALSE(loader.datas.contains("note"));
}

TEST_F(ResourceLoaderTest, GroupsRemoveTheirIdsTogether) {
  LoadManager& loader = *LoadManager::Instance();
  loader.LoadGroup("note", LoadGroupType::LoginModule);
  loader.LoadGroup("note", LoadGroupType::LoginModule);
  loader.LoadGroup("pic", LoadGroupType::LoginModule);
  // The id loaded twice is listed once, and the list keeps the order of first loading.
  EXPECT_EQ(loader.removeModule[LoadGroupType::LoginModule], (std::vector<std::string>{"note", "pic"}));
  // This sound is loaded outside the group, so it must survive the removal.
  loader.LoadString("beep");
  loader.RemoveGroup(LoadGroupType::LoginModule);
  EXPECT_FALSE(loader.datas.contains("note"));
  EXPECT_FALSE(loader.datas.contains("pic"));
  EXPECT_TRUE(loader.datas.contains("beep"));
  // The check uses contains because the index operator would create the very group it is looking
  // for.
  EXPECT_FALSE(loader.removeModule.contains(LoadGroupType::LoginModule));
}

TEST_F(ResourceLoaderTest, AddAllAssetRegistersWhatTheIndexHoldsAtThatMoment) {
  LoadManager& loader = *LoadManager::Instance();
  loader.AddAllAsset();
  EXPECT_TRUE(loader.datas.empty());  // nothing has read the catalogue yet
  // One lookup is enough to read the whole catalogue into the index, which AddAllAsset then walks.
  ResourceInfo::GetId("note");
  loader.AddAllAsset();
  // The fixture's 15 rows carry 14 different ids, since twice appears two times. Ids whose asset
  // cannot be found still get an entry.
  EXPECT_EQ(loader.datas.size(), ResourceInfo::ListDic.size());
  EXPECT_EQ(loader.datas.at("note")->txt, "first text");
}

TEST_F(ResourceLoaderTest, AnEntryByNameIsTheCachedOneOrAnUnloadedCopyOfTheRow) {
  LoadVo fresh = LoadManager::Static_GetVoByName("note");
  EXPECT_EQ(fresh.type, "TextAsset");
  EXPECT_EQ(fresh.ScriptableObjectPath, "AbIndex/Notes");
  // The row's AssetBundleName field holds x, so this name does not come from that field.
  EXPECT_EQ(fresh.assetBundleName, "notes");
  EXPECT_EQ(fresh.txt, "");
  // Asking for an entry by name neither loads the asset nor adds anything to the cache.
  EXPECT_TRUE(LoadManager::Instance()->datas.empty());
  LoadManager::Instance()->LoadString("note");
  EXPECT_EQ(LoadManager::Static_GetVoByName("note").txt, "first text");
  EXPECT_EQ(LoadManager::Static_GetVoByName("ui").atlas, "ui");
}

TEST_F(ResourceLoaderTest, TheLoadSettingsAreReadOnceAndTheModeStaysResources) {
  write("ResourceLoadType.json", R"({"AndroidURL": "https://content.example/android", "IOSURL": "https://ios"})");
  // Nothing has asked for the settings yet; the ServerURL call below is what reads the file.
  EXPECT_FALSE(ResourceLoadType::isReady());
  EXPECT_EQ(LoadVo::ServerURL(), "https://content.example/android");
  // The second version of the file must go unnoticed, because the settings stay in memory until a
  // restart.
  write("ResourceLoadType.json", R"({"AndroidURL": "https://changed"})");
  EXPECT_EQ(ResourceLoadType::Instance().AndroidURL, "https://content.example/android");
  EXPECT_EQ(ResourceLoadType::Instance().IOSURL, "https://ios");
  EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Resources);
  EXPECT_EQ(LoadVo("note").loadMode, LoadMode::Resources);

  restart();
  // With the file gone, the first use still counts as having read the settings: the address is
  // empty and isReady turns true.
  std::filesystem::remove(root / "ResourceLoadType.json");
  EXPECT_EQ(LoadVo::ServerURL(), "");
  EXPECT_TRUE(ResourceLoadType::isReady());
}

// Puts waiting records straight into loadCompletes, because AddFolderCallBack registers a record
// without ids and such a record never completes by itself. The ran list shows which callbacks ran
// and in what order.
class FolderCallbackTest : public ResourceLoaderTest {
 protected:
  void await(const std::string& key, std::vector<std::string> ids, std::string name) {
    auto& records = LoadManager::Instance()->loadCompletes[key];
    // The name is captured by value, since the callback runs long after this call has returned.
    records.push_back(std::make_shared<CompleteCallBackInfo>(std::move(ids), [this, name] { ran.push_back(name); }));
  }
  std::vector<std::string> ran;
};

TEST_F(FolderCallbackTest, TheFirstRecordToCompleteRunsEveryCallbackOfItsGroup) {
  await("Notes", {"note", "gap"}, "first");
  // The id pic never arrives, so second can run only because first completes: note and then gap
  // empty the first record's list, which runs the whole group and erases its key.
  await("Notes", {"pic"}, "second");
  LoadManager& loader = *LoadManager::Instance();
  loader.Add("note", "Notes");
  loader.Add("note", "Notes");  // offered twice, counted once
  EXPECT_TRUE(ran.empty());
  loader.Add("gap", "Notes");
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(loader.loadCompletes.contains("Notes"));
}

TEST_F(FolderCallbackTest, ALaterRecordThatCompletesHandsTheItemToTheFirst) {
  await("Notes", {"note", "gap"}, "first");
  await("Notes", {"gap"}, "second");
  LoadManager& loader = *LoadManager::Instance();
  // This copies the shared pointer, so the record stays alive while its own call erases the group
  // that holds it.
  auto second = loader.loadCompletes["Notes"].back();
  // The item completes the second record, while the first still waits for note; both callbacks run
  // all the same.
  second->Call("gap", "Notes");
  // The first record took "gap" off its own list too, then the whole group ran once.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(loader.loadCompletes.contains("Notes"));
}

TEST_F(FolderCallbackTest, ARecordWithNoIdsNeverCompletes) {
  LoadManager& loader = *LoadManager::Instance();
  bool called = false;
  // The folder names are joined with a comma into one key, so later items must be offered under
  // that same joined text.
  loader.AddFolderCallBack([&] { called = true; }, {"Notes", "Art"});
  ASSERT_TRUE(loader.loadCompletes.contains("Notes,Art"));
  loader.Add("note", "Notes,Art");
  loader.Add("pic", "Notes,Art");
  EXPECT_FALSE(called);
  // MiniCall runs the callback directly, without regard to what the record is waiting for.
  loader.loadCompletes.at("Notes,Art").front()->MiniCall();
  EXPECT_TRUE(called);
  loader.RemoveCompleteCallBack("Notes,Art");
  EXPECT_TRUE(loader.loadCompletes.empty());
}

}  // namespace

namespace {

class ContentServerTest : public TempAssetsFixture {
 protected:
  void SetUp() override {
    TempAssetsFixture::SetUp();
    net::HttpClient::Options options;
    options.defaultTimeout = std::chrono::seconds(5);
    net::configureFrameClient(options);
  }
  void TearDown() override {
    // The world is reset before the HTTP client shuts down, so components that started requests
    // are gone first.
    TempAssetsFixture::TearDown();
    net::shutdownFrameClient();
  }
  // Steps frames until the condition holds, at most 2000 of them. The pause of 1 ms gives the
  // server real time to answer, as simulated frames alone take almost none; the limit is therefore
  // at least two seconds. A condition that already holds costs no frame.
  bool framesUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
      engine::stepFrame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }
  // As a member, the server outlives TearDown, so it is still there while the client shuts down.
  fakes::FakeServer server;
};

// Adds nothing of its own; the tests need a component to start routines on.
struct Requester : engine::Component {};

TEST_F(ContentServerTest, TheVersionFilesAreFetchedUnderTheServerAddress) {
  // The raw strings supply the JSON around the address, including the quotation marks on both
  // sides of it.
  write("ResourceLoadType.json", R"({"AndroidURL": ")" + server.url("/bundles") + R"("})");
  server.reply("GET", "/bundles/_BuildingTime.txt", fakes::FakeReply::text("2026/12/31 01:00:00"));
  server.reply("GET", "/bundles/AssetBundleVersion.txt", fakes::FakeReply::text("missing", 404));
  auto& requester = engine::createObject("updater").addComponent<Requester>();
  std::vector<std::pair<bool, std::string>> replies;
  auto record = [&](bool ok, const std::string& text) { replies.emplace_back(ok, text); };
  requester.startRoutine(LoadVo::LoadBuildingTime(record));
  // Waiting for the first reply before starting the second request fixes their order in the list.
  ASSERT_TRUE(framesUntil([&] { return replies.size() == 1; }));
  requester.startRoutine(LoadVo::LoadAssetBundleVersion(record));
  ASSERT_TRUE(framesUntil([&] { return replies.size() == 2; }));
  EXPECT_EQ(replies[0], (std::pair<bool, std::string>{true, "2026/12/31 01:00:00"}));
  // The 404 answer has a body, yet it must be reported as a failure.
  EXPECT_FALSE(replies[1].first);
  EXPECT_EQ(LoadVo::ServerFileURL("x"), server.url("/bundles/x"));
}

TEST_F(ContentServerTest, WithoutAServerAddressNothingIsSent) {
  write("ResourceLoadType.json", R"({"AndroidURL": ""})");
  auto& requester = engine::createObject("updater").addComponent<Requester>();
  std::optional<bool> ok;
  requester.startRoutine(LoadVo::LoadBuildingTime([&](bool success, const std::string&) { ok = success; }));
  // No frame has been stepped, so the callback must have run inside startRoutine. An optional that
  // was never set would not equal false, which makes this a check that it was called at all.
  EXPECT_EQ(ok, false);
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
