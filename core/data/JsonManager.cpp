/*
 * Reads JSON text in two ways. jsonValue splits loosely quoted text itself: resolve() cuts a group
 * into members and calls itself on each one, relying on a scanner that skips quoted characters.
 * JsonManager uses the strict parser on text from LoadManager, and keep() then stores the mapped
 * record in JsonDic and its id in order_. These two must stay in step, because the searches by
 * partial id walk order_ and fetch the records from JsonDic.
 */
#include "core/data/JsonManager.h"

#include "core/resource/LoadManager.h"
#include "core/util/ConversionOps.h"
#include "platform/engine/Log.h"

namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Removes one pair at most and leaves escapes as written. The size test keeps a lone quote mark
// from counting as both ends.
std::string_view unquoted(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// Walks the text and calls visit(index, depth) for every character outside double quotes, depth counting the
// groups open before it (a closing mark counts itself as inside). A backslash in quotes escapes the next one.
template <class Visit>
void walkOutsideQuotes(std::string_view text, Visit visit) {
  // For {a:[1]} the visits get the depths 0 1 1 1 2 2 1. An opening quote mark is visited too, its
  // closing one is not.
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '}' || c == ']') {
      if (!visit(i, depth)) return;
      // A stray closing mark leaves depth at 0, so later commas and colons still count as
      // outermost.
      if (depth > 0) --depth;
      continue;
    }
    if (!visit(i, depth)) return;
    if (c == '{' || c == '[') ++depth;
  }
}

// The text inside the group that the text opens, up to its closing mark, or to the end when it stays open.
std::string_view groupInside(std::string_view text) {
  std::string_view inside = text.substr(1);
  walkOutsideQuotes(text, [&](std::size_t i, int depth) {
    // Depth 1 means the mark closes the outer group. Kinds are not matched, so in {a:1] the ] ends
    // it as well.
    if (depth == 1 && (text[i] == '}' || text[i] == ']')) {
      inside = text.substr(1, i - 1);
      return false;
    }
    return true;
  });
  return inside;
}

// Calls visit with each trimmed, non-empty piece between the commas that stand outside groups and quotes.
template <class Visit>
void forEachMember(std::string_view text, Visit visit) {
  std::size_t start = 0;
  auto piece = [&](std::size_t end) {
    if (std::string_view p = trimmed(text.substr(start, end - start)); !p.empty()) visit(p);
    start = end + 1;
  };
  walkOutsideQuotes(text, [&](std::size_t i, int depth) {
    if (depth == 0 && text[i] == ',') piece(i);
    return true;
  });
  // The last piece has no comma behind it. After "a," start equals the size, and the empty rest is
  // dropped.
  if (start <= text.size()) piece(text.size());
}

std::size_t firstColonOutsideQuotes(std::string_view text) {
  std::size_t colon = std::string_view::npos;
  walkOutsideQuotes(text, [&](std::size_t i, int depth) {
    if (depth == 0 && text[i] == ':') {
      colon = i;
      return false;
    }
    return true;
  });
  return colon;
}

}  // namespace

jsonValue::jsonValue() = default;
jsonValue::jsonValue(const jsonValue&) = default;
jsonValue::jsonValue(jsonValue&&) noexcept = default;
jsonValue& jsonValue::operator=(const jsonValue&) = default;
jsonValue& jsonValue::operator=(jsonValue&&) noexcept = default;
jsonValue::~jsonValue() = default;

// The node is emptied first because resolve() only adds members and items. The text must therefore
// not view this node's own strings.
void jsonValue::Resolve(std::string_view text) {
  *this = jsonValue{};
  resolve(text, 0);
}

void jsonValue::resolve(std::string_view text, int depth) {
  text = trimmed(text);
  const bool object = !text.empty() && text.front() == '{';
  const bool list = !text.empty() && text.front() == '[';
  if (!object && !list) {
    m_value = unquoted(text);
    return;
  }
  m_value = text;
  // The group's text is already in m_value, so stopping here bounds the recursion and loses only
  // the child nodes.
  if (depth >= kMaxDepth) return;
  forEachMember(groupInside(text), [&](std::string_view member) {
    if (list) {
      m_listjson.emplace_back().resolve(member, depth + 1);
      return;
    }
    // The first colon splits the member, so a:b:c gives the name a and the text b:c.
    const std::size_t colon = firstColonOutsideQuotes(member);
    if (colon == std::string_view::npos) return;
    jsonValue child;
    child.resolve(member.substr(colon + 1), depth + 1);
    m_dicJson[std::string(unquoted(trimmed(member.substr(0, colon))))] = std::move(child);
  });
}

std::optional<nlohmann::json> JsonManager::parsedText(std::string_view id) const {
  std::string text = LoadManager::Instance()->LoadString(id);
  if (text.empty()) return std::nullopt;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    reportUnmapped(id, "the text is no JSON");
    return std::nullopt;
  }
  return root;
}

void JsonManager::reportUnmapped(std::string_view id, std::string_view why) {
  engine::logError("JsonManager: " + std::string(id) + " cannot be read: " + std::string(why));
}

void JsonManager::keep(std::string_view id, std::unique_ptr<JsonDate> record) {
  // Expects an id not kept yet, as loadJsonData checks: a repeated one would replace its record
  // but stand twice in order_ and be counted twice.
  order_.emplace_back(id);
  JsonDic.insert_or_assign(std::string(id), std::move(record));
}

std::vector<int> JsonManager::StringToList(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(",;", start);
    // For "3,;7" the items are 3, an empty one and 7, which gives 3 and 7.
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(start, end - start);
    if (!item.empty()) numbers.push_back(ConversionOps::ConvertInt(item));
    start = end + 1;
  }
  return numbers;
}

// An empty text is contained in every id, so it counts them all.
int JsonManager::ContainsKeyBlurryNum(std::string_view text) const {
  int count = 0;
  for (const std::string& id : order_)
    if (id.find(text) != std::string::npos) ++count;
  return count;
}

std::vector<const JsonDate*> JsonManager::ContainsKeyBlurryList(std::string_view text) const {
  std::vector<const JsonDate*> records;
  for (const std::string& id : order_)
    if (id.find(text) != std::string::npos) records.push_back(JsonDic.at(id).get());
  // The pointers stay owned by JsonDic and last only as long as their records there.
  return records;
}
