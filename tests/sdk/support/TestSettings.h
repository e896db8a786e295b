#pragma once

#include "sdk/settings/SdkSettings.h"

namespace sdktest {

// Secrets of the test settings: never the shipped ones, so a test that finds one in a log line proves the
// masker read the installed settings.
inline constexpr const char* kTestSalt = "TestSalt-0a1b2c";
inline constexpr const char* kTestSecretKey = "test-identity-key/with+signs";
inline constexpr const char* kTestGmPassword = "test-gm-password";

// The shipped defaults overridden by the test secrets above.
sdk::SdkSettings testSettings();

}  // namespace sdktest
