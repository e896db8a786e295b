/*
 * Derives box sizes and the canvas reference resolution from the screen. Three of the components
 * read the screen once, at creation; UGUISize instead copies a box size every frame.
 */
#include "screens/boot/LayoutComponents.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "screens/boot/CanvasLayout.h"

void CanvasFullScreen::OnAwake() {
  const ui::ScreenSize screen = ui::screenSize();
  device_width = static_cast<float>(screen.width);
  device_height = static_cast<float>(screen.height);
  // A box assigned in the scene wins; the object's own is only the fallback.
  if (!m_rectTransform) m_rectTransform = getComponent<ui::RectTransform>();
  ui::RectTransform* box = m_rectTransform.get();
  if (!box) return;
  const engine::Vec2 size = screens::fullScreenSize(standard_width, standard_heidth, device_width, device_height);
  box->setSizeDelta(size);
  // From here the device fields hold the size given to the box and no longer the screen's.
  device_width = size.x;
  device_height = size.y;
}

void CanvasWidth::awake() {
  ui::Canvas* canvas = getComponent<ui::Canvas>();
  if (!canvas) return;
  const ui::ScreenSize screen = ui::screenSize();
  // An empty result means the screen is not wide, and the scaler keeps its values.
  if (std::optional<engine::Vec2> reference = screens::wideCanvasReference(screen.width, screen.height)) {
    canvas->scaler().referenceWidth = reference->x;
    canvas->scaler().referenceHeight = reference->y;
  }
}

void UGUISize::update() {
  ui::RectTransform* target = m_rectTransform.get();
  ui::RectTransform* own = getComponent<ui::RectTransform>();
  if (!target || !own) return;
  // An own size of 200 by 100 with m_xy (20, 10) makes the target 220 by 110.
  const engine::Vec2 size = own->size();
  target->setSize({size.x + m_xy.x, size.y + m_xy.y});
}

void UIBackgroundAdjustor::awake() {
  const ui::ScreenSize screen = ui::screenSize();
  device_width = static_cast<float>(screen.width);
  device_height = static_cast<float>(screen.height);
}
