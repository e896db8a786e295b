#pragma once

#include <string_view>

// The game side's debug log. It prints and keeps nothing in this build: callers write their diagnostics
// here so that they cost nothing in the shipped game.
class MyDebug {
 public:
  MyDebug() = delete;

  static void Log(std::string_view) {}
  static void LogError(std::string_view) {}
  static void LogWarning(std::string_view) {}
  static void LogYellow(std::string_view) {}
  static void LogBlue(std::string_view) {}
  template <class T>
  static void LogCyan(const T&) {}
  static void LogBrown(std::string_view) {}
  static void LogDarkblue(std::string_view) {}
  static void LogGreen(std::string_view) {}
  static void LogRed(std::string_view) {}
  static void LogViolet(std::string_view) {}
  static void LogOrange(std::string_view) {}
};
