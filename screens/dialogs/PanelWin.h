#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/DialogSupport.h"

namespace screens {

// The win dialog "PanelWin": made by the board under the pop-up layer once the level reward closed. It shows
// the stars one after another, the score and a gold reward n drawn from 100 to 200; next pays n (100 n wallet
// units) through a coin flight to its top bar's gold icon, starts the next level and asks for an
// interstitial; the double button pays 2 n after a video (no interstitial); replay pays nothing. The first
// leaving path wins: later presses and a late video answer do nothing.
class PanelWin final : public engine::Component {
 public:
  static constexpr const char* kGoldIconPath = "Root/TopBar/BtnAddGold/icon";

  std::vector<engine::Handle<engine::SceneObject>> starList;
  std::vector<engine::Handle<ui::Button>> btnList;
  engine::Handle<ui::Text> levelText, levelScore, levelGold, scoreAdd, scoreAdd2;
  engine::Handle<engine::SceneObject> goalParent, btnDouble, btnRestart;
  bool btnClick = false;
  int goldNum = 0;
  bool isWatchVideo = false;

  void start() override;
  void onEnable() override { music_.duck(); }
  void onDisable() override { music_.restore(); }

  void playStarAni();
  void setBtnEnable(bool enabled);
  void nextGame();
  void OnCloseClick() { nextGame(); }
  void gold10();
  void shareGame() { gold10(); }
  void replayGame();
  void closeSelf(bool isNext, bool isDouble);
  void initGoalItem();
  void createGoalItem(const std::string& itemName, int itemNum);

  float lastMusicVolume() const { return music_.lastMusicVolume; }

 private:
  void showStar(int index);
  void enableButtons() { setBtnEnable(true); }
  void leave(bool isNext);

  dialogs::MusicDuck music_;
};

// The clip of star i (from 0): "guoguanxingxing_donghua" + (i + 1) + "_ani".
std::string starClipName(int index);

}  // namespace screens
