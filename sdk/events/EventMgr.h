#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Callback.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventParam.h"

// A handler of the SDK event bus; its parameter is nullptr when the sender passed none. Two handlers are the
// same handler when their engine::Callback identities are equal (same target and method, or same key).
using EventHandler = engine::Callback<const EventParam*>;

// One registration: the handler, its owner (compared by identity) and whether it runs once.
struct EventData {
  EventHandler eventHandler;
  const void* thisArg = nullptr;
  bool isOnce = false;
  bool dead = false;  // removed during a send; dropped once the outermost send ends

  void destory() { *this = EventData{}; }
};

// A free list of registration records: at most SIZE are kept; a returned record is cleared when _isClean.
class EventPool {
 public:
  EventPool(std::size_t size, bool isClean) : SIZE(size), _isClean(isClean) {}

  // The first free record, or a new one.
  std::unique_ptr<EventData> getData();
  // Dropped when SIZE records are free already.
  void freeData(std::unique_ptr<EventData> data);
  void freeAll();
  std::size_t size() const { return datas.size(); }

 private:
  std::vector<std::unique_ptr<EventData>> datas;
  std::size_t SIZE;
  bool _isClean;
};

// The SDK's publish-and-subscribe bus: handlers registered by event name with an owner are called at once,
// synchronously, in registration order, by send. Main thread only.
//
// During a send, changes by handlers take effect within it without ever skipping a live handler: a handler
// registered meanwhile (to the same name) runs in the same send, after those before it; a handler removed
// meanwhile, by itself or by another, is marked dead and does not run; the dead records are dropped once the
// outermost send ends. A once-handler is marked dead before it runs, so it runs once even when it sends the
// same event again. A handler that throws ends the send; the exception reaches the sender.
class EventMgr {
 public:
  // The one bus of the run.
  static EventMgr& ins();

  // Appends a registration; the same handler with the same owner already registered is refused with the log
  // line "重复注册:" + name (through CommFun::Log) and changes nothing, its once flag included.
  void register_(const std::string& eventName, const EventHandler& handler, const void* thisArg, bool once = false);
  void once(const std::string& eventName, const EventHandler& handler, const void* thisArg);
  // Removes that registration; nothing when there is none.
  void unRegister(std::string_view eventName, const EventHandler& handler, const void* thisArg);
  // Calls the name's handlers with param (may be nullptr); a name nobody registered does nothing.
  void send(std::string_view eventName, const EventParam* param = nullptr);
  void send(std::string_view eventName, const EventParam& param) { send(eventName, &param); }
  // The first live registration of that handler and owner in the name's list, or nullptr.
  const EventData* hasRegister(std::string_view eventName, const EventHandler& handler, const void* thisArg) const;
  // Drops every registration.
  void destory();

  // Live registrations of a name (tests, diagnostics).
  std::size_t count(std::string_view eventName) const;
  std::size_t poolSize() const { return _dataPool.size(); }

  // Back to an empty bus (engine::reset()).
  void clear();

 private:
  using List = std::vector<std::unique_ptr<EventData>>;

  void compact();

  std::map<std::string, List, std::less<>> events;
  EventPool _dataPool{20, true};
  int sending_ = 0;
  bool hasDead_ = false;
};
