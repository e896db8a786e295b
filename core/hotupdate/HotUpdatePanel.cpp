// The updater's panel: four label rows (on dark plain boxes, each label in its row's colour) and the start
// button, on a grid of HorizontalCount by VerticalCount cells over the screen.
#include "core/hotupdate/HotUpdate.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TemplateTypes.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kFirstLabelRow = 8;
constexpr int kStartButtonCell = 28;
constexpr const char* kRowNames[] = {"Stamp", "Count", "Size", "Percent"};

// Places the box on the cells [column, column + span) of one grid row, rows counted from the top, leaving a
// gap of 4 units to the right and below.
void placeOnGrid(ui::RectTransform& box, int column, int row, int span, int columns, int rows) {
  const float left = static_cast<float>(column) / static_cast<float>(columns);
  const float right = static_cast<float>(column + span) / static_cast<float>(columns);
  const float top = 1.0f - static_cast<float>(row) / static_cast<float>(rows);
  const float bottom = 1.0f - static_cast<float>(row + 1) / static_cast<float>(rows);
  box.setAnchors({left, bottom}, {right, top});
  box.setPivot({0, 1});
  box.setOffsets({0, 4}, {-4, 0});
}

ui::Text* labelOf(engine::SceneObject* item) {
  engine::SceneObject* label = item ? item->find("Label") : nullptr;
  return label ? label->getComponent<ui::Text>() : nullptr;
}

}  // namespace

void HotUpdate::showPanel() {
  ui::registerTemplateTypes();
  engine::SceneObject* panel = engine::instantiate(kPanelTemplate, &object());
  if (!panel) {
    engine::logWarning("hot update: no panel; the update starts without the button");
    return;
  }
  panel_ = panel;
  const ui::ScreenSize screen = ui::screenSize();
  if (auto* canvas = panel->getComponent<ui::Canvas>()) {
    // One canvas unit per pixel, so the grid and the font size are in pixels.
    canvas->scaler().referenceWidth = static_cast<float>(screen.width);
    canvas->scaler().referenceHeight = static_cast<float>(screen.height);
  }
  const int fontSize = screen.width * 32 / 1080;

  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* row = panel->find(std::string("Rows/") + kRowNames[i]);
    if (!row) continue;
    const int rowIndex = kFirstLabelRow + i;
    if (auto* box = row->getComponent<ui::RectTransform>())
      placeOnGrid(*box, 0, rowIndex, HorizontalCount, HorizontalCount, VerticalCount);
    if (ui::Text* label = labelOf(row)) {
      label->fontSize = fontSize;
      label->setColor(colors[rowIndex % colors.size()]);
      labels_[i] = label;
    }
  }
  if (engine::SceneObject* start = panel->find("StartButton")) {
    if (auto* box = start->getComponent<ui::RectTransform>())
      placeOnGrid(*box, kStartButtonCell % HorizontalCount, kStartButtonCell / HorizontalCount, 1, HorizontalCount,
                  VerticalCount);
    if (ui::Text* label = labelOf(start)) label->fontSize = fontSize;
    if (auto* button = start->getComponent<ui::Button>()) {
      button_ = button;
      engine::Handle<HotUpdate> self = this;
      button->onClick.add([self] {
        if (HotUpdate* updater = self.get()) updater->StartUpdate();
      });
    }
  }
  refreshPanel();
}

void HotUpdate::refreshPanel() {
  if (changeScene_) return;
  if (!button_ && listRead_) StartUpdate();  // no panel: nobody could press the button
  const std::string texts[] = {
      "本地资源版本：" + (LocalBuildingTime().empty() ? std::string("无") : LocalBuildingTime()),
      "需要下载：" + std::to_string(AssetBundleCount()) + " 个资源包",
      "下载大小：" + AssetBundleSizeDes(),
      "下载进度：" + FinishPercentDes(),
  };
  for (int i = 0; i < 4; ++i) {
    if (ui::Text* label = labels_[i].get()) label->setText(texts[i]);
  }
}

ui::Button* HotUpdate::startButton() const {
  return button_.get();
}
