/*
 * Connects the lower layers' ports to the effect pools, the panels and the dialogs.
 * installEffectPorts registers three adapters: one for the board's screens, one for its visuals
 * and one for the profile's pools. Calls that need a pool first check for a live EffectManager and
 * pass the object on to it. Without one, each adapter has its own fallback, so callers need not
 * know whether the manager exists.
 */
#include "screens/effects/EffectPorts.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "board/cells/BoardVisualPool.h"
#include "board/ports/GameScreens.h"
#include "core/data/ProfileServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/boot/LayerControl.h"
#include "screens/dialogs/DialogTypes.h"
#include "screens/effects/EffectManager.h"
#include "screens/guide/CanvasGuide.h"
#include "screens/hud/PanelGame.h"
#include "screens/motion/ItemScore.h"
#include "screens/title/MainPanels.h"

namespace screens {
namespace {

// Width and height of both rects of a visual built in code.
constexpr float kCell = 70;

// The board's screens as far as this layer goes: the effect pools, the score pop-up and the effect layer.
// The panels and dialogs come with their screens.
class EffectScreens final : public GameScreens {
 public:
  void showMainPanel(bool show) override { screens::showMainPanel(show); }
  void refreshMainPanelTexts() override { screens::refreshMainPanelTexts(); }
  void showGamePanel(bool show) override {
    if (PanelGame* hud = PanelGame::m_instance.get()) hud->object().setActive(show);
  }
  void showEffectLayer(bool show) override {
    if (engine::SceneObject* layer = LayerControl::LayerEffect.get()) layer->setActive(show);
  }
  void showNeedPlane(std::function<void()> onClosed) override { dialogs::openNeedPlane(std::move(onClosed)); }
  void showCanvasGuide(int playLevel) override { CanvasGuide::show(playLevel); }
  void showCanvasDead() override { dialogs::openCanvasDead(); }
  // The result tells the board whether a dialog was really made.
  bool showPanelWin() override { return dialogs::openPanelWin() != nullptr; }

  engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) override {
    if (EffectManager::Instance()) return EffectManager::getPoolObj(name, parent);
    // Without a manager the caller still gets an object, but an empty one: no template is read
    // here.
    return &engine::createObject(name + "(Clone)", parent);
  }
  void addGameObjPool(const std::string& name, engine::SceneObject& object) override {
    if (EffectManager::Instance()) {
      EffectManager::addGameObjPool(name, &object);
    } else {
      engine::destroy(object);
    }
  }
  void playItemScore(int points, engine::Vec3 worldPosition) override {
    // The pop-up is played first and given its points afterwards, because the pool decides which
    // object shows them. It returns by itself, so nothing is handed back here.
    engine::SceneObject* shown = EffectManager::PlayEffectByPosition("ItemScore", worldPosition.x, worldPosition.y, 0);
    if (!shown) return;
    if (ItemScore* score = shown->getComponent<ItemScore>()) score->init(points);
  }
};

// Visual X: a pooled one, else the template "board/visuals/X" when there is one, else an object X with a child
// "Image" showing sprite X (a plain rect when there is no such picture).
class EffectVisualPool final : public board::VisualPool {
 public:
  engine::SceneObject* take(std::string_view name, engine::SceneObject& parent) override {
    board::ensureBoardVisualAssets();
    const std::string key(name);
    engine::SceneObject* shown = nullptr;
    if (EffectManager* manager = EffectManager::Instance()) {
      // The pool is checked before getPoolObj is called, since that would answer an empty pool by
      // making an instance from the bare name and logging an error when there is no such template.
      // Here an empty pool leads to build instead.
      auto pool = manager->mGameObjPool.find(key);
      if (pool != manager->mGameObjPool.end() && !pool->second.empty()) shown = EffectManager::getPoolObj(key, &parent);
    }
    if (!shown) shown = build(key, parent);
    if (!shown) return nullptr;
    engine::Transform& t = shown->transform();
    // A pooled visual keeps its world placement when it changes parent, so without this reset it
    // would appear where it was last used, with its old scale and turn.
    t.setLocalPosition({0, 0, 0});
    t.setLocalScale({1, 1, 1});
    t.setLocalRotation(0);
    shown->setActive(true);
    return shown;
  }

  void giveBack(std::string_view name, engine::SceneObject& visual) override {
    if (EffectManager::Instance()) {
      EffectManager::addGameObjPool(name, &visual);
      return;
    }
    // Hidden and detached before the destroy, so the visual has left the screen and its parent
    // whatever moment the destroy takes effect.
    visual.setActive(false);
    visual.transform().setParent(nullptr, false);
    engine::destroy(visual);
  }

 private:
  engine::SceneObject* build(const std::string& name, engine::SceneObject& parent) {
    // The file is checked first, so a visual without a template goes straight to the built form; a
    // failed instantiate ends there too.
    if (board::isPlainVisualName(name) && hasTemplateFile("board/visuals/" + name)) {
      if (engine::SceneObject* made = engine::instantiate("board/visuals/" + name, &parent)) {
        // Gives the instance the bare visual name, the same name a built one has.
        made->setName(name);
        return made;
      }
    }
    engine::SceneObject& made = engine::createObject(name, &parent);
    made.addComponent<ui::RectTransform>().setSizeDelta({kCell, kCell});
    engine::SceneObject& picture = engine::createObject("Image", &made);
    picture.addComponent<ui::RectTransform>().setSizeDelta({kCell, kCell});
    ui::Image& image = picture.addComponent<ui::Image>();
    image.setSprite(name);
    // The picture must not catch touches meant for what lies beneath it.
    image.setRaycastTarget(false);
    return &made;
  }

  bool hasTemplateFile(const std::string& templateName) {
    const std::string path = (engine::templateRoot() / (templateName + ".json")).string();
    // The disk is asked once per path and the answer, yes or no, is kept; a template file added
    // while the game runs is not noticed after a "no". The error_code form of exists does not
    // throw, and an error counts as "no".
    auto [it, added] = templateFiles_.try_emplace(path, false);
    if (added) {
      std::error_code error;
      it->second = std::filesystem::exists(path, error);
    }
    return it->second;
  }

  std::unordered_map<std::string, bool> templateFiles_;
};

class EffectProfilePools final : public ProfileEffectPools {
 public:
  void addGameObjPool(std::string_view poolName, engine::SceneObject& object) override {
    if (EffectManager::Instance()) {
      EffectManager::addGameObjPool(poolName, &object);
    } else {
      // Without a manager the object is only hidden, not destroyed, unlike in the board's adapters
      // above.
      object.setActive(false);
    }
  }
};

}  // namespace

void installEffectPorts() {
  // Static, because the ports are given plain addresses that must stay valid after this function
  // returns. A second call installs the same three objects again.
  static EffectScreens screens;
  static EffectVisualPool visuals;
  static EffectProfilePools profilePools;
  GameScreens::install(&screens);
  board::installVisualPool(&visuals);
  ProfileEffectPools::install(&profilePools);
}

}  // namespace screens
