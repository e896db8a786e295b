/*
 * Checks the rule that picks the title's login buttons, as a table of options and flags against
 * the buttons expected.
 */
#include <gtest/gtest.h>

#include "screens/title/TitleRules.h"

namespace {

using Options = std::optional<std::vector<std::string>>;

TEST(TitleLoginButtons, FollowTheLoginOptionsOnlyWhenTheCashLayerIsOffOrTheLoginIsOutstanding) {
  struct Case {
    const char* what;
    Options options;
    bool redBag, needLogin;
    bool wechat, guest, start;
  };
  // The first option stands for guest and the second for WeChat: "1" alone gives guest, "1,1,1"
  // gives both. With envelopes on and the player logged in, "1,0,0" is ignored and start shows.
  const Case cases[] = {
      {"1,0,0 with envelopes on, logged in", Options{{"1", "0", "0"}}, true, false, false, false, true},
      {"1,0,0 with envelopes on, not logged in", Options{{"1", "0", "0"}}, true, true, false, true, false},
      {"1,1,1 with envelopes off", Options{{"1", "1", "1"}}, false, false, true, true, false},
      {"0,0,1 asks for Apple only", Options{{"0", "0", "1"}}, false, true, false, false, true},
      {"absent", std::nullopt, false, true, false, false, true},
      {"1 alone, envelopes off", Options{{"1"}}, false, false, false, true, false},
      {"empty list", Options{std::vector<std::string>{}}, false, true, false, false, true},
      {"not numbers", Options{{"yes", "x1"}}, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    const screens::LoginButtons shown = screens::loginButtonsFor(c.options, c.redBag, c.needLogin);
    EXPECT_EQ(shown.wechat, c.wechat) << c.what;
    EXPECT_EQ(shown.guest, c.guest) << c.what;
    // No row has a column for Apple, as it stays hidden even for "0,0,1", which falls back to
    // start.
    EXPECT_FALSE(shown.apple) << c.what;
    EXPECT_EQ(shown.start, c.start) << c.what;
  }
}

}  // namespace
