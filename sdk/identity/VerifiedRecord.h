#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "sdk/identity/VerifiedData.h"

// The verified identity record "vihhv": the service's positive answer with the typed name and number, kept
// encrypted in the protected store of the data folder (core's persistentDataPath + "/protected"). Its key is
// derived from the settings' "identity.recordSecret" when that is set, else from the install's random secret
// (persistentDataPath + "/install.secret", made once, owner-only). Without a usable key nothing is stored and
// nothing reads back (each with a log line).
namespace sdk::identity {

inline constexpr const char* kRecordName = "vihhv";

bool saveVerifiedRecord(const nlohmann::ordered_json& record);
// The record, when one is stored, opens with this install's key and has the shape of a positive answer.
std::optional<VerifiedData> loadVerifiedRecord();
void removeVerifiedRecord();
// The developer-build tester's record: a positive answer marked "tester", with no identity in it.
bool saveTesterRecord();
// The tester switch: in a developer build, the tester's record and the flag "VERIFIED"; in any other build
// nothing (false, with a log line).
bool grantTesterVerification();

}  // namespace sdk::identity
