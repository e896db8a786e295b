#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the simulated ad networks do, per ad unit id: whether a load fills, after how long, with what value,
// and how a show goes. Scripts are set in code by tests, or read from a scenario section of a settings file.
namespace services {

enum class PaidWhen { AfterShow, BeforeShow, Never };

struct AdUnitScript {
  // Load.
  double fillRate = 1.0;  // the chance a load fills, drawn from the scenario's seeded source
  double loadDelaySeconds = 0.5;
  bool loadNeverAnswers = false;  // the load's answer never comes
  int loadErrorCode = 3;          // the answer of a load that did not fill
  std::string loadErrorMessage = "No fill.";
  // Value: the paid event of the Google-like network in micro-units of the currency; the revenue of the
  // MAX-like one in currency units (micro-units / 1,000,000 when not given).
  std::int64_t paidMicros = 25000;
  std::optional<double> revenue;
  std::string currencyCode = "USD";
  PaidWhen paid = PaidWhen::AfterShow;
  // Who filled it: the mediation adapter's class name (Google-like; "" gives no response information) and the
  // network name (MAX-like).
  std::string mediationClass = "com.google.ads.mediation.admob.AdMobAdapter";
  std::string networkName = "AppLovin";
  // Show.
  bool canShow = true;
  int showErrorCode = 0;  // non-zero: the show fails with it (4015, 5012, ...)
  std::string showErrorMessage = "The ad could not be shown.";
  bool watchToEnd = true;  // false: closed early, no reward
  double showSeconds = 15;
  int clicks = 0;  // clicked notices during a show (MAX-like)
  std::string rewardLabel = "reward";
  int rewardAmount = 1;

  double revenueUnits() const { return revenue ? *revenue : static_cast<double>(paidMicros) / 1'000'000.0; }
};

struct AdapterState {
  std::string name;
  bool ready = true;
  std::string description = "Ready";
};

struct AdScenario {
  std::uint32_t seed = 1;
  double initDelaySeconds = 0;
  std::vector<AdapterState> adapters = {{"com.google.android.gms.ads.MobileAds", true, "Ready"}};
  AdUnitScript defaults;
  std::map<std::string, AdUnitScript> units;
  // Scripts for the next loads of a unit, used once each in order before `units` and `defaults`.
  std::map<std::string, std::deque<AdUnitScript>> nextLoads;

  const AdUnitScript& standing(const std::string& unitId) const;
};

// Reads a scenario section:
//   {"seed": 7, "initDelaySeconds": 0.5,
//    "adapters": [{"name": "...", "ready": true, "description": "..."}],
//    "default": {script}, "units": {"<unit id>": {script}, ...}}
// where a script has any of the members of AdUnitScript under the same names ("fillRate", "paid": "after" |
// "before" | "never", ...); a unit's script starts from the default one. A member of the wrong type, a rate
// outside 0..1, a negative delay or a row that is no object keeps the default for that member or row, with one
// log line naming it.
AdScenario readAdScenario(const nlohmann::json& section);
// The section `sectionName` of a JSON file, or the built-in scenario (every load fills) with a log line when
// the file or the section cannot be read.
AdScenario loadAdScenario(const std::filesystem::path& file, const std::string& sectionName = "adScenario");

}  // namespace services
