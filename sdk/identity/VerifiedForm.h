#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/identity/VerifiedData.h"

class Verified;

// What the identity panel does, apart from its widgets: the confirm button, the answer, the notice button and
// the closing rule. The panel component owns one and hands it the typed texts; toasts go through
// RuleHooks::toast, reports through CommFun::hooks().report.
//
// Confirm: the click sound; a missing name or number gives its toast and sends nothing; otherwise the check
// starts (sdk::facade::VerifiedStart). The answer: none leaves the panel open without a word; "isok" false
// gives the wrong-input toast and stores nothing; "isok" true closes the panel (as from a click), stores the
// flag "VERIFIED" and the record (the answer with the typed name and number, encrypted), toasts "验证通过!"
// and reports "pb_dl_sm_res". An answer arriving after the form is gone does nothing. Closing: a verified
// player's panel closes, otherwise the application quits (platform/services). Main thread only.
class VerifiedForm {
 public:
  // close: hides the panel as a click of its close button would.
  VerifiedForm(Verified& verified, std::function<void()> close);
  ~VerifiedForm();
  VerifiedForm(const VerifiedForm&) = delete;
  VerifiedForm& operator=(const VerifiedForm&) = delete;

  void onConfirmBtn(const std::string& number, const std::string& name);
  // Opens the regulator's notice page (the setting "identity.noticeUrl").
  void onLookBtn();
  // Every close of the panel, the mask included: true when the panel may close; otherwise the app quits.
  bool onClose();

 private:
  void onResult(const std::string& number, const std::string& name, std::optional<VerifiedData> result);

  Verified& verified_;
  std::function<void()> close_;
  std::shared_ptr<VerifiedForm*> self_;
};
