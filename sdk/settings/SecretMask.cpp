/*
 * Replaces known secrets in a text, using a list of patterns made from the settings' secrets and
 * those learnt at run time. The list is built at the first masking after a change;
 * setRuntimeSecret and secretsChanged merely drop it, so several changes in a row cost one
 * rebuild.
 */
#include "sdk/settings/SecretMask.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "platform/crypto/UrlEncode.h"
#include "platform/engine/Reset.h"
#include "sdk/settings/SdkSettings.h"

namespace sdk {
namespace {

constexpr std::string_view kMask = "***";

struct MaskState {
  std::map<std::string, std::string> runtime;
  std::optional<std::vector<std::string>> patterns;  // built on first use after a change
};

MaskState& state() {
  static MaskState s;
  return s;
}

// Forgets the runtime secrets together with the built list.
const engine::ResetHook resetMask{"sdk.SecretMask", engine::ResetLayer::Sdk, [] { state() = MaskState{}; }};

const std::vector<std::string>& patterns() {
  MaskState& s = state();
  if (!s.patterns) {
    // This call may load the shipped defaults, which resets s.patterns through secretsChanged().
    // That does no harm as the list is assigned only at the end.
    std::vector<std::string> values = sdkSettings().secretValues();
    for (const auto& [name, value] : s.runtime) values.push_back(value);
    std::vector<std::string> out;
    for (const std::string& value : values) {
      out.push_back(value);
      std::string encoded = crypto::urlEncode(value);
      // Nothing in the value needed encoding, so one pattern covers it.
      if (encoded == value) continue;
      out.push_back(encoded);
      // Other encoders write the hex digits in upper case.
      for (std::size_t i = 0; i + 2 < encoded.size(); ++i) {
        if (encoded[i] != '%') continue;
        encoded[i + 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(encoded[i + 1])));
        encoded[i + 2] = static_cast<char>(std::toupper(static_cast<unsigned char>(encoded[i + 2])));
      }
      out.push_back(std::move(encoded));
    }
    // Longest first, so a secret that contains another is masked whole.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    s.patterns = std::move(out);
  }
  return *s.patterns;
}

}  // namespace

std::string maskSecrets(std::string_view text) {
  std::string out(text);
  for (const std::string& secret : patterns()) {
    // An empty pattern matches at every position, and the loop below would insert masks without
    // end.
    if (secret.empty()) continue;
    // The search goes on behind the inserted mask; otherwise a secret such as "*" would be found
    // in the mask again and again.
    for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + kMask.size()))
      out.replace(at, secret.size(), kMask);
  }
  return out;
}

void setRuntimeSecret(const std::string& name, std::string value) {
  if (value.empty())
    state().runtime.erase(name);
  else
    state().runtime[name] = std::move(value);
  state().patterns.reset();
}

void secretsChanged() {
  state().patterns.reset();
}

}  // namespace sdk
