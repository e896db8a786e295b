#pragma once

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/ui/InputField.h"
#include "sdk/ui/Panel.h"

class Verified;
class VerifiedForm;

// The panel "VerifiedPanel" (template type registered with the SDK's UI types; fields inputName, inputNumber,
// Btn_Confirm, Btn_Close, Btn_Look: paths): the name and card-number fields over VerifiedForm
// (sdk/identity/VerifiedForm.h), no banner ad, the standard animation. Every close, the mask included, of an unverified
// player quits the application. The check runs on theVerified() unless the facade hands its own with useVerified.
class VerifiedPanel final : public Panel {
 public:
  engine::Handle<::ui::InputField> inputName, inputNumber;
  int contentFontSize = 42;
  int tipsFontSize = 32;

  VerifiedPanel();
  ~VerifiedPanel() override;

  void useVerified(Verified& verified);

  void onInit() override;
  void onConfirmBtn();
  void onLookBtn();
  void onCloseBtn();
  void onNameChanged(const std::string& text);
  void onNumberChanged(const std::string& text);
  void onWillHide() override;

 private:
  Verified* verified_ = nullptr;
  std::unique_ptr<VerifiedForm> form_;
};

namespace sdk::identity {
// The check of the run (QuorbisSDK::verified(); the pre-initialisation makes it); engine::reset() drops it.
Verified& theVerified();
}  // namespace sdk::identity
