#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "sdk/config/ConfigData.h"
#include "tests/sdk/support/PanelFixture.h"

// The SDK's panel fixture (store, settings, texts, the SDK's root with its toast) with the screens' template
// types and services, a scheduler object, and a configuration the test sets.
class TitlePanelTest : public sdktest::PanelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes this remote configuration the current one.
  void configure(const nlohmann::ordered_json& remote);
  // The text the toast shows now ("" when none was shown).
  std::string toastText() const;

  ConfigData config;
};
