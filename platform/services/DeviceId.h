#pragma once

#include <filesystem>
#include <string>

// This installation's device id: a random UUID made on the first start and kept in the file
// "device-id" of the data folder. It is kept apart from the preferences so that clearing them
// does not change the device.
namespace services {

inline constexpr const char* kDeviceIdFileName = "device-id";

// Reads the id, or makes and stores a new one when the file is missing or does not hold one.
// When it cannot be stored, the new id serves this run only (with a log line).
std::string loadDeviceId(const std::filesystem::path& dataFolder);

}  // namespace services
