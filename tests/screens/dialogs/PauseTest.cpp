/*
 * Opens the pause dialog over a running level 10 and calls its button and slider methods directly,
 * then checks the board, audio, wallet, stored settings and recorded reports. The pause helper
 * starts the level only when needed, so a test can close the dialog and open it again in the same
 * game. Exit and logout go through a PromptCompt, which appears some frames after the press and
 * must be confirmed before anything changes. Tests that open hidden features count taps up to the
 * exact threshold.
 */
#include <gtest/gtest.h>

#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Time.h"
#include "screens/audio/AudioControl.h"
#include "screens/dialogs/DialogTypes.h"
#include "screens/dialogs/PanelPause.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/UIMgr.h"
#include "tests/screens/dialogs/DialogScene.h"

namespace {

using dialogtest::DialogScene;
using screens::PanelPause;

// Level 10 under way and its pause dialog open.
PanelPause& pause(DialogScene& scene) {
  // Skipped when level 10 is already being played, so a second call reopens the dialog without
  // restarting the level.
  if (scene.game->board->mPlayLevelId != 10) {
    EXPECT_TRUE(scene.game->board->StartLevel(10));
    scene.run(2);
  }
  PanelPause* dialog = screens::dialogs::openPanelPause();
  // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that returns
  // a value.
  EXPECT_NE(dialog, nullptr);
  scene.frames(1);
  return *dialog;
}

nlohmann::ordered_json pauseConfig(bool debugSwitch = false) {
  return {{"DurTime", 1}, {"debug_switch", debugSwitch}};
}

TEST(PauseDialog, SlidersShowTheStoredVolumesAndASilentMusicSliderMutesAtOnce) {
  DialogScene scene(pauseConfig());
  // The volumes are stored before the dialog opens, since the sliders take their positions from
  // them.
  LocalData::SetFloat("MusicVolume", 0.4f);
  LocalData::SetFloat("SoundVolume", 0.7f);
  PanelPause& dialog = pause(scene);
  EXPECT_FLOAT_EQ(dialog.musicSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(dialog.soundSlider->value(), 0.7f);
  EXPECT_FALSE(dialog._imgMusic->activeSelf());
  dialog.musicSlider->setValue(0);
  EXPECT_TRUE(dialog._imgMusic->activeSelf());
  EXPECT_FALSE(dialog._imgSound->activeSelf());
  // Checked while the dialog is still open: the audio follows the slider and does not wait for it
  // to close.
  EXPECT_FLOAT_EQ(scene.audio->m_BGMVolume, 0);
  // The mute image appears for a nearly silent volume too, not only at zero, while the volume
  // itself stays at 0.005 and is not rounded down.
  dialog.soundSlider->setValue(0.005f);
  EXPECT_TRUE(dialog._imgSound->activeSelf());
  EXPECT_FLOAT_EQ(scene.audio->m_SoundVolume, 0.005f);
  dialog.OnBtnClose();
  scene.frames(1);
  // A newly opened dialog shows 0 where 0.4 was stored at first, so moving the slider also saved
  // the value.
  PanelPause& again = pause(scene);
  EXPECT_FLOAT_EQ(again.musicSlider->value(), 0);
  EXPECT_TRUE(again._imgMusic->activeSelf());
}

// The report is sent before the guard against repeated presses takes effect: two restart presses
// give two reports but one restart.
TEST(PauseDialog, LeavingButtonsActOnceAndRestartReportsEveryPress) {
  DialogScene scene(pauseConfig());
  PanelPause& dialog = pause(scene);
  // Time is frozen and the moves are set to 3, so that the scale of 1 and the 20 moves found later
  // can only come from the restart.
  engine::time::setTimeScale(0);
  scene.game->board->moveStep = 3;
  dialog.OnBtnRestart();
  dialog.OnBtnRestart();
  dialog.OnBtnLevel();
  EXPECT_EQ(scene.reports("pb_sz_cl_restart"), 2);
  EXPECT_EQ(scene.game->board->moveStep, 20) << "level 10 started anew";
  EXPECT_NE(scene.game->board->m_state, STATE_LVL) << "home was ignored";
  EXPECT_FLOAT_EQ(engine::time::timeScale(), 1);
  scene.frames(1);
  EXPECT_EQ(scene.dialog<PanelPause>(), nullptr);
}

TEST(PauseDialog, ResumeShowsTheEffectLayerAgain) {
  DialogScene scene(pauseConfig());
  PanelPause& dialog = pause(scene);
  // Hidden by hand, so that its return can be put down to OnBtnClose.
  scene.effectLayer->setActive(false);
  dialog.OnBtnClose();
  EXPECT_TRUE(scene.effectLayer->activeSelf());
}

// The prompt the exit button opened.
PromptCompt* exitPrompt(DialogScene& scene, PanelPause& dialog) {
  dialog.OnBtnExit();
  // The prompt is not there right after the press. A missing one comes back as null, which the
  // callers assert on.
  scene.frames(2);
  return UIMgr::ins().getExistUI<PromptCompt>("PromptPanel");
}

TEST(PauseDialog, ExitConfirmationResetsProgressBoostersAndWalletAndCancelChangesNothing) {
  DialogScene scene(pauseConfig());
  std::vector<std::string> sent;
  // One handler serves both events and tells them apart by whether a parameter value came with
  // them. Writing to one list also fixes their order: the level is set before the boosters are
  // cleared.
  EventHandler record = EventHandler::keyed("test", [&](const EventParam* param) {
    sent.push_back(param && param->p1.has_value() ? "ON_SET_LEVEL " + std::to_string(std::any_cast<int>(param->p1))
                                                  : "CLEAR_PROP");
  });
  EventMgr::ins().register_(EVENT_KEY::ON_SET_LEVEL, record, &sent);
  EventMgr::ins().register_(EVENT_KEY::CLEAR_PROP, record, &sent);
  // All three balances start above zero, so the zeros after the confirmation show a real reset.
  scene.wallet.cash = 1234;
  scene.wallet.golds = 5600;
  scene.wallet.diamonds = 780;
  PanelPause& dialog = pause(scene);

  PromptCompt* prompt = exitPrompt(scene, dialog);
  ASSERT_NE(prompt, nullptr);
  prompt->onCloseClick();
  scene.run(1);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(scene.wallet.golds, 5600);
  // Comparing addresses proves that this is the same dialog, not one opened again after the
  // prompt.
  EXPECT_EQ(scene.dialog<PanelPause>(), &dialog) << "cancel leaves the pause dialog open";

  prompt = exitPrompt(scene, dialog);
  ASSERT_NE(prompt, nullptr);
  prompt->onConfirmClick();
  scene.frames(1);
  EXPECT_EQ(sent, (std::vector<std::string>{"ON_SET_LEVEL 0", "CLEAR_PROP"}));
  EXPECT_EQ(scene.wallet.cash, 0);
  EXPECT_EQ(scene.wallet.golds, 0);
  EXPECT_EQ(scene.wallet.diamonds, 0);
  EXPECT_EQ(scene.game->board->m_state, STATE_LVL);
  EXPECT_EQ(scene.dialog<PanelPause>(), nullptr);
  // Counts presses of the exit button, the cancelled one included.
  EXPECT_EQ(scene.reports("pb_sz_cl_exit"), 2);
}

TEST(PauseDialog, LogoutAfterItsPromptGoesBackToTheLevelMap) {
  DialogScene scene(pauseConfig());
  PanelPause& dialog = pause(scene);
  dialog.OnBtnLogout();
  scene.frames(2);
  PromptCompt* prompt = UIMgr::ins().getExistUI<PromptCompt>("PromptPanel");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(scene.dialog<PanelPause>(), &dialog) << "nothing happens before the confirmation";
  prompt->onConfirmClick();
  scene.frames(1);
  EXPECT_EQ(scene.game->board->m_state, STATE_LVL);
  EXPECT_EQ(scene.dialog<PanelPause>(), nullptr);
  EXPECT_EQ(scene.reports("pb_sz_cl_logout"), 1);
}

TEST(PauseDialog, MusicAndSoundTogglesFlipTheProfileSwitches) {
  DialogScene scene(pauseConfig());
  PanelPause& dialog = pause(scene);
  UserUtility& user = *UserUtility::Instance();
  // The starting values are read, not assumed, so the test holds whichever way the switches stand.
  const bool music = user.U_music();
  const bool sound = user.U_sound();
  dialog.OnMusic();
  dialog.OnSound();
  EXPECT_EQ(user.U_music(), !music);
  EXPECT_EQ(user.U_sound(), !sound);
  // A second press has to bring music back to where it began, which a method that only switches
  // off would fail.
  dialog.OnMusic();
  EXPECT_EQ(user.U_music(), music);
}

// With the debug switch on, six taps open the panel in either kind of build. With it off, a
// developer build needs 51 and the other kind stays shut even then. The cases sit on both sides of
// each limit: 5 and 6, 50 and 51.
TEST(PauseDialog, DeveloperPanelOpensOnlyUnderTheDebugSwitchOrInADeveloperBuild) {
  struct Case {
    bool developerBuild;
    bool debugSwitch;
    int taps;
    bool opens;
  };
  const Case cases[] = {
      {false, true, 5, false},   {false, true, 6, true},   {false, false, 6, false},
      {false, false, 51, false}, {true, true, 5, false},   {true, true, 6, true},
      {true, false, 6, false},   {true, false, 50, false}, {true, false, 51, true},
  };
  for (const Case& c : cases) {
    DialogScene scene(pauseConfig(c.debugSwitch));
    // Set for each case, so that none depends on the build kind chosen by the one before.
    engine::setDeveloperBuildForTest(c.developerBuild);
    PanelPause& dialog = pause(scene);
    for (int tap = 0; tap < c.taps; ++tap) dialog.onGMTriggerClick();
    const bool opened = scene.reports("pb_GMPanel_open") > 0;
    EXPECT_EQ(opened, c.opens) << "developer build " << c.developerBuild << ", switch " << c.debugSwitch << ", "
                               << c.taps << " taps";
    EXPECT_EQ(dialog.isClick, c.opens) << "opening closes the pause dialog";
  }
}

// Three taps do nothing and the fourth shows the code, after which the count starts over.
TEST(PauseDialog, InvitationCodeShowsOnEveryFourthTap) {
  DialogScene scene(pauseConfig());
  PanelPause& dialog = pause(scene);
  for (int tap = 0; tap < 3; ++tap) dialog.onYQMTriggerClick();
  EXPECT_EQ(scene.toastTip(), "");
  dialog.onYQMTriggerClick();
  EXPECT_EQ(scene.toastTip(), "null") << "no code yet";
  // Stored only after the first toast, so the later "K7Q2M" shows that the code is read at each
  // showing and not kept from the first.
  Storage::setString("IC", "K7Q2M");
  for (int tap = 0; tap < 3; ++tap) dialog.onYQMTriggerClick();
  EXPECT_EQ(scene.toastTip(), "null");
  dialog.onYQMTriggerClick();
  EXPECT_EQ(scene.toastTip(), "K7Q2M");
}

}  // namespace
