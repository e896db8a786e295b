/*
 * Checks how the data folder is picked from a flag and the environment, and how folders are
 * created. The choice never depends on the real environment: each case carries a map of variables,
 * which a lambda offers as the lookup function.
 */
#include "platform/store/DataFolder.h"

#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

struct FolderCase {
  const char* name;
  // An empty string means that no flag was given, so the environment decides.
  std::string flag;
  std::map<std::string, std::string> env;
  std::string expected;
};

TEST(DataFolder, PrefersTheFlagThenXdgThenHome) {
  const FolderCase cases[] = {
      {"flag wins", "/data/here", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/data/here"},
      {"relative flag kept", "saves", {{"HOME", "/home/p"}}, "saves"},
      {"xdg", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/match3"},
      {"relative xdg ignored", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}}, "/home/p/.local/share/match3"},
      {"empty xdg ignored", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/match3"},
      {"home", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/match3"},
      {"nothing set", "", {}, "./.local/share/match3"},
  };
  for (const auto& c : cases) {
    // Answers as getenv does: nullptr for an unset variable, but a pointer to an empty string for
    // one set to nothing. The cases "empty xdg ignored" and "home" differ in just that.
    auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(store::dataFolder(c.flag, env), std::filesystem::path(c.expected)) << c.name;
  }
}

TEST(EnsureFolder, CreatesNestedFoldersAndReportsAFileInTheWay) {
  fakes::TempFolder temp;
  EXPECT_TRUE(store::ensureFolder(temp / "a" / "b"));
  EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
  // A folder that is already there counts as success.
  EXPECT_TRUE(store::ensureFolder(temp / "a"));

  std::filesystem::path file = temp / "file";
  { std::ofstream(file) << "x"; }
  std::string error;
  EXPECT_FALSE(store::ensureFolder(file, &error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

}  // namespace
