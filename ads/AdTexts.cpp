/*
 * Looks a player text up by key in a fixed table and fills in its placeholder for the current
 * language.
 */
#include "ads/AdTexts.h"

#include <array>

#include "sdk/CommFun.h"

namespace ads {
namespace {

struct TextRow {
  std::string_view key, chinese, english;
};

constexpr std::array<TextRow, 3> kTexts{{
    {"G_TIPS_13", "视频加载中，请%s秒后再试", "The video is loading, try again in %s seconds"},
    {"G_TIPS_30", "今天的视频次数已用完，明天再来吧", "No more videos today, come back tomorrow"},
    {"G_TIPS_31", "视频没有看完，未获得奖励", "The video did not finish, so there is no reward"},
}};

}  // namespace

std::string adText(std::string_view key, std::string_view value) {
  for (const TextRow& row : kTexts) {
    if (row.key != key) continue;
    std::string text(CommFun::GetLanguage() == "zh" ? row.chinese : row.english);
    // The search resumes behind the inserted value, so a value containing "%s" is not expanded
    // again; "3" gives "try again in 3 seconds".
    for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + value.size())) {
      text.replace(at, 2, value);
    }
    return text;
  }
  return std::string(key);
}

}  // namespace ads
