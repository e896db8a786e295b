#pragma once

#include <string>
#include <string_view>

// What a log line may show of an identity: the card number's first 3 and last 2 characters, the name's first
// character, every other character "*". Texts too short to keep anything hidden are all "*".
namespace sdk::identity {

std::string maskCardNo(std::string_view cardNo);
std::string maskName(std::string_view name);
// The text with every occurrence of the number and the name, raw or URL-encoded (either hex case), replaced by
// its masked form.
std::string maskIdentity(std::string_view text, std::string_view cardNo, std::string_view name);

}  // namespace sdk::identity
