#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The base of every ad-network adapter: the unit it loads, what its loaded ad is worth and which network
// filled it. Adapters are owned by their front (shared pointers in the rewarded pool) and report to it
// through IADListener on the main thread.
namespace ads {

class ADBase {
 public:
  virtual ~ADBase() = default;

  std::string ResId;              // the ad unit id this adapter loads
  std::int32_t eCPM = -1;         // hundredths of the currency unit per thousand impressions; -1 unknown
  std::string eCPM_Lv = "-1";     // CommFun::GetEcpmLv of eCPM; "-1" unknown
  std::string OriginType = "-1";  // decimal origin code of the network that filled the ad (originCodeOf)

  virtual void Show() = 0;
  virtual void Load() = 0;
  virtual bool GetIsLoaded() const { return true; }
  virtual bool GetIsAdValid() const { return true; }
  virtual bool GetIsLoadTimeOut() const { return false; }
  // Sets OriginType to the code of the network name (none: "-1"), logs both and returns it.
  virtual std::string parseOriginType(const std::optional<std::string>& adNetWorkName);
};

}  // namespace ads
