#pragma once

#include "core/sdk_api/SdkApi.h"

// The SDK services the board calls, as the SDK installed them (core/sdk_api), with a null stand-in for each
// one that is not installed: reports go nowhere, the configuration is empty, a level reward closes at once.
namespace board {

sdk_api::SDKManager& sdkManager();
sdk_api::QuorbisSDK& quorbisSDK();
sdk_api::SDKData& sdkData();
sdk_api::Storage& sdkStorage();

}  // namespace board
