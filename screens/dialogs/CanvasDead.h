#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/DialogRules.h"
#include "screens/dialogs/DialogSupport.h"

namespace screens {

// The revive dialog "CanvasDead": made by the board under the pop-up layer when a level is lost. Five more
// moves for a video, for diamonds at a price that rises by each purchase up to a cap ("GameReliveCfg",
// stored as "RELIFE_DIAMOND_CURRENTCOST"), or for 50,000 gold; its countdown (one countDown per tick of the
// template's RepeatingCall) shows 6 to 1 and then, like the close button, hands over to the fail dialog.
//
// The first closing path (hand-over, revive) sets `closing`: later presses, ticks and video answers do
// nothing, so a press charges once and at most one fail dialog is made. The countdown holds while a revive
// video runs.
class CanvasDead final : public engine::Component {
 public:
  static constexpr int CD_COUNT = 6;
  static constexpr int kReviveMoves = 5;
  static constexpr std::int64_t kReviveGold = 50000;

  std::vector<engine::Handle<engine::SceneObject>> starList;
  std::vector<engine::Handle<ui::Button>> btnList;
  engine::Handle<engine::SceneObject> btnVideo, btnVideoScore;
  engine::Handle<ui::Text> diamondText, labelCount;
  int _cdCount = 0;
  std::int64_t _diamondCost = 0;
  std::int64_t _increase = 0;
  std::int64_t _diamondCostLimit = 0;
  bool closing = false;
  bool isWatchVideo = false;

  void start() override;
  void onEnable() override;

  void Init();
  void countDown();
  void closeBtn();
  void videoRelive();
  void videoReliveDiamond();
  void videoReliveGold();
  void setBtnEnable(bool enabled);
  void OnDisableSound() const { music_.restore(); }

 private:
  void handOver();
  void revive();

  dialogs::MusicDuck music_;
};

// The fail dialog "CanvasFail": made by the revive dialog under the top layer; shows each goal with the
// HUD's remaining count and offers the replay (both buttons). The first press closes it.
class CanvasFail final : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> parentTran;
  bool closing = false;

  void start() override;
  void onEnable() override { music_.duck(); }
  void onDisable() override { music_.restore(); }
  void restartBtn();
  void closeBtn() { restartBtn(); }

 private:
  dialogs::MusicDuck music_;
};

// The booster purchase dialog "CanvasBuyProps": made by an empty booster button under the pop-up layer. One
// booster of `itemType` for diamonds at a price rising within the play of a level ("BuyPropsCfg", stored as
// "BUYPROPS_DIAMOND_CURRENTCOST"), or five more moves for a video or 50,000 gold. The opening button sets
// `itemType` before the dialog starts (the template's value is the default). Guarded like the revive dialog.
class CanvasBuyProps final : public engine::Component {
 public:
  static constexpr int CD_COUNT = 6;  // not used
  static constexpr int kMoves = 5;
  static constexpr std::int64_t kGoldPrice = 50000;

  std::vector<engine::Handle<ui::Button>> btnList;
  int itemType = 1;
  engine::Handle<engine::SceneObject> btnVideo;
  engine::Handle<ui::Text> diamondText;
  engine::Handle<ui::Image> propImage;  // shows "booster_" + itemType
  int _cdCount = 0;
  std::int64_t _diamondCost = 0;
  std::int64_t _increase = 0;
  std::int64_t _diamondCostLimit = 0;
  bool closing = false;
  bool isWatchVideo = false;

  void start() override;
  void onEnable() override { music_.duck(); }

  void Init();
  void PayInDiamond();
  void videoToGet();
  void PayInGold();
  void closeBtn();
  void setBtnEnable(bool enabled);

 private:
  void closeWithMoves();
  void close();

  dialogs::MusicDuck music_;
};

// The banner for a board without moves "PanelNoMoves" (nothing makes it): showNoMove slides it in, holds it,
// sends it off the top and then makes "Panelresurrection" under the top layer.
class PanelNoMoves final : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> moveTran;
  float moveCenterTime = 0.2f;
  float centerWaitTime = 1;
  float centerToTopTime = 0.5f;

  void showNoMove();

 private:
  void playTargetSound();
};

// The older loss dialog "PanelLose" (nothing makes it): the goals as the fail dialog shows them, replay, or
// back to the level map.
class PanelLose final : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> parentTran;
  bool closing = false;

  void start() override;
  void replayGame();
  void OnCloseClick();
  void closeSelf();
};

// The goal icons of the fail dialogs: each goal of the running level with the HUD's remaining count, style 3.
void createRemainingGoalIcons(engine::SceneObject& parent);

}  // namespace screens
