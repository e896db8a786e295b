/*
 * Builds the subsystem modules from a resettable set of factories and publishes them through
 * install(). createModules() copies the installed pointers, replaces those its factories can make
 * and writes the set back once, so untouched slots keep their module.
 */
#include "sdk/ports/PortFactories.h"

#include "platform/engine/Reset.h"

namespace sdk::ports {
namespace {

Factories& stored() {
  static Factories f;
  return f;
}

const engine::ResetHook resetFactories{"sdk.ports.factories", engine::ResetLayer::Sdk, [] { stored() = {}; }};

template <typename T>
void make(const std::function<std::unique_ptr<T>()>& factory, std::unique_ptr<T>& into, T*& slot) {
  if (!factory) return;
  into = factory();
  if (into) slot = into.get();
}

}  // namespace

Factories& factories() {
  return stored();
}

void createModules(Owned& owned, Stage stage) {
  const Factories& f = stored();
  Installed set = installed();
  if (stage == Stage::BeforeReport) {
    make(f.redBag, owned.redBag, set.redBag);
    make(f.kivu, owned.kivu, set.kivu);
    // Runs on whatever the slot holds, even a Kivu installed earlier without a factory, and before
    // install() publishes the set.
    if (set.kivu) set.kivu->Init();
    make(f.cashRequests, owned.cashRequests, set.cashRequests);
    make(f.apprentice, owned.apprentice, set.apprentice);
  } else {
    make(f.ad, owned.ad, set.ad);
    make(f.promotion, owned.promotion, set.promotion);
    make(f.cashPanels, owned.cashPanels, set.cashPanels);
  }
  install(set);
}

}  // namespace sdk::ports
