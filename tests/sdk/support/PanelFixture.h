#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "sdk/Sound.h"
#include "tests/sdk/support/SdkFixture.h"

namespace sdktest {

// SdkFixture with the panel framework ready: a 720 x 1280 screen with the UI input installed, the SDK's
// template types, the texts loaded from the generated language assets, the SDK log switched on, the SDK
// root ("Canvas" of the "wz" bundle) made, and every sound, "UI_SHOW", "UI_HIDE" and report recorded.
class PanelFixture : public SdkFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames covering that many seconds (and one more).
  static void seconds(double s);
  // A press and release at a screen point (pixels from the bottom left), then a frame.
  static void tap(float x, float y);
  // Serves templates from a copy of the assets' bundle folders under a temporary root, so a test can add or
  // remove templates.
  std::filesystem::path useTemplateCopy();

  // The event ids reported so far, and the fields of the last report of an id.
  std::vector<std::string> reportIds() const;
  std::map<std::string, std::string> lastReport(const std::string& id) const;
  engine::SceneObject* root() const;

  std::vector<Sound> sounds;
  std::vector<std::string> shown, hidden;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> reports;
};

}  // namespace sdktest
