/*
 * Reads, writes, scans and compares plain files, and reworks path texts. Functions that take an
 * item name first turn it into a path with persistentPath, and an empty path means that no file is
 * touched. The scans go into subfolders before they add a folder's own entries, both in sorted
 * order, so entries are added in a repeatable order. Nothing is kept between calls: results go to
 * the return value, the caller's dictionary, the callback or the disk.
 */
#include "core/util/FileOps.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/util/Digest.h"
#include "core/util/UtilityEnv.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened and an empty file both give an empty text, so callers cannot tell
// the two apart.
std::string readWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

void addNew(StringDict& dict, std::string key, std::string value) {
  // The key is passed without a move because the message below still needs it when tryAdd refuses
  // it.
  if (!dict.tryAdd(key, std::move(value)))
    throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

// The directory iterator gives entries in no fixed order, hence the sort. The paths are collected
// first, so callers may change the folder while they walk the result. A missing folder throws.
std::vector<fs::path> sortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<fs::path> subFolders(const fs::path& folder) {
  auto entries = sortedEntries(folder);
  std::erase_if(entries, [](const fs::path& p) { return !fs::is_directory(p); });
  return entries;
}

bool endsWithLastOccurrence(std::string_view path, std::string_view suffix) {
  // The size check keeps the subtraction below from wrapping around. With "a.txt" and ".txt" the
  // last occurrence is at 1, which equals 5 - 4.
  if (suffix.empty() || suffix.size() > path.size()) return false;
  return path.rfind(suffix) == path.size() - suffix.size();
}

void writeText(const fs::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  file << text;
}

std::string sha1Of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return sha1Hex(file);
}

}  // namespace

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
  // An empty search text would be found at the same place forever, and the loop would not end.
  if (what.empty()) return text;
  std::string out;
  std::size_t start = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, start)) {
    out.append(text, start, at - start).append(with);
    // The search goes on behind the replaced part and never looks at inserted text, so "////" with
    // "//" replaced by "/" gives "//", not "/".
    start = at + what.size();
  }
  return out.append(text, start);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Skipping the "\n" makes the pair one line end; otherwise "a\r\nb" would give an extra empty
    // line between "a" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// Only one leading slash is dropped: "/a.txt" is accepted as "a.txt", while "//a.txt" still holds
// a separator and is refused. The ".." test looks at the whole name, so "a..b" is refused too.
std::string FileOps::persistentPath(std::string_view itemName) {
  std::string_view name = itemName;
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
      name.find("..") != std::string_view::npos) {
    utilityEnv().logError("refused file name: " + std::string(itemName));
    return {};
  }
  return utilityEnv().persistentDataPath + "/" + std::string(name);
}

std::vector<std::string> FileOps::Static_ReadTxtFormGame(std::string_view itemName) {
  const std::string path = persistentPath(itemName);
  return path.empty() ? std::vector<std::string>{} : Static_LoadTxtFromList(path);
}

void FileOps::Static_SaveTxtFormGame(std::string_view itemName, const std::vector<std::string>& lines) {
  const std::string path = persistentPath(itemName);
  if (path.empty()) return;
  std::string text;
  // The line break stands between lines and not after the last one, because
  // IEnumeratorLoadTxtFormGame would read a closing break as one more empty line.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
  // Opening a file for writing does not create its folder, so the folder has to exist before
  // writeText.
  fs::create_directories(utilityEnv().persistentDataPath);
  writeText(path, text);
}

// The callback is taken by value so that the coroutine still owns it when it resumes on a later
// frame. It is also called, with an empty list, when the name was refused or the file is missing.
engine::Routine FileOps::IEnumeratorLoadTxtFormGame(std::string itemName,
                                                    std::function<void(const std::vector<std::string>&)> callback) {
  const std::string path = persistentPath(itemName);
  co_await engine::nextFrame();  // the file arrives like a request: on a later frame
  const std::string text = path.empty() ? std::string{} : readWhole(path);
  std::vector<std::string> lines;
  // Without this test an empty text would give one empty line instead of none. Only "\r\n" splits
  // here, unlike in splitLines: "a\r\n" gives "a" and "", and a lone "\n" stays inside its line.
  if (!text.empty()) {
    std::size_t start = 0;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
      lines.push_back(text.substr(start, at - start));
      start = at + 2;
    }
    lines.push_back(text.substr(start));
  }
  if (callback) callback(lines);
}

std::vector<std::string> FileOps::Static_LoadTxtFromList(const std::string& path) {
  if (!fs::is_regular_file(path)) return {};
  return splitLines(readWhole(path));
}

// Lines are taken in pairs, key then value, so "k1", "v1", "k2" gives k1 with "v1" and k2 with an
// empty value. A repeated key does not throw here, since the result of tryAdd is ignored. The
// dictionary is cleared even when the file is missing.
void FileOps::Static_LoadTxtFromDic(const std::string& path, StringDict& dict) {
  dict.clear();
  const auto lines = Static_LoadTxtFromList(path);
  for (std::size_t i = 0; i < lines.size(); i += 2) dict.tryAdd(lines[i], i + 1 < lines.size() ? lines[i + 1] : "");
}

// Full paths are the keys and bare names the values. Subfolders are entries of their parent as
// well, so they are added along with the files. Scanning a folder twice into one dictionary throws
// on the first repeated path.
void FileOps::Static_LoadAllFile(const std::string& folder, StringDict& dict) {
  if (!fs::is_directory(folder)) return;
  for (const auto& sub : subFolders(folder)) Static_LoadAllFile(sub.string(), dict);
  for (const auto& entry : sortedEntries(folder)) addNew(dict, entry.string(), entry.filename().string());
}

void FileOps::Static_LoadFile(const std::string& folder, const std::vector<std::string>& suffixes, StringDict& dict) {
  if (!fs::is_directory(folder)) return;
  for (const auto& sub : subFolders(folder)) Static_LoadFile(sub.string(), suffixes, dict);
  for (const auto& entry : sortedEntries(folder)) {
    const std::string full = entry.string();
    // Suffixes are compared with the full path, and an entry is added once even if several of them
    // match, which addNew would otherwise reject.
    if (std::any_of(suffixes.begin(), suffixes.end(),
                    [&](const std::string& s) { return endsWithLastOccurrence(full, s); })) {
      addNew(dict, full, entry.filename().string());
    }
  }
}

// There is no folder check as in the other scans, so a missing folder throws. With nameAsKey, two
// pictures of the same name in different subfolders also throw, as the name must be unique over
// the whole tree.
void FileOps::Static_LoadPic(const std::string& folder, StringDict& dict, bool nameAsKey) {
  for (const auto& sub : subFolders(folder)) Static_LoadPic(sub.string(), dict, nameAsKey);
  for (const auto& entry : sortedEntries(folder)) {
    if (!fs::is_regular_file(entry)) continue;
    const std::string full = entry.string();
    const bool picture = full.find(".png") != std::string::npos || full.find(".jpg") != std::string::npos;
    // A name such as "a.png.meta" also contains ".png", so it has to be ruled out separately.
    if (!picture || full.find(".meta") != std::string::npos) continue;
    const std::string name = entry.filename().string();
    nameAsKey ? addNew(dict, name, full) : addNew(dict, full, name);
  }
}

void FileOps::Static_PrintTxt(const std::string& path, const StringDict& dict, bool printKeys, bool printValues) {
  std::string text = "数据长度__[" + std::to_string(dict.size()) + "]__\n";
  for (const auto& [key, value] : dict) {
    if (printKeys) text += key + "\n";
    if (printValues) text += value + "\n";
  }
  // The extension is added here, while the overload for lines writes to the path exactly as given.
  writeText(path + ".txt", text);
}

void FileOps::Static_PrintTxt(const std::string& path, const std::vector<std::string>& lines) {
  if (const auto folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder);
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  writeText(path, text);
}

void FileOps::Static_CreateFolder(const std::string& path) {
  fs::create_directories(path);
}

// Empties the folder, subfolders included, but keeps the folder itself.
void FileOps::Static_DeleteFolder(const std::string& path) {
  if (!fs::is_directory(path)) return;
  for (const auto& entry : sortedEntries(path)) fs::remove_all(entry);
}

void FileOps::Static_MoveFile(const std::string& source, const std::string& destination) {
  if (const auto folder = fs::path(destination).parent_path(); !folder.empty()) fs::create_directories(folder);
  // copy_file without options fails when the destination exists, so an old file has to go first.
  // The source stays where it is.
  fs::remove(destination);
  fs::copy_file(source, destination);
}

// Contents are compared through their SHA-1 digests; a file that cannot be opened throws instead
// of counting as different.
bool FileOps::Static_CompareFile(const std::string& path1, const std::string& path2) {
  return sha1Of(path1) == sha1Of(path2);
}

std::string FileOps::FileMD5(std::istream& stream) {
  return md5Hex(stream);
}

std::int64_t FileOps::FileSize(std::istream& stream) {
  const auto here = stream.tellg();
  stream.seekg(0, std::ios::end);
  const auto end = stream.tellg();
  // Going back to the old position lets the caller read on as if nothing had happened. The size is
  // that of the whole stream, not of what is left.
  stream.seekg(here);
  return static_cast<std::int64_t>(end);
}

std::string FileOps::Static_ChangePath(std::string_view path) {
  std::string text = replaceAll(std::string(path), "\\", "/");
  text = replaceAll(std::move(text), "////", "/");
  text = replaceAll(std::move(text), "//", "/");
  return replaceAll(std::move(text), "/", "//");
}

// Only a backslash separates here, so "a\b.txt" gives "b.txt" and a path without a backslash gives
// an empty text.
std::string FileOps::Static_GetNameByPath(std::string_view path) {
  const auto at = path.rfind('\\');
  return at == std::string_view::npos ? "" : std::string(path.substr(at + 1));
}

std::string FileOps::Static_WithOutExtension(std::string_view path) {
  // The last dot decides, so "a.tar.gz" becomes "a.tar".
  const auto at = path.rfind('.');
  return std::string(at == std::string_view::npos ? path : path.substr(0, at));
}
