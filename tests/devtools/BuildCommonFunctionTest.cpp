// The generator's file and text operations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devtools/tablegen/BuildCommonFunction.h"
#include "devtools/tablegen/Error.h"
#include "tests/devtools/support/TinyWorkbook.h"
#include "tests/fakes/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using tablegen::BuildCommonFunction;
using tablegen::Dict;

// Creates the missing parent folders first, because an output stream does not. An existing file is
// overwritten, and binary mode keeps line breaks as given.
void touch(const fs::path& file, const std::string& text = "x") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Returns the keys in the order in which the dictionary yields them. The expected lists below are
// not sorted, so they also check the order in which entries were added.
std::vector<std::string> keysOf(const Dict& dict) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dict) keys.push_back(key);
  return keys;
}

// One path with the result expected from each of the four path functions.
struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
  const char* name2;
  const char* withoutExtension;
};

TEST(BuildCommonFunction, PathParts) {
  // A double slash or a backslash yields a folder, while a single slash only separates the name.
  // Without a separator the folder and both names are empty. The extension is cut at the dot even
  // when the dot stands in a folder name, so "x.y/z" becomes "x".
  const PathCase cases[] = {
      {"a/b/c.txt", "", "c.txt", "c", "a/b/c"},
      {"a//b//c.txt", "a//b", "c.txt", "c", "a//b//c"},
      {"C:\\data\\t.xlsx", "C:\\data", "t.xlsx", "t", "C:\\data\\t"},
      {"plain", "", "", "", "plain"},
      {"x.y/z", "", "z", "z", "x"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(BuildCommonFunction::Static_GetFolderByPaht(c.path), c.folder) << c.path;
    EXPECT_EQ(BuildCommonFunction::Static_GetNameByPath(c.path), c.name) << c.path;
    EXPECT_EQ(BuildCommonFunction::Static_GetNameByPath2(c.path), c.name2) << c.path;
    EXPECT_EQ(BuildCommonFunction::Static_WithOutExtension(c.path), c.withoutExtension) << c.path;
  }
}

TEST(BuildCommonFunction, TextOperations) {
  // The two-character pairs are reversed: AB CD EF GH becomes GH EF CD AB. The seven-character
  // text comes back unchanged.
  EXPECT_EQ(BuildCommonFunction::Static_格式化长度为8的数字("ABCDEFGH"), "GHEFCDAB");
  EXPECT_EQ(BuildCommonFunction::Static_格式化长度为8的数字("ABCDEFG"), "ABCDEFG");
  // Zeros are added on the left up to eight characters; longer text is not cut.
  EXPECT_EQ(BuildCommonFunction::Static_字段不长度("FF"), "000000FF");
  EXPECT_EQ(BuildCommonFunction::Static_字段不长度("123456789"), "123456789");
  EXPECT_EQ(BuildCommonFunction::Static_Unicode2String("a\\u4e2D\\u0041"), "a中A");
  EXPECT_EQ(BuildCommonFunction::StringMD5("level"), "c9e9a848920877e76685b2e4e76de38d");
  std::istringstream stream("level");
  EXPECT_EQ(BuildCommonFunction::FileSize(stream), 5);
  // FileSize has already measured this stream, and the digest still has to cover the text from its
  // start, as the equal result of StringMD5 shows.
  EXPECT_EQ(BuildCommonFunction::FileMD5(stream), "c9e9a848920877e76685b2e4e76de38d");
}

TEST(BuildCommonFunction, LoadAllFileListsASubfolderAfterItsContents) {
  fakes::TempFolder folder;
  touch(folder / "a.png");
  touch(folder / "sub/b.jpg");
  touch(folder / "sub/b.jpg.meta");
  Dict all;
  BuildCommonFunction::Static_LoadAllFile(folder.path().string(), all);
  const std::string root = folder.path().string();
  // At each level the contents of subfolders come first, then the folder's own files, then the
  // subfolders themselves.
  EXPECT_EQ(keysOf(all),
            (std::vector<std::string>{root + "/sub/b.jpg", root + "/sub/b.jpg.meta", root + "/a.png", root + "/sub"}));
  EXPECT_EQ(all[root + "/sub"], "sub");

  Dict some;
  // Only the last extension counts, so "b.jpg.meta" is taken for ".meta". Folders are not listed
  // here.
  BuildCommonFunction::Static_LoadFile(root, {".meta", ".png"}, some);
  EXPECT_EQ(keysOf(some), (std::vector<std::string>{root + "/sub/b.jpg.meta", root + "/a.png"}));
  Dict pictures;
  BuildCommonFunction::Static_LoadPic(root, pictures, true);
  // With this flag the keys are bare file names instead of full paths.
  EXPECT_EQ(keysOf(pictures), (std::vector<std::string>{"b.jpg", "a.png"}));

  EXPECT_EQ(keysOf(BuildCommonFunction::RemoveExtensionDic(&all, ".meta")),
            (std::vector<std::string>{root + "/sub/b.jpg", root + "/a.png", root + "/sub"}));
  // Three entries remain after the one folder is dropped from four, which shows that
  // RemoveExtensionDic returned a new dictionary and left this one whole.
  EXPECT_EQ(BuildCommonFunction::RemoveFolder(&all).size(), 3u);
  EXPECT_TRUE(BuildCommonFunction::RemoveFolder(nullptr).empty());

  Dict none;
  // A missing folder adds nothing and raises no error.
  BuildCommonFunction::Static_LoadAllFile(root + "/missing", none);
  EXPECT_TRUE(none.empty());
}

TEST(BuildCommonFunction, PrintAndLoadTexts) {
  fakes::TempFolder folder;
  const std::vector<std::string> lines{"one", "two"};
  // The folder "new" does not exist yet and is created by the call.
  BuildCommonFunction::Static_PrintTxt((folder / "new/list.txt").string(), &lines);
  EXPECT_EQ(devtoolstest::readFile(folder / "new/list.txt"), "one\ntwo");  // no line break after the last
  // A null list writes no file, not even an empty one.
  BuildCommonFunction::Static_PrintTxt((folder / "absent.txt").string(), nullptr);
  EXPECT_FALSE(fs::exists(folder / "absent.txt"));

  Dict entries{{"k", "v"}, {"k2", "v2"}};
  // The path gets the extension ".txt". With these flags the file starts with the entry count and
  // lists the keys without their values, and here the last line does end in a line break.
  BuildCommonFunction::Static_PrintTxt((folder / "dict").string(), &entries, true, false);
  EXPECT_EQ(devtoolstest::readFile(folder / "dict.txt"), "数据长度__[2]__\nk\nk2\n");

  std::vector<std::string> loaded{"kept"};
  BuildCommonFunction::Static_LoadTxtFromList((folder / "new/list.txt").string(), loaded);
  // Loading into a list appends to what it already holds.
  EXPECT_EQ(loaded, (std::vector<std::string>{"kept", "one", "two"}));

  touch(folder / "pairs.txt", "a\n1\nb\n2\na\n3\nlast");
  Dict pairs{{"stale", "x"}};
  BuildCommonFunction::Static_LoadTxtFromDic((folder / "pairs.txt").string(), pairs);
  // Loading into a dictionary drops the old entries, then takes the lines in turn as key and
  // value. The first value of a repeated key stays, so a keeps 1 and not 3, and a last key without
  // a value line gets an empty value.
  EXPECT_EQ(pairs, (Dict{{"a", "1"}, {"b", "2"}, {"last", ""}}));
}

TEST(BuildCommonFunction, MoveAndCompareFiles) {
  fakes::TempFolder folder;
  touch(folder / "a.txt", "same");
  touch(folder / "old/b.txt", "other");
  BuildCommonFunction::Static_MoveFile((folder / "a.txt").string(), (folder / "old/b.txt").string());
  // The source stays in place. The comparison below is true because the existing target now holds
  // the source's text.
  EXPECT_TRUE(fs::exists(folder / "a.txt"));
  EXPECT_TRUE(BuildCommonFunction::Static_CompareFile((folder / "a.txt").string(), (folder / "old/b.txt").string()));
  touch(folder / "c.txt", "different");
  EXPECT_FALSE(BuildCommonFunction::Static_CompareFile((folder / "a.txt").string(), (folder / "c.txt").string()));
}

// Gives each test an output folder with files to delete and, beside it, a folder that has to
// survive.
class Deleting : public testing::Test {
 protected:
  void SetUp() override {
    BuildCommonFunction::setOutputRoot(root);
    touch(root / "gen/a.txt");
    touch(root / "gen/web.config");
    touch(root / "gen/deep/b.txt");
    touch(outside / "keep.txt");
  }
  // The output root is static and would otherwise carry over into later tests, pointing at a
  // folder that is gone.
  void TearDown() override { BuildCommonFunction::setOutputRoot({}); }

  // Declared first because the two paths below are built from it.
  fakes::TempFolder folder;
  fs::path root = folder / "out";
  fs::path outside = folder / "precious";
};

TEST_F(Deleting, DeleteFolderEmptiesAndKeepsTheFolder) {
  BuildCommonFunction::Static_DeleteFolder((root / "gen").string());
  EXPECT_TRUE(fs::exists(root / "gen"));
  EXPECT_TRUE(fs::is_empty(root / "gen"));
}

TEST_F(Deleting, DeleteDirKeepsWebConfig) {
  // Unlike Static_DeleteFolder, this spares web.config, while subfolders still go with their
  // contents.
  BuildCommonFunction::DeleteDir((root / "gen").string());
  EXPECT_TRUE(fs::exists(root / "gen/web.config"));
  EXPECT_FALSE(fs::exists(root / "gen/a.txt"));
  EXPECT_FALSE(fs::exists(root / "gen/deep"));
}

TEST_F(Deleting, RefusesPathsOutsideTheOutputFolderAndLinks) {
  fs::create_directory_symlink(outside, root / "link");
  // Four ways to leave the output folder: directly, through "..", through a link, and through a
  // path below a link. The last target does not exist, yet it has to be refused as well.
  for (const fs::path& path : {outside, root / ".." / "precious", root / "link", root / "link/sub"}) {
    EXPECT_THROW(BuildCommonFunction::Static_DeleteFolder(path.string()), tablegen::Error) << path;
    EXPECT_THROW(BuildCommonFunction::DeleteDir(path.string()), tablegen::Error) << path;
  }
  // A link inside a folder being emptied goes, what it points at stays.
  fs::create_directory_symlink(outside, root / "gen/inner");
  BuildCommonFunction::Static_DeleteFolder((root / "gen").string());
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  BuildCommonFunction::setOutputRoot({});
  // Without an output root the folder that could be emptied a moment ago is refused too.
  EXPECT_THROW(BuildCommonFunction::Static_DeleteFolder((root / "gen").string()), tablegen::Error);
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

}  // namespace
