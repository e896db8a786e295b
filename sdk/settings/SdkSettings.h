#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The SDK's settings: hosts, keys and secrets that the code never holds as literals. The shipped defaults
// are assets/config/sdk-settings.json; the "sdk" object of the program's --settings file overrides them
// member by member, inside groups too. The members named by the file's "secrets" list are secrets: every SDK
// log line masks them (SecretMask.h), and nothing shows them.
//
// Override rules: a member that the shipped file lacks is refused (a warning names it), except in the "app"
// group, an open list of the app configuration's values by name (VoAppConfig logs a name it has no field
// for); a member whose JSON type differs from the shipped one is refused; "codec.langKey" is never
// overridden, because the shipped text assets were scrambled with it. An override's "secrets" list adds names, never removes one. A refused
// member keeps its shipped value; everything else of the file still applies.
namespace sdk {

struct SdkSettings {
  struct Signing {
    std::string salt;  // the fixed 15-character salt of the request signature
  };
  struct Codec {
    int langKey = 0;  // one-byte key of the localisation texts
    int scanKey = 0;  // one-byte key of the invitation scan texts
  };
  struct Identity {
    std::string baseUrl, secretId, secretKey;
  };
  struct Hosts {
    std::string main, test, fileServer;
    std::vector<std::string> allowed;  // host names a server command may name as the API host
  };
  struct Http {
    int timeoutSeconds = 15;
  };
  struct Device {
    int platform = 3;            // the platform code sent with requests
    std::string systemLanguage;  // the system language's name; empty: the device's own
  };

  Signing signing;
  Codec codec;
  Identity identity;
  Hosts hosts;
  Http http;
  Device device;
  std::map<std::string, std::string> app;  // the app configuration's ids and keys by name
  struct Dev {
    std::string gmPassword;
  } dev;

  std::vector<std::string> secretNames;  // "group.member" paths of the secrets
  nlohmann::ordered_json values;         // the merged settings as read

  // The non-empty values of the secret members, as texts.
  std::vector<std::string> secretValues() const;
  // The text of a member by its "group.member" path; empty when there is none.
  std::string text(std::string_view path) const;
};

// Builds settings from the shipped object and an optional override (the settings file's "sdk" object).
// Refused members and type faults of the shipped object are appended to warnings.
SdkSettings sdkSettingsFrom(const nlohmann::ordered_json& shipped, const nlohmann::ordered_json* override,
                            std::vector<std::string>* warnings);

// The shipped defaults' file.
std::filesystem::path shippedSdkSettingsFile();

// Reads the shipped defaults, overrides them with the "sdk" object of settingsFile (none when the path is
// empty or the file has no "sdk" object) and makes the result current. Every fault is one warning line in the
// engine's log; false when the shipped file or the settings file could not be read as JSON (the current
// settings then hold whatever could be read).
bool loadSdkSettings(const std::filesystem::path& settingsFile = {});

// The current settings: the shipped defaults until loadSdkSettings or installSdkSettings ran.
const SdkSettings& sdkSettings();
void installSdkSettings(SdkSettings settings);

}  // namespace sdk
