/*
 * Opens panels by name out of the UI bundle and keeps track of them. An opening goes from
 * showPanel to _showUI, by way of PreLoadAB when no loaded bundle is held; _showUI re-initialises
 * the cached panel or instantiates the template. _panelDict holds the cached panels and _panelPool
 * the names marked by AddUI; the two are kept separately, and RemoveAllExistingUi empties both.
 * LoadRemoteAB calls back before it returns, and callers that capture by reference depend on that.
 */
#include "sdk/ui/UIMgr.h"

#include "platform/engine/Reset.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "sdk/CommFun.h"
#include "sdk/ui/SdkUiTypes.h"
#include "sdk/ui/UiReport.h"
#include "sdk/ui/UiSeams.h"

namespace {

std::unique_ptr<UIMgr>& instance() {
  static std::unique_ptr<UIMgr> ins;
  return ins;
}

// Destroying the instance drops the bundle, caches and root handle together; the next ins() builds
// an empty manager.
const engine::ResetHook resetUIMgr{"sdk.UIMgr", engine::ResetLayer::Sdk, [] { instance().reset(); }};

}  // namespace

UIMgr& UIMgr::ins() {
  if (!instance()) instance() = std::make_unique<UIMgr>();
  return *instance();
}

engine::SceneObject* UIMgr::root() {
  if (!_root) _root = engine::findObject("Canvas");
  return _root.get();
}

void UIMgr::setRoot(engine::SceneObject* rootObject) {
  _root = rootObject;
}

engine::SceneObject* UIMgr::createSdkRoot(const std::string& bundleName) {
  sdk::ui::registerSdkUiTypes();
  engine::SceneObject* made = engine::instantiateKeepingName("AB/Android/" + bundleName + "/Canvas");
  // A failed instantiation returns before _root is touched, so the earlier root stays in use.
  if (!made) return nullptr;
  made->setName("Canvas");
  _root = made;
  return made;
}

void UIMgr::LoadRemoteAB(const std::string& name, const std::function<void(std::shared_ptr<AssetBundle>)>& cb) {
  if (!cb) return;
  cb(LoadMgr::LoadBundle(name));
}

void UIMgr::ResetAB() {
  if (_mainAB) {
    _mainAB->loaded = false;
    _mainAB.reset();
  }
  // Whatever state the old bundle is in, its panels and templates go: the other mode never gets them.
  RemoveAllExistingUi();
  LoadMgr::ins().ResetRootAssetBundle();
}

void UIMgr::PreLoadAB(std::function<void()> cb) {
  CommFun::Log("UIMgr.PreLoadAB");
  const std::string name = LoadMgr::ins().GetABName();
  // All three must hold: a failed load leaves the name set but no bundle, so the next call with
  // the same name tries again.
  if (name == _currentLoadABName && _mainAB && _mainAB->loaded) {
    CommFun::Log("UIMgr.PreLoadAB,ABName no change _currentLoadABName=" + name);
    if (cb) cb();
    return;
  }
  ResetAB();
  _currentLoadABName = name;
  // cb can be captured by reference only because LoadRemoteAB runs this lambda before returning; a
  // deferred load would need a copy.
  LoadRemoteAB(name, [this, name, &cb](std::shared_ptr<AssetBundle> bundle) {
    _mainAB = std::move(bundle);
    if (_mainAB) {
      sdk::ui::registerSdkUiTypes();
      LoadMgr::ins().GetPrefabByName("PromptPanel");
      CommFun::Log("UIMgr.PreLoadAB,this._mainAB != null, _currentLoadABName=" + name);
      if (sdk::ui::uiSeams().onAppConfigUpdate) sdk::ui::uiSeams().onAppConfigUpdate();
    } else {
      onGetABError("PreLoadAB", 0);
    }
    // cb runs after a failed load too, so it has to check the bundle itself, as _showUI does.
    if (cb) cb();
  });
}

void UIMgr::showPanel(const std::string& name, const std::function<Panel*(engine::SceneObject&)>& pick,
                      const std::function<bool(Panel&)>& isType, std::function<void(Panel&)> callback,
                      std::function<void()> onShow, std::function<void()> onHide, bool useNoScaleRoot) {
  if (!_mainAB || !_mainAB->loaded) {
    PreLoadAB([&] { _showUI(name, pick, isType, callback, std::move(onShow), std::move(onHide), useNoScaleRoot); });
    return;
  }
  _showUI(name, pick, isType, callback, std::move(onShow), std::move(onHide), useNoScaleRoot);
}

void UIMgr::_showUI(const std::string& name, const std::function<Panel*(engine::SceneObject&)>& pick,
                    const std::function<bool(Panel&)>& isType, const std::function<void(Panel&)>& callback,
                    std::function<void()> onShow, std::function<void()> onHide, bool useNoScaleRoot) {
  CommFun::Log("UIMgr.showUI-> 打开:" + name);
  sdk::ui::report("pb_" + name + "_open");
  // Still true after a failed preload: such an opening reports type 0 for PreLoadAB, then type 1
  // for the panel.
  if (!_mainAB || !_mainAB->loaded) {
    onGetABError(name, 1);
    return;
  }
  if (auto it = _panelDict.find(name); it != _panelDict.end()) {
    if (Panel* cached = it->second.get(); cached && isType(*cached)) {
      // The handle tells whether the panel survived init; callback is skipped when it did not.
      engine::Handle<Panel> keep = cached;
      cached->init(name, std::move(onShow), std::move(onHide));
      if (callback && keep) callback(*keep);
      return;
    }
    // The entry is dead or of another type: it is forgotten, not destroyed, and a new instance is
    // made below.
    _panelDict.erase(it);
  }
  std::optional<std::string> templateName = LoadMgr::ins().GetPrefabByName(name);
  if (!templateName) {
    onGetABError(name, 0);
    return;
  }
  engine::SceneObject* parent = root();
  if (useNoScaleRoot && parent) {
    if (engine::SceneObject* noScale = parent->find("RootNoScale")) parent = noScale;
  }
  engine::SceneObject* made = engine::instantiate(*templateName, parent);
  if (!made) {
    onGetABError(name, 0);
    return;
  }
  made->setName(name);
  Panel* panel = pick(*made);
  if (!panel) {
    CommFun::Log("没监测到panel,请检查继承关系!");
    engine::destroyImmediate(*made);
    sdk::ui::report("pb_dl_popui_err", {{"ErrMsg", "没监测到panel:" + name}});
    return;
  }
  engine::Handle<Panel> keep = panel;
  panel->init(name, std::move(onShow), std::move(onHide));
  if (!keep) return;
  _panelDict[name] = keep;
  if (callback) callback(*keep);
}

void UIMgr::AddUI(const std::string& name) {
  _panelPool.insert(name);
}

void UIMgr::HideUI(const std::string& name) {
  if (!name.empty()) _panelPool.erase(name);
}

bool UIMgr::IsOpened(const std::string& name) {
  if (!_panelPool.contains(name)) return false;
  engine::SceneObject* r = root();
  // A name in the pool counts as open unless a child object of that name is inactive; with no such
  // child, or no root, the answer stays true.
  bool open = true;
  if (r)
    for (engine::Transform* child : r->transform().children())
      if (child->object().name() == name) {
        open = child->object().activeSelf();
        break;
      }
  if (r)
    if (engine::SceneObject* noScale = r->find("RootNoScale"))
      for (engine::Transform* child : noScale->transform().children())
        if (child->object().name() == name) open = open && child->object().activeSelf();
  return open;
}

void UIMgr::RemoveUi(const std::string& panelName, const Panel* panel) {
  auto it = _panelDict.find(panelName);
  if (it == _panelDict.end()) return;
  // An entry whose panel is gone is erased whichever panel is given; a live one only for the same
  // panel, so an old instance cannot remove its successor.
  if (panel && it->second.get() && it->second.get() != panel) return;
  _panelDict.erase(it);
}

void UIMgr::RemoveUi(const std::string& panelName, bool isDestory) {
  auto it = _panelDict.find(panelName);
  if (it == _panelDict.end()) return;
  engine::Handle<Panel> panel = it->second;
  _panelDict.erase(it);
  if (isDestory && panel) engine::destroy(*panel);
}

void UIMgr::RemoveAllExistingUi() {
  // The loop walks a local map, so a RemoveUi call during destruction cannot invalidate the
  // iteration.
  auto panels = std::move(_panelDict);
  _panelDict.clear();
  for (auto& [name, panel] : panels)
    if (Panel* p = panel.get()) engine::destroy(p->object());
  _panelPool.clear();
}

void UIMgr::_putStack(const std::string& item) {
  _stack.push_back(item);
  // Keeps the last three: after A, B, C, D the stack is B, C, D and _getStack gives "B,C,D,".
  if (_stack.size() > 3) _stack.pop_front();
}

std::string UIMgr::_getStack() const {
  std::string out;
  for (const std::string& s : _stack) out += s + ",";
  return out;
}

void UIMgr::onGetABError(const std::string& panelName, int type) {
  // Type 1 is an opening without a loaded bundle; 0 is a failed load, a missing template or a
  // failed instantiation.
  CommFun::LogErr(type == 1 ? "实例化AB错误!" : "AB 获取界面错误!");
  sdk::ui::report("pb_dl_popui_err", {{"ErrMsg", "Get[" + panelName + "]Err:" + std::to_string(type)}});
  CommFun::OnError(10008, "Get[" + panelName + "] Err:" + std::to_string(type));
}
