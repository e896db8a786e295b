/*
 * Turns a JSON section into the scenario that the simulated ads follow. Reading is forgiving: each
 * value is tried against its type and range, and a bad one is logged while the field keeps what it
 * held. Values are therefore layered, from the built-in ones through the section's default script
 * to each unit's own, by passing the previous layer in as the starting value.
 */
#include "platform/services/AdScenario.h"

#include "platform/engine/Log.h"

#include <fstream>
#include <limits>
#include <type_traits>

namespace services {
namespace {

using Json = nlohmann::json;

// Reads one member into `field` when it has the right type and passes `valid`; logs and keeps it otherwise.
template <typename T, typename Valid>
void readMember(const Json& row, const char* key, T& field, const std::string& where, Valid valid) {
  // A missing member is normal and leaves the field alone without a log line.
  if (!row.contains(key)) return;
  const Json& value = row[key];
  bool typeOk;
  if constexpr (std::is_same_v<T, bool>) {
    typeOk = value.is_boolean();
  } else if constexpr (std::is_integral_v<T>) {
    // Whole numbers only, and only those the field can hold: a huge value is refused, never wrapped.
    typeOk = value.is_number_integer() &&
             (value.is_number_unsigned()
                  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                  : value.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                        (std::is_unsigned_v<T> ||
                         value.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<T>::max())));
  } else if constexpr (std::is_floating_point_v<T>) {
    typeOk = value.is_number();
  } else {
    typeOk = value.is_string();
  }
  // For an int field, 3000000000 is above 2147483647 and is refused, as is 3.0, which JSON holds
  // as a floating-point number. For the unsigned seed, -1 falls below the minimum of 0.
  if (typeOk) {
    T read = value.get<T>();
    if (valid(read)) {
      // The field is written only after both checks, so a refused value never leaves it half
      // changed.
      field = read;
      return;
    }
  }
  engine::logWarning("ad scenario: " + where + " \"" + key + "\" is not usable (" + value.dump() + "), default kept");
}

template <typename T>
void readMember(const Json& row, const char* key, T& field, const std::string& where) {
  readMember(row, key, field, where, [](const T&) { return true; });
}

// The script comes in by value: it is a copy of the layer below, and the members found in the row
// overwrite it.
AdUnitScript readScript(const Json& row, AdUnitScript script, const std::string& where) {
  auto rate = [](double v) { return v >= 0 && v <= 1; };
  auto nonNegative = [](double v) { return v >= 0; };
  readMember(row, "fillRate", script.fillRate, where, rate);
  readMember(row, "loadDelaySeconds", script.loadDelaySeconds, where, nonNegative);
  readMember(row, "loadNeverAnswers", script.loadNeverAnswers, where);
  readMember(row, "loadErrorCode", script.loadErrorCode, where);
  readMember(row, "loadErrorMessage", script.loadErrorMessage, where);
  readMember(row, "paidMicros", script.paidMicros, where, [](std::int64_t v) { return v >= 0; });
  if (row.contains("revenue")) {
    // The field is optional, so the number is read into a plain double first. A refused value
    // leaves the -1, which no accepted value can equal, and the revenue from the layer below then
    // stays, or stays unset.
    double revenue = -1;
    readMember(row, "revenue", revenue, where, nonNegative);
    if (revenue >= 0) script.revenue = revenue;
  }
  readMember(row, "currencyCode", script.currencyCode, where);
  // The current choice is written as text so that readMember() can keep it like any other default.
  // An unknown word such as "later" is refused, and the old choice is mapped back unchanged below.
  std::string paid = script.paid == PaidWhen::AfterShow    ? "after"
                     : script.paid == PaidWhen::BeforeShow ? "before"
                                                           : "never";
  readMember(row, "paid", paid, where,
             [](const std::string& v) { return v == "after" || v == "before" || v == "never"; });
  script.paid = paid == "after" ? PaidWhen::AfterShow : paid == "before" ? PaidWhen::BeforeShow : PaidWhen::Never;
  readMember(row, "mediationClass", script.mediationClass, where);
  readMember(row, "networkName", script.networkName, where);
  readMember(row, "canShow", script.canShow, where);
  readMember(row, "showErrorCode", script.showErrorCode, where);
  readMember(row, "showErrorMessage", script.showErrorMessage, where);
  readMember(row, "watchToEnd", script.watchToEnd, where);
  readMember(row, "showSeconds", script.showSeconds, where, nonNegative);
  readMember(row, "clicks", script.clicks, where, [](int v) { return v >= 0; });
  readMember(row, "rewardLabel", script.rewardLabel, where);
  readMember(row, "rewardAmount", script.rewardAmount, where);
  return script;
}

}  // namespace

const AdUnitScript& AdScenario::standing(const std::string& unitId) const {
  // Scripts queued in nextLoads are not looked at here. The result refers into this scenario, so
  // it must not outlive the scenario or the unit's entry.
  auto it = units.find(unitId);
  return it == units.end() ? defaults : it->second;
}

AdScenario readAdScenario(const nlohmann::json& section) {
  AdScenario scenario;
  if (!section.is_object()) {
    engine::logWarning("ad scenario: the section is no object, every load fills");
    return scenario;
  }
  readMember(section, "seed", scenario.seed, "the scenario");
  readMember(section, "initDelaySeconds", scenario.initDelaySeconds, "the scenario", [](double v) { return v >= 0; });
  if (section.contains("adapters")) {
    const Json& adapters = section["adapters"];
    if (!adapters.is_array()) {
      engine::logWarning("ad scenario: \"adapters\" is no list, default kept");
    } else {
      // The rows are gathered apart and then replace the built-in list as a whole. An empty list,
      // or one whose rows were all skipped, therefore leaves no adapters.
      std::vector<AdapterState> states;
      for (const Json& row : adapters) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) {
          engine::logWarning("ad scenario: adapter row " + row.dump() + " has no name, skipped");
          continue;
        }
        AdapterState state{row["name"].get<std::string>(), true, "Ready"};
        readMember(row, "ready", state.ready, "adapter " + state.name);
        // This must come before the description is read, so that a row's own text wins over "Not
        // ready".
        if (!state.ready) state.description = "Not ready";
        readMember(row, "description", state.description, "adapter " + state.name);
        states.push_back(std::move(state));
      }
      scenario.adapters = std::move(states);
    }
  }
  if (section.contains("default")) {
    if (section["default"].is_object()) {
      // The default script has to be read before the units, because each unit copies it. The order
      // of the members in the JSON does not matter.
      scenario.defaults = readScript(section["default"], scenario.defaults, "the default script");
    } else {
      engine::logWarning("ad scenario: \"default\" is no object, default kept");
    }
  }
  if (section.contains("units")) {
    if (!section["units"].is_object()) {
      engine::logWarning("ad scenario: \"units\" is no object, no unit scripts");
    } else {
      for (const auto& [unit, row] : section["units"].items()) {
        if (!row.is_object()) {
          engine::logWarning("ad scenario: unit " + unit + " is no object, the default script serves it");
          continue;
        }
        // With a default fillRate of 0.5, a unit that gives only "clicks": 2 gets both 0.5 and 2.
        // A unit with an empty object gets an exact copy of the default.
        scenario.units[unit] = readScript(row, scenario.defaults, "unit " + unit);
      }
    }
  }
  return scenario;
}

AdScenario loadAdScenario(const std::filesystem::path& file, const std::string& sectionName) {
  std::ifstream in(file);
  // Parsing with exceptions off gives a discarded value for broken JSON, so a bad file ends in the
  // warning below and not in a throw.
  Json settings = in ? Json::parse(in, nullptr, false) : Json();
  // The object test must precede contains() and the lookup further down, as the file's top level
  // could be a list or a plain value.
  if (!in || settings.is_discarded() || !settings.is_object() || !settings.contains(sectionName)) {
    engine::logWarning("ad scenario: no section \"" + sectionName + "\" in " + file.string() + ", every load fills");
    return AdScenario{};
  }
  return readAdScenario(settings[sectionName]);
}

}  // namespace services
