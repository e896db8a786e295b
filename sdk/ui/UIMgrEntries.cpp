// The ready-made dialogs over the prompt, toast and notice, the promotion panel and the reward flights.
#include <cmath>
#include <vector>

#include "platform/services/AppControl.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/lang/Language.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/NotifyPanel.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/ToastTipCompt.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiSeams.h"

namespace {

// A generic panel with no behaviour of its own: the panels whose features are built elsewhere.
std::vector<std::string> splitSemicolons(const std::string& text) {
  // n separators give n + 1 parts, empty ones included: "1;;5" gives "1", "" and "5", and an empty
  // text gives one empty part.
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(';', at)) != std::string::npos; at = next + 1)
    parts.push_back(text.substr(at, next - at));
  parts.push_back(text.substr(at));
  return parts;
}

void jumpToUpdateView() {
  if (sdk::ui::uiSeams().jumpToUpdateView) sdk::ui::uiSeams().jumpToUpdateView();
}

}  // namespace

void UIMgr::ShowPromptDialog(const std::string& content, std::function<void(PromptCompt&)> confirmCallback,
                             bool ShowCloseBtn) {
  showUI<PromptCompt>("PromptPanel", [content, confirmCallback, ShowCloseBtn](PromptCompt& prompt) {
    prompt.init(content);
    prompt.setFontSize(32, 0);
    prompt.showCloseBtnIcon(ShowCloseBtn);
    // _confirmCB is stored in the prompt and runs later, so it holds a handle and does nothing
    // once the prompt is gone.
    engine::Handle<PromptCompt> h = &prompt;
    prompt._confirmCB = [h, confirmCallback] {
      PromptCompt* p = h.get();
      if (!p) return;
      // A given confirmCallback takes over the closing; without one, confirming hides the prompt.
      if (confirmCallback)
        confirmCallback(*p);
      else
        p->hide(true);
    };
  });
}

void UIMgr::ShowTXFail(const std::string& paneName, std::function<void()> onShow, std::function<void()> onHide) {
  sdk::ports::cashPanels().ShowTXFail(paneName, std::move(onShow), std::move(onHide));
}

void UIMgr::ShowAntiAddiction(int type, std::function<void()> cb) {
  showUI<PromptCompt>("PromptPanel", [type, cb](PromptCompt& prompt) {
    prompt.init(type != 0 ? Language::G_TIPS_25() : Language::G_TIPS_24());
    // Type 0 shows G_TIPS_24 with the confirm button; other types show G_TIPS_25 without it,
    // leaving the exit button.
    prompt.showConfirm(type == 0);
    prompt.setFontSize(32, 0);
    prompt.showClose(true);
    prompt.setConfirmText("认证");
    prompt.setCloseText("退出");
    engine::Handle<PromptCompt> h = &prompt;
    prompt._confirmCB = [h, cb] {
      // The check runs in the onHide of VerifiedPanel: closing it unverified, or with isVerified
      // unset, leaves the prompt up and cb uncalled.
      UIMgr::ins().showUI<Panel>("VerifiedPanel", {}, {}, [h, cb] {
        if (!(sdk::ui::uiSeams().isVerified && sdk::ui::uiSeams().isVerified())) return;
        if (PromptCompt* p = h.get()) p->hide(true);
        if (cb) cb();
      });
    };
    prompt._closeCB = [h] {
      if (PromptCompt* p = h.get()) p->hide(true);
      services::quitApplication();
    };
  });
}

void UIMgr::ShowUpdateView() {
  showUI<PromptCompt>("PromptPanel", [](PromptCompt& prompt) {
    prompt.init(Language::G_TIPS_7());
    prompt.showClose(true);
    prompt._confirmCB = [] { jumpToUpdateView(); };
  });
}

void UIMgr::ShowForceUpdateView() {
  // The override comes before INIT_OVER, so that listeners of the event already run with it in
  // place.
  if (sdk::ui::uiSeams().manuallySetConf) sdk::ui::uiSeams().manuallySetConf("IsOpenRedBag", "0");
  EventMgr::ins().send(EVENT_KEY::INIT_OVER);
  showUI<PromptCompt>("PromptPanel", [](PromptCompt& prompt) {
    prompt.init(Language::G_TIPS_7());
    prompt.showClose(false);
    prompt.IsMaskClosable = false;  // nothing closes it: the update is the only way on
    prompt._confirmCB = [] { jumpToUpdateView(); };
  });
}

void UIMgr::CheckAndShowAutoPopTipsDialog() {
  if (sdk::ui::isScoreModel() || !sdk::ui::hasConfig()) return;
  std::optional<std::string> value = sdk::ui::configText("AutoPopTips");
  if (!value) return;
  const std::vector<std::string> parts = splitSemicolons(*value);
  // The text has the form "2;0;5;Hi": least ad count, step, limit of dialogs, message. These
  // values show "Hi" once the ad count is 2, and five times at most (dialogs 0 to 4); parts after
  // the fourth are ignored.
  if (parts.size() < 4) return;
  const int min = CommFun::Str2Int(parts[0]);
  const int every = CommFun::Str2Int(parts[1]);
  const int max = CommFun::Str2Int(parts[2]);
  const int dialogs = Storage::getInt(LOCALKEY::AUTO_POP_DIALOG_CT, 0);
  const int ads = Storage::getInt(LOCALKEY::SHOW_AD_CT, 0);
  // every is tested against 0 first because dialogs % 0 is undefined behaviour; 0 therefore means
  // no step condition.
  if (dialogs >= max || ads < min || (every != 0 && dialogs % every != 0)) return;
  ShowPromptDialog(parts[3], {}, true);
  Storage::addInt(LOCALKEY::AUTO_POP_DIALOG_CT, 1);
}

void UIMgr::ShowPushGameInternal(int from) {
  const sdk::ui::UiSeams& seams = sdk::ui::uiSeams();
  if (!(seams.isCanShowPushInsert && seams.isCanShowPushInsert(from))) return;
  // An absent PushADLimit reads as 0, and 0 >= 0 already returns: without a configured limit
  // nothing is shown.
  if (RingStorage::day().getInt(LOCALKEY::PUSH_TIMES, 0) >= sdk::ui::configInt("PushADLimit")) return;
  std::shared_ptr<sdk::ports::PushGameItem> item = seams.pushFromWeight ? seams.pushFromWeight() : nullptr;
  if (!item) return;
  // The day's count goes up once an item is chosen, before the panel opens, so it counts attempts
  // rather than panels seen.
  RingStorage::day().addInt(LOCALKEY::PUSH_TIMES, 1);
  showUI<Panel>("PushInternal",
                [item](Panel& panel) { sdk::ports::promotion().PushInternalInitData(panel.object(), *item); });
}

void UIMgr::ShowNotifyPanel() {
  showUI<NotifyPanel>("NotifyPanel");
}

void UIMgr::ShowToastTip(const std::string& text, const std::optional<std::string>& value1, float duration) {
  engine::SceneObject* r = root();
  engine::SceneObject* toast = r ? r->find("ToastTip") : nullptr;
  // A missing root, object or component ends here silently; the toast is not queued for later.
  ToastTipCompt* compt = toast ? toast->getComponent<ToastTipCompt>() : nullptr;
  if (compt) compt->init(text, value1, duration);
}

int UIMgr::MulRedBagIconCount(float amount) {
  // The comparison is made in double: 0.58f is about 0.57999998 and so gets 10 icons, while 0.59
  // gets 15.
  return static_cast<double>(amount) < 0.58 ? 10 : 15;
}

int UIMgr::MulRedBagIconCountByShopType(float amount) {
  // 0.3 gives 10 and 1 gives 15 through MulRedBagIconCount; 1.5 gives 1, 14.9 gives 14, and 15 or
  // more gives 15.
  if (amount <= 1) return MulRedBagIconCount(amount);
  if (amount < 15) return static_cast<int>(std::trunc(amount));
  return 15;
}

void UIMgr::ShowMulRedBagAni(float amount, engine::Vec3 origin, engine::Vec3 target, std::function<void()> callback) {
  engine::SceneObject* r = root();
  // Without the MulRedBagAni object the flight is skipped and callback is not called, so callers
  // cannot rely on it for completion.
  if (!r || !r->find("MulRedBagAni")) return;
  sdk::ports::cashPanels().MulRedBagAni(MulRedBagIconCount(amount), origin, target, std::move(callback));
}

void UIMgr::ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin,
                                       engine::Vec3 target, std::function<void()> callback) {
  engine::SceneObject* r = root();
  if (!r || !r->find("MulRedBagAni")) return;
  // The amount is passed on in hundredths; llround keeps a binary fraction from losing one, so
  // 12.34 gives 1234.
  sdk::ports::cashPanels().MulRedBagAniByShopType(type, static_cast<std::int64_t>(std::llround(amount * 100)),
                                                  MulRedBagIconCountByShopType(amount), origin, target,
                                                  std::move(callback));
}

void UIMgr::ShowReceivePropAni(int /*propType*/, int receiveCount, engine::Vec3 target, int type,
                               std::function<void()> callback) {
  engine::SceneObject* r = root();
  // Here too a missing object means that callback is not called.
  if (!r || !r->find("ReceivePropAni")) return;
  sdk::ports::cashPanels().ReceivePropAni(receiveCount, target, type, std::move(callback));
}
