/*
 * Checks reading, writing, scanning, copying and deleting of files, and the functions that take
 * path texts apart, on a real folder on disk. The fixture makes that folder for each test, names
 * it as the persistent data folder too and collects lines meant for standard output. Tests put
 * files in place with write(), call CommonFunction or Commonfun, and look at the result through
 * read() or the file system. Where the two differ for the same task, the expected values record
 * both behaviours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "platform/engine/Engine.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// A fresh folder per test, also used as the persistent data folder.
class Files : public UtilityFixture {
 protected:
  void SetUp() override {
    UtilityFixture::SetUp();
    // Process id and test name keep test runs at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("match3-util-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an interrupted run may have left under the same name.
    fs::remove_all(root);
    fs::create_directories(root);
    utilityEnv().persistentDataPath = root.string();
    // The callback holds a pointer to this fixture, so it must not be called once the test object
    // is gone. Each line is copied, as a view need not outlive the call.
    utilityEnv().standardOutput = [this](std::string_view line) { printed.emplace_back(line); };
  }
  void TearDown() override {
    fs::remove_all(root);
    UtilityFixture::TearDown();
  }
  std::string at(const std::string& relative) const { return (root / relative).string(); }
  void write(const std::string& relative, const std::string& text) const {
    // Lets a test name a file in folders that do not exist yet.
    fs::create_directories(fs::path(at(relative)).parent_path());
    // Binary mode keeps line ends as given, which the tests for \r\n depend on.
    std::ofstream(at(relative), std::ios::binary) << text;
  }
  // A file that cannot be opened also reads as an empty text.
  std::string read(const std::string& relative) const {
    std::ifstream file(at(relative), std::ios::binary);
    std::stringstream s;
    s << file.rdbuf();
    return s.str();
  }

  fs::path root;
  Texts printed;
};

TEST_F(Files, PersistentTextFilesRoundTrip) {
  CommonFunction::Static_SaveTxtFormGame("/LocalAssetBundleVersion.txt", {"a", "b"});
  // The line end stands between entries and not after the last one.
  EXPECT_EQ(read("LocalAssetBundleVersion.txt"), "a\r\nb");
  EXPECT_EQ(CommonFunction::Static_ReadTxtFormGame("/LocalAssetBundleVersion.txt"), (Texts{"a", "b"}));
  Commonfun::Static_SaveTxtFormGame("/empty.txt", {});
  EXPECT_EQ(read("empty.txt"), "");
  // An empty file and the missing one below both read as no lines.
  EXPECT_EQ(Commonfun::Static_ReadTxtFormGame("/empty.txt"), Texts{});
  EXPECT_EQ(CommonFunction::Static_ReadTxtFormGame("/missing.txt"), Texts{});

  // Names come from code: anything that could leave the folder is refused.
  for (const char* name : {"/../escape.txt", "/a/b.txt", "/a\\b.txt", "..", ""}) {
    errors.clear();
    CommonFunction::Static_SaveTxtFormGame(name, {"x"});
    EXPECT_EQ(CommonFunction::Static_ReadTxtFormGame(name), Texts{}) << name;
    // One error from the save and one from the read; neither throws.
    EXPECT_EQ(errors.size(), 2u) << name;
  }
  // The first name would have landed here, one level above the data folder.
  EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
}

TEST_F(Files, RoutineReadsThePersistentFileOnTheNextFrame) {
  write("list.txt", "a\r\n\r\nb");
  // Routines need a component to run on, and an empty one will do.
  struct Reader : engine::Component {};
  auto& reader = engine::createObject("reader").addComponent<Reader>();
  // Filled through references from both routines, so it has to outlive the frame step below.
  std::vector<Texts> received;
  reader.startRoutine(
      CommonFunction::IEnumeratorLoadTxtFormGame("/list.txt", [&](const Texts& t) { received.push_back(t); }));
  reader.startRoutine(
      CommonFunction::IEnumeratorLoadTxtFormGame("/none.txt", [&](const Texts& t) { received.push_back(t); }));
  // Starting a routine does not deliver anything yet.
  EXPECT_TRUE(received.empty());
  engine::stepFrame(1.0f / 60);
  // The blank line survives as an empty entry. A missing file still calls back, with an empty
  // list, so a waiting caller goes on.
  EXPECT_EQ(received, (std::vector<Texts>{{"a", "", "b"}, {}}));
}

TEST_F(Files, LinesAndKeyValuePairs) {
  // All three styles of line end separate lines, and the final one adds no empty entry.
  write("lines.txt", "one\r\ntwo\rthree\nfour\n");
  EXPECT_EQ(CommonFunction::Static_LoadTxtFromList(at("lines.txt")), (Texts{"one", "two", "three", "four"}));
  // Lines alternate between key and value. The repeated "k" keeps its first value, and the last
  // key has no line after it and gets an empty value.
  write("pairs.txt", "k\nv\nk\nw\nlast");
  StringDict dict{{"stale", "x"}};
  CommonFunction::Static_LoadTxtFromDic(at("pairs.txt"), dict);
  // The stale entry is gone: the dictionary is emptied before it is filled, even if the file is
  // missing.
  EXPECT_EQ(dict, (StringDict{{"k", "v"}, {"last", ""}}));
  CommonFunction::Static_LoadTxtFromDic(at("nothing.txt"), dict);
  EXPECT_TRUE(dict.empty());
}

TEST_F(Files, FolderScans) {
  write("art/a.png", "1");
  write("art/a.png.meta", "2");
  write("art/deep/b.jpg", "3");
  write("art/c.txt", "4");
  StringDict pictures;
  CommonFunction::Static_LoadPic(at("art"), pictures);
  // Keys are file names by default; passing false below swaps key and value. The text and .meta
  // files are not taken for pictures.
  EXPECT_EQ(pictures, (StringDict{{"b.jpg", at("art/deep/b.jpg")}, {"a.png", at("art/a.png")}}));
  StringDict byPath;
  Commonfun::Static_LoadPic(at("art"), byPath, false);
  EXPECT_EQ(byPath.find(at("art/a.png"))->second, "a.png");
  // A missing folder throws here, whereas Static_LoadAllFile below just finds nothing.
  EXPECT_THROW(CommonFunction::Static_LoadPic(at("none"), pictures), std::exception);

  StringDict all;
  CommonFunction::Static_LoadAllFile(at("art"), all);
  EXPECT_EQ(all.size(), 5u);                            // four files and the sub-folder
  EXPECT_EQ(all.begin()->first, at("art/deep/b.jpg"));  // sub-folders are scanned first
  EXPECT_EQ(all.find(at("art/deep"))->second, "deep");
  // This scan adds to what the dictionary holds, so running it twice into the same one meets its
  // own keys.
  EXPECT_THROW(CommonFunction::Static_LoadAllFile(at("art"), all), std::invalid_argument);  // repeated keys
  StringDict none;
  CommonFunction::Static_LoadAllFile(at("missing"), none);
  EXPECT_TRUE(none.empty());

  StringDict texts;
  // The last ending decides: a.png.meta counts as .meta.
  CommonFunction::Static_LoadFile(at("art"), {".txt", ".meta"}, texts);
  EXPECT_EQ(texts, (StringDict{{at("art/a.png.meta"), "a.png.meta"}, {at("art/c.txt"), "c.txt"}}));
}

TEST_F(Files, DumpsFoldersCopiesAndDigests) {
  CommonFunction::Static_PrintTxt(at("dump"), StringDict{{"k1", "v1"}, {"k2", "v2"}});
  // The name was given without an ending and .txt was added. The first line holds the number of
  // entries.
  EXPECT_EQ(read("dump.txt"), "数据长度__[2]__\nk1\nv1\nk2\nv2\n");
  // The two flags switch keys and values separately; here only values are written. The file is
  // replaced, not extended.
  CommonFunction::Static_PrintTxt(at("dump"), StringDict{{"k1", "v1"}}, false, true);
  EXPECT_EQ(read("dump.txt"), "数据长度__[1]__\nv1\n");
  Commonfun::Static_PrintTxt(at("new/folder/list.txt"), Texts{"a", "b"});
  EXPECT_EQ(read("new/folder/list.txt"), "a\nb\n");

  write("src.txt", "hello");
  // Despite its name this copies: the source is still there afterwards and can be used again. The
  // target folder is created on the way.
  CommonFunction::Static_MoveFile(at("src.txt"), at("moved/dst.txt"));
  CommonFunction::Static_MoveFile(at("src.txt"), at("moved/dst.txt"));  // replaces the earlier copy
  EXPECT_EQ(read("moved/dst.txt"), "hello");
  EXPECT_TRUE(fs::exists(at("src.txt")));
  EXPECT_THROW(CommonFunction::Static_MoveFile(at("nope.txt"), at("x.txt")), std::exception);
  EXPECT_TRUE(CommonFunction::Static_CompareFile(at("src.txt"), at("moved/dst.txt")));
  // Same size and one letter in another case, so comparing sizes alone would not notice.
  write("other.txt", "hellO");
  EXPECT_FALSE(CommonFunction::Static_CompareFile(at("src.txt"), at("other.txt")));

  std::ifstream file(at("src.txt"), std::ios::binary);
  // Size and digest are taken from the same stream, so asking for the size must not make the
  // digest miss any bytes.
  EXPECT_EQ(CommonFunction::FileSize(file), 5);
  EXPECT_EQ(CommonFunction::FileMD5(file), "5d41402abc4b2a76b9719d911017c592");
  EXPECT_EQ(Commonfun::FileMD5(at("src.txt")), "5d41402abc4b2a76b9719d911017c592");
  EXPECT_EQ(Commonfun::FileSize(at("src.txt")), 5);
  EXPECT_THROW(Commonfun::FileSize(at("missing")), std::exception);
  EXPECT_TRUE(Commonfun::IsFile(at("src.txt")));
  EXPECT_FALSE(Commonfun::IsFile(at("moved")));

  CommonFunction::Static_CreateFolder(at("made/deeper"));
  write("made/f.txt", "x");
  // Empties the folder but leaves the folder itself, unlike DeleteDir, which removes it too when
  // nothing has to stay.
  CommonFunction::Static_DeleteFolder(at("made"));
  EXPECT_TRUE(fs::is_directory(at("made")));
  EXPECT_TRUE(fs::is_empty(at("made")));
}

TEST_F(Files, DeleteDirKeepsWebConfigAndReportsWhatItCouldNotDelete) {
  write("site/a.txt", "1");
  write("site/sub/web.config", "2");
  write("site/sub/b.txt", "3");
  Commonfun::DeleteDir(at("site"));
  EXPECT_TRUE(fs::exists(at("site/sub/web.config")));
  EXPECT_FALSE(fs::exists(at("site/a.txt")));
  EXPECT_FALSE(fs::exists(at("site/sub/b.txt")));
  ASSERT_EQ(printed.size(), 4u);  // two deleted files, then the two folders that still hold web.config
  EXPECT_EQ(printed[0], at("site/a.txt"));
  EXPECT_EQ(printed[1], at("site/sub/b.txt"));
  printed.clear();
  Commonfun::DeleteDir(at("missing"));
  // A missing folder is reported with one line and does not throw.
  EXPECT_EQ(printed.size(), 1u);
  write("clean/x.txt", "1");
  Commonfun::DeleteDir(at("clean"));
  EXPECT_FALSE(fs::exists(at("clean")));
}

TEST_F(Files, PathTexts) {
  struct Case {
    std::string path, changed, oldFolder, newFolder, name, withoutExtension;
  };
  // The old folder function cuts at the last backslash or double slash and ignores a single slash,
  // so "a\b/c" gives "a"; the new one converts separators first and gives "a//b". The name is what
  // follows the last backslash, or empty without one. The extension is cut at the last dot even
  // inside a folder name, so "a/b.c/d" becomes "a/b".
  const Case cases[] = {
      {"a\\b/c", "a//b//c", "a", "a//b", "b/c", "a\\b/c"},
      {"C:\\x\\y\\f.txt", "C://x//y//f.txt", "C:\\x\\y", "C://x//y", "f.txt", "C:\\x\\y\\f"},
      {"a//b//c", "a//b//c", "a//b", "a//b", "", "a//b//c"},
      {"f.txt", "f.txt", "f.txt", "f.txt", "", "f"},
      {"a/b.c/d", "a//b.c//d", "a/b.c/d", "a//b.c", "", "a/b"},
      {"a.b.txt", "a.b.txt", "a.b.txt", "a.b.txt", "", "a.b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommonFunction::Static_ChangePath(c.path), c.changed) << c.path;
    EXPECT_EQ(CommonFunction::Static_GetFolderByPaht(c.path), c.oldFolder) << c.path;
    EXPECT_EQ(Commonfun::Static_GetFolderByPaht(c.path), c.newFolder) << c.path;
    EXPECT_EQ(CommonFunction::Static_GetNameByPath(c.path), c.name) << c.path;
    EXPECT_EQ(Commonfun::WithOutExtension(c.path), c.withoutExtension) << c.path;
  }
  // Converting first makes the old function agree with the new one.
  EXPECT_EQ(CommonFunction::Static_GetFolderByPaht(CommonFunction::Static_ChangePath("a\\b/c")), "a//b");
  // A quotation mark is turned into a separator as well.
  EXPECT_EQ(Commonfun::PathFormat("a\\b//c\"d"), "a//b//c//d");

  EXPECT_EQ(Commonfun::GetDirectoryList("a/b/c.png"), (Texts{"a", "b", "c.png"}));
  EXPECT_EQ(Commonfun::GetDirectoryList(""), Texts{});
  EXPECT_EQ(Commonfun::GetDirectoryList("c.png"), (Texts{"c.png"}));
  // Leading, doubled and trailing slashes produce no empty names.
  EXPECT_EQ(Commonfun::GetDirectoryList("/abs//x/"), (Texts{"abs", "x"}));
  EXPECT_EQ(Commonfun::GetFirstDirectory("a/b/c.png"), "a");
  EXPECT_EQ(Commonfun::GetFirstDirectory("c.png"), "");
  EXPECT_EQ(Commonfun::CombineList({"a", "b", "c.png"}), "a/b/c.png");
  // A part that starts at the root discards everything before it.
  EXPECT_EQ(Commonfun::CombineList({"a", "/root", "c"}), "/root/c");
  EXPECT_EQ(Commonfun::CombineList({}), "");

  // Only names ending in .meta are dropped, so the plain "meta" stays.
  EXPECT_EQ(Commonfun::PassMete({"a.png", "a.png.meta", "meta"}), (Texts{"a.png", "meta"}));
  // Files are grouped by their first folder; one without a folder goes under the empty key.
  EXPECT_EQ(Commonfun::SortByFolder({"x/a", "y/b", "x/c", "d"}),
            (OrderedDict<std::string, Texts>{{"x", {"x/a", "x/c"}}, {"y", {"y/b"}}, {"", {"d"}}}));
  // Drops whole entries whose key has this ending; it does not shorten the keys.
  EXPECT_EQ(Commonfun::RemoveExtensionDic({{"a.png", "1"}, {"b.meta", "2"}}, ".meta"), (StringDict{{"a.png", "1"}}));
}

TEST_F(Files, FiltersLookAtTheDisk) {
  write("dir/file.txt", "1");
  const std::string dir = at("dir"), file = at("dir/file.txt");
  // Only folders that exist are filtered out, so a path to nothing passes.
  EXPECT_EQ(Commonfun::PassDir({dir, file, "not-there"}), (Texts{file, "not-there"}));
  EXPECT_EQ(Commonfun::RemoveFolder({{dir, "d"}, {file, "f"}}), (StringDict{{file, "f"}}));
}

}  // namespace
