#pragma once

namespace ui {

// Makes the UI components available to template files under their type names, with these fields
// (all optional; vectors are [x, y], colours "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1):
//   RectTransform  anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, stretch (bool: fill the parent)
//   Canvas         referenceResolution, match, sortingOrder
//   CanvasGroup    alpha, interactable, blocksRaycasts
//   RectMask       (none)
//   Image          sprite, color, raycastTarget, nativeSize (bool), type ("Simple", "Filled", "Sliced"),
//                  border ([left, bottom, right, top] sprite pixels, for "Sliced"),
//                  fillMethod ("Horizontal", "Vertical"), fillOrigin ("Start", "End"), fillAmount
//   RawImage       color, raycastTarget
//   Text           text, fontSize, color, alignment ("UpperLeft" .. "LowerRight"), wrap, richText, raycastTarget
//   Button         interactable, targetGraphic (path), onClick (actions)
//   Toggle         interactable, isOn, checkmark (path), targetGraphic (path), onValueChanged (actions)
//   Slider         interactable, minValue, maxValue, wholeNumbers, value, fillRect (path), handleRect (path),
//                  onValueChanged (actions)
//   InputField     interactable, text, characterLimit, textComponent (path), placeholder (path)
//   ScrollRect     content (path), viewport (path), horizontal, vertical
//   EventTrigger   pointerDown, pointerUp, pointerClick, pointerExit, beginDrag, drag, endDrag (actions)
//   RepeatingCall  interval, unscaledTime, onTick (actions)
//   Material       (none: code sets its properties)
//   HoleMask       color, raycastTarget, softEdge
//   SkeletonPlaceholder  color, textColor, fontSize, raycastTarget (draws the object's Skeleton)
//   ParticleGraphic      color, raycastTarget (draws the object's ParticleSystem)
// Actions are lists of target and operation pairs (TemplateActions.h). Safe to call more than once.
void registerTemplateTypes();

}  // namespace ui
