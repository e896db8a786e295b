#pragma once

#include <functional>

namespace screens {
class NeedPlane;
class PanelWin;
class CanvasDead;
class CanvasBuyProps;
class PanelPause;
}  // namespace screens

// The level-flow dialogs' template types and their openings. Each opening makes the dialog from its template
// under its layer and answers its component (nullptr when the template or the layer is missing).
namespace screens::dialogs {

// The dialogs' component types, template fields and button operations (once a run; idempotent).
void registerDialogTypes();

// "NeedPlane" under the pop-up layer, then its initGoal; onClosed runs when it has handed the board back.
NeedPlane* openNeedPlane(std::function<void()> onClosed);
// "CanvasDead" under the pop-up layer.
CanvasDead* openCanvasDead();
// "PanelWin" under the pop-up layer, unless one is open (then nullptr).
PanelWin* openPanelWin();
// "CanvasBuyProps" under the pop-up layer, granting itemType (a board::ITEM_TYPE) for diamonds.
CanvasBuyProps* openCanvasBuyProps(int itemType);
// "PanelPause" under the top layer.
PanelPause* openPanelPause();

}  // namespace screens::dialogs
