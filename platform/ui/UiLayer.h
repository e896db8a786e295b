#pragma once

namespace ui {

// Plugs the UI into the engine: its component types into templates, and the dispatch of queued pointer
// and key events into the frame's input phase. Drawing is plugged in by whoever owns the renderer
// (UiRenderer::drawFrame in the render phase).
void installUi();
// Takes the input hook out and forgets the pointer state (tests).
void uninstallUi();

}  // namespace ui
