#pragma once

#include <string>
#include <string_view>

// The ad layer's player texts in Chinese and English: "G_TIPS_13" (the video is loading; %s is the seconds),
// "G_TIPS_30" (no more videos today) and "G_TIPS_31" (no reward: the video did not finish). The language is
// CommFun::GetLanguage ("zh" Chinese, anything else English).
namespace ads {

// The text of the key with each "%s" replaced by `value`; the key itself for an unknown key.
std::string adText(std::string_view key, std::string_view value = {});

}  // namespace ads
