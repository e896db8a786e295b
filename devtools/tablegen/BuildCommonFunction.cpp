/*
 * Does the file work of the table generator: it lists folders into dictionaries, reads and writes
 * texts, deletes inside one output root, takes paths apart and compares files by digest. The
 * folder listers share walk and differ in what their visitor stores. Both deleting methods pass
 * their folder through confined, which checks it against the root kept in outputRoot, so
 * setOutputRoot has to be called before them. Text files are read through fileText and written
 * through writeText, and both throw Error on failure.
 */
#include "devtools/tablegen/BuildCommonFunction.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "core/util/workbook/CellText.h"
#include "devtools/tablegen/Error.h"
#include "platform/crypto/Digest.h"

namespace fs = std::filesystem;

namespace tablegen {
namespace {

// One root for the whole process, empty until setOutputRoot stores a path. It is returned by
// reference so that the setter can assign to it.
fs::path& outputRoot() {
  static fs::path root;
  return root;
}

// The error_code overload does not throw on a file system error, so a path that cannot be examined
// counts as missing. isFolder follows the same rule.
bool exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string utf8(const fs::path& path) {
  auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool endsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The iterator's order is unspecified; sorting by path makes listings repeatable. The complete
// list also lets the deleting methods remove entries without disturbing an open iterator.
std::vector<fs::directory_entry> entriesOf(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
  return entries;
}

// Subfolders first (recursively), then every entry of the folder itself.
template <class Visit>
void walk(const fs::path& folder, Visit visit) {
  if (!isFolder(folder)) return;
  const auto entries = entriesOf(folder);
  // Linked folders are not entered, so a link to a parent cannot cause endless recursion. The
  // second loop still visits the link itself as an entry.
  for (const auto& entry : entries)
    if (entry.is_directory() && !entry.is_symlink()) walk(entry.path(), visit);
  for (const auto& entry : entries) visit(entry);
}

// The folder, made absolute and with "." and ".." resolved but links not followed, when it lies inside the
// output root; throws otherwise.
fs::path confined(const std::string& folder) {
  if (outputRoot().empty()) throw Error("no output folder is set, so " + folder + " is not deleted");
  // lexically_normal works on the text alone, which leaves links in place for the checks below to
  // find.
  const fs::path root = fs::absolute(outputRoot()).lexically_normal();
  const fs::path path = fs::absolute(fs::path(folder)).lexically_normal();
  // Compares whole components, not characters: with root /out, the path /out2/a differs at the
  // second component and counts as outside.
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  // A root written with a trailing slash ends in an empty component. It matches nothing in /out/a,
  // so a mismatch at exactly that last component still means inside. The root itself is accepted
  // too.
  bool inside = r == root.end() || (std::next(r) == root.end() && r->empty());
  if (!inside) throw Error(folder + " lies outside the output folder " + utf8(root));
  // No component from the root down may be a link: a link would lead the delete outside.
  fs::path walked = root;
  for (; p != path.end(); ++p) {
    if (p->empty()) continue;
    walked /= *p;
    if (fs::is_symlink(walked)) throw Error(folder + " passes through the symbolic link " + utf8(walked));
  }
  // The loop above starts below the root, so the root needs its own link test.
  if (fs::is_symlink(root)) throw Error("the output folder " + utf8(root) + " is a symbolic link");
  return path;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("cannot read " + path);
  std::ostringstream text;
  // Copying from an empty file inserts nothing and sets the fail bit of text, yet str() still
  // returns the empty text, so an empty file is no error.
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the test after it also catches errors that show up only when
  // the data reaches the disk.
  out.close();
  if (!out) throw Error("cannot write " + path);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Files are opened in binary mode, so the carriage return of a CRLF line end is still there
    // and would become part of a key or value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void BuildCommonFunction::setOutputRoot(const fs::path& root) {
  outputRoot() = root;
}

void BuildCommonFunction::Static_LoadAllFile(const std::string& folder, Dict& files) {
  walk(folder, [&](const fs::directory_entry& entry) { files[utf8(entry.path())] = utf8(entry.path().filename()); });
}

void BuildCommonFunction::Static_LoadFile(const std::string& folder, const std::vector<std::string>& endings,
                                          Dict& files) {
  walk(folder, [&](const fs::directory_entry& entry) {
    // The endings are compared with the path alone and the entry's kind is not tested, so a folder
    // with a matching name is listed as well.
    const std::string path = utf8(entry.path());
    for (const std::string& ending : endings)
      if (endsWith(path, ending)) {
        files[path] = utf8(entry.path().filename());
        break;
      }
  });
}

void BuildCommonFunction::Static_LoadPic(const std::string& folder, Dict& files, bool byName) {
  walk(folder, [&](const fs::directory_entry& entry) {
    if (!entry.is_regular_file()) return;
    const std::string path = utf8(entry.path());
    // The texts are searched anywhere in the path, not just at its end, which is why a name such
    // as a.png.meta needs the separate exclusion.
    if ((path.find(".png") == std::string::npos && path.find(".jpg") == std::string::npos) ||
        path.find(".meta") != std::string::npos)
      return;
    const std::string name = utf8(entry.path().filename());
    if (byName) {
      // Files of the same name in different folders share one key, and the one visited last stays.
      // As walk does subfolders first, a file in the outer folder replaces one from below.
      files[name] = path;
    } else {
      files[path] = name;
    }
  });
}

void BuildCommonFunction::Static_PrintTxt(const std::string& path, const Dict* entries, bool printKeys,
                                          bool printValues) {
  // A null dictionary writes nothing, not even the heading; an empty one still produces a file
  // with the count 0.
  if (!entries) return;
  std::string text = "数据长度__[" + std::to_string(entries->size()) + "]__\n";
  for (const auto& [key, value] : *entries) {
    if (printKeys) text += key + "\n";
    if (printValues) text += value + "\n";
  }
  writeText(path + ".txt", text);
}

void BuildCommonFunction::Static_PrintTxt(const std::string& path, const std::vector<std::string>* lines) {
  if (!lines) return;
  const std::string folder = Static_GetFolderByPaht(path);
  fs::path parent = fs::path(path).parent_path();
  // writeText creates no folders, so both forms of the parent are prepared first: the part before
  // a "\" or "//", and the parent that std::filesystem sees.
  if (!folder.empty()) Static_CreateFolder(folder);
  if (!parent.empty()) fs::create_directories(parent);
  std::string text;
  for (std::size_t i = 0; i < lines->size(); ++i) text += (i ? "\n" : "") + (*lines)[i];
  writeText(path, text);
}

void BuildCommonFunction::Static_LoadTxtFromList(const std::string& path, std::vector<std::string>& lines) {
  if (!exists(path)) return;
  // Appends to what the caller already holds, whereas Static_LoadTxtFromDic clears its target
  // first, even when the file is missing.
  for (std::string& line : linesOf(fileText(path))) lines.push_back(std::move(line));
}

void BuildCommonFunction::Static_LoadTxtFromDic(const std::string& path, Dict& entries) {
  entries.clear();
  if (!exists(path)) return;
  const std::vector<std::string> lines = linesOf(fileText(path));
  for (std::size_t i = 0; i < lines.size(); i += 2) entries.tryAdd(lines[i], i + 1 < lines.size() ? lines[i + 1] : "");
}

void BuildCommonFunction::Static_CreateFolder(const std::string& folder) {
  if (!exists(folder)) fs::create_directories(folder);
}

void BuildCommonFunction::Static_DeleteFolder(const std::string& folder) {
  // Runs before the folder test, so a path outside the root throws even when nothing exists there.
  const fs::path path = confined(folder);
  if (!isFolder(path)) return;
  // remove_all removes a link itself, never what it points at.
  for (const auto& entry : entriesOf(path)) fs::remove_all(entry.path());
}

void BuildCommonFunction::DeleteDir(const std::string& folder) {
  // Stands outside the try, so a refused folder throws to the caller, while file system errors
  // further down are only printed. Each recursive call repeats the check for its subfolder.
  const fs::path path = confined(folder);
  try {
    if (!isFolder(path)) return;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : entriesOf(path)) {
      // A link to a folder takes the other branch, where the link is removed and its target is
      // left alone.
      if (entry.is_directory() && !entry.is_symlink()) {
        DeleteDir(utf8(entry.path()));
      } else if (entry.path().filename() != "web.config") {
        fs::remove(entry.path());
        std::cout << utf8(entry.path()) << "\n";
      }
    }
    // Removes empty folders only. A kept web.config makes this throw, the catch prints the
    // message, and the folder stays along with those above it.
    fs::remove(path);
  } catch (const fs::filesystem_error& e) {
    std::cout << e.what() << "\n";
  }
}

std::string BuildCommonFunction::Static_GetFolderByPaht(std::string_view path) {
  // A single "/" is no cut here: "out/a.txt" gives the empty text.
  std::size_t at = path.rfind('\\');
  if (at == std::string_view::npos) at = path.rfind("//");
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at));
}

std::string BuildCommonFunction::Static_GetNameByPath(std::string_view path) {
  std::string text(path);
  for (char& c : text)
    if (c == '\\') c = '/';
  // Each replacement shortens the text by one character, so the loop ends, and longer runs
  // collapse fully: "a///b" becomes "a//b", then "a/b".
  for (std::size_t at; (at = text.find("//")) != std::string::npos;) text.replace(at, 2, "/");
  std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? std::string() : text.substr(slash + 1);
}

std::string BuildCommonFunction::Static_GetNameByPath2(std::string_view path) {
  return Static_WithOutExtension(Static_GetNameByPath(path));
}

std::string BuildCommonFunction::Static_WithOutExtension(std::string_view path) {
  // Cuts at the last dot of the whole text, so a dot in a folder name counts when the file name
  // has none; Static_GetNameByPath2 passes a bare name.
  std::size_t dot = path.rfind('.');
  return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

void BuildCommonFunction::Static_MoveFile(const std::string& source, const std::string& destination) {
  fs::path parent = fs::path(destination).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
  // copy_file without options fails on an existing destination, so the old file has to go first.
  if (exists(destination)) fs::remove(destination);
  fs::copy_file(source, destination);
}

bool BuildCommonFunction::Static_CompareFile(const std::string& a, const std::string& b) {
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  if (!first || !second) throw Error("cannot read " + std::string(!first ? a : b));
  return FileMD5(first) == FileMD5(second);
}

std::string BuildCommonFunction::FileMD5(std::istream& stream) {
  std::ostringstream bytes;
  // Reads from the stream's current position to its end; Static_CompareFile passes freshly opened
  // streams and so covers whole files.
  bytes << stream.rdbuf();
  if (stream.bad()) throw Error("md5file(FileStream fs) fail, error:the stream cannot be read");
  return crypto::md5Hex(bytes.str());
}

std::int64_t BuildCommonFunction::FileSize(std::istream& stream) {
  const auto here = stream.tellg();
  stream.seekg(0, std::ios::end);
  const auto size = stream.tellg();
  // Puts the reading position back, so the caller can continue where it was. A stream already in a
  // failed state yields -1.
  stream.seekg(here);
  return static_cast<std::int64_t>(size);
}

std::string BuildCommonFunction::StringMD5(std::string_view text) {
  return crypto::md5Hex(text);
}

Dict BuildCommonFunction::RemoveExtensionDic(const Dict* entries, std::string_view ending) {
  Dict kept;
  if (!entries) return kept;
  for (const auto& [key, value] : *entries) {
    std::size_t dot = key.rfind('.');
    // The extension keeps its dot, so ".txt" as the ending drops a.txt, whereas "txt" drops
    // nothing.
    std::string_view extension = dot == std::string::npos ? std::string_view() : std::string_view(key).substr(dot);
    if (extension != ending) kept[key] = value;
  }
  return kept;
}

Dict BuildCommonFunction::RemoveFolder(const Dict* entries) {
  Dict kept;
  if (!entries) return kept;
  for (const auto& [key, value] : *entries)
    if (!isFolder(key)) kept[key] = value;
  return kept;
}

std::string BuildCommonFunction::Static_字段不长度(std::string_view text) {
  return cells::padTo8(text);
}

std::string BuildCommonFunction::Static_格式化长度为8的数字(std::string_view text) {
  return cells::reversePairsOf8(text);
}

std::string BuildCommonFunction::Static_Unicode2String(std::string_view text) {
  return cells::unicodeEscapesToUtf8(text);
}

}  // namespace tablegen
