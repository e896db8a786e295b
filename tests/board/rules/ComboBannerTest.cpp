/*
 * Checks which banner name a cascade's group count gives, if there is one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/rules/ComboBanner.h"

namespace {

TEST(ComboBanner, NameForTheGroupsOfACascade) {
  struct Case {
    int groups;
    std::optional<std::string> name;
  };
  // Counts above six keep the name for six, and of the negative counts tested only -1 has a name.
  const Case cases[] = {
      {-1, "partytime"}, {0, std::nullopt}, {2, std::nullopt}, {3, "juicy"},       {4, "yummy"},
      {5, "delicious"},  {6, "fantastic"},  {9, "fantastic"},  {-5, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(board::comboBannerName(c.groups), c.name) << c.groups << " groups";
}

TEST(ComboBanner, ALowerLimitCapsTheBanner) {
  EXPECT_EQ(board::comboBannerName(6, 4), "yummy");
}

}  // namespace
