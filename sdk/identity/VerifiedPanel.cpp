#include "sdk/identity/VerifiedPanel.h"

#include "platform/engine/Reset.h"
#include "platform/services/AppControl.h"
#include "sdk/CommFun.h"
#include "sdk/identity/Verified.h"
#include "sdk/identity/VerifiedForm.h"

namespace sdk::identity {
namespace {

std::unique_ptr<Verified>& verifiedSlot() {
  static std::unique_ptr<Verified> slot;
  return slot;
}

const engine::ResetHook resetVerified{"sdk.Verified", engine::ResetLayer::Sdk, [] { verifiedSlot().reset(); }};

}  // namespace

Verified& theVerified() {
  if (!verifiedSlot()) verifiedSlot() = std::make_unique<Verified>();
  return *verifiedSlot();
}

}  // namespace sdk::identity

VerifiedPanel::VerifiedPanel() = default;
VerifiedPanel::~VerifiedPanel() = default;

void VerifiedPanel::useVerified(Verified& verified) {
  verified_ = &verified;
  form_.reset();
}

void VerifiedPanel::onInit() {
  IsShowBanner = false;
  if (inputName) inputName->setText("");
  if (inputNumber) inputNumber->setText("");
  engine::Handle<VerifiedPanel> self = this;
  form_ = std::make_unique<VerifiedForm>(verified_ ? *verified_ : sdk::identity::theVerified(), [self] {
    if (VerifiedPanel* panel = self.get()) panel->hide(true);
  });
}

void VerifiedPanel::onConfirmBtn() {
  if (!form_) onInit();
  form_->onConfirmBtn(inputNumber ? inputNumber->text() : std::string(), inputName ? inputName->text() : std::string());
}

void VerifiedPanel::onLookBtn() {
  if (!form_) onInit();
  form_->onLookBtn();
}

void VerifiedPanel::onCloseBtn() {
  hide(true);
}

void VerifiedPanel::onNameChanged(const std::string&) {
  CommFun::Log("VerifiedPanel: name changed");
}

void VerifiedPanel::onNumberChanged(const std::string&) {
  CommFun::Log("VerifiedPanel: number changed");
}

void VerifiedPanel::onWillHide() {
  // Whatever closes the panel: an unverified player leaves the application.
  if (!CommFun::IsVerified()) services::quitApplication();
}
