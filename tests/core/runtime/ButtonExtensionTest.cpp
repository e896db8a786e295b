#include <fstream>
#include <string>
#include <vector>

#include "core/components/ButtonExtension.h"
#include "core/config/ConfigDev.h"
#include "tests/core/runtime/RuntimeFixture.h"
#include "tests/fakes/TempFolder.h"

namespace {

// Frames of 1/8 s: 0.5 s is 4 frames, 1 s is 8.
constexpr float kEighth = 0.125f;

// What the pointer does at the start of a frame (before the frame is stepped).
struct Touch {
  int frame;
  char action;  // d: down, u: up, c: click (after an up), x: exit
};

struct Reports {
  std::vector<int> clicks, doubleClicks, presses;  // frames at which each was reported
};

struct TimingCase {
  std::string name;
  std::vector<Touch> touches;
  int frames;
  bool responseOnceByPress;
  Reports expected;
};

}  // namespace

class ButtonExtensionTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    switches(R"({"isShowDebugBtn": true})");
    makeButton();
  }
  void makeButton() {
    reports = {};
    button = &engine::createObject("Moves").addComponent<ButtonExtension>();
    button->onClick.add([this] { reports.clicks.push_back(frame); });
    button->onDoubleClick.add([this] { reports.doubleClicks.push_back(frame); });
    button->onPress.add([this] { reports.presses.push_back(frame); });
  }

  void switches(const std::string& json) {
    std::ofstream(folder / "ConfigDev.json") << json;
    ConfigDev::SetAssetFile(folder / "ConfigDev.json");
  }

  void play(const std::vector<Touch>& touches, int frameCount) {
    ui::PointerEventData data;
    for (frame = 1; frame <= frameCount; ++frame) {
      for (const Touch& t : touches) {
        if (t.frame != frame) continue;
        switch (t.action) {
          case 'd':
            button->onPointerDown(data);
            break;
          case 'u':
            button->onPointerUp(data);
            break;
          case 'c':
            button->onPointerUp(data);
            button->onPointerClick(data);
            break;
          case 'x':
            button->onPointerExit(data);
            break;
        }
      }
      engine::stepFrame(kEighth);
    }
  }

  fakes::TempFolder folder;
  ButtonExtension* button = nullptr;
  Reports reports;
  int frame = 0;
};

TEST_F(ButtonExtensionTest, ClickDoubleClickAndLongPressTimings) {
  const std::vector<TimingCase> cases = {
      {"one click is reported half a second later", {{1, 'd'}, {2, 'c'}}, 10, false, {{5}, {}, {}}},
      {"two clicks within the interval are one double click",
       {{1, 'd'}, {1, 'c'}, {2, 'd'}, {2, 'c'}},
       10,
       false,
       {{}, {4}, {}}},
      {"three quick clicks are one double click",
       {{1, 'd'}, {1, 'c'}, {2, 'd'}, {2, 'c'}, {3, 'd'}, {3, 'c'}},
       10,
       false,
       {{}, {4}, {}}},
      {"clicks further apart than the interval are two clicks",
       {{1, 'd'}, {1, 'c'}, {6, 'd'}, {6, 'c'}},
       12,
       false,
       {{4, 9}, {}, {}}},
      {"a press held 1.2 s reports once and its release is no click", {{1, 'd'}, {11, 'c'}}, 16, true, {{}, {}, {9}}},
      {"without once-per-press a held press reports every frame past the threshold",
       {{1, 'd'}, {11, 'c'}},
       16,
       false,
       {{}, {}, {9, 10}}},
      {"leaving the button ends the press", {{1, 'd'}, {5, 'x'}}, 16, false, {{}, {}, {}}},
      {"a press of exactly the threshold is no long press", {{1, 'd'}, {9, 'c'}}, 16, true, {{12}, {}, {}}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::reset();
    switches(R"({"isShowDebugBtn": true})");
    makeButton();
    button->responseOnceByPress = c.responseOnceByPress;
    play(c.touches, c.frames);
    EXPECT_EQ(reports.clicks, c.expected.clicks);
    EXPECT_EQ(reports.doubleClicks, c.expected.doubleClicks);
    EXPECT_EQ(reports.presses, c.expected.presses);
  }
}

TEST_F(ButtonExtensionTest, OutsideDebugModeNothingIsReportedButTheFlagsFollowThePointer) {
  switches(R"({"isShowDebugBtn": false})");
  button->SetDebug();
  play({{1, 'd'}, {2, 'c'}, {3, 'd'}}, 20);
  EXPECT_TRUE(reports.clicks.empty());
  EXPECT_TRUE(reports.doubleClicks.empty());
  EXPECT_TRUE(reports.presses.empty());
  EXPECT_TRUE(button->isDown);
  EXPECT_EQ(button->clickTimes, 1);
}

TEST_F(ButtonExtensionTest, DebugSwitchShowsAndHidesItsButtons) {
  engine::SceneObject& extra = engine::createObject("Extra");
  button->btnList = {&extra, {}};  // a gone entry is skipped
  switches(R"({"isShowDebugBtn": false})");
  button->SetDebug();
  EXPECT_FALSE(extra.activeSelf());
  button->forLongPressBtn();
  EXPECT_FALSE(extra.activeSelf()) << "not in debug mode";

  switches(R"({"isShowDebugBtn": true})");
  button->SetDebug();
  EXPECT_TRUE(extra.activeSelf());
  button->forClick();
  EXPECT_FALSE(extra.activeSelf());
  button->forLongPressBtn();
  EXPECT_TRUE(extra.activeSelf());
}

TEST_F(ButtonExtensionTest, StartTakesTheSwitch) {
  switches(R"({"isShowDebugBtn": false})");
  auto& fresh = engine::createObject("Fresh").addComponent<ButtonExtension>();
  fresh.showBtn = true;
  frames(1);
  EXPECT_FALSE(fresh.showBtn);
}
