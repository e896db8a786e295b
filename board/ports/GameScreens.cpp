#include "board/ports/GameScreens.h"

#include "platform/engine/World.h"

namespace {

class NullScreens final : public GameScreens {
 public:
  void showMainPanel(bool) override {}
  void refreshMainPanelTexts() override {}
  void showGamePanel(bool) override {}
  void showEffectLayer(bool) override {}
  void showNeedPlane(std::function<void()>) override {}
  void showCanvasGuide(int) override {}
  void showCanvasDead() override {}
  bool showPanelWin() override { return false; }
  engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) override {
    return &engine::createObject(name + "(Clone)", parent);
  }
  void addGameObjPool(const std::string&, engine::SceneObject& object) override { engine::destroy(object); }
  void playItemScore(int, engine::Vec3) override {}
};

GameScreens*& installed() {
  static GameScreens* screens = nullptr;
  return screens;
}

}  // namespace

GameScreens& GameScreens::instance() {
  static NullScreens none;
  return installed() ? *installed() : none;
}

void GameScreens::install(GameScreens* screens) {
  installed() = screens;
}
