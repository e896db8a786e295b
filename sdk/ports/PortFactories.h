#pragma once

#include <functional>
#include <memory>

#include "sdk/ports/Ports.h"

// How the facade creates the modules of the subsystems above the SDK. app/ (or a test) sets a factory per
// module; the facade's pre-initialisation calls them in its order of creation and installs what they make.
// A module without a factory keeps whatever is installed (the null stand-in by default). Cleared by
// engine::reset().
namespace sdk::ports {

struct Factories {
  std::function<std::unique_ptr<RedBag>()> redBag;
  std::function<std::unique_ptr<Kivu>()> kivu;
  std::function<std::unique_ptr<CashRequests>()> cashRequests;
  std::function<std::unique_ptr<Apprentice>()> apprentice;
  std::function<std::unique_ptr<Ad>()> ad;
  std::function<std::unique_ptr<Promotion>()> promotion;
  std::function<std::unique_ptr<CashPanels>()> cashPanels;
};
Factories& factories();

// The modules the facade made, owned for the run.
struct Owned {
  std::unique_ptr<RedBag> redBag;
  std::unique_ptr<Kivu> kivu;
  std::unique_ptr<CashRequests> cashRequests;
  std::unique_ptr<Apprentice> apprentice;
  std::unique_ptr<Ad> ad;
  std::unique_ptr<Promotion> promotion;
  std::unique_ptr<CashPanels> cashPanels;
};

// Before the report module: the wallet, the account layer (Kivu.Init, then the instance), the withdrawal
// requests and the draw, the apprentices. After the configuration store: the ad manager, the promotion, the
// cash panels. Each stage installs what it made and keeps the rest installed.
enum class Stage { BeforeReport, AfterConfig };
void createModules(Owned& owned, Stage stage);

}  // namespace sdk::ports
