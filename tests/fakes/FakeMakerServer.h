#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fakes/FakeServer.h"

// The maker's API server on the loopback fake server. It checks every request the way the real server does
// (the request signature "verify" over the decoded values, and the header "sb" where a path asks for it),
// answers a request that fails the check with a non-zero "result", records every request with the outcome of
// the check, and answers the paths of the SDK from its own state: "regist" (a signed "config" whose
// "ServerAddr" is this server), "servertime", "get_risk", "recommend_nick", "syn" (pull and push, players kept
// by their "id"), "event_report", "statistics_report" and "hutui_report".
//
// Paths are given without their leading "/" ("regist"). Every answer can be replaced per path, faults
// (a delay, an HTTP status, a body that is no JSON object, a dropped connection, a server command "sdsc") can
// be scripted per path once or for every request, and further paths can be added with their own rule.
//
// Handlers run on the server's threads; every member is safe to call from the test's thread meanwhile.
namespace fakes {

using Json = nlohmann::ordered_json;

// The salt of the test settings: 15 ASCII characters.
inline constexpr const char* kTestSalt = "TestSalt-123456";

// What a path demands of a request before its answer is given.
struct SignRule {
  bool verify = true;  // a correct "verify" query value
  bool sb = false;     // a correct header "sb" besides (one sent to any signed path is checked anyway)
};

struct MakerRequest {
  std::string method;
  std::string path;  // without the leading "/"
  Pairs query;       // decoded, in the order sent
  Pairs form;        // decoded form fields of a POST
  Pairs headers;
  // The path's rule held: true for a path that asks for no signature. `problem` says why not
  // ("verify missing", "verify wrong", "sb missing", "sb wrong", "bad encoding", "key repeated: x").
  bool verified = false;
  std::string problem;

  std::string queryValue(std::string_view key) const;  // "" when absent
  bool hasQuery(std::string_view key) const;
  std::string formValue(std::string_view key) const;
  bool hasForm(std::string_view key) const;
  std::string header(std::string_view name) const;  // without case
};

// One scripted misbehaviour. Combine the parts as needed (a delay and a status, a garbage body and a delay).
struct MakerFault {
  std::chrono::milliseconds delay{0};
  int status = 0;                   // non-zero: answered with this HTTP status and `body` (or a short text)
  std::optional<std::string> body;  // replaces the answer's body as sent ("[1,2]", "not json", "")
  bool drop = false;                // the connection closes before the body
  std::optional<Json> sdsc;         // added to the JSON answer as "sdsc"

  static MakerFault delayed(std::chrono::milliseconds wait);
  static MakerFault httpStatus(int status, std::string body = "server error");
  static MakerFault garbage(std::string body = "[1,2]");
  static MakerFault dropped();
  static MakerFault command(Json sdsc);
  MakerFault& after(std::chrono::milliseconds wait) {
    delay = wait;
    return *this;
  }
};

// A player as the "syn" path keeps it. Empty texts are fields the server does not know.
struct MakerPlayer {
  std::string name;
  std::string ic;
  std::int64_t level = 0;
  std::string kivuId;
  std::string head;
  std::string unionId;
  std::string htUid;
  std::int64_t regTimeMs = 0;
  std::string balance;
  std::string diamond;
  std::string gold;
};

class FakeMakerServer {
 public:
  // The answer of a path for a request that passed its rule: a JSON value sent as the body.
  using Answer = std::function<Json(const MakerRequest&)>;
  using Observer = std::function<void(const MakerRequest&)>;

  enum class ConfigSignature { Correct, Wrong, Missing };

  struct Options {
    std::string salt = kTestSalt;
    std::chrono::seconds lifetime{60};
    int port = 0;  // 0: a free port
  };

  FakeMakerServer();
  explicit FakeMakerServer(Options options);
  ~FakeMakerServer();
  FakeMakerServer(const FakeMakerServer&) = delete;
  FakeMakerServer& operator=(const FakeMakerServer&) = delete;

  // "http://127.0.0.1:<port>": the main host to give the SDK, and the "ServerAddr" of the configuration.
  std::string base() const { return server_.url(); }
  int port() const { return server_.port(); }
  const std::string& salt() const { return options_.salt; }
  FakeServer& server() { return server_; }

  // --- "regist" ---
  // The configuration object answered. Without a "ServerAddr" member the answer gets base(). Its "sb" member is
  // also the value "sb" headers are checked against.
  void setConfig(Json config);
  Json config() const;
  void setConfigSignature(ConfigSignature signature);
  // "sbsh" 1 in the answer (score mode).
  void setScoreMode(bool on);
  // The "servertime" of "regist" and "servertime"; without one, the wall clock in Unix seconds.
  void setServerTime(std::optional<std::int64_t> unixSeconds);

  // --- "syn", "recommend_nick", "get_risk" ---
  void addPlayer(const std::string& id, MakerPlayer player);
  std::optional<MakerPlayer> player(const std::string& id) const;
  // Nicknames handed out in turn (then "玩家" + a number).
  void setNicknames(std::vector<std::string> nicknames);
  // "riskLevel" answered for an account id (1 when not set).
  void setRiskLevel(const std::string& kivuId, int level);

  // --- any path ---
  // Adds a path, or changes the rule or answer of one. Known paths keep their rule when only the answer changes.
  void addPath(const std::string& path, SignRule rule, Answer answer);
  void setAnswer(const std::string& path, Answer answer);
  void setAnswer(const std::string& path, Json fixed);
  // The built-in answer of a path, for answers that change only a part of it.
  Json defaultAnswer(const MakerRequest& request);

  // A fault for the next request of the path (queued in order), or for every request while no queued one waits.
  void addFaultOnce(const std::string& path, MakerFault fault);
  void setFault(const std::string& path, MakerFault fault);
  void clearFaults(const std::string& path);

  // Called on the server's thread for every request as it arrives, after its check.
  void setObserver(Observer observer);

  std::vector<MakerRequest> requests() const;
  std::vector<MakerRequest> requestsTo(std::string_view path) const;
  // "regist", "syn", ... of every request in order.
  std::vector<std::string> paths() const;
  bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;
  bool waitForRequestTo(std::string_view path, std::size_t count, std::chrono::milliseconds limit) const;

  // The configuration answered by "regist" now, with "ServerAddr" filled in.
  Json servedConfig() const;
  // Reads "signing.salt" from a settings file; none when the file or the member is missing or not 15 ASCII
  // characters (`error` then says which).
  static std::optional<std::string> saltFromSettings(const std::string& file, std::string* error = nullptr);

  void stop() { server_.stop(); }

 private:
  struct Route {
    SignRule rule;
    Answer answer;
    std::deque<MakerFault> once;
    std::optional<MakerFault> standing;
  };

  void route(const std::string& path, SignRule rule);
  FakeReply serve(const std::string& path, const SeenRequest& seen);
  MakerRequest check(const std::string& path, const SeenRequest& seen, const SignRule& rule) const;
  std::optional<MakerFault> takeFault(Route& route);
  std::int64_t serverTime() const;
  Json servedConfigLocked() const;

  Json answerRegist(const MakerRequest& request);
  Json answerSyn(const MakerRequest& request);
  Json answerNick();
  Json answerRisk(const MakerRequest& request);

  Options options_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Route> routes_;
  std::vector<MakerRequest> log_;
  Observer observer_;

  Json config_;
  ConfigSignature signature_ = ConfigSignature::Correct;
  bool scoreMode_ = false;
  std::optional<std::int64_t> serverTime_;
  std::map<std::string, MakerPlayer> players_;
  std::vector<std::string> nicknames_;
  std::size_t nicknamesGiven_ = 0;
  int playersMade_ = 0;
  std::map<std::string, int> riskLevels_;

  // Last: it stops (and its handler threads end) before the state above goes.
  FakeServer server_;
};

}  // namespace fakes
