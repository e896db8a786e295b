// ButtonExtension on a real canvas, driven through the UI layer's pointer events.
#include <fstream>

#include "core/components/ButtonExtension.h"
#include "core/config/ConfigDev.h"
#include "tests/fakes/TempFolder.h"
#include "tests/ui/support/UiFixture.h"

class ButtonExtensionUiTest : public ui::UiTest {
 public:
  void SetUp() override {
    ui::UiTest::SetUp();
    // The stream is a temporary, so the text is written out and the file closed by the end of this
    // statement, before SetAssetFile is given the path.
    std::ofstream(folder / "ConfigDev.json") << R"({"isShowDebugBtn": true})";
    ConfigDev::SetAssetFile(folder / "ConfigDev.json");
    button = &image("Moves", {0, 0}, {200, 100}).object().addComponent<ButtonExtension>();
    button->onClick.add([this] { ++clicks; });
    button->onDoubleClick.add([this] { ++doubleClicks; });
    button->onPress.add([this] { ++presses; });
    frame();  // start: takes the switch
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  fakes::TempFolder folder;
  ButtonExtension* button = nullptr;
  int clicks = 0, doubleClicks = 0, presses = 0;
};

TEST_F(ButtonExtensionUiTest, TapsOnTheCanvasAreCountedIntoClicksAndDoubleClicks) {
  tap(screen({0, 0}));
  frames(40);
  EXPECT_EQ(clicks, 1);

  // Two taps five frames apart add a double click and no click, so a lone tap can be reported only
  // after the time for a second one has passed. The 40 frames let that time run out.
  tap(screen({10, 0}));
  frames(5);
  tap(screen({-10, 0}));
  frames(40);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubleClicks, 1);

  tap(screen({300, 300}));  // beside the button
  frames(40);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonExtensionUiTest, HeldPressReportsOnceAndItsReleaseIsNoClick) {
  button->responseOnceByPress = true;
  ui::EventSystem::pointerDown(screen({0, 0}));
  frames(72);  // 1.2 s
  ui::EventSystem::pointerUp(screen({0, 0}));
  // Gives a click that is only reported late the time to show up, so the zeros below mean that the
  // release was dropped.
  frames(40);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(doubleClicks, 0);
}
