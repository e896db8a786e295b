#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The transient message on the object "ToastTip" under the SDK root; reused by every toast, never a panel.
// A new toast cuts the running one short (one sequence with the id "ToastTipCompt_SeqId", unscaled time).
class ToastTipCompt final : public engine::Component {
 public:
  static constexpr const char* kSeqId = "ToastTipCompt_SeqId";
  engine::Handle<ui::CanvasGroup> alphaGroup;
  engine::Handle<ui::Text> Lb_Tips;

  // Text (value1 into "%s"), then: alpha 0, scale 0.7, position 0; in 0.25 s to scale 1, up 100 and alpha
  // 1; a pause of duration; in 0.5 s up 50 more and alpha 0; then the object is deactivated.
  void init(const std::string& text, const std::optional<std::string>& value1, float duration);
};
