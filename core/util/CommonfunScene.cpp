#include "core/util/AudioControl.h"
#include "core/util/Commonfun.h"
#include "core/util/ImageMaterial.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

Vector2 fractionOfScreen(Vector3 p) {
  const Vector2 screen = utilityEnv().screenSize();
  if (screen.x <= 0 || screen.y <= 0) return {};
  return {p.x / screen.x, p.y / screen.y};
}

}  // namespace

Vector3 Commonfun::GlobalScale(const engine::Transform* t) {
  if (!t) return {1, 1, 1};
  Vector3 scale = t->localScale();
  for (const engine::Transform* up = t->parent(); up; up = up->parent())
    scale = Vector3MulVector3(scale, up->localScale());
  return scale;
}

Vector2 Commonfun::ScreenPos(const engine::Transform* t) {
  for (const engine::Transform* up = t ? t->parent() : nullptr; up; up = up->parent()) {
    if (up->object().getComponent<ui::Canvas>()) return UIScreenPosOverlay(t);
  }
  return UIScreenPos(t);
}

Vector2 Commonfun::UIScreenPosOverlay(const engine::Transform* t) {
  return t ? fractionOfScreen(t->position()) : Vector2{};
}

Vector2 Commonfun::UIScreenPos(const engine::Transform* t) {
  return t ? fractionOfScreen(utilityEnv().worldToScreenPoint(t->position())) : Vector2{};
}

Vector2 Commonfun::MousePosition() {
  const Vector2 p = utilityEnv().pointerPosition();
  return fractionOfScreen({p.x, p.y, 0});
}

std::vector<engine::SceneObject*> Commonfun::GetChildFormList1(const engine::SceneObject& object) {
  std::vector<engine::SceneObject*> children;
  for (engine::Transform* child : object.transform().children()) children.push_back(&child->object());
  return children;
}

void Commonfun::SetLabel(ui::Text* label, std::string_view text, bool show) {
  SetLabel(label, show ? text : "");
}

void Commonfun::SetColor(ui::Image* image, bool first, media::Color firstColor, media::Color secondColor) {
  if (isPresent(image)) image->setColor(first ? firstColor : secondColor);
}

void Commonfun::SetSprite(ui::Image* image, bool first, std::string_view firstId, std::string_view secondId) {
  SetSprite(image, first ? firstId : secondId);
}

void Commonfun::SetImageMat(ui::Image* image, bool gray, std::string_view firstId, std::string_view secondId) {
  if (!isPresent(image)) return;
  const std::string_view id = gray ? firstId : secondId;
  std::string file = id.empty() ? "" : utilityEnv().loadMaterialFile(id);
  ImageMaterial* material = image->object().getComponent<ImageMaterial>();
  if (!material && file.empty()) return;  // already the default
  if (!material) material = &image->object().addComponent<ImageMaterial>();
  material->file = std::move(file);
}

void Commonfun::SetSpriteProgressIndex(const std::vector<engine::Handle<ui::Image>>& images, std::string_view firstId,
                                       std::string_view secondId, int index) {
  for (std::size_t i = 0; i < images.size(); ++i)
    SetSprite(images[i].get(), static_cast<int>(i) < index, firstId, secondId);
}

void Commonfun::SetBar(ui::RectTransform* box, float width) {
  if (isPresent(box)) box->setSizeDelta({width, box->sizeDelta().y});
}

void Commonfun::PlayAudio(int soundNumber) {
  if (AudioControl* audio = AudioControl::installed()) audio->PlayAudio(soundNumber);
}
