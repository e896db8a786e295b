#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace ads {

// The card of a native ad in a panel template (template type "GGNativeAdCompt"; fields "Icon" and "Title",
// object paths). It starts hidden and is the last card made (Ins). Show() places it above the bottom edge
// (half the height of its layout box x (root scale - 1), 20 more on a screen with a notch), then 0.1 s later
// shows it growing from nothing to full size in 0.2 s. Nothing in code shows it yet.
class GGNativeAdCompt final : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> Icon;
  engine::Handle<engine::SceneObject> Title;

  // The last card made, or none.
  static GGNativeAdCompt* Ins();

  void awake() override;
  void onDestroy() override;
  void Show();
  void Hide();
  void OnClick();

 private:
  void reposition();
};

// Registers the template type of the card (idempotent).
void registerNativeCardType();

}  // namespace ads
