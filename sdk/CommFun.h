#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "sdk/Sound.h"
#include "sdk/time/SdkClock.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Text;
}

// The SDK's static helpers: logging and the common error report, run ids, sound requests, the text codec,
// Base64 and URL decoding, safe number parsing, money, configuration tables, report parameter texts, random
// spreads and scene helpers. Main thread only.
class CommFun {
 public:
  CommFun() = delete;

  // The texts behind the word placeholders: hb, tx, dw, zq and qt as the localisation table holds them
  // (the Base64 of the word), jf and lq plain.
  struct MinganWords {
    std::string G_HB, G_TX, G_DW, G_ZQ, G_QT, G_JF, G_LQ;
  };

  // What the helpers read of modules built above them; each entry may be empty (then: false, no tag, no
  // report, no words). Cleared by engine::reset().
  struct Hooks {
    std::function<bool()> isDebug;          // the facade's debug flag
    std::function<bool()> isRemoteTestOpt;  // the app configuration's remote-test build flag
    std::function<std::string()> logTag;    // the app configuration's log tag
    // Reports an event with its fields (the reporting module).
    std::function<void(const std::string& eventId, const std::map<std::string, std::string>& fields)> report;
    std::function<MinganWords()> words;  // the localisation table's placeholder words
  };
  static Hooks& hooks();

  // --- Logging and errors -------------------------------------------------------------------------------

  // The SDK's informational line: printed when the facade's debug flag is set or the stored flag "ForcedLog"
  // is true (read at every call), otherwise dropped; other lines of the app are unaffected. A non-empty
  // colour wraps the text in "<color=...>". Every line passes the secret masker.
  static void Log(std::string_view text, std::string_view colour = {});
  // An error line "<color=#DD0000>" + text + "</color>"; always printed, masked.
  static void LogErr(std::string_view text);
  // The common error report: logs "OnCommError: code = <code>, msg = <message>" and reports "pb_comm_err"
  // with "ErrMsg" = "Code:<code>|Msg:<message cut to 100 characters>" (never cut inside a UTF-8 sequence;
  // secrets masked as in the log). Never throws.
  static void OnError(int code, std::string_view message);

  // One increasing id of the run, from 1: every request's "msg_id" and every SDK timer's id.
  static int nextSid();

  // --- Small requests of the maker's API server (sdk/net/CommFunRequests.cpp) ------------------------------

  // The start of every API request: the API host (sdk/net/ApiHost.h) + "/" + path + "?".
  static std::string GetHost(std::string_view path);
  // "servertime", signed: on a reply with "result" 0 and a valid "servertime", the SDK's server time is set
  // and the callback gets true; on any other outcome (a malformed reply logs why) false, the time unchanged.
  static void SyncServerTime(std::function<void(bool)> callback);
  // "get_risk", unsigned; the callback always runs: true only for "result" 0 and "riskLevel" 2.
  static void requestRisk(const std::string& accountId, const std::string& userId, std::function<void(bool)> callback);
  // "recommend_nick", unsigned: the reply's "nick" for "result" 0, otherwise none.
  static void GetRandomNickName(std::function<void(std::optional<std::string>)> callback);
  // Reports "pb_comm_forcedout" and ends the application 2 seconds later (unscaled time).
  static void ForceClose();

  // --- Rewarded-video limits and the eCPM level (sdk/rules/CommFunAds.cpp; rules in sdk/rules/AdLimits.h) ---

  // Today's shown videos ("ZR_DAILY_SHOW_AD_CT") exceed the configuration's "DailyVideoLimit".
  static bool IsVideoLimit();
  // The click limit of "DailyVideoClickLimit" [L1, L2] over today's clicks and shows; logs its inputs. A
  // malformed value counts as no limit, with one error line.
  static bool IsVideoClickLimit();
  // "level" + the eCPM level of the configuration's "ecpmPro" and "ecpmLvMap", "-1" when unknown.
  static std::string GetEcpmLv(std::int32_t ecpm);
  // The same of an eCPM given as text; the bare level number when withPrefix is false.
  static std::string GetEcpmLv(std::string_view ecpm, bool withPrefix);

  // --- Sounds and texts ---------------------------------------------------------------------------------

  // The cash-mode word replacement: "%h", "%t", "%y", "%z", "%q" become the decoded hb, tx, dw, zq, qt words.
  static std::string ConverMinganStr(std::string_view text, const MinganWords& words);
  static std::string ConverMinganStr(std::string_view text);
  // The score-mode replacement, in this order: "%h" and the hb word become jf, "%t" lq, "%y" and the dw word
  // jf, "%z" lq, "%q" and the qt word lq; the tx and zq words stay.
  static std::string ConverMinganStrScoreModle(std::string_view text, const MinganWords& words);
  static std::string ConverMinganStrScoreModle(std::string_view text);

  // Sends "PLAY_SOUND" on the SDK event bus with p1 = the id (a boxed Sound).
  static void PlaySound(Sound id);
  // The text codec of the localisation and scan texts: Base64 of the text's UTF-8 bytes each XORed with the
  // key's low byte, and back. Each caller passes its own key (the settings' codec keys). DecodeStr gives
  // the empty text for an empty text, and the text unchanged when it is not Base64.
  static std::string EncodeStr(std::string_view text, int key);
  static std::string DecodeStr(std::string_view text, int key);
  // Base64 of the bytes; the decoded bytes, or the text unchanged when it is not valid Base64.
  static std::string Base64Encode(std::string_view text);
  static std::string Base64Decode(std::string_view text);
  // URL-decoded text ('+' a space, %xx a byte); a text that does not decode stays unchanged.
  static std::string UrlDeCode(std::string_view text);
  // XORs every byte in place with the key's low byte.
  static void Encypt(std::string& bytes, int key);

  // --- Numbers and money --------------------------------------------------------------------------------

  // The parsed value (an optional sign, digits, surrounding blanks allowed); 0 for anything else or a value
  // out of range.
  static std::int32_t Str2Int(std::string_view text);
  static std::int64_t Str2Int64(std::string_view text);
  // A decimal number with optional exponent; 0 for anything else.
  static float Str2Float(std::string_view text);
  // Yuan of a count of fen (for display only).
  static double ConvertToYuan(std::int64_t fen);
  static double ConvertToYuan(std::string_view fen);
  // Fen of yuan: yuan x 100 rounded to the nearest integer, halves to even.
  static std::int64_t ConvertToFen(double yuan);

  // A configuration table: rows split at ";" (numbered from 0, empty rows included), fields at ","; the key
  // is the row's number or, with firstIsKey, its first field as an integer (0 when it does not parse); the
  // first row of a key wins; empty rows are left out. None for an empty text.
  using ConfigTable = std::map<int, std::vector<std::string>>;
  static std::optional<ConfigTable> ParseConfig(std::string_view text, bool firstIsKey);
  // The report parameter text: key=value pairs in culture-aware key order joined by ","; pairs with an empty
  // key or value are left out.
  static std::string ParseToString(const std::map<std::string, std::string>& values);
  // Swaps two elements; nothing when an index is out of range.
  static void ExchangeIndex(std::vector<std::string>& values, std::size_t index1, std::size_t index2);
  // The spread of reward icons: 0 for count <= 1, else step x (index - 0.5) + min + a uniform value in
  // [0.2 step, 0.8 step], step = (max - min) / (count - 1).
  static float GetRandByIndex(float min, float max, int count, int index);
  // The low 32 bits of the local time's ticks (100 ns since 0001-01-01).
  static std::int32_t GenerateRandomSeed();
  // 1970-01-01 00:00 plus the milliseconds, without a time zone.
  static sdk::clock::DateTime NewDate(std::int64_t unixMillis);

  // --- Scene and platform -------------------------------------------------------------------------------

  // A new instance of the template under the parent, at local position 0 and local scale 1; nullptr when
  // the template does not exist.
  static engine::SceneObject* CreateItem(std::string_view templateName, engine::SceneObject* parent);
  // Destroys every child of the parent (at the end of the frame); nothing for nullptr.
  static void DestroyAllChild(engine::SceneObject* parent);
  // The names from the root down to the object, joined by the separator.
  static std::string GetRoute(const engine::SceneObject& object, std::string_view separator);
  // "zh" for Chinese (any script), "en" for English, else the system language's name (the setting
  // device.systemLanguage, or the process locale when it is empty).
  static std::string GetLanguage();
  static std::string GetLanguage(std::string_view systemLanguage);
  // The platform code sent with requests (the setting device.platform, 3).
  static int GetPlatform();
  static bool IsIpad() { return false; }
  // Whether the local hour of the time (Unix seconds) differs from the local hour of the server time now;
  // only the hour of the day is compared.
  static bool isHourly(std::int64_t enterTime);

  // --- Shared rules (sdk/rules/CommFunRules.cpp) ------------------------------------------------------------

  // Ladder task progress: 0 rewarded videos paid today (day record "DAILY_SHOW_REWARDAD_COUNT"), 1 balance
  // sign-ins ("BALANCE_SGIN_CT"), 2 the highest level passed ("MAX_LEVEL"); any other kind 0.
  static int GetStepTaskProgByType(int kind);
  // True with red envelopes on; in score mode whether the app configuration's ScorePanelNames lists the panel;
  // otherwise (and without a configuration) false.
  static bool IsCanShow(std::string_view panelName);
  // The app configuration's InvitationUrl followed by the stored invitation code "IC".
  static std::string InvitationUrl();
  // After the configuration is applied: "LowVersionRefused" at or above the game's version opens the
  // force-update view and answers false; else "LowVersionWarning" at or above it opens the update view. Versions
  // compare part by part as whole numbers (sdk/rules/Version.h); a version with a part that is no number
  // refuses and warns nothing, with a log line.
  static bool CheckLowVersion();
  // The parts between "." joined into one number ("1.2.3" gives 123); 0 for an empty or unparsable text. For
  // display and reports only: comparisons go part by part.
  static std::int64_t GetIntVersion(std::string_view version);
  // With the configuration's IsOpenVerify on: the stored flag "VERIFIED" and a verified record that opens
  // (sdk/identity/VerifiedRecord.h), so an edited preference file grants nothing; otherwise always true.
  static bool IsVerified();
  // Stores the flag "VERIFIED".
  static void SetIsVerified(bool verified);
  // False for a text shorter than 10 characters; otherwise the four characters from the seventh are the birth
  // year (0 when they do not parse) and the answer is whether the server date's year minus it exceeds 17.
  static bool IsAdult(std::string_view idcard);
  // Whole days since registration, at least 1: "REMOTE_REG_TIME_MS" (milliseconds) or else "ZR_NEW_USER"
  // (seconds); 1 when neither is set.
  static int GetDaysFromRegTime();

  // --- Withdrawal helpers of the cash features (sdk/rules/CommFunRewards.cpp, built by the features behind
  // sdk/ports/FeatureEntries.h; while they are not built: the empty text, and nothing at all) ---------------

  // The tip after a failed withdrawal of the panel; count: today's failures of that panel grow by one.
  static std::string GetTXFailTips(const std::string& panelName, bool count);
  // Hands a draw's cash prize to the withdrawal (kind 0 the wheel, 1 the surprise box; amount a yuan text);
  // the callback gets none on success, else a failure text or "4".
  static void GiveOutTX(int kind, const std::string& token, const std::string& activityId, const std::string& awardId,
                        const std::string& amountYuan, std::function<void(const std::optional<std::string>&)> callback);

  // --- Labels and flights (sdk/ui) ----------------------------------------------------------------------

  // Every label setter of the SDK: the text after the word placeholders are replaced (the score-mode
  // replacement once a configuration in score mode exists, else the cash words). Nothing without a label.
  static void SetLabel(ui::Text* label, std::string_view text);
  // With a value every "%s" of the template becomes it; without one "%s" stays. Then as above.
  static void SetLabel(ui::Text* label, std::string_view templateText, const std::optional<std::string>& value);
  // The value parsed as a float ("无法转换！" and 0 when it does not parse), formatted "F<n>" (default "F2";
  // with "F2" one trailing "0" is dropped: 1.50 shows 1.5, 2.00 shows 2.0) into every "%s".
  static void SetLabel(ui::Text* label, std::string_view templateText, std::string_view value,
                       const std::optional<std::string>& format);
  // The number text SetLabel's float form puts into "%s".
  static std::string FormatLabelNumber(std::string_view value, const std::optional<std::string>& format);
  // The flight of one reward icon (count icons, this one at index): a hop out from start, a squash, a wait,
  // the flight to target and a fade, on unscaled time. Nothing for nullptr.
  static void SingleReceiveItemAni(engine::SceneObject* icon, engine::Vec3 start, engine::Vec3 target, int count,
                                   int index);
};

// The small random helper of the SDK: draws from the engine's seeded source.
class Tools {
 public:
  Tools() = delete;
  // Uniform in [min, max], max included; min when max <= min.
  static int rangeInt(int min, int max);
  static bool rangeBool() { return rangeInt(0, 1) == 0; }
};
