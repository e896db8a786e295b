#pragma once

#include "core/sdk_api/SdkApi.h"

// The SDK's side of core/sdk_api: what the core framework and the board ask of the SDK's log and storage.
namespace sdk {

// CommFun::Log and Storage::setInt behind the core's interfaces; they live for the whole process.
sdk_api::CommFun& sdkApiCommFun();
sdk_api::Storage& sdkApiStorage();

// Installs both into sdk_api::services(), keeping every other service installed there.
void serveSdkApi();

}  // namespace sdk
