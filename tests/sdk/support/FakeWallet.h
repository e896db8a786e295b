#pragma once

#include <cstdint>
#include <string>

#include "sdk/ports/CashPorts.h"

namespace sdktest {

// A wallet double with the rule of the cash layer's currency change: a delta that would take a balance below 0
// changes nothing and answers false; 999999 resets the cash to 0.
class FakeWallet final : public sdk::ports::RedBag {
 public:
  std::int64_t cash = 0, diamonds = 0, golds = 0;
  std::string lastConfig;

  std::int64_t balance() const override { return cash; }
  std::int64_t diamond() const override { return diamonds; }
  std::int64_t gold() const override { return golds; }
  void init(const std::string& config) override { lastConfig = config; }
  std::optional<BaseConfig> Config() const override { return BaseConfig{}; }
  bool IsCritical() const override { return false; }
  std::int64_t AddBalance(std::int64_t delta) override { return apply(cash, delta) ? delta : 0; }
  std::int64_t AddDiamond(std::int64_t delta) override { return apply(diamonds, delta) ? delta : 0; }
  std::int64_t AddGold(std::int64_t delta) override { return apply(golds, delta) ? delta : 0; }
  bool AddBalance(sdk::ports::EShopType type, std::int64_t delta, bool) override {
    switch (type) {
      case sdk::ports::EShopType::Balance:
        if (delta == 999999) {
          cash = 0;
          return true;
        }
        return apply(cash, delta);
      case sdk::ports::EShopType::Diamond:
        return apply(diamonds, delta);
      case sdk::ports::EShopType::Gold:
        return apply(golds, delta);
      default:
        return false;
    }
  }

 private:
  static bool apply(std::int64_t& value, std::int64_t delta) {
    if (value + delta < 0) return false;
    value += delta;
    return true;
  }
};

}  // namespace sdktest
