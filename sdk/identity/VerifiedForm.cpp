/*
 * Takes the typed name and number through the identity check and acts on the verdict. onConfirmBtn
 * refuses incomplete input and starts the request; onResult stores the record, sets the flag and
 * closes the panel, in that order. onClose reads the verified state afterwards, so the steps of a
 * success must be finished before the panel is asked to close. The Verified object is borrowed and
 * has to outlive the form.
 */
#include "sdk/identity/VerifiedForm.h"

#include "platform/services/AppControl.h"
#include "sdk/CommFun.h"
#include "sdk/facade/FacadeEntries.h"
#include "sdk/identity/Verified.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/rules/RuleUi.h"
#include "sdk/settings/SdkSettings.h"

namespace {

void toast(const std::string& text) {
  sdk::rules::toast(text);
}

}  // namespace

VerifiedForm::VerifiedForm(Verified& verified, std::function<void()> close)
    : verified_(verified), close_(std::move(close)), self_(std::make_shared<VerifiedForm*>(this)) {}

VerifiedForm::~VerifiedForm() = default;

void VerifiedForm::onConfirmBtn(const std::string& number, const std::string& name) {
  CommFun::PlaySound(Sound::BUTTON_CLICK);
  // Tested before the single cases; otherwise an empty form would complain about the number only.
  if (number.empty() && name.empty()) {
    toast("请输入您的姓名和身份证号码");
    return;
  }
  if (number.empty()) {
    toast("请输入您的身份证号码");
    return;
  }
  if (name.empty()) {
    toast("请输入您的姓名");
    return;
  }
  // The callback holds a weak token, not this, since the panel may be gone when the answer comes.
  // It copies the typed texts, so the record gets what was sent even if the fields change
  // meanwhile.
  std::weak_ptr<VerifiedForm*> owner = self_;
  sdk::facade::VerifiedStart(verified_, number, name, [owner, number, name](std::optional<VerifiedData> result) {
    if (auto self = owner.lock()) (*self)->onResult(number, name, std::move(result));
  });
}

void VerifiedForm::onResult(const std::string& number, const std::string& name, std::optional<VerifiedData> result) {
  if (!result) return;
  if (!result->isok()) {
    toast("您输入的姓名或身份证号码有误!");
    return;
  }
  // The record first: the flag alone does not verify, and the closing rule asks for both.
  if (!sdk::identity::saveVerifiedRecord(result->withTyped(name, number))) {
    CommFun::LogErr("verified record could not be stored");
    return;
  }
  // Set before close_ runs: a close that passes through onClose while the player is unverified
  // would quit the application.
  CommFun::SetIsVerified(true);
  if (close_) close_();
  toast("验证通过!");
  if (const auto& report = CommFun::hooks().report) report("pb_dl_sm_res", {});
}

void VerifiedForm::onLookBtn() {
  const std::string url = sdk::sdkSettings().text("identity.noticeUrl");
  // An empty address stops at the first test, so openUrl is never called with it; both failures
  // share one log line.
  if (url.empty() || !sdk::rules::openUrl(url)) CommFun::LogErr("the real-name notice page could not be opened");
}

// After asking to quit it still returns false, so the panel stays up until the application ends.
bool VerifiedForm::onClose() {
  if (CommFun::IsVerified()) return true;
  services::quitApplication();
  return false;
}
