#pragma once

#include <functional>
#include <memory>

// The first-run welcome chain: the wallet zeroed, a starting red envelope of the wallet's InitialAmount, the
// identity panel when verification is on, then the SDK declared ready (_initOver: "ZR_NEW_USER" stamped, the
// ads started when the player may see them, IsLoaded, INIT_OVER, the game's ready callback once, the report
// "pb_dl_qd_init_end"). Panels open through RuleHooks::showUI; a panel that cannot be opened is passed over
// as if it had closed at once, so the chain never waits for ever (the identity panel excepted: without it an
// unverified player is never declared ready). The envelope runs at most once per instance (NewUserRBState).
// Nothing in the game starts the chain. Callbacks of a destroyed instance do nothing. Main thread only.
class WelcomeChain {
 public:
  WelcomeChain();
  ~WelcomeChain();
  WelcomeChain(const WelcomeChain&) = delete;
  WelcomeChain& operator=(const WelcomeChain&) = delete;

  // 0 the envelope has not started, 1 it is running, 2 it was closed.
  int NewUserRBState = 0;
  bool IsLoaded = false;
  // Set by the facade's start-up: the player's first run.
  bool IsNewUser = false;
  std::function<void()> InitialUserHideCallBack;

  // GAME_PRELOAD_COMPLETED: with IsNewUser and the app configuration's IsWaitLoaded, _initNewUser.
  void _onGamePreloadCompled();
  void _initNewUser();
  void _execRedBagStep();
  void _showInitRedBag();
  void _showVerified();
  void _initOver();

 private:
  void afterEnvelope();
  std::shared_ptr<WelcomeChain*> self_;
};
