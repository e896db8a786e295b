#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// The privacy dialog, in a one-button or a two-button style; accepting calls the stored callback with true,
// declining with false, and either closes the dialog. A second press while it closes does nothing.
class PanelYinSi : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> Btn1ShowList, Btn2ShowList;

  // Shows what the chosen style shows and hides the other style's objects.
  void SetStyle(bool twoButtons);
  void SetCloseCallback(std::function<void(bool)> callback) { cb_ = std::move(callback); }

  void OnBtnYes() { close(true); }
  void OnBtnOK() { close(true); }
  void OnBtnClose() { close(false); }

 private:
  void close(bool accepted);

  std::function<void(bool)> cb_;
  bool closing_ = false;
};

// The age-tip dialog: its close button closes it.
class PanelAgeTip : public engine::Component {
 public:
  void OnBtnClose();

 private:
  bool closing_ = false;
};
