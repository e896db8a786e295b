#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

struct EventParam;

namespace ads {

// The marks of a reward button that costs a video (template type "AdButtonStatus"; fields "adIcons" and
// "noAdIcons", arrays of object paths). At start the video marks show unless videos are skipped
// ("IsSkipVideoAds") or their marks hidden ("IsHideVideoIcon"), and the no-video marks show otherwise. It
// listens to "UpdateADIconView", which nothing sends, so the marks keep their state until the panel is made
// again. Empty slots are skipped.
class AdButtonStatus final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> adIcons;
  std::vector<engine::Handle<engine::SceneObject>> noAdIcons;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void UpdateADIcon(const EventParam* param);
};

// A panel's video marks (template type "VideoIconMgr"; field "AdIcons"): when made, each shows exactly when
// "IsHideVideoIcon" is off. Empty slots are skipped.
class VideoIconMgr final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> AdIcons;

  void awake() override;
  void initView(const EventParam* param);
};

// Registers the template types of the ad layer's components (AdButtonStatus, VideoIconMgr, GGNativeAdCompt);
// idempotent.
void registerAdTemplateTypes();

}  // namespace ads
