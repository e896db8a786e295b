#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "tests/fakes/FakeServer.h"

// The maker server's side of the signature rule, as the fake server checks and makes signatures.
//
// A request's "verify" is MD5 over: "-" + value for every query key but "verify", keys in byte order (the
// decoded values, not the encoded ones), then for a form POST "-" and "-" + value for every body field in
// byte order (so "--" at the seam), then the salt. "sb" is MD5(verify + "-" + MD5(the configuration's "sb")).
// A configuration's "s" is MD5 over its top-level integer, float, text and boolean values in byte order of
// their keys, joined by "-" with no leading "-", then the salt.
namespace fakes::makersign {

// "-" + value for each pair, pairs taken in byte order of their keys. Equal keys keep their order.
std::string signText(const Pairs& pairs);

// The text the request signature digests, and the digest itself. `body` is null for a request without one.
std::string requestSignInput(const Pairs& query, const Pairs* body, std::string_view salt);
std::string requestSignature(const Pairs& query, const Pairs* body, std::string_view salt);

std::string sbSignature(std::string_view verify, std::string_view configSb);

// How a configuration value enters the reply signature: integers in decimal, booleans "True"/"False", texts
// raw, floats in their shortest round-trip form. Empty for members that do not take part (objects, arrays,
// null): `takesPart` says which.
bool takesPart(const nlohmann::ordered_json& value);
std::string valueText(const nlohmann::ordered_json& value);

// The text before the salt ("1-x-True"), and the digest with the salt. A non-object gives "" and the salt's
// digest.
std::string replySignText(const nlohmann::ordered_json& config);
std::string replySignature(const nlohmann::ordered_json& config, std::string_view salt);

}  // namespace fakes::makersign
