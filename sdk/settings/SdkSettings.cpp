/*
 * Builds the SDK settings from two JSON layers and keeps the one current copy. An override is
 * merged into the shipped object first; the typed fields are then read from the merged result,
 * with a fallback for each member that is missing or of the wrong type. Faults are collected as
 * warning lines instead of stopping the load. Whatever replaces or drops the current copy also
 * calls secretsChanged(), so that log masking follows the settings.
 */
#include "sdk/settings/SdkSettings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/store/AtomicFile.h"
#include "sdk/settings/SecretMask.h"

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;

// Full paths from the root, compared with the path mergeInto builds, so a member of the same name
// in another group is not affected.
constexpr const char* kFixedMembers[] = {"codec.langKey"};

// An integer member takes integers only; a float member takes any number.
bool sameKind(const Json& shipped, const Json& given) {
  // Numbers are compared before the types because the JSON library has separate types for signed,
  // unsigned and float. Shipped 15 accepts 20 or -1 but refuses 20.5; shipped 1.5 accepts 2.
  if (shipped.is_number() && given.is_number()) return shipped.is_number_float() || !given.is_number_float();
  return shipped.type() == given.type();
}

// Walks the override, not the target, so members the override leaves out keep their shipped
// values. prefix is the path of the group being merged and is empty at the root; warnings go on
// the list and the walk continues with the next member.
void mergeInto(Json& target, const Json& source, const std::string& prefix, std::vector<std::string>& warnings) {
  for (const auto& [name, value] : source.items()) {
    const std::string path = prefix.empty() ? name : prefix + "." + name;
    if (prefix.empty() && name == "secrets") continue;  // merged separately: names are only added
    if (std::find(std::begin(kFixedMembers), std::end(kFixedMembers), path) != std::end(kFixedMembers)) {
      warnings.push_back("SDK setting " + path + " cannot be overridden");
      continue;
    }
    auto it = target.find(name);
    // The app group is the app configuration's open list of values by name: an override may add one (a
    // switch the shipped file leaves to the configuration asset, say); VoAppConfig logs a name it has no
    // field for.
    if (it == target.end() && prefix == "app") {
      // No type check is possible for a new name, as there is no shipped value to compare with;
      // sdkSettingsFrom later leaves out of the app map what is not text.
      target[name] = value;
      continue;
    }
    if (it == target.end()) {
      warnings.push_back("unknown SDK setting " + path);
      continue;
    }
    // Only two objects are merged member by member. An object against a plain value fails
    // sameKind, and a list replaces the shipped list as a whole: an override of hosts.allowed does
    // not add to it.
    if (it->is_object() && value.is_object()) {
      mergeInto(*it, value, path, warnings);
    } else if (!sameKind(*it, value)) {
      warnings.push_back("SDK setting " + path + " has the wrong type");
    } else {
      *it = value;
    }
  }
}

// Follows a dotted path one name at a time: for "http.timeoutSeconds" it finds "http", moves start
// to 5 and then looks up the rest. The result points into root, so it is valid only while root
// lives and is not changed.
const Json* member(const Json& root, std::string_view path) {
  const Json* at = &root;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string name(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    // A path that goes on below a text, number or list has no member, and asking such a value for
    // a name must not be tried.
    if (!at->is_object()) return nullptr;
    auto it = at->find(name);
    at = it == at->end() ? nullptr : &*it;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return at;
}

// Does not throw for a missing or badly typed member: it adds a warning and returns the fallback,
// so one bad member leaves the others readable.
template <class T>
T read(const Json& root, std::string_view path, T fallback, std::vector<std::string>& warnings) {
  const Json* value = member(root, path);
  if (!value) {
    warnings.push_back("SDK setting " + std::string(path) + " is missing");
    return fallback;
  }
  try {
    if constexpr (std::is_same_v<T, int>) {
      // Only whole numbers in the int range: a float or a huge number is a fault, not a value to cast.
      if (!value->is_number_integer()) throw std::invalid_argument("not an integer");
      // Unsigned and signed values are read by their own type and widened, so one range test
      // serves both. Read as int64, a huge unsigned number could turn negative and pass the lower
      // end unnoticed.
      const auto wide = value->is_number_unsigned() ? static_cast<long double>(value->get<std::uint64_t>())
                                                    : static_cast<long double>(value->get<std::int64_t>());
      if (wide < INT_MIN || wide > INT_MAX) throw std::out_of_range("out of range");
      return static_cast<int>(wide);
    }
    // get throws when the JSON type does not fit T, and the handler below turns that into the same
    // warning as the int checks.
    return value->get<T>();
  } catch (const std::exception&) {
    warnings.push_back("SDK setting " + std::string(path) + " has the wrong type");
    return fallback;
  }
}

std::optional<Json> readJsonFile(const std::filesystem::path& file, std::vector<std::string>& warnings) {
  const std::optional<std::string> text = store::readWholeFile(file);
  if (!text) {
    warnings.push_back("cannot read the settings file " + file.string());
    return std::nullopt;
  }
  // With exceptions switched off, malformed text gives a discarded value, which is not an object,
  // so the next check catches both broken JSON and a root of another type.
  Json parsed = Json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    warnings.push_back("the settings file " + file.string() + " is no JSON object");
    return std::nullopt;
  }
  return parsed;
}

// Still returns settings when the file cannot be read: it starts from an empty object, so the
// fields get their fallbacks.
SdkSettings shippedDefaults() {
  std::vector<std::string> warnings;
  std::optional<Json> shipped = readJsonFile(shippedSdkSettingsFile(), warnings);
  SdkSettings settings = sdkSettingsFrom(shipped.value_or(Json::object()), nullptr, &warnings);
  for (const std::string& line : warnings) engine::logWarning(line);
  return settings;
}

std::optional<SdkSettings>& current() {
  static std::optional<SdkSettings> settings;
  return settings;
}

// After a reset the next sdkSettings() reads the shipped file again. The masker's list is dropped
// as well, since it was built from the settings that are now gone.
const engine::ResetHook resetSettings{"sdk.SdkSettings", engine::ResetLayer::Sdk, [] {
                                        current().reset();
                                        secretsChanged();
                                      }};

}  // namespace

std::vector<std::string> SdkSettings::secretValues() const {
  std::vector<std::string> out;
  for (const std::string& name : secretNames) {
    std::string value = text(name);
    if (!value.empty()) out.push_back(std::move(value));
  }
  return out;
}

// Numbers and booleans come back as their JSON text, 15 as "15" and true as "true". Lists, objects
// and null give an empty text, the same as a missing member.
std::string SdkSettings::text(std::string_view path) const {
  const Json* value = member(values, path);
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return value->dump();
  return {};
}

SdkSettings sdkSettingsFrom(const Json& shipped, const Json* override, std::vector<std::string>* warningsOut) {
  std::vector<std::string> warnings;
  SdkSettings s;
  s.values = shipped.is_object() ? shipped : Json::object();
  if (override && override->is_object())
    mergeInto(s.values, *override, "", warnings);
  else if (override && !override->is_null())
    warnings.push_back("the \"sdk\" settings are no JSON object");

  // Appends the names of one "secrets" list in order and skips those already known. Entries that
  // are not text are passed over without a warning.
  auto addSecrets = [&s, &warnings](const Json& root) {
    auto it = root.find("secrets");
    if (it == root.end()) return;
    if (!it->is_array()) {
      warnings.push_back("SDK setting secrets is no list");
      return;
    }
    for (const Json& name : *it) {
      if (!name.is_string()) continue;
      const std::string path = name.get<std::string>();
      if (std::find(s.secretNames.begin(), s.secretNames.end(), path) == s.secretNames.end())
        s.secretNames.push_back(path);
    }
  };
  // mergeInto skipped the override's list, so s.values still holds the shipped one here; the
  // override's names are added after it.
  addSecrets(s.values);
  if (override && override->is_object()) addSecrets(*override);

  const Json& v = s.values;
  s.signing.salt = read<std::string>(v, "signing.salt", "", warnings);
  s.codec.langKey = read<int>(v, "codec.langKey", 0, warnings);
  s.codec.scanKey = read<int>(v, "codec.scanKey", 0, warnings);
  s.identity.baseUrl = read<std::string>(v, "identity.baseUrl", "", warnings);
  s.identity.secretId = read<std::string>(v, "identity.secretId", "", warnings);
  s.identity.secretKey = read<std::string>(v, "identity.secretKey", "", warnings);
  s.hosts.main = read<std::string>(v, "hosts.main", "", warnings);
  s.hosts.test = read<std::string>(v, "hosts.test", "", warnings);
  s.hosts.fileServer = read<std::string>(v, "hosts.fileServer", "", warnings);
  s.hosts.allowed = read<std::vector<std::string>>(v, "hosts.allowed", {}, warnings);
  s.http.timeoutSeconds = read<int>(v, "http.timeoutSeconds", 15, warnings);
  // Zero and negative times are replaced in the typed field only; s.values keeps the number as
  // read.
  if (s.http.timeoutSeconds <= 0) {
    warnings.push_back("SDK setting http.timeoutSeconds must be above 0; 15 is used");
    s.http.timeoutSeconds = 15;
  }
  s.device.platform = read<int>(v, "device.platform", 3, warnings);
  s.device.systemLanguage = read<std::string>(v, "device.systemLanguage", "", warnings);
  if (const Json* app = member(v, "app"); app && app->is_object()) {
    for (const auto& [name, value] : app->items()) {
      if (value.is_string())
        s.app[name] = value.get<std::string>();
      else
        warnings.push_back("SDK setting app." + name + " is no text");
    }
  } else {
    warnings.push_back("SDK setting app is missing");
  }
  s.dev.gmPassword = read<std::string>(v, "dev.gmPassword", "", warnings);
  if (s.signing.salt.size() != 15) warnings.push_back("SDK setting signing.salt should have 15 characters");
  // Appended, not assigned, because callers pass a list that may already hold the lines of
  // readJsonFile.
  if (warningsOut) warningsOut->insert(warningsOut->end(), warnings.begin(), warnings.end());
  return s;
}

std::filesystem::path shippedSdkSettingsFile() {
  return std::filesystem::path(MATCH3_ASSETS_DIR) / "config" / "sdk-settings.json";
}

bool loadSdkSettings(const std::filesystem::path& settingsFile) {
  std::vector<std::string> warnings;
  bool ok = true;
  std::optional<Json> shipped = readJsonFile(shippedSdkSettingsFile(), warnings);
  ok = ok && shipped.has_value();
  std::optional<Json> file;
  if (!settingsFile.empty()) {
    file = readJsonFile(settingsFile, warnings);
    ok = ok && file.has_value();
  }
  // Points into file, which therefore has to outlive the sdkSettingsFrom call. It stays null
  // without a settings file or an "sdk" object, and the shipped values then apply alone.
  const Json* override = nullptr;
  if (file) {
    auto it = file->find("sdk");
    if (it != file->end()) override = &*it;
  }
  SdkSettings settings = sdkSettingsFrom(shipped.value_or(Json::object()), override, &warnings);
  // The lines may name a member, never a value, so they need no mask.
  for (const std::string& line : warnings) engine::logWarning(line);
  // Installed even when ok is false. Refused members do not make ok false; only a file that could
  // not be read as a JSON object does.
  installSdkSettings(std::move(settings));
  return ok;
}

// Loads on first use. shippedDefaults runs while current() is still empty, so nothing it calls may
// come back here, or it would recurse. The returned reference sees later installs, but
// engine::reset() destroys the object behind it.
const SdkSettings& sdkSettings() {
  if (!current()) {
    current() = shippedDefaults();
    secretsChanged();
  }
  return *current();
}

void installSdkSettings(SdkSettings settings) {
  current() = std::move(settings);
  // Without this the masker would go on looking for the old secrets and miss the new ones.
  secretsChanged();
}

}  // namespace sdk
