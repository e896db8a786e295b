/*
 * Puts one layer between the rules and the screen. Each function looks up its entry in ruleHooks()
 * at the moment of the call, so a hook set or cleared later takes effect at the next call. A hook
 * that is set replaces the default path completely; the UIMgr or sdk::OpenUrl path runs just when
 * the entry is empty. Nothing is stored here.
 */
#include "sdk/rules/RuleUi.h"

#include "sdk/OpenUrl.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/ui/Panel.h"
#include "sdk/ui/UIMgr.h"

namespace sdk::rules {

void toast(const std::string& text) {
  if (const auto& hook = ruleHooks().toast) {
    hook(text);
    return;
  }
  UIMgr::ins().ShowToastTip(text);
}

bool openUrl(const std::string& url) {
  // The hook's answer is final: false from it does not lead to a second try through sdk::OpenUrl.
  if (const auto& hook = ruleHooks().openUrl) return hook(url);
  return sdk::OpenUrl(url);
}

bool showUI(const std::string& panel, std::function<void(engine::SceneObject&)> init, std::function<void()> onShow,
            std::function<void()> onHide) {
  // The callbacks are moved inside the branch that returns, so they are still whole for the UIMgr
  // path below.
  if (const auto& hook = ruleHooks().showUI) return hook(panel, std::move(init), std::move(onShow), std::move(onHide));
  std::function<void(Panel&)> callback;
  // An empty init must stay an empty callback. Wrapped regardless, the lambda would call an empty
  // std::function, which throws std::bad_function_call.
  if (init) callback = [init](Panel& p) { init(p.object()); };
  UIMgr::ins().showUI<Panel>(panel, std::move(callback), std::move(onShow), std::move(onHide));
  return true;
}

void showAntiAddiction(bool minor, std::function<void()> onClose) {
  if (const auto& hook = ruleHooks().showAntiAddiction) {
    hook(minor, std::move(onClose));
    return;
  }
  UIMgr::ins().ShowAntiAddiction(minor ? 1 : 0, std::move(onClose));
}

void showUpdateView() {
  if (const auto& hook = ruleHooks().showUpdateView) {
    hook();
    return;
  }
  UIMgr::ins().ShowUpdateView();
}

void showForceUpdateView() {
  if (const auto& hook = ruleHooks().showForceUpdateView) {
    hook();
    return;
  }
  UIMgr::ins().ShowForceUpdateView();
}

void showPromptDialog(const std::string& text) {
  if (const auto& hook = ruleHooks().showPromptDialog) {
    hook(text);
    return;
  }
  UIMgr::ins().ShowPromptDialog(text, nullptr, true);
}

void showReceivePropAni(int propType, int count, engine::Vec3 target, int type, std::function<void()> callback) {
  if (const auto& hook = ruleHooks().showReceivePropAni) {
    hook(propType, count, target, type, std::move(callback));
    return;
  }
  UIMgr::ins().ShowReceivePropAni(propType, count, target, type, std::move(callback));
}

void showMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                std::function<void()> callback) {
  if (const auto& hook = ruleHooks().showMulRedBagAniByShopType) {
    hook(type, amount, origin, target, std::move(callback));
    return;
  }
  UIMgr::ins().ShowMulRedBagAniByShopType(type, amount, origin, target, std::move(callback));
}

}  // namespace sdk::rules
