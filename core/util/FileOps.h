#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/OrderedDict.h"
#include "platform/engine/Routine.h"

// Plain files for tools: text files in the persistent data folder, folder scans, text dumps, digests and
// path texts. File-system failures (a missing folder to scan, a repeated key, a missing source) throw to
// the caller; reads of a missing file give empty results. Shared by both libraries.
struct FileOps {
  // The item name is a file name from code, with at most one leading "/": a name holding another
  // separator or ".." is refused (an error line; nothing read or written).
  static std::vector<std::string> Static_ReadTxtFormGame(std::string_view itemName);
  static void Static_SaveTxtFormGame(std::string_view itemName, const std::vector<std::string>& lines);
  static engine::Routine IEnumeratorLoadTxtFormGame(std::string itemName,
                                                    std::function<void(const std::vector<std::string>&)> callback);

  static std::vector<std::string> Static_LoadTxtFromList(const std::string& path);
  static void Static_LoadTxtFromDic(const std::string& path, StringDict& dict);
  static void Static_LoadAllFile(const std::string& folder, StringDict& dict);
  static void Static_LoadFile(const std::string& folder, const std::vector<std::string>& suffixes, StringDict& dict);
  static void Static_LoadPic(const std::string& folder, StringDict& dict, bool nameAsKey = true);
  static void Static_PrintTxt(const std::string& path, const StringDict& dict, bool printKeys = true,
                              bool printValues = true);
  static void Static_PrintTxt(const std::string& path, const std::vector<std::string>& lines);
  static void Static_CreateFolder(const std::string& path);
  static void Static_DeleteFolder(const std::string& path);
  static void Static_MoveFile(const std::string& source, const std::string& destination);
  static bool Static_CompareFile(const std::string& path1, const std::string& path2);
  static std::string FileMD5(std::istream& stream);
  static std::int64_t FileSize(std::istream& stream);

  static std::string Static_ChangePath(std::string_view path);
  static std::string Static_GetNameByPath(std::string_view path);
  static std::string Static_WithOutExtension(std::string_view path);

 protected:
  // The persistent data folder's path of an item name; empty when the name is refused.
  static std::string persistentPath(std::string_view itemName);
};

// Every occurrence of what replaced by with, left to right.
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
// The lines of a text, ending at "\n", "\r" or "\r\n"; no empty last line for a final line end.
std::vector<std::string> splitLines(std::string_view text);
