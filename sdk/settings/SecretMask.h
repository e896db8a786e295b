#pragma once

#include <string>
#include <string_view>

// The one masker of SDK log lines: every secret of the SDK settings and every secret the SDK learnt at run
// time (the configuration's "sb"), raw or URL-encoded, becomes "***". Main thread only.
namespace sdk {

std::string maskSecrets(std::string_view text);

// A secret learnt at run time, under a name; an empty value forgets it. Cleared by engine::reset().
void setRuntimeSecret(const std::string& name, std::string value);

// The settings' secrets changed (SdkSettings.cpp calls this when settings are installed).
void secretsChanged();

}  // namespace sdk
