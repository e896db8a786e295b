/*
 * Answers from the running Linux system, or from values set beforehand, what the game asks about
 * network, battery and usable screen. The Linux class caches nothing: each call walks the
 * interface list or the power-supply folder again. An interface list that cannot be read gives
 * NotReachable, and no usable battery reading gives -1.
 */
#include "platform/services/DeviceFacts.h"

#include "platform/store/AtomicFile.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <charconv>

namespace services {
namespace {

std::string firstLine(const std::filesystem::path& file) {
  // A file that cannot be read counts as empty text, so its folder simply fails the comparison in
  // batteryLevel().
  std::string text = store::readWholeFile(file).value_or("");
  text = text.substr(0, text.find('\n'));
  return text;
}

}  // namespace

LinuxDeviceFacts::LinuxDeviceFacts(std::filesystem::path powerSupplyFolder)
    : powerSupplyFolder_(std::move(powerSupplyFolder)) {}

Reachability LinuxDeviceFacts::reachability() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::NotReachable;
  bool reachable = false;
  for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
    bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    bool loopback = entry->ifa_flags & IFF_LOOPBACK;
    // The list has an entry per address, and ifa_addr can be null, so it is tested before the
    // family is read.
    bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    reachable = up && !loopback && hasAddress;
  }
  freeifaddrs(list);
  return reachable ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

float LinuxDeviceFacts::batteryLevel() const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(powerSupplyFolder_, ec)) {
    if (firstLine(entry.path() / "type") != "Battery") continue;
    std::string capacity = firstLine(entry.path() / "capacity");
    int percent = -1;
    auto [end, error] = std::from_chars(capacity.data(), capacity.data() + capacity.size(), percent);
    // The whole line must be a number in range: "85" gives 0.85, while "85%" stops early and the
    // search moves on to the next supply.
    if (error == std::errc() && end == capacity.data() + capacity.size() && percent >= 0 && percent <= 100) {
      return static_cast<float>(percent) / 100.0f;
    }
  }
  return -1;
}

SafeArea LinuxDeviceFacts::safeArea(int screenWidth, int screenHeight) const {
  return {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

void FixedDeviceFacts::setInsets(float left, float top, float right, float bottom) {
  insets_[0] = left;
  insets_[1] = top;
  insets_[2] = right;
  insets_[3] = bottom;
}

// Screen coordinates grow upwards from the bottom-left corner, as the engine's do.
SafeArea FixedDeviceFacts::safeArea(int screenWidth, int screenHeight) const {
  // On 720 by 1280 with insets 10, 40, 10, 20 the result is x 10, y 20, width 700, height 1220.
  float width = std::max(0.0f, static_cast<float>(screenWidth) - insets_[0] - insets_[2]);
  float height = std::max(0.0f, static_cast<float>(screenHeight) - insets_[1] - insets_[3]);
  return {insets_[0], insets_[3], width, height};
}

}  // namespace services
