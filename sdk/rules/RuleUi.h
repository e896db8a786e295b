#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "sdk/ports/CashPorts.h"

namespace engine {
class SceneObject;
}

// The panels, views and toasts the rules and facade entries open: the hook of RuleHooks.h when one is set
// (tests, a facade of its own), otherwise the panel framework (sdk/ui UIMgr) and the one address opener
// (sdk/OpenUrl.h).
namespace sdk::rules {

void toast(const std::string& text);
// Only https (and the WeChat scheme) addresses open; false when refused or not handed on.
bool openUrl(const std::string& url);
// False when the hook refused; UIMgr answers through the callbacks only (a failed opening calls none).
bool showUI(const std::string& panel, std::function<void(engine::SceneObject&)> init, std::function<void()> onShow,
            std::function<void()> onHide);
void showAntiAddiction(bool minor, std::function<void()> onClose);
void showUpdateView();
void showForceUpdateView();
// The prompt with the text and its close icon, no confirm action.
void showPromptDialog(const std::string& text);
void showReceivePropAni(int propType, int count, engine::Vec3 target, int type, std::function<void()> callback);
void showMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                std::function<void()> callback);

}  // namespace sdk::rules
