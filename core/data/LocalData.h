#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include "platform/engine/Reset.h"

// Typed values (int, float, text, bool) in the shared preference store, with a memory cache in
// front: every set writes through at once, every get answers from the cache when it can. A key
// read before anything was stored caches the default; a set or delete of the key by another writer
// of the store (the SDK's storage) drops it from the cache (see SharedPrefStore.h), so the next
// get reads the store again.
//
// Bools are kept in the store as the ints 1 and 0 and read true only for 1. Without an open store
// (see SharedPrefStore.h) the values live in the caches only.
class LocalData {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool GetBool(std::string_view key, bool defaultValue = false);

  // Turns the flag over (reading it with the default first).
  static void ChangeBool(std::string_view key, bool defaultValue = false);
  // Forgets the key in every cache and pending table, and in the store.
  static void deleteKey(std::string_view key);
  // Forgets every key, in the caches and in the store (the developer switch that clears all data).
  static void deleteAll();
  // Empties the pending tables; the store itself is written on every set.
  static void Save();

 private:
  // Forgets the caches and pending tables (a new run of the program); run by engine::reset().
  static void ClearMemory();
  static const engine::ResetHook resetHook_;
  template <class T>
  struct Tables {
    std::unordered_map<std::string, T> memory;   // last value set or read per key
    std::unordered_map<std::string, T> pending;  // values set since the last Save
  };
  struct State {
    Tables<int> ints;
    Tables<float> floats;
    Tables<std::string> strings;
    Tables<bool> bools;
  };
  static State& state();
  static const bool listening;
};
