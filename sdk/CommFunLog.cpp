/*
 * Carries the shared log and error path: Log and LogErr pass their text through tagged, which adds
 * the tag and masks secrets before the engine prints it, while OnError logs first and then
 * reports. The hooks and the id counter live in one state that an engine reset replaces, so hooks
 * must be installed again afterwards.
 */
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"
#include "sdk/settings/SecretMask.h"
#include "sdk/storage/Storage.h"
#include "sdk/util/Utf8.h"

namespace {

struct LogState {
  CommFun::Hooks hooks;
  int sid = 0;
};

LogState& state() {
  static LogState s;
  return s;
}

const engine::ResetHook resetCommFun{"sdk.CommFun", engine::ResetLayer::Sdk, [] { state() = LogState{}; }};

std::string tagged(std::string text) {
  const CommFun::Hooks& h = state().hooks;
  std::string tag = h.logTag ? h.logTag() : std::string();
  return sdk::maskSecrets(tag.empty() ? text : tag + ": " + text);
}

}  // namespace

CommFun::Hooks& CommFun::hooks() {
  return state().hooks;
}

void CommFun::Log(std::string_view text, std::string_view colour) {
  const Hooks& h = state().hooks;
  std::string line(text);
  if (h.isRemoteTestOpt && h.isRemoteTestOpt()) line = "<color=#ff0000>Warning 云测版本: " + line + "</color>";
  // The stored "ForcedLog" flag turns logging on without a debug hook; LogErr has no such gate.
  const bool on = (h.isDebug && h.isDebug()) || Storage::getBool("ForcedLog", false);
  if (!on) return;
  if (!colour.empty()) line = "<color=" + std::string(colour) + ">" + line + "</color>";
  engine::logInfo(tagged(std::move(line)));
}

void CommFun::LogErr(std::string_view text) {
  engine::logError(tagged("<color=#DD0000>" + std::string(text) + "</color>"));
}

void CommFun::OnError(int code, std::string_view message) {
  try {
    LogErr("OnCommError: code = " + std::to_string(code) + ", msg = " + std::string(message));
    // The report leaves the device too, so it carries no secret either.
    const std::string errMsg =
        "Code:" + std::to_string(code) + "|Msg:" + sdk::utf8Prefix(sdk::maskSecrets(message), 100);
    // The message was masked before its cut to 100, since a secret cut in half might no longer be
    // recognised.
    if (const auto& report = state().hooks.report) report("pb_comm_err", {{"ErrMsg", errMsg}});
  } catch (...) {
    // The error path itself must not fail its caller.
  }
}

int CommFun::nextSid() {
  // Counts before returning, so the first id of a run is 1.
  return ++state().sid;
}
