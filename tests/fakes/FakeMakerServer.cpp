#include "tests/fakes/FakeMakerServer.h"

#include "platform/crypto/UrlEncode.h"
#include "tests/fakes/MakerSignature.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>

namespace fakes {
namespace {

constexpr int kResultRefused = 1;

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const std::string* find(const Pairs& pairs, std::string_view key) {
  for (const auto& [k, v] : pairs) {
    if (k == key) return &v;
  }
  return nullptr;
}

// Strict decoding: a malformed escape makes the request unreadable for the signature check.
std::optional<Pairs> decodeStrict(std::string_view text) {
  Pairs pairs;
  while (!text.empty()) {
    std::size_t end = text.find('&');
    std::string_view piece = text.substr(0, end);
    if (!piece.empty()) {
      std::size_t equals = piece.find('=');
      auto key = crypto::urlDecode(piece.substr(0, equals));
      auto value = crypto::urlDecode(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
      if (!key || !value) return std::nullopt;
      pairs.emplace_back(std::move(*key), std::move(*value));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pairs;
}

std::optional<std::string> repeatedKey(const Pairs& pairs) {
  std::set<std::string> seen;
  for (const auto& pair : pairs) {
    if (!seen.insert(pair.first).second) return pair.first;
  }
  return std::nullopt;
}

std::optional<std::int64_t> toInteger(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

Json ok() {
  return Json{{"result", 0}};
}

}  // namespace

std::string MakerRequest::queryValue(std::string_view key) const {
  const std::string* value = find(query, key);
  return value ? *value : std::string();
}
bool MakerRequest::hasQuery(std::string_view key) const {
  return find(query, key) != nullptr;
}
std::string MakerRequest::formValue(std::string_view key) const {
  const std::string* value = find(form, key);
  return value ? *value : std::string();
}
bool MakerRequest::hasForm(std::string_view key) const {
  return find(form, key) != nullptr;
}
std::string MakerRequest::header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (equalsNoCase(k, name)) return v;
  }
  return {};
}

MakerFault MakerFault::delayed(std::chrono::milliseconds wait) {
  MakerFault fault;
  fault.delay = wait;
  return fault;
}
MakerFault MakerFault::httpStatus(int status, std::string body) {
  MakerFault fault;
  fault.status = status;
  fault.body = std::move(body);
  return fault;
}
MakerFault MakerFault::garbage(std::string body) {
  MakerFault fault;
  fault.body = std::move(body);
  return fault;
}
MakerFault MakerFault::dropped() {
  MakerFault fault;
  fault.drop = true;
  return fault;
}
MakerFault MakerFault::command(Json sdsc) {
  MakerFault fault;
  fault.sdsc = std::move(sdsc);
  return fault;
}

FakeMakerServer::FakeMakerServer() : FakeMakerServer(Options{}) {}

FakeMakerServer::FakeMakerServer(Options options)
    : options_(std::move(options)), config_(Json{{"CfgVersion", "1.0.0"}, {"sb", "fake-config-sb"}}), server_([&] {
        FakeServer::Options serverOptions;
        serverOptions.lifetime = options_.lifetime;
        serverOptions.port = options_.port;
        return serverOptions;
      }()) {
  const SignRule signed_{true, false};
  const SignRule unsigned_{false, false};
  const SignRule withSb{true, true};
  for (const char* path : {"regist", "servertime", "syn", "step_status"}) route(path, signed_);
  for (const char* path : {"get_risk", "recommend_nick", "event_report", "hutui_report"}) route(path, unsigned_);
  route("statistics_report", withSb);
}

FakeMakerServer::~FakeMakerServer() {
  server_.stop();
}

void FakeMakerServer::route(const std::string& path, SignRule rule) {
  {
    std::lock_guard lock(mutex_);
    routes_[path].rule = rule;
  }
  auto handler = [this, path](const SeenRequest& seen) { return serve(path, seen); };
  server_.handle("GET", "/" + path, handler);
  server_.handle("POST", "/" + path, handler);
}

void FakeMakerServer::addPath(const std::string& path, SignRule rule, Answer answer) {
  route(path, rule);
  std::lock_guard lock(mutex_);
  routes_[path].answer = std::move(answer);
}

void FakeMakerServer::setAnswer(const std::string& path, Answer answer) {
  bool known;
  {
    std::lock_guard lock(mutex_);
    known = routes_.contains(path);
  }
  if (!known) route(path, SignRule{});
  std::lock_guard lock(mutex_);
  routes_[path].answer = std::move(answer);
}

void FakeMakerServer::setAnswer(const std::string& path, Json fixed) {
  setAnswer(path, [fixed = std::move(fixed)](const MakerRequest&) { return fixed; });
}

void FakeMakerServer::addFaultOnce(const std::string& path, MakerFault fault) {
  std::lock_guard lock(mutex_);
  routes_[path].once.push_back(std::move(fault));
}

void FakeMakerServer::setFault(const std::string& path, MakerFault fault) {
  std::lock_guard lock(mutex_);
  routes_[path].standing = std::move(fault);
}

void FakeMakerServer::clearFaults(const std::string& path) {
  std::lock_guard lock(mutex_);
  routes_[path].once.clear();
  routes_[path].standing.reset();
}

void FakeMakerServer::setObserver(Observer observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void FakeMakerServer::setConfig(Json config) {
  std::lock_guard lock(mutex_);
  config_ = std::move(config);
}

Json FakeMakerServer::config() const {
  std::lock_guard lock(mutex_);
  return config_;
}

void FakeMakerServer::setConfigSignature(ConfigSignature signature) {
  std::lock_guard lock(mutex_);
  signature_ = signature;
}

void FakeMakerServer::setScoreMode(bool on) {
  std::lock_guard lock(mutex_);
  scoreMode_ = on;
}

void FakeMakerServer::setServerTime(std::optional<std::int64_t> unixSeconds) {
  std::lock_guard lock(mutex_);
  serverTime_ = unixSeconds;
}

void FakeMakerServer::addPlayer(const std::string& id, MakerPlayer player) {
  std::lock_guard lock(mutex_);
  players_[id] = std::move(player);
}

std::optional<MakerPlayer> FakeMakerServer::player(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = players_.find(id);
  if (it == players_.end()) return std::nullopt;
  return it->second;
}

void FakeMakerServer::setNicknames(std::vector<std::string> nicknames) {
  std::lock_guard lock(mutex_);
  nicknames_ = std::move(nicknames);
  nicknamesGiven_ = 0;
}

void FakeMakerServer::setRiskLevel(const std::string& kivuId, int level) {
  std::lock_guard lock(mutex_);
  riskLevels_[kivuId] = level;
}

std::vector<MakerRequest> FakeMakerServer::requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<MakerRequest> FakeMakerServer::requestsTo(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<MakerRequest> matching;
  for (const MakerRequest& request : log_) {
    if (request.path == path) matching.push_back(request);
  }
  return matching;
}

std::vector<std::string> FakeMakerServer::paths() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const MakerRequest& request : log_) names.push_back(request.path);
  return names;
}

bool FakeMakerServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return log_.size() >= count; });
}

bool FakeMakerServer::waitForRequestTo(std::string_view path, std::size_t count,
                                       std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] {
    return static_cast<std::size_t>(std::count_if(
               log_.begin(), log_.end(), [&](const MakerRequest& request) { return request.path == path; })) >= count;
  });
}

Json FakeMakerServer::servedConfig() const {
  std::lock_guard lock(mutex_);
  return servedConfigLocked();
}

Json FakeMakerServer::servedConfigLocked() const {
  Json config = config_.is_object() ? config_ : Json::object();
  if (!config.contains("ServerAddr")) config["ServerAddr"] = server_.url();
  return config;
}

std::int64_t FakeMakerServer::serverTime() const {
  if (serverTime_) return *serverTime_;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

MakerRequest FakeMakerServer::check(const std::string& path, const SeenRequest& seen, const SignRule& rule) const {
  MakerRequest request;
  request.method = seen.method;
  request.path = path;
  request.headers = seen.headers;
  auto query = decodeStrict(seen.rawQuery);
  std::optional<Pairs> form = Pairs{};
  bool isForm = seen.method == "POST";
  if (isForm) form = decodeStrict(seen.body);
  request.query = query.value_or(seen.query);
  request.form = form.value_or(seen.form);
  request.verified = true;

  auto refuse = [&](std::string why) {
    request.verified = false;
    request.problem = std::move(why);
  };
  if (!query || !form) {
    refuse("bad encoding");
  } else if (auto key = repeatedKey(*query)) {
    refuse("key repeated: " + *key);
  } else if (rule.verify) {
    const std::string* verify = find(*query, "verify");
    Pairs signedQuery;
    for (const auto& pair : *query) {
      if (pair.first != "verify") signedQuery.push_back(pair);
    }
    std::string expected = makersign::requestSignature(signedQuery, isForm ? &*form : nullptr, options_.salt);
    if (!verify || verify->empty()) {
      refuse("verify missing");
    } else if (*verify != expected) {
      refuse("verify wrong");
    } else if (std::string sb = request.header("sb"); rule.sb || !sb.empty()) {
      // Required where the path asks for it, and checked wherever a request sends one.
      Json config = servedConfigLocked();
      std::string configSb = config.contains("sb") ? makersign::valueText(config["sb"]) : std::string();
      if (sb.empty()) {
        refuse("sb missing");
      } else if (sb != makersign::sbSignature(*verify, configSb)) {
        refuse("sb wrong");
      }
    }
  }
  return request;
}

std::optional<MakerFault> FakeMakerServer::takeFault(Route& route) {
  if (!route.once.empty()) {
    MakerFault fault = std::move(route.once.front());
    route.once.pop_front();
    return fault;
  }
  return route.standing;
}

FakeReply FakeMakerServer::serve(const std::string& path, const SeenRequest& seen) {
  MakerRequest request;
  std::optional<MakerFault> fault;
  Answer answer;
  Observer observer;
  {
    std::lock_guard lock(mutex_);
    Route& route = routes_[path];
    request = check(path, seen, route.rule);
    fault = takeFault(route);
    answer = route.answer;
    observer = observer_;
    log_.push_back(request);
  }
  changed_.notify_all();
  if (observer) observer(request);

  FakeReply reply;
  if (fault && fault->drop) {
    reply = FakeReply::dropped();
  } else if (fault && fault->status != 0) {
    reply = FakeReply::text(fault->body.value_or(""), fault->status);
  } else {
    Json body;
    if (!request.verified) {
      body = Json{{"result", kResultRefused}, {"msg", request.problem}};
    } else {
      body = answer ? answer(request) : defaultAnswer(request);
    }
    if (fault && fault->sdsc && body.is_object()) body["sdsc"] = *fault->sdsc;
    reply = FakeReply::json(fault && fault->body ? *fault->body : body.dump());
  }
  if (fault) reply.delay = fault->delay;
  return reply;
}

Json FakeMakerServer::defaultAnswer(const MakerRequest& request) {
  const std::string& path = request.path;
  if (path == "regist") return answerRegist(request);
  if (path == "syn") return answerSyn(request);
  if (path == "recommend_nick") return answerNick();
  if (path == "get_risk") return answerRisk(request);
  if (path == "servertime") {
    std::lock_guard lock(mutex_);
    return Json{{"result", 0}, {"servertime", serverTime()}};
  }
  return ok();
}

Json FakeMakerServer::answerRegist(const MakerRequest&) {
  std::lock_guard lock(mutex_);
  Json config = servedConfigLocked();
  Json reply = ok();
  if (scoreMode_) reply["sbsh"] = 1;
  reply["servertime"] = serverTime();
  if (signature_ == ConfigSignature::Correct) {
    reply["s"] = makersign::replySignature(config, options_.salt);
  } else if (signature_ == ConfigSignature::Wrong) {
    reply["s"] = makersign::replySignature(config, std::string(options_.salt) + "?");
  }
  reply["config"] = std::move(config);
  return reply;
}

Json FakeMakerServer::answerSyn(const MakerRequest& request) {
  std::string id = request.queryValue("id");
  std::string cmd = request.queryValue("cmd");
  std::lock_guard lock(mutex_);
  if (cmd == "pull") {
    Json reply = ok();
    auto it = players_.find(id);
    if (it == players_.end()) return reply;  // a new player: no "Name"
    const MakerPlayer& player = it->second;
    if (!player.ic.empty()) reply["ic"] = player.ic;
    if (player.name.empty()) return reply;
    reply["Name"] = player.name;
    reply["Lv"] = std::to_string(player.level);
    reply["KivuId"] = player.kivuId;
    reply["Head"] = player.head;
    reply["regTime"] = std::to_string(player.regTimeMs);
    return reply;
  }
  if (cmd != "push") return Json{{"result", 2}, {"msg", "unknown cmd"}};
  auto [it, created] = players_.try_emplace(id);
  MakerPlayer& player = it->second;
  if (created) {
    player.ic = std::to_string(100000 + ++playersMade_);
    player.regTimeMs = serverTime() * 1000;
  }
  auto take = [&](const char* key, std::string& field) {
    if (request.hasForm(key)) field = request.formValue(key);
  };
  take("Name", player.name);
  take("Head", player.head);
  take("KivuId", player.kivuId);
  take("unionID", player.unionId);
  take("ht_uid", player.htUid);
  take("balance", player.balance);
  take("diamond", player.diamond);
  take("gold", player.gold);
  if (request.hasForm("Lv")) {
    auto level = toInteger(request.formValue("Lv"));
    if (!level) return Json{{"result", 3}, {"msg", "bad Lv"}};
    player.level = *level;
  }
  return ok();
}

Json FakeMakerServer::answerNick() {
  std::lock_guard lock(mutex_);
  std::size_t index = nicknamesGiven_++;
  std::string nick = index < nicknames_.size() ? nicknames_[index] : "玩家" + std::to_string(1000 + index);
  return Json{{"result", 0}, {"nick", nick}};
}

Json FakeMakerServer::answerRisk(const MakerRequest& request) {
  std::lock_guard lock(mutex_);
  auto it = riskLevels_.find(request.queryValue("KivuId"));
  return Json{{"result", 0}, {"riskLevel", it == riskLevels_.end() ? 1 : it->second}};
}

std::optional<std::string> FakeMakerServer::saltFromSettings(const std::string& file, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::ifstream in(file);
  if (!in) return fail("cannot read " + file);
  Json settings = Json::parse(in, nullptr, false);
  if (settings.is_discarded()) return fail(file + " is no JSON");
  if (!settings.is_object() || !settings.contains("signing") || !settings["signing"].is_object() ||
      !settings["signing"].contains("salt") || !settings["signing"]["salt"].is_string()) {
    return fail(file + " has no text signing.salt");
  }
  std::string salt = settings["signing"]["salt"].get<std::string>();
  bool ascii = std::all_of(salt.begin(), salt.end(), [](char c) { return c > 0x20 && c < 0x7f; });
  if (salt.size() != 15 || !ascii) return fail("signing.salt in " + file + " is not 15 ASCII characters");
  return salt;
}

}  // namespace fakes
