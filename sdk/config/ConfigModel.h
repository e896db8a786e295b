#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "sdk/config/RuntimeFiller.h"

// A record of a configuration object's main fields, filled by name through the filler. Nothing in the SDK
// makes one; the developer tools may.
class ConfigModel {
 public:
  using Json = nlohmann::ordered_json;

  explicit ConfigModel(Json object);

  std::string AppId, Name, CfgVersion, ServerAddr, sb, andHeadVerion, iosHeadVersion;
  int IsOpenRedBag = 0, isScoreModel = 0, IsOpenAds = 0, UserGroupId = 0;
  std::vector<int> BuyPropsCfg, GameReliveCfg;

  const Json& object() const { return object_; }
  // Keeps a new object and resets every field without refilling.
  void ResetConfig(Json object);
  void ClearAll();
  // Resets one field by name; false when there is none.
  bool ClearOne(const std::string& name);

  sdk::config::FieldTable fields();

 private:
  Json object_;
};

// Shows and hides scene objects by score mode: at start, in score mode, activates ShowItems and deactivates
// HideItems; otherwise leaves them as they are.
class ActiveScoreModel : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> ShowItems, HideItems;
  void start() override;
};
