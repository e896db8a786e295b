#include "sdk/storage/Storage.h"

#include <map>
#include <variant>

#include "core/data/SharedPrefStore.h"
#include "platform/engine/Reset.h"
#include "platform/store/PrefStore.h"

namespace {

using Value = std::variant<int, float, std::string, Storage::Object>;
using Cache = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kWriter = "sdk.Storage";

Cache& _localStorages() {
  static Cache cache;
  return cache;
}

const engine::ResetHook resetStorage{"sdk.Storage", engine::ResetLayer::Sdk, [] { _localStorages().clear(); }};

// The game's LocalData changed a key of the shared store: the cached value is stale.
const bool listening = [] {
  core::listenToSharedPrefChanges(std::string(kWriter), [](std::optional<std::string_view> key) {
    if (!key) {
      _localStorages().clear();
    } else if (auto it = _localStorages().find(*key); it != _localStorages().end()) {
      _localStorages().erase(it);
    }
  });
  return true;
}();

const Value* _getLocalStorageData(std::string_view key) {
  auto it = _localStorages().find(key);
  return it == _localStorages().end() ? nullptr : &it->second;
}

void _setLocalStorageData(std::string_view key, Value value) {
  _localStorages().insert_or_assign(std::string(key), std::move(value));
}

void _setStorage(std::string_view key, Value value) {
  if (store::PrefStore* prefs = core::sharedPrefStore()) {
    if (const int* i = std::get_if<int>(&value))
      prefs->setInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
      prefs->setFloat(key, *f);
    else if (const std::string* s = std::get_if<std::string>(&value))
      prefs->setString(key, *s);
    else
      prefs->setString(key, std::get<Storage::Object>(value).dump());
  }
  _setLocalStorageData(key, std::move(value));
  core::announceSharedPrefChange(kWriter, key);
}

void _removeStorageData(std::string_view key) {
  if (auto it = _localStorages().find(key); it != _localStorages().end()) _localStorages().erase(it);
  if (store::PrefStore* prefs = core::sharedPrefStore()) prefs->deleteKey(key);
  core::announceSharedPrefChange(kWriter, key);
}

}  // namespace

int Storage::getInt(std::string_view key, int defaultValue) {
  (void)listening;
  if (const Value* cached = _getLocalStorageData(key)) {
    const int* i = std::get_if<int>(cached);
    if (!i) return defaultValue;
    if (*i != -1) return *i;
  }
  const store::PrefStore* prefs = core::sharedPrefStore();
  return prefs ? static_cast<int>(prefs->getInt(key, defaultValue)) : defaultValue;
}

int Storage::setInt(std::string_view key, int value, bool) {
  _setStorage(key, value);
  return value;
}

int Storage::addInt(std::string_view key, int delta, bool syncRemote) {
  return setInt(key, getInt(key, 0) + delta, syncRemote);
}

float Storage::getFloat(std::string_view key, float defaultValue) {
  if (const Value* cached = _getLocalStorageData(key)) {
    const float* f = std::get_if<float>(cached);
    if (!f) return defaultValue;
    if (*f != -1.0f) return *f;
  }
  const store::PrefStore* prefs = core::sharedPrefStore();
  return prefs ? static_cast<float>(prefs->getFloat(key, defaultValue)) : defaultValue;
}

float Storage::setFloat(std::string_view key, float value, bool) {
  _setStorage(key, value);
  return value;
}

bool Storage::getBool(std::string_view key, bool defaultValue) {
  const int value = getInt(key, -1);
  return value == -1 ? defaultValue : value != 0;
}

void Storage::setBool(std::string_view key, bool value, bool syncRemote) {
  setInt(key, value ? 1 : 0, syncRemote);
}

std::string Storage::getString(std::string_view key, std::string_view defaultValue) {
  if (const Value* cached = _getLocalStorageData(key)) {
    const std::string* s = std::get_if<std::string>(cached);
    if (!s) return std::string(defaultValue);
    if (!s->empty()) return *s;
  }
  const store::PrefStore* prefs = core::sharedPrefStore();
  return prefs ? prefs->getString(key, defaultValue) : std::string(defaultValue);
}

std::string Storage::setString(std::string_view key, std::string_view value, bool) {
  _setStorage(key, std::string(value));
  return std::string(value);
}

std::optional<Storage::Object> Storage::getObject(std::string_view key) {
  if (const Value* cached = _getLocalStorageData(key))
    if (const Object* object = std::get_if<Object>(cached); object && object->is_object()) return *object;
  const store::PrefStore* prefs = core::sharedPrefStore();
  if (!prefs) return std::nullopt;
  const std::string text = prefs->getString(key, "");
  if (text.empty()) return std::nullopt;
  Object parsed = Object::parse(text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

void Storage::setObject(std::string_view key, const Object& value, bool) {
  if (value.is_null()) return;
  _setStorage(key, value);
}

void Storage::setObject(std::string_view key, std::string_view text, bool) {
  _setStorage(key, std::string(text));
}

void Storage::removeStorage(std::string_view key, bool) {
  _removeStorageData(key);
}

void Storage::removeAll() {
  _localStorages().clear();
  if (store::PrefStore* prefs = core::sharedPrefStore()) prefs->deleteAll();
  core::announceSharedPrefClear(kWriter);
}
