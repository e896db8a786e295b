/*
 * Registrations are kept per event name in the order they were made, and send calls them on the
 * spot. While a send runs, sending_ is above zero and removals only mark records dead; when the
 * outermost send ends, compact takes those records out and offers them to the pool, from which
 * later registrations draw. Lookups skip dead records, so a handler removed during a send can be
 * registered again at once, as a new record at the end of the list.
 */
#include "sdk/events/EventMgr.h"

#include <algorithm>

#include "platform/engine/Reset.h"
#include "sdk/CommFun.h"

namespace {

const engine::ResetHook resetEvents{"sdk.EventMgr", engine::ResetLayer::Sdk, [] { EventMgr::ins().clear(); }};

}  // namespace

std::unique_ptr<EventData> EventPool::getData() {
  if (datas.empty()) return std::make_unique<EventData>();
  std::unique_ptr<EventData> data = std::move(datas.front());
  datas.erase(datas.begin());
  return data;
}

void EventPool::freeData(std::unique_ptr<EventData> data) {
  // A record that is not kept is destroyed when data goes out of scope. With _isClean a kept one
  // is reset first, so an idle record does not hold on to its old handler.
  if (!data || datas.size() >= SIZE) return;
  if (_isClean) data->destory();
  datas.push_back(std::move(data));
}

void EventPool::freeAll() {
  datas.clear();
}

EventMgr& EventMgr::ins() {
  static EventMgr bus;
  return bus;
}

void EventMgr::register_(const std::string& eventName, const EventHandler& handler, const void* thisArg, bool once) {
  List& list = events[eventName];
  if (hasRegister(eventName, handler, thisArg)) {
    CommFun::Log("重复注册:" + eventName);
    return;
  }
  std::unique_ptr<EventData> data = _dataPool.getData();
  // All four fields are written because a pool with _isClean off hands records back with their old
  // values.
  data->eventHandler = handler;
  data->thisArg = thisArg;
  data->isOnce = once;
  data->dead = false;
  list.push_back(std::move(data));
}

void EventMgr::once(const std::string& eventName, const EventHandler& handler, const void* thisArg) {
  register_(eventName, handler, thisArg, true);
}

void EventMgr::unRegister(std::string_view eventName, const EventHandler& handler, const void* thisArg) {
  auto it = events.find(eventName);
  if (it == events.end()) return;
  List& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<EventData>& d) {
    return !d->dead && d->thisArg == thisArg && d->eventHandler == handler;
  });
  if (found == list.end()) return;
  if (sending_ > 0) {
    (*found)->dead = true;
    hasDead_ = true;
    return;
  }
  _dataPool.freeData(std::move(*found));
  list.erase(found);
}

void EventMgr::send(std::string_view eventName, const EventParam* param) {
  auto it = events.find(eventName);
  if (it == events.end()) return;
  // The map's nodes stay put while handlers add names, so the list reference holds for the whole send.
  List& list = it->second;
  // The count is lowered in a destructor so that a throwing handler cannot leave sending_ raised.
  // With one send nested in another it goes 1, 2, 1, 0, and compact can run only at the last step.
  struct Depth {
    EventMgr& bus;
    explicit Depth(EventMgr& b) : bus(b) { ++bus.sending_; }
    ~Depth() {
      if (--bus.sending_ == 0 && bus.hasDead_) bus.compact();
    }
  } depth(*this);
  // The loop goes by index and reads size() each time because a handler may append to this list
  // and make the vector reallocate, which would invalidate iterators. The records live on the heap
  // and do not move.
  for (std::size_t i = 0; i < list.size(); ++i) {
    EventData& data = *list[i];
    if (data.dead) continue;
    if (data.isOnce) {
      data.dead = true;
      hasDead_ = true;
    }
    const EventHandler handler = data.eventHandler;  // the record may be marked while the handler runs
    handler.call(param);
  }
}

const EventData* EventMgr::hasRegister(std::string_view eventName, const EventHandler& handler,
                                       const void* thisArg) const {
  auto it = events.find(eventName);
  if (it == events.end()) return nullptr;
  for (const auto& data : it->second)
    if (!data->dead && data->thisArg == thisArg && data->eventHandler == handler) return data.get();
  return nullptr;
}

void EventMgr::destory() {
  if (sending_ > 0) {
    // A handler emptied the bus: the lists being walked stay until the outermost send ends.
    for (auto& [name, list] : events)
      for (auto& data : list) data->dead = true;
    hasDead_ = true;
    return;
  }
  events.clear();
}

std::size_t EventMgr::count(std::string_view eventName) const {
  auto it = events.find(eventName);
  if (it == events.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const auto& d) { return !d->dead; }));
}

void EventMgr::clear() {
  events.clear();
  _dataPool.freeAll();
  sending_ = 0;
  hasDead_ = false;
}

void EventMgr::compact() {
  hasDead_ = false;
  for (auto& [name, list] : events) {
    for (auto& data : list)
      if (data->dead) _dataPool.freeData(std::move(data));
    // freeData takes its argument by value, so the slot is null whether the pool kept the record
    // or dropped it. Removing the nulls keeps the order of the live records.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  }
}
