/*
 * Fills a record's members by name from a JSON object, and switches scene objects according to
 * score mode. The constructor, ClearAll and ClearOne share the table from fields(), so a member
 * left out of it is neither filled nor reset.
 */
#include "sdk/config/ConfigModel.h"

#include "platform/engine/SceneObject.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"

ConfigModel::ConfigModel(Json object) : object_(std::move(object)) {
  sdk::config::ParseDataInsertToObj(fields(), &object_);
  CommFun::Log("解析[ConfigModel]成功!");
}

sdk::config::FieldTable ConfigModel::fields() {
  // These are addresses inside this object, so a table must not be used after the object is gone.
  return {{"AppId", &AppId},
          {"Name", &Name},
          {"CfgVersion", &CfgVersion},
          {"ServerAddr", &ServerAddr},
          {"sb", &sb},
          {"andHeadVerion", &andHeadVerion},
          {"iosHeadVersion", &iosHeadVersion},
          {"IsOpenRedBag", &IsOpenRedBag},
          {"isScoreModel", &isScoreModel},
          {"IsOpenAds", &IsOpenAds},
          {"UserGroupId", &UserGroupId},
          {"BuyPropsCfg", &BuyPropsCfg},
          {"GameReliveCfg", &GameReliveCfg}};
}

void ConfigModel::ResetConfig(Json object) {
  object_ = std::move(object);
  ClearAll();
}

void ConfigModel::ClearAll() {
  for (const auto& [name, field] : fields()) ClearOne(name);
  CommFun::Log("清理缓存成功!");
}

bool ConfigModel::ClearOne(const std::string& name) {
  auto table = fields();
  auto it = table.find(name);
  if (it == table.end()) return false;
  // The visitor receives a typed pointer, so the empty braces give 0, an empty text or an empty
  // list as the member requires.
  std::visit([](auto* target) { *target = {}; }, it->second);
  return true;
}

void ActiveScoreModel::start() {
  const ConfigData* config = sdk::config::currentConfig();
  if (!config || !config->isScoreModel()) return;
  for (auto& item : ShowItems)
    if (auto* object = item.get()) object->setActive(true);
  for (auto& item : HideItems)
    if (auto* object = item.get()) object->setActive(false);
}
