/*
 * Turns a "regist" reply or a cached configuration into a checked value, or into nothing plus a
 * reason. The text readers parse first and then look at the form; the first failed check ends the
 * reading. A reply's signature is only carried along in s, while readCachedConfig recomputes the
 * cached one. cachedConfigText writes the form that readCachedConfig accepts.
 */
#include "sdk/config/ConfigReply.h"

#include <limits>

#include "sdk/config/ConfigValue.h"

namespace sdk::config {
namespace {

using Json = nlohmann::ordered_json;

// Returns false so that a check can report and leave in one statement; why may be null.
bool fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

// A JSON integer within 32 bits (no text, no fraction).
bool readWhole(const Json& reply, const char* key, std::int32_t& out, std::string* why) {
  // An absent key counts as success and leaves out as the caller set it, which is how the defaults
  // of RegistReply survive.
  auto it = reply.find(key);
  if (it == reply.end()) return true;
  if (!it->is_number_integer()) return fail(why, std::string("\"") + key + "\" is no whole number");
  // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit number
  // would become -1 and pass the range test.
  if (it->is_number_unsigned() ? it->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                               : (it->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                  it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
    return fail(why, std::string("\"") + key + "\" is out of range");
  out = static_cast<std::int32_t>(it->get<std::int64_t>());
  return true;
}

}  // namespace

std::optional<RegistReply> readRegistReply(const Json& reply, std::string* why) {
  if (!reply.is_object()) {
    fail(why, "the reply is no object");
    return std::nullopt;
  }
  RegistReply out;
  if (!readWhole(reply, "result", out.result, why) || !readWhole(reply, "sbsh", out.sbsh, why)) return std::nullopt;
  // Presence is tested first because readWhole would leave time at 0 for an absent key, and the
  // check below would refuse it.
  if (reply.contains("servertime")) {
    std::int32_t time = 0;
    if (!readWhole(reply, "servertime", time, why)) return std::nullopt;
    if (time < 1) {
      fail(why, "\"servertime\" is out of range");
      return std::nullopt;
    }
    out.servertime = time;
  }
  if (auto s = reply.find("s"); s != reply.end()) {
    if (!s->is_string()) {
      fail(why, "\"s\" is no text");
      return std::nullopt;
    }
    out.s = s->get<std::string>();
  }
  if (auto config = reply.find("config"); config != reply.end()) {
    if (!config->is_object()) {
      fail(why, "\"config\" is no object");
      return std::nullopt;
    }
    out.config = *config;
  } else if (out.result == 0) {
    // Reached only without "config": {"result": 5} is accepted with config empty, {} is refused
    // because result stays 0.
    fail(why, "no \"config\"");
    return std::nullopt;
  }
  return out;
}

std::optional<RegistReply> readRegistReplyText(std::string_view text, std::string* why) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  const Json reply = Json::parse(text.begin(), text.end(), nullptr, false);
  if (reply.is_discarded()) {
    fail(why, "the reply is no JSON");
    return std::nullopt;
  }
  return readRegistReply(reply, why);
}

std::optional<Json> readCachedConfig(std::string_view text, const std::string& salt, std::string* why) {
  const Json cached = Json::parse(text.begin(), text.end(), nullptr, false);
  if (cached.is_discarded()) {
    fail(why, "the cache is no JSON");
    return std::nullopt;
  }
  if (!cached.is_object() || !cached.contains("config") || !cached["config"].is_object()) {
    fail(why, "the cache holds no configuration");
    return std::nullopt;
  }
  auto s = cached.find("s");
  if (s == cached.end() || !s->is_string()) {
    fail(why, "the cache has no signature");
    return std::nullopt;
  }
  if (s->get<std::string>() != configSignature(cached["config"], salt)) {
    fail(why, "the cache's signature is wrong");
    return std::nullopt;
  }
  return cached["config"];
}

std::string cachedConfigText(const Json& config, const std::string& signature) {
  Json cached = Json::object();
  cached["s"] = signature;
  cached["config"] = config;
  // With the replace handler, invalid UTF-8 in a text is substituted; the default handler would
  // throw here.
  return cached.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sdk::config
