#pragma once

#include <filesystem>

// Facts about the device that the game asks for: network reachability, battery level and the
// part of the screen that is safe to draw controls on.
namespace services {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct SafeArea {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

class DeviceFacts {
 public:
  virtual ~DeviceFacts() = default;
  virtual Reachability reachability() const = 0;
  // 0 to 1, or -1 when the device has no battery or does not tell.
  virtual float batteryLevel() const = 0;
  virtual SafeArea safeArea(int screenWidth, int screenHeight) const = 0;
};

// Linux: a network interface other than loopback that is up and has an address counts as the
// local-area network; the battery comes from the power-supply folder of sysfs; a desktop screen
// is safe everywhere.
class LinuxDeviceFacts : public DeviceFacts {
 public:
  explicit LinuxDeviceFacts(std::filesystem::path powerSupplyFolder = "/sys/class/power_supply");
  Reachability reachability() const override;
  float batteryLevel() const override;
  SafeArea safeArea(int screenWidth, int screenHeight) const override;

 private:
  std::filesystem::path powerSupplyFolder_;
};

// Fixed answers for tests and headless runs; the defaults are a desktop on Wi-Fi without a battery.
class FixedDeviceFacts : public DeviceFacts {
 public:
  Reachability reachability() const override { return reachability_; }
  float batteryLevel() const override { return battery_; }
  SafeArea safeArea(int screenWidth, int screenHeight) const override;

  void setReachability(Reachability value) { reachability_ = value; }
  void setBatteryLevel(float value) { battery_ = value; }
  // Insets in pixels from each edge.
  void setInsets(float left, float top, float right, float bottom);

 private:
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
  float battery_ = -1;
  float insets_[4] = {0, 0, 0, 0};
};

}  // namespace services
