#include <algorithm>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/anim/AniTransition.h"
#include "screens/anim/AniTransitionClose.h"
#include "tests/screens/support/ScreensFixture.h"

namespace {

class PanelTransitionTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    screens::PanelClosing::installFactory();
    panel = &engine::createObject("Panel");
    mark = &engine::createObject("Mark", panel);
    mark->transform().setLocalScale({2, 2, 1});
    mark->addComponent<IgnoreTransition>();
    // The transitions run on unscaled time: the game may be paused.
    engine::time::setTimeScale(0.0f);
  }
  float alpha() const { return panel->getComponent<ui::CanvasGroup>()->alpha; }
  float markApparentScale() const { return mark->transform().lossyScale().x; }

  engine::SceneObject* panel = nullptr;
  engine::SceneObject* mark = nullptr;
};

}  // namespace

TEST_F(PanelTransitionTest, OpeningOvershootsToExactly105ThenSettlesAtExactlyOneWhileTheMarkKeepsItsSize) {
  AniTransition& open = panel->addComponent<AniTransition>();
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.7f);
  EXPECT_EQ(alpha(), 0.0f);
  std::vector<float> values;
  for (int i = 0; i < 60 && open.isUpdate; ++i) {
    frames(1);
    values.push_back(open.m_CurrValue);
    EXPECT_NEAR(markApparentScale(), 2.0f, 1e-5f);
  }
  EXPECT_FALSE(open.isUpdate);
  EXPECT_EQ(*std::max_element(values.begin(), values.end()), 1.05f);
  EXPECT_NE(std::find(values.begin(), values.end(), 1.05f), values.end());
  EXPECT_EQ(values.back(), 1.0f);
  EXPECT_EQ(panel->transform().localScale().x, 1.0f);
  EXPECT_EQ(alpha(), 1.0f);
  // About 0.24 s of real time in all.
  EXPECT_NEAR(values.size() * kFrame, 0.24f, 2 * kFrame);
}

TEST_F(PanelTransitionTest, OpeningIsFullyShownAfter013SecondsOfRealTime) {
  panel->addComponent<AniTransition>();
  frames(7);  // 0.117 s
  EXPECT_LT(alpha(), 1.0f);
  frames(1);  // 0.133 s
  EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(PanelTransitionTest, ReenablingThePanelRestartsTheOpening) {
  AniTransition& open = panel->addComponent<AniTransition>();
  frames(30);
  panel->setActive(false);
  panel->setActive(true);
  EXPECT_TRUE(open.isUpdate);
  EXPECT_EQ(open.m_CurrValue, 0.7f);
  EXPECT_EQ(alpha(), 0.0f);
  frames(30);
  EXPECT_NEAR(markApparentScale(), 2.0f, 1e-5f);
}

TEST_F(PanelTransitionTest, ClosingEndsAtExactlyTheTargetAndTheObjectGoesTheNextFrame) {
  struct Case {
    float authoredScale;
    float endScale;
  };
  for (const Case c : {Case{1.0f, 0.7f}, Case{0.9f, 0.63f}}) {
    SCOPED_TRACE(c.authoredScale);
    engine::SceneObject& dialog = engine::createObject("Dialog");
    dialog.transform().setLocalScale({c.authoredScale, c.authoredScale, 1});
    engine::Handle<engine::SceneObject> handle = &dialog;
    AniTransitionClose* close = AniTransitionClose::AddTo(dialog);
    ASSERT_NE(close, nullptr);
    close->Close(1, 0.7f, 0.2f);
    auto& closing = static_cast<screens::PanelClosing&>(*close);
    int guard = 0;
    while (closing.isUpdate && ++guard < 60) frames(1);
    EXPECT_EQ(closing.m_CurrValue, 0.7f);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, c.endScale);
    EXPECT_EQ(dialog.getComponent<ui::CanvasGroup>()->alpha, 0.0f);
    EXPECT_NEAR(guard * kFrame, 0.2f, 1.5f * kFrame);
    ASSERT_TRUE(handle.alive());
    frames(1);
    EXPECT_FALSE(handle.alive());
  }
}

TEST_F(PanelTransitionTest, PanelCloseOfTheComponentBaseClosesThePanelAndKeepsTheMarkSize) {
  class Dialog : public MyBehaviour {};
  engine::Handle<engine::SceneObject> handle = panel;
  panel->addComponent<Dialog>().PanelClose();
  for (int i = 0; i < 11; ++i) {
    frames(1);
    EXPECT_NEAR(markApparentScale(), 2.0f, 1e-5f);
  }
  frames(3);
  EXPECT_FALSE(handle.alive());
}
