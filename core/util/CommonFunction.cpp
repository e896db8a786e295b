/*
 * Holds the older library's own variants; the number, time and weight functions among them hand
 * their work to shared helpers.
 */
#include "core/util/CommonFunction.h"

#include "core/util/NumberParse.h"
#include "core/util/UtilityEnv.h"

const std::array<std::string, 4> CommonFunction::PostName = {"", "forward", "center", "header"};

float CommonFunction::Convertfloat(std::string_view text) {
  if (auto value = parseFloat(text)) return *value;
  utilityEnv().logError("--(⊙︿⊙)--<string>强转<float>失败");
  return 0;
}

std::string CommonFunction::GetTime2(int unixSeconds) {
  return formatUtc8(unixSeconds, "MM-dd HH:mm");
}

int CommonFunction::RandomKeyByWeight(const OrderedDict<int, int>& weights) {
  return keyByCumulativeWeight(weights);
}

std::string CommonFunction::Static_GetFolderByPaht(std::string_view path) {
  // A single backslash wins over "//", even over a later one: a\b//c gives a. A path with only
  // single forward slashes comes back whole.
  if (auto at = path.rfind('\\'); at != std::string_view::npos) return std::string(path.substr(0, at));
  if (auto at = path.rfind("//"); at != std::string_view::npos) return std::string(path.substr(0, at));
  return std::string(path);
}
