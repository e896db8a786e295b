/*
 * Declares the helpers for flags, callbacks and device state, and defines the generic ones, which
 * adapt to their argument at compile time. They probe a type for members such as empty() or size()
 * and fall back to a simpler rule when these are absent, so one call serves several kinds of
 * callback or container.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/ListOps.h"

namespace media {
// The declaration is enough for a shared_ptr in a delegate's signature and spares users of this
// header the full type.
class Texture;
}

enum class CompareType { Greater = 0, Less = 1, Equal = 2, GreaterEqual = 3, LessEqual = 4, NotEqual = 5 };
enum class EnumNetWorkState { None = -1, No = 0, Wif = 1, Mobile = 2 };
enum class UserAuthorization { WebCam, Microphone };

// A callback kept in a list under the name of the method it calls.
struct NamedAction {
  // Identifies the entry in AddAction and RemoveAction, since std::function objects cannot be
  // compared with each other.
  std::string name;
  std::function<void()> call;
};

// Flag lists, named callback lists, comparisons and the device's state. Shared by both libraries.
struct MiscOps {
  using VoidDelegate = std::function<void()>;
  using StringDelegate = std::function<void(const std::string&)>;
  using Texture2DDelegate = std::function<void(const std::shared_ptr<media::Texture>&)>;
  using ListDelegate = std::function<void(const std::vector<std::string>&)>;

  static void SetListFlag(std::string_view flag, std::vector<std::string>& list);
  static bool IsListFlag(std::string_view flag, const std::vector<std::string>& list);
  static bool IsSetListFlag(std::string_view flag, std::vector<std::string>& list);

  static void AddAction(std::function<void()> callback, std::string_view name, std::vector<NamedAction>& list);
  static void RemoveAction(std::string_view name, std::vector<NamedAction>& list);
  // Calls the callback when it is set (an engine callback also only while its target lives).
  template <class Callback>
  static void InvokeVoidDelegate(const Callback& callback) {
    // A type with empty() is asked through it; others, such as std::function or a plain function
    // pointer, are tested as a bool.
    if constexpr (requires { callback.empty(); }) {
      if (!callback.empty()) callback();
    } else {
      if (callback) callback();
    }
  }

  static bool HehaviorTreeCompare(CompareType kind, float current, float target);
  template <class... Values>
  static bool IsTargetNotNull(const Values&... values) {
    // Stops at the first absent value. Numbers always count as present, even 0, and a call without
    // values gives true.
    return (isPresentEntry(values) && ...);
  }
  template <class T>
  static bool IsObjectLength(const T& value, int length) {
    if constexpr (requires { value.size(); }) {
      // The signed cast matters for a negative length: compared with an unsigned size, -1 would
      // become a huge number and the test would fail.
      return static_cast<long long>(value.size()) >= length;
    } else if constexpr (std::is_pointer_v<T> && requires { value->size(); }) {
      // The null test comes first, so a null pointer gives false, even for length 0.
      return value != nullptr && static_cast<long long>(value->size()) >= length;
    } else {
      return false;
    }
  }

  static EnumNetWorkState GetNetWorkState();
  static bool GetNetWorkIsOpen();
  static float GetBatteryLevel();
  static bool GetUserAuthorization(UserAuthorization kind);
};
