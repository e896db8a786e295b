#include "tests/fakes/MakerSignature.h"

#include "platform/crypto/Digest.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace fakes::makersign {
namespace {

// Keys compare by their bytes; for the ASCII keys in use this is the ordinal order of the client.
std::vector<const std::pair<std::string, std::string>*> byKey(const Pairs& pairs) {
  std::vector<const std::pair<std::string, std::string>*> sorted;
  sorted.reserve(pairs.size());
  for (const auto& pair : pairs) sorted.push_back(&pair);
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
  return sorted;
}

}  // namespace

std::string signText(const Pairs& pairs) {
  std::string text;
  for (const auto* pair : byKey(pairs)) text += "-" + pair->second;
  return text;
}

std::string requestSignInput(const Pairs& query, const Pairs* body, std::string_view salt) {
  std::string text = signText(query);
  if (body) text += "-" + signText(*body);
  text += salt;
  return text;
}

std::string requestSignature(const Pairs& query, const Pairs* body, std::string_view salt) {
  return crypto::md5Hex(requestSignInput(query, body, salt));
}

std::string sbSignature(std::string_view verify, std::string_view configSb) {
  return crypto::md5Hex(std::string(verify) + "-" + crypto::md5Hex(configSb));
}

bool takesPart(const nlohmann::ordered_json& value) {
  return value.is_number() || value.is_string() || value.is_boolean();
}

std::string valueText(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
    return std::string(buffer, result.ptr);
  }
  return {};
}

std::string replySignText(const nlohmann::ordered_json& config) {
  if (!config.is_object()) return {};
  Pairs members;
  for (const auto& [key, value] : config.items()) {
    if (takesPart(value)) members.emplace_back(key, valueText(value));
  }
  std::string text = signText(members);
  return text.empty() ? text : text.substr(1);
}

std::string replySignature(const nlohmann::ordered_json& config, std::string_view salt) {
  return crypto::md5Hex(replySignText(config) + std::string(salt));
}

}  // namespace fakes::makersign
