// make_lang OUT SETTINGS TEXTS SCORE: turns the plain text sources into the language assets the SDK reads.
//
// TEXTS lists every key once (KEY <tab> Chinese <tab> English); SCORE lists the keys score mode replaces.
// Each asset is {"data": Base64 of a JSON object key -> scrambled text (or array of scrambled texts)}, the
// scrambling being the SDK's text codec with the shipped settings' "codec.langKey". The word keys HB, TX, DW,
// ZQ and QT hold the Base64 of their word before scrambling. A missing, doubled or unknown key fails the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/CommFun.h"

namespace {

struct KeyInfo {
  bool list = false;
};

std::vector<std::pair<std::string, KeyInfo>> keyTable() {
  std::vector<std::pair<std::string, KeyInfo>> keys;
#define GAME_KEY(k) keys.push_back({#k, {false}});
#define SDK_KEY(k) keys.push_back({#k, {false}});
#define SDK_LIST(k) keys.push_back({#k, {true}});
#include "sdk/lang/LanguageKeys.def"
  return keys;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = s.find(sep, at)) != std::string::npos; at = next + sep.size())
    parts.push_back(trim(s.substr(at, next - at)));
  parts.push_back(trim(s.substr(at)));
  return parts;
}

// key -> {Chinese, English}
using Texts = std::map<std::string, std::pair<std::string, std::string>>;

bool readTexts(const std::filesystem::path& file, Texts& texts) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "make_lang: cannot read " << file << "\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = split(line, "\t");
    if (cells.size() != 3) {
      std::cerr << file.string() << ":" << number << ": expected KEY, Chinese and English\n";
      return false;
    }
    if (!texts.emplace(cells[0], std::pair{cells[1], cells[2]}).second) {
      std::cerr << file.string() << ":" << number << ": key " << cells[0] << " given twice\n";
      return false;
    }
  }
  return true;
}

bool isWordKey(const std::string& key) {
  return key == "HB" || key == "TX" || key == "DW" || key == "ZQ" || key == "QT";
}

nlohmann::ordered_json scrambled(const std::string& key, const std::string& text, bool list, int codecKey) {
  if (list) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const std::string& item : split(text, "||")) items.push_back(CommFun::EncodeStr(item, codecKey));
    return items;
  }
  return CommFun::EncodeStr(isWordKey(key) ? CommFun::Base64Encode(text) : text, codecKey);
}

bool writeAsset(const std::filesystem::path& file, const nlohmann::ordered_json& object) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out << nlohmann::ordered_json{{"data", CommFun::Base64Encode(object.dump())}}.dump(1) << "\n";
    if (!out) return false;
  }
  std::filesystem::rename(temp, file);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_lang OUT SETTINGS TEXTS SCORE\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  int codecKey = 0;
  try {
    std::ifstream settings(argv[2]);
    codecKey = nlohmann::json::parse(settings).at("codec").at("langKey").get<int>();
  } catch (const std::exception& e) {
    std::cerr << "make_lang: no codec.langKey in " << argv[2] << ": " << e.what() << "\n";
    return 1;
  }
  Texts texts, score;
  if (!readTexts(argv[3], texts) || !readTexts(argv[4], score)) return 1;

  const auto keys = keyTable();
  std::map<std::string, KeyInfo> known(keys.begin(), keys.end());
  bool ok = true;
  for (const auto& [key, info] : keys)
    if (!texts.contains(key)) {
      std::cerr << "make_lang: no text for " << key << "\n";
      ok = false;
    }
  for (const Texts* table : {&texts, &score})
    for (const auto& entry : *table)
      if (!known.contains(entry.first)) {
        std::cerr << "make_lang: unknown key " << entry.first << "\n";
        ok = false;
      }
  if (!ok) return 1;

  for (int language = 0; language < 2; ++language) {
    const std::string folder = language == 0 ? "LanguageCN" : "LanguageEN";
    nlohmann::ordered_json all, scoreTexts;
    for (const auto& [key, info] : keys) {
      const auto& pair = texts.at(key);
      all[key] = scrambled(key, language == 0 ? pair.first : pair.second, info.list, codecKey);
      if (auto it = score.find(key); it != score.end())
        scoreTexts[key] = scrambled(key, language == 0 ? it->second.first : it->second.second, info.list, codecKey);
    }
    const std::filesystem::path base = out / "Quorbis" / "Config" / folder;
    if (!writeAsset(base / "LanguageConfig.json", all) || !writeAsset(base / "ScoreLangConfig.json", scoreTexts)) {
      std::cerr << "make_lang: cannot write under " << base << "\n";
      return 1;
    }
  }
  return 0;
}
