#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "sdk/ports/CashPorts.h"
#include "sdk/ui/LoadMgr.h"
#include "sdk/ui/Panel.h"

// The panel manager: loads the UI bundle of the current mode ("wz", or "jf" in score mode), opens panels by
// name on the SDK root, keeps the open instance of each name and offers the ready-made dialogs. One
// instance (UIMgr::ins()); engine::reset() returns it to its first state. Main thread only.
//
// A failed opening (no bundle, no template, a template without the panel type) reports and logs, leaves no
// cache entry and calls none of the opening's callbacks.
class UIMgr {
 public:
  static UIMgr& ins();

  // Opens the panel of that name: a cached (open) instance is re-initialised, under its current parent;
  // otherwise the template is instantiated under the root (under its "RootNoScale" child with
  // useNoScaleRoot) and named exactly panelName. callback gets the panel after init (onInit has run and the
  // show animation started); onShow runs at the end of the show animation, onHide when it has closed.
  template <class T>
  void showUI(const std::string& panelName, std::function<void(T&)> callback = {}, std::function<void()> onShow = {},
              std::function<void()> onHide = {}, bool useNoScaleRoot = false) {
    showPanel(
        panelName, [](engine::SceneObject& o) -> Panel* { return o.getComponent<T>(); },
        [](Panel& p) -> bool {
          if constexpr (std::is_same_v<T, Panel>) {
            (void)p;
            return true;
          } else {
            return dynamic_cast<T*>(&p) != nullptr;
          }
        },
        callback ? std::function<void(Panel&)>([callback](Panel& p) { callback(static_cast<T&>(p)); })
                 : std::function<void(Panel&)>(),
        std::move(onShow), std::move(onHide), useNoScaleRoot);
  }

  // Makes sure the UI bundle of the current mode is loaded (again when none is held), then calls cb.
  void PreLoadAB(std::function<void()> cb);
  // When a bundle is held: unloads it (if still loaded), forgets it, and clears the open panels and the
  // loader's template cache, whatever the bundle's state.
  void ResetAB();
  // The bundle "AB/Android/<name>" (possibly none) to cb; nothing without cb.
  void LoadRemoteAB(const std::string& name, const std::function<void(std::shared_ptr<AssetBundle>)>& cb);
  const std::shared_ptr<AssetBundle>& mainAB() const { return _mainAB; }
  const std::string& currentLoadABName() const { return _currentLoadABName; }

  // The SDK root: the object set with setRoot, else the scene object "Canvas"; nullptr without one.
  engine::SceneObject* root();
  void setRoot(engine::SceneObject* rootObject);
  // Instantiates the bundle's SDK root template "Canvas" (with "RootNoScale", "ToastTip", "MulRedBagAni"
  // and "ReceivePropAni") as a scene root of that name, and makes it the root.
  engine::SceneObject* createSdkRoot(const std::string& bundleName = "wz");

  void AddUI(const std::string& name);
  void HideUI(const std::string& name);
  bool IsOpened(const std::string& name);
  bool IsHavaOpendUI() const { return !_panelPool.empty(); }
  // Forgets the cached panel of that name (only when it is that panel, if one is given).
  void RemoveUi(const std::string& panelName, const Panel* panel = nullptr);
  void RemoveUi(const std::string& panelName, bool isDestory);
  template <class T>
  T* getExistUI(const std::string& panelName) const {
    auto it = _panelDict.find(panelName);
    if (it == _panelDict.end()) return nullptr;
    return dynamic_cast<T*>(it->second.get());
  }
  void RemoveAllExistingUi();
  void _putStack(const std::string& item);
  std::string _getStack() const;
  void onGetABError(const std::string& panelName, int type);
  std::size_t openCount() const { return _panelDict.size(); }

  // --- Ready-made dialogs ------------------------------------------------------------------------------
  void ShowPromptDialog(const std::string& content, std::function<void(class PromptCompt&)> confirmCallback,
                        bool ShowCloseBtn);
  // The withdrawal-failure dialog belongs to the cash features; this forwards to them.
  void ShowTXFail(const std::string& paneName, std::function<void()> onShow, std::function<void()> onHide);
  void ShowAntiAddiction(int type, std::function<void()> cb);
  void ShowUpdateView();
  void ShowForceUpdateView();
  void CheckAndShowAutoPopTipsDialog();
  void ShowPushGameInternal(int from);
  void ShowNotifyPanel();
  void ShowToastTip(const std::string& text, const std::optional<std::string>& value1 = std::nullopt,
                    float duration = 1.0f);
  void ShowMulRedBagAni(float amount, engine::Vec3 origin, engine::Vec3 target, std::function<void()> callback);
  void ShowMulRedBagAniByShopType(sdk::ports::EShopType type, float amount, engine::Vec3 origin, engine::Vec3 target,
                                  std::function<void()> callback);
  void ShowReceivePropAni(int propType, int receiveCount, engine::Vec3 target, int type,
                          std::function<void()> callback);

  // The icon counts of the flights (10 or 15 up to 1, the whole amount below 15, else 15).
  static int MulRedBagIconCount(float amount);
  static int MulRedBagIconCountByShopType(float amount);

 private:
  void showPanel(const std::string& name, const std::function<Panel*(engine::SceneObject&)>& pick,
                 const std::function<bool(Panel&)>& isType, std::function<void(Panel&)> callback,
                 std::function<void()> onShow, std::function<void()> onHide, bool useNoScaleRoot);
  void _showUI(const std::string& name, const std::function<Panel*(engine::SceneObject&)>& pick,
               const std::function<bool(Panel&)>& isType, const std::function<void(Panel&)>& callback,
               std::function<void()> onShow, std::function<void()> onHide, bool useNoScaleRoot);

  std::shared_ptr<AssetBundle> _mainAB;
  std::string _currentLoadABName;
  std::map<std::string, engine::Handle<Panel>, std::less<>> _panelDict;
  std::set<std::string, std::less<>> _panelPool;
  std::deque<std::string> _stack;
  engine::Handle<engine::SceneObject> _root;
};
