#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/util/Commonfun.h"

namespace fs = std::filesystem;

namespace {

std::ifstream openExisting(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || !fs::is_regular_file(path)) throw std::runtime_error("Could not find file '" + path + "'.");
  return file;
}

// The separators in one form, "/" (before the final doubling of PathFormat).
std::string singleSlashes(std::string_view path) {
  std::string text = replaceAll(std::string(path), "\\", "/");
  text = replaceAll(std::move(text), "\"", "/");
  return replaceAll(std::move(text), "//", "/");
}

void deleteTree(const fs::path& folder) {
  auto& out = utilityEnv().standardOutput;
  try {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);  // fails for a missing folder
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
      if (!entry.is_regular_file()) {
        deleteTree(entry.path());
      } else if (entry.path().filename() != "web.config") {
        fs::remove(entry.path());
        out(entry.path().string());
      }
    }
    fs::remove(folder);
  } catch (const std::exception& failure) {
    out(failure.what());
  }
}

}  // namespace

bool Commonfun::IsFile(const std::string& path) {
  return fs::is_regular_file(path);
}

std::int64_t Commonfun::FileSize(const std::string& path) {
  auto file = openExisting(path);
  return FileSize(file);
}

std::string Commonfun::FileMD5(const std::string& path) {
  auto file = openExisting(path);
  return FileMD5(file);
}

std::string Commonfun::WithOutExtension(std::string_view path) {
  return Static_WithOutExtension(path);
}

std::string Commonfun::PathFormat(std::string_view path) {
  return replaceAll(singleSlashes(path), "/", "//");
}

std::string Commonfun::Static_GetFolderByPaht(std::string_view path) {
  std::string text = singleSlashes(path);
  if (auto at = text.rfind('/'); at != std::string::npos) text.erase(at);
  return replaceAll(std::move(text), "/", "//");
}

std::vector<std::string> Commonfun::GetDirectoryList(const std::string& path) {
  std::vector<std::string> parts;
  for (fs::path p = path; !p.empty();) {
    if (auto name = p.filename().string(); !name.empty()) parts.insert(parts.begin(), name);
    fs::path parent = p.parent_path();
    if (parent == p) break;  // the root
    p = std::move(parent);
  }
  return parts;
}

std::string Commonfun::GetFirstDirectory(const std::string& path) {
  std::string first;
  for (fs::path p = fs::path(path).parent_path(); !p.empty();) {
    first = p.string();
    fs::path parent = p.parent_path();
    if (parent == p) break;
    p = std::move(parent);
  }
  return first;
}

std::string Commonfun::CombineList(const std::vector<std::string>& items) {
  fs::path combined;
  for (const auto& item : items) combined /= item;
  return combined.string();
}

StringDict Commonfun::RemoveFolder(const StringDict& dict) {
  StringDict kept;
  for (const auto& [key, value] : dict) {
    if (!fs::is_directory(key)) kept[key] = value;
  }
  return kept;
}

StringDict Commonfun::RemoveExtensionDic(const StringDict& dict, std::string_view extension) {
  StringDict kept;
  for (const auto& [key, value] : dict) {
    if (fs::path(key).extension() != extension) kept[key] = value;
  }
  return kept;
}

std::vector<std::string> Commonfun::PassMete(const std::vector<std::string>& paths) {
  std::vector<std::string> kept;
  for (const auto& p : paths) {
    if (fs::path(p).extension() != ".meta") kept.push_back(p);
  }
  return kept;
}

std::vector<std::string> Commonfun::PassDir(const std::vector<std::string>& paths) {
  std::vector<std::string> kept;
  for (const auto& p : paths) {
    if (!fs::is_directory(p)) kept.push_back(p);
  }
  return kept;
}

OrderedDict<std::string, std::vector<std::string>> Commonfun::SortByFolder(const std::vector<std::string>& paths) {
  OrderedDict<std::string, std::vector<std::string>> groups;
  for (const auto& p : paths) groups[fs::path(p).parent_path().string()].push_back(p);
  return groups;
}

void Commonfun::DeleteDir(const std::string& folder) {
  deleteTree(folder);
}

std::vector<WorkbookSheet> Commonfun::GameExcelToListMui(const std::string& path) {
  return readWorkbook(path);
}
