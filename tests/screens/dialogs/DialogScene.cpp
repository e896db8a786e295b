/*
 * Assembles the scene the dialog tests run in and takes it apart again. The constructor authors
 * the levels, creates the board harness, and only then puts the screen services, the SDK bridge,
 * the ports and the layer objects over it. From then on frames are driven through the harness,
 * while reports and toasts arrive in the scene's own vectors through hooks. Hooks, ports and
 * configuration all refer to members of this object, so it has to stay in place while they are in
 * use.
 */
#include "tests/screens/dialogs/DialogScene.h"

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenServices.h"
#include "screens/audio/AudioControl.h"
#include "screens/boot/LayerControl.h"
#include "screens/dialogs/DialogTypes.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/game/GameApiServices.h"
#include "sdk/ports/Ports.h"
#include "sdk/ui/ToastTipCompt.h"
#include "sdk/ui/UIMgr.h"

namespace dialogtest {
namespace {

// Runs the SDK's main-thread queue (its timers' callbacks) every frame, as the SDK root does.
class QueueDrain final : public engine::Component {
 public:
  void update() override { QuorbisSDK::DrainUpdateQueue(); }
};

// Levels 9 and 10 with one goal, level 11 with three, each from the first shipped level.
void addLevels(boardtest::AuthoredLevels& levels) {
  // A slot with element -1 and count 0 is unused, which leaves the one goal of 15 pieces of
  // element 1.
  const std::map<std::string, std::string> oneGoal{{"ConditionTargetFoodID0", "1"},  {"ConditionComplete0", "15"},
                                                   {"ConditionTargetFoodID1", "-1"}, {"ConditionComplete1", "0"},
                                                   {"ConditionTargetFoodID2", "-1"}, {"ConditionComplete2", "0"}};
  // The level list is read by position: the levels before them are plain copies.
  for (int level = 1; level < 9; ++level) levels.add(level, 900 + level, 1, {});
  levels.add(9, 909, 1, oneGoal);
  levels.add(10, 910, 1, oneGoal);
  levels.add(11, 911, 1,
             {{"ConditionTargetFoodID0", "1"},
              {"ConditionComplete0", "15"},
              {"ConditionTargetFoodID1", "2"},
              {"ConditionComplete1", "12"},
              {"ConditionTargetFoodID2", "3"},
              {"ConditionComplete2", "9"}});
}

engine::SceneObject& layer(const char* name) {
  engine::SceneObject& made = engine::createObject(name);
  // The size of the reference screen, so that dialogs placed under the layer are laid out as on a
  // 720 x 1280 display.
  made.addComponent<ui::RectTransform>().setSizeDelta({720, 1280});
  return made;
}

}  // namespace

DialogScene::DialogScene(const nlohmann::ordered_json& config, std::uint64_t seed) {
  // Comes before the harness so that the level list is complete when the board is created.
  addLevels(levels);
  game = std::make_unique<boardtest::BoardHarness>(seed);
  screens::registerScreenComponentTypes();
  screens::dialogs::registerDialogTypes();
  screens::installScreenServices();
  sdk::serveGameApi();
  configuration.SetLocal(config);
  // Only the address is handed over, so later changes to `configuration` are seen by the SDK, and
  // the destructor has to withdraw it.
  sdk::config::setCurrentConfig(&configuration);
  sdk::ports::install({&ad, &wallet, nullptr, &flights});

  engine::createObject("SdkQueue").addComponent<QueueDrain>();
  engine::SceneObject& audioObject = engine::createObject("AudioControl");
  audio = &audioObject.addComponent<screens::AudioControl>();

  newUi = &layer("NewUI");
  onlyUi = &layer("OnlyUi");
  effectLayer = &layer("LayerEffect");
  // These static handles are what LayerControl publishes on activation. Here they are set by hand.
  LayerControl::NewUI = newUi;
  LayerControl::OnlyUi = onlyUi;
  LayerControl::LayerEffect = effectLayer;

  // The SDK root with the objects its flights and toasts look for.
  engine::SceneObject& root = layer("Canvas");
  engine::createObject("MulRedBagAni", &root);
  engine::SceneObject& toast = engine::createObject("ToastTip", &root);
  toast.addComponent<ui::RectTransform>();
  engine::SceneObject& toastLabel = engine::createObject("Lb_Tips", &toast);
  toastLabel.addComponent<ui::RectTransform>();
  toast.addComponent<ToastTipCompt>().Lb_Tips = &toastLabel.addComponent<ui::Text>();
  // Set once the children exist. toastTip() searches from this root by the path ToastTip/Lb_Tips,
  // so the object names above matter.
  UIMgr::ins().setRoot(&root);

  // Keeps only the id and drops the parameters, so tests can count reports but not look into them.
  CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>&) {
    reported.push_back(id);
  };
  QuorbisSDK::hooks().toast = [this](const std::string& text) { toasts.push_back(text); };
}

// Withdraws the pointers to members before those members die. The game is released by hand because
// it is declared before the wallet, the ad layer and the flights: left to the default order it
// would be destroyed after them, and its teardown could reach objects that are gone.
DialogScene::~DialogScene() {
  sdk::config::setCurrentConfig(nullptr);
  sdk::ports::install({});
  game.reset();
}

void DialogScene::run(float seconds) {
  // The small allowance absorbs rounding in the summed frame times. Without it 30 frames could end
  // a hair below 0.5 s and cost a 31st.
  const double until = engine::time::time() + seconds - 1e-6;
  while (engine::time::time() < until) game->step();
}

int DialogScene::reports(const std::string& id) const {
  int n = 0;
  for (const std::string& seen : reported) n += seen == id;
  return n;
}

// Gives an empty string if the root, the label or its text is missing, so a test fails on the
// comparison and not on a null pointer.
std::string DialogScene::toastTip() const {
  engine::SceneObject* root = UIMgr::ins().root();
  engine::SceneObject* label = root ? root->find("ToastTip/Lb_Tips") : nullptr;
  ui::Text* text = label ? label->getComponent<ui::Text>() : nullptr;
  return text ? text->text() : std::string();
}

}  // namespace dialogtest
