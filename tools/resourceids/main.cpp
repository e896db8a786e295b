// Writes the catalogue's id constants and the holder folder constants as C++ headers.
//   resource_ids CATALOGUE HOLDER_FOLDER OUTDIR
// reads the rows "  - id: <id>" of the catalogue and the "folder" member of every holder file, and
// writes OUTDIR/ResourceId.h and OUTDIR/ResourceFolder.h (only when their text changed).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

bool isIdentifierByte(unsigned char c) {
  return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The catalogue's naming rule ("@" and "-" become "_", blanks go, a leading digit gets "_"), and any
// other character that cannot stand in a name becomes "_" as well.
std::string constantName(const std::string& id) {
  std::string name;
  for (unsigned char c : id) {
    if (c == ' ') continue;
    name += isIdentifierByte(c) ? static_cast<char>(c) : '_';
  }
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') name.insert(name.begin(), '_');
  static const std::set<std::string> reserved{
      "auto",  "bool",  "break", "case",  "char",   "class", "const",   "delete",  "do",     "double",  "else", "enum",
      "float", "for",   "if",    "int",   "long",   "new",   "return",  "short",   "static", "struct",  "this", "true",
      "false", "union", "void",  "while", "switch", "using", "default", "private", "public", "template"};
  if (reserved.contains(name)) name += '_';
  return name;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool writeIfChanged(const fs::path& file, const std::string& text) {
  return store::writeFileIfChanged(file, text);
}

// A struct of text constants, each named after its value; false on two values with one name.
bool writeConstants(const fs::path& file, const std::string& type, const std::string& about,
                    const std::vector<std::string>& values) {
  std::ostringstream text;
  text << "#pragma once\n\n// Generated at build time; do not edit. " << about << "\nstruct " << type << " {\n";
  std::set<std::string> names;
  for (const std::string& value : values) {
    std::string name = constantName(value);
    if (name.empty() || !names.insert(name).second) {
      std::cerr << "resource_ids: " << type << " \"" << value << "\" gives the name \"" << name
                << "\", which is empty or taken\n";
      return false;
    }
    text << "  static constexpr const char* " << name << " = " << quoted(value) << ";\n";
  }
  text << "};\n";
  return writeIfChanged(file, text.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: resource_ids CATALOGUE HOLDER_FOLDER OUTDIR\n";
    return 2;
  }
  std::ifstream catalogue(argv[1]);
  if (!catalogue) {
    std::cerr << "resource_ids: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<std::string> ids;
  std::set<std::string> seen;
  for (std::string line; std::getline(catalogue, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string prefix = "  - id: ";
    if (line.rfind(prefix, 0) != 0) continue;
    std::string id = line.substr(prefix.size());
    while (!id.empty() && id.back() == ' ') id.pop_back();
    if (!id.empty() && seen.insert(id).second) ids.push_back(id);  // a later row of one id replaces it
  }

  std::vector<std::string> folders;
  std::vector<fs::path> holders;
  for (const auto& entry : fs::directory_iterator(argv[2]))
    if (entry.path().extension() == ".json") holders.push_back(entry.path());
  std::sort(holders.begin(), holders.end());
  for (const fs::path& holder : holders) {
    std::ifstream in(holder);
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("folder") || !json["folder"].is_string()) {
      std::cerr << "resource_ids: " << holder << " has no \"folder\" text\n";
      return 1;
    }
    folders.push_back(json["folder"].get<std::string>());
  }

  fs::path out(argv[3]);
  fs::create_directories(out);
  bool ok = writeConstants(out / "ResourceId.h", "ResourceId", "One constant per catalogue id.", ids) &&
            writeConstants(out / "ResourceFolder.h", "ResourceFolder", "One constant per holder folder.", folders);
  return ok ? 0 : 1;
}
