/*
 * Fills text labels and plays the flight of a received icon. The template forms of SetLabel
 * replace "%s" and then pass the whole text to the plain form, so the conversion chosen by score
 * mode also covers inserted values. The icon animation is one sequence, built completely before it
 * is handed to the player.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "sdk/CommFun.h"
#include "sdk/ui/UiSeams.h"

namespace {

// The search resumes behind the inserted text, so a value that itself contains "%s" is not
// expanded again and the loop ends. An empty pattern would match at every position.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void CommFun::SetLabel(ui::Text* label, std::string_view text) {
  if (!label) return;
  label->setText(sdk::ui::isScoreModel() ? ConverMinganStrScoreModle(text) : ConverMinganStr(text));
}

// Without a value "%s" stays in the text; an empty value removes it.
void CommFun::SetLabel(ui::Text* label, std::string_view templateText, const std::optional<std::string>& value) {
  if (!label) return;
  std::string text(templateText);
  if (value) replaceAll(text, "%s", *value);
  SetLabel(label, text);
}

// Text that is not entirely a finite number is logged and shown as 0. With "F2", "12.5" becomes
// "12.50" and then "12.5", and "3" becomes "3.0"; one zero at most is dropped, and "f2" keeps both
// digits.
std::string CommFun::FormatLabelNumber(std::string_view value, const std::optional<std::string>& format) {
  float number = 0;
  std::string trimmed(value);
  char* end = nullptr;
  const float parsed = trimmed.empty() ? 0 : std::strtof(trimmed.c_str(), &end);
  if (trimmed.empty() || !end || *end != '\0' || !std::isfinite(parsed))
    engine::logInfo("无法转换！");
  else
    number = parsed;
  const std::string f = format.value_or("F2");
  int decimals = 2;
  if (f.size() >= 2 && (f[0] == 'F' || f[0] == 'f')) decimals = std::clamp(Str2Int(f.substr(1)), 0, 9);
  // The longest float has 39 digits before the point; with sign, point, 9 decimals and terminator
  // that is 51 characters.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(number));
  std::string out = buffer;
  if (f == "F2" && !out.empty() && out.back() == '0') out.pop_back();
  return out;
}

void CommFun::SetLabel(ui::Text* label, std::string_view templateText, std::string_view value,
                       const std::optional<std::string>& format) {
  if (!label) return;
  std::string text(templateText);
  if (text.find("%s") != std::string::npos) replaceAll(text, "%s", FormatLabelNumber(value, format));
  SetLabel(label, text);
}

void CommFun::SingleReceiveItemAni(engine::SceneObject* icon, engine::Vec3 start, engine::Vec3 target, int count,
                                   int index) {
  if (!icon) return;
  const float spread = GetRandByIndex(-250, 250, count, index);
  const float lift = static_cast<float>(engine::random::range(-100, 250));
  // A finished run leaves scale and alpha at 0, so a reused icon would stay invisible without this
  // reset.
  icon->transform().setLocalScale({1, 1, 1});
  icon->transform().setLocalPosition(start);
  ui::CanvasGroup* group = icon->getComponent<ui::CanvasGroup>();
  if (group) group->alpha = 1;

  auto seq = std::make_unique<motion::Sequence>();
  seq->appendInterval(Tools::rangeInt(0, 3) * 0.04);
  auto up = motion::moveLocal(*icon, {start.x + spread / 2, start.y + lift + 200, 0}, 0.06);
  up->setEase(motion::Ease::OutSine);
  seq->append(std::move(up));
  auto down = motion::moveLocal(*icon, {start.x + spread, start.y + lift, start.z}, 0.06);
  down->setEase(motion::Ease::InSine);
  seq->append(std::move(down));
  seq->append(motion::scaleVector(*icon, {1.1f, 0.9f, 1}, 0.08));
  seq->append(motion::scaleVector(*icon, {0.95f, 1.05f, 1}, 0.08));
  seq->append(motion::scaleVector(*icon, {1, 1, 1}, 0.08));
  seq->appendInterval(0.24);
  seq->append(motion::moveLocal(*icon, target, 0.16));
  if (group) seq->append(motion::tweenField(*group, &ui::CanvasGroup::alpha, 0.0f, 0.08));
  engine::Handle<engine::SceneObject> h = icon;
  // Hides the icon even when it has no CanvasGroup to fade; it is not destroyed here. The handle
  // covers an icon that is gone by then.
  seq->appendCallback([h] {
    if (engine::SceneObject* o = h.get()) o->transform().setLocalScale({0, 0, 0});
  });
  // Binding and time source must be set before play(), which takes the sequence over.
  motion::bindTo(*seq, *icon);
  seq->setTimeSource(motion::TimeSource::Unscaled);
  motion::play(std::move(seq));
}
