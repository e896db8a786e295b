#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/OrderedDict.h"

// The file and text operations of the table generator: finding source files, writing outputs, comparing
// results. Paths are UTF-8 texts. The two deleting operations only work inside the output folder that the
// command names (setOutputRoot) and never follow a symbolic link: anything else throws Error.
namespace tablegen {

using Dict = OrderedDict<std::string, std::string>;

struct BuildCommonFunction {
  // Every entry under the folder, subfolders first (recursively), then the folder's own files and subfolders,
  // as full path -> name. Nothing when the folder does not exist.
  static void Static_LoadAllFile(const std::string& folder, Dict& files);
  // The same, only entries whose full path ends with one of the endings.
  static void Static_LoadFile(const std::string& folder, const std::vector<std::string>& endings, Dict& files);
  // Every .png or .jpg (not .meta) file, subfolders first: name -> path when byName, else path -> name.
  static void Static_LoadPic(const std::string& folder, Dict& files, bool byName);

  // path + ".txt": "数据长度__[n]__\n", then per entry the key and/or the value, each with "\n".
  static void Static_PrintTxt(const std::string& path, const Dict* entries, bool printKeys, bool printValues);
  // The lines joined by "\n", no line break after the last; the folder is created when missing.
  static void Static_PrintTxt(const std::string& path, const std::vector<std::string>* lines);
  static void Static_LoadTxtFromList(const std::string& path, std::vector<std::string>& lines);
  // Lines in pairs (key, value); the first value of a key wins; a last key without a value gets "".
  static void Static_LoadTxtFromDic(const std::string& path, Dict& entries);

  static void Static_CreateFolder(const std::string& folder);
  // Deletes the folder's contents, keeping the folder.
  static void Static_DeleteFolder(const std::string& folder);
  // Deletes the folder's files but "web.config" (each deleted path to standard output), its subfolders, then
  // the folder; a failure is written to standard output instead.
  static void DeleteDir(const std::string& folder);

  // What precedes the last "\", or else the last "//"; "" when the path has neither.
  static std::string Static_GetFolderByPaht(std::string_view path);
  // "\" and "//" made "/", then what follows the last "/" ("" when there is none).
  static std::string Static_GetNameByPath(std::string_view path);
  static std::string Static_GetNameByPath2(std::string_view path);  // and without its extension
  static std::string Static_WithOutExtension(std::string_view path);
  // Copies source to destination (its folder created, an old file replaced).
  static void Static_MoveFile(const std::string& source, const std::string& destination);
  // Equal MD5 digests of the two whole files.
  static bool Static_CompareFile(const std::string& a, const std::string& b);
  static std::string FileMD5(std::istream& stream);
  static std::int64_t FileSize(std::istream& stream);
  static std::string StringMD5(std::string_view text);
  // The entries whose key's extension (dot included) is not the ending; those whose key is no folder.
  static Dict RemoveExtensionDic(const Dict* entries, std::string_view ending);
  static Dict RemoveFolder(const Dict* entries);

  static std::string Static_字段不长度(std::string_view text);
  static std::string Static_格式化长度为8的数字(std::string_view text);
  static std::string Static_Unicode2String(std::string_view text);

  // The folder the deleting operations are confined to; empty: they refuse every path.
  static void setOutputRoot(const std::filesystem::path& root);
};

}  // namespace tablegen
