/*
 * Fixes the key texts under which values are stored, so that the code that writes a value and the
 * code that reads it agree. Changing a text leaves values saved under the old one unread.
 */
#pragma once

// The fixed keys of the local data store.
struct LocalKey {
  static constexpr const char* UserId = "LocalKeyUserId";
  static constexpr const char* Music = "LocalKeyMusic";
  static constexpr const char* Sound = "LocalKeySound";
  static constexpr const char* Shake = "LocalKeyShake";
  static constexpr const char* UserGold = "LocalKeyUserGold";
  static constexpr const char* NewLevel = "LocalKeyNewLevel";
  static constexpr const char* MainFBX = "LocalKeyMainFBX";
  static constexpr const char* MainAttack = "LocalKeyMainAttack";
  static constexpr const char* MainDefencs = "LocalKeyMainDefencs";
  static constexpr const char* MainMap = "LocalKeyMainMap";
  static constexpr const char* IsGuideLevel = "LocalKeyIsGuideLevel";
  static constexpr const char* FristOcfun = "LocalKeyFristOcfun";
  static constexpr const char* LookVideoNums = "LocalKeyLookVideoNums";
  // From here on the texts lack the "LocalKey" prefix, so a key cannot be worked out from its
  // constant's name.
  static constexpr const char* serLevelStep = "serLevelStep";
  static constexpr const char* serLevelTarget = "serLevelTarget";
  static constexpr const char* IsOpenRewardRedBag = "IsOpenRewardRedBag";

  // Prefixes followed by a booster type: its count and its unlocked flag.
  static constexpr const char* ItemProp = "itemProp";
  // UserUtility::NowLevel appends the booster id: 3 gives "itemProplock3", with a small l.
  static constexpr const char* ItemPropLock = "itemProplock";
};
