#pragma once

// Connects the SDK's modules where one left a hook for another: the facade's calls of the panels, texts and
// rules; the panels' reads of the configuration store, the app configuration and the gates; the rules' game
// version and toast. The program calls it once at start, before the SDK root is created. engine::reset()
// empties the hooks again, so a test that wants the modules joined calls it after its reset.
namespace sdk {

void connectModules();

}  // namespace sdk
