#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/net/ParamMap.h"

// The two results of a signed query. `error` is set, and the other two empty, when the query could not be
// built; such a request must not be sent.
struct ParamMakerRet {
  std::string urlParam;  // the query with "&verify=" and its signature last
  std::string sb;        // the second signature, "" while no configuration store exists
  std::string error;

  bool ok() const { return error.empty(); }
};

// The signed query of every request to the maker's API server. Main thread only.
//
// The query lists key=value pairs in the map's order (QueryKeyLess), values URL-encoded (crypto::urlEncode),
// keys as they are. The request signature "verify" is the MD5 of "-" + raw value for every key in byte order,
// then for a POST "-" and the body's text of the same form (so "--" at the seam), then the salt
// ("signing.salt" of the SDK settings). The reply signature leaves out the first "-".
class ParamMaker {
 public:
  ParamMaker() = delete;

  // Adds the common parameters to param, builds its query and signs it with the body (the form fields of a
  // POST, signed but never put in the query). A param holding a key that is always added fails the call with
  // an error naming the key.
  static ParamMakerRet make(ParamMap param = {}, const ParamMap* body = nullptr);
  // As make without a body, but the common parameters named in leaveOut are not added (a key the caller set
  // stays): the ad statistics send "ecpm" and "EcpmLevel" only when they have them.
  static ParamMakerRet makeLeavingOut(ParamMap param, const std::vector<std::string>& leaveOut);

  // Adds the common parameters: keys the caller did not set (its values win: "msg_id", "version", the ids,
  // the screen size, "ecpm" and "EcpmLevel" ...), and the keys always added. The error text when param already
  // holds one of those (param is then unchanged), else "".
  static std::string ProcessingGeneralParam(ParamMap& param);

  // The query of the map as it stands: no common parameters, no signature. An empty map gives "".
  static std::string makeUrlParamString(const ParamMap& map);
  // The request signature of param and the optional body.
  static std::string makeVerifyString(const ParamMap& param, const ParamMap* body);
  // The reply signature of a map (the configuration reply's "s").
  static std::string makeVerifyString(const ParamMap& map);
  // MD5(verify + "-" + MD5(configuration "sb")), or "" while no configuration store exists.
  static std::string getSbString(std::string_view verify);
  // "-" + raw value for every key in byte order.
  static std::string getVerifyStrByMap(const ParamMap& map);
  // The query of the map + "&verify=" + its signature + "&sb=" + the second signature; "" for no map.
  static std::string makeUrlParamStrWithSB(const ParamMap* map);

  // The keys added in any case (a caller's map must not hold them).
  static bool isAlwaysAddedKey(std::string_view key);
};
