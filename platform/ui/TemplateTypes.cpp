/*
 * Describes to the engine's templates how UI components are filled from JSON fields.
 * registerTemplateTypes registers each type by name, mostly with a reader that receives the
 * component and its fields. Small helpers turn JSON into vectors, colours and enum values, and
 * readGraphic and readSelectable handle the fields that derived widgets share. A missing key falls
 * back to a fixed default or to the component's present value, while a malformed colour or unknown
 * enum name throws std::invalid_argument. Order matters inside a reader where a setter uses what
 * an earlier line stored, and event lists are bound last.
 */
#include "platform/ui/TemplateTypes.h"

#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Material.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RepeatingCall.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SkeletonPlaceholder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateActions.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <array>
#include <stdexcept>

namespace ui {
namespace {

using engine::TemplateFields;
using Json = nlohmann::json;

// The fallback covers only a missing key: a value that is not a list, or a list of fewer than two
// numbers, makes the JSON library throw.
Vec2 vec2(const TemplateFields& f, const char* key, Vec2 fallback) {
  if (!f.has(key)) return fallback;
  const auto v = f.json().at(key).get<std::array<float, 2>>();
  return {v[0], v[1]};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("not a hexadecimal digit");
}

// Accepts text or a list of four numbers from 0 to 1. "#FF8000" reads the digit pairs at 1, 3 and
// 5 as 255, 128 and 0, with alpha 255 as there is no fourth pair.
media::Color color(const TemplateFields& f, const char* key, media::Color fallback) {
  if (!f.has(key)) return fallback;
  const Json& value = f.json().at(key);
  if (value.is_string()) {
    const std::string hex = value.get<std::string>();
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') throw std::invalid_argument("colour is not #RRGGBB[AA]");
    auto byte = [&](std::size_t at) {
      return static_cast<std::uint8_t>(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1]));
    };
    return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : std::uint8_t{255}};
  }
  const auto v = value.get<std::array<float, 4>>();
  // Clamped before scaling, so the result fits a byte: 0.5 becomes 127.5 and rounds to 128, and
  // 1.7 becomes 255.
  auto channel = [](float x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255)); };
  return {channel(v[0]), channel(v[1]), channel(v[2]), channel(v[3])};
}

// The position of the matching name is cast to the enum, so names must be listed in the order of
// the enum's values, counted from 0. Adding or moving an enum value means changing the list with
// it.
template <class E, std::size_t N>
E named(const TemplateFields& f, const char* key, E fallback, const std::array<const char*, N>& names) {
  if (!f.has(key)) return fallback;
  const std::string name = f.get<std::string>(key, "");
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  throw std::invalid_argument(std::string(key) + " has no value " + name);
}

// The present values are the fallbacks, so what a constructor chose survives a template that omits
// the key, such as SkeletonPlaceholder's box colour and its disabled raycast.
void readGraphic(Graphic& g, const TemplateFields& f) {
  g.setColor(color(f, "color", g.color()));
  g.setRaycastTarget(f.get<bool>("raycastTarget", g.raycastTarget()));
}

void readSelectable(Selectable& s, const TemplateFields& f) {
  s.setInteractable(f.get<bool>("interactable", true));
  // Left empty without the key, so that Selectable::awake can choose the graphic on the same
  // object.
  if (f.has("targetGraphic")) s.targetGraphic.setObject(f.object("targetGraphic"));
}

}  // namespace

void registerTemplateTypes() {
  engine::registerComponentType<RectTransform>("RectTransform", [](RectTransform& r, const TemplateFields& f) {
    r.setPivot(vec2(f, "pivot", r.pivot()));
    // A shorthand for filling the parent. It comes before the explicit keys, whose fallbacks read
    // the values set here: stretch with an anchorMax of [1, 0.5] keeps anchorMin at 0, 0 and
    // covers the lower half.
    if (f.get<bool>("stretch", false)) {
      r.setAnchors({0, 0}, {1, 1});
      r.setSizeDelta({0, 0});
    }
    r.setAnchors(vec2(f, "anchorMin", r.anchorMin()), vec2(f, "anchorMax", r.anchorMax()));
    r.setSizeDelta(vec2(f, "sizeDelta", r.sizeDelta()));
    // Written only when given; otherwise the position left by the calls above stands.
    if (f.has("anchoredPosition")) r.setAnchoredPosition(vec2(f, "anchoredPosition", {}));
  });
  engine::registerComponentType<Canvas>("Canvas", [](Canvas& c, const TemplateFields& f) {
    // A missing key keeps the scaler's own reference size.
    const Vec2 reference = vec2(f, "referenceResolution", {c.scaler().referenceWidth, c.scaler().referenceHeight});
    c.scaler().referenceWidth = reference.x;
    c.scaler().referenceHeight = reference.y;
    c.scaler().match = f.get<float>("match", c.scaler().match);
    c.setSortingOrder(f.get<int>("sortingOrder", 0));
  });
  engine::registerComponentType<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const TemplateFields& f) {
    g.alpha = f.get<float>("alpha", 1);
    g.interactable = f.get<bool>("interactable", true);
    g.blocksRaycasts = f.get<bool>("blocksRaycasts", true);
  });
  engine::registerComponentType<RectMask>("RectMask");
  engine::registerComponentType<Image>("Image", [](Image& i, const TemplateFields& f) {
    readGraphic(i, f);
    if (f.has("sprite")) i.setSprite(f.get<std::string>("sprite", ""));
    i.type = named(f, "type", Image::Type::Simple, std::array{"Simple", "Filled", "Sliced"});
    if (f.has("border")) i.border = f.json().at("border").get<std::array<int, 4>>();
    i.fillMethod = named(f, "fillMethod", Image::FillMethod::Horizontal, std::array{"Horizontal", "Vertical"});
    i.fillOrigin = named(f, "fillOrigin", Image::FillOrigin::Start, std::array{"Start", "End"});
    i.setFillAmount(f.get<float>("fillAmount", 1));
    // Runs after the sprite, type and border are set, so it sees them all.
    if (f.get<bool>("nativeSize", false)) i.setNativeSize();
  });
  // No fields beyond those of a graphic, so the shared helper serves as the reader.
  engine::registerComponentType<RawImage>("RawImage", readGraphic);
  engine::registerComponentType<Text>("Text", [](Text& t, const TemplateFields& f) {
    readGraphic(t, f);
    t.setText(f.get<std::string>("text", ""));
    t.fontSize = f.get<int>("fontSize", t.fontSize);
    // Row by row from the upper left: "MiddleCenter" is at position 4, so Text::Alignment must
    // number its values the same way.
    t.alignment = named(f, "alignment", Text::Alignment::MiddleCenter,
                        std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    t.wrap = f.get<bool>("wrap", true);
    t.richText = f.get<bool>("richText", true);
  });
  engine::registerComponentType<Button>("Button", [](Button& b, const TemplateFields& f) {
    readSelectable(b, f);
    bindActions(f, "onClick", b.onClick);
  });
  engine::registerComponentType<Toggle>("Toggle", [](Toggle& t, const TemplateFields& f) {
    readSelectable(t, f);
    t.checkmark = f.object("checkmark");
    t.setIsOn(f.get<bool>("isOn", false), false);
    // Bound after the initial state is set, so that state does not reach the template's listeners.
    bindActions(f, "onValueChanged", t.onValueChanged);
  });
  engine::registerComponentType<Slider>("Slider", [](Slider& s, const TemplateFields& f) {
    readSelectable(s, f);
    // The limits and wholeNumbers come before setValue, which clamps against them: a value of 5
    // meant for 0 to 10 would be cut to 1 under the default range. The fill and handle boxes also
    // come first, because setValue moves them.
    s.minValue = f.get<float>("minValue", 0);
    s.maxValue = f.get<float>("maxValue", 1);
    s.wholeNumbers = f.get<bool>("wholeNumbers", false);
    if (f.has("fillRect")) s.fillRect.setObject(f.object("fillRect"));
    if (f.has("handleRect")) s.handleRect.setObject(f.object("handleRect"));
    // Starts at minValue when no value is given, and notifies nobody.
    s.setValue(f.get<float>("value", s.minValue), false);
    bindActions(f, "onValueChanged", s.onValueChanged);
  });
  engine::registerComponentType<InputField>("InputField", [](InputField& i, const TemplateFields& f) {
    readSelectable(i, f);
    i.characterLimit = f.get<int>("characterLimit", 0);
    if (f.has("textComponent")) i.textComponent.setObject(f.object("textComponent"));
    if (f.has("placeholder")) i.placeholder.setObject(f.object("placeholder"));
    // Set last, when the character limit and the text boxes are already in place.
    i.setText(f.get<std::string>("text", ""));
  });
  // The position listeners of a ScrollRect are not read from the template; code has to add them.
  engine::registerComponentType<ScrollRect>("ScrollRect", [](ScrollRect& s, const TemplateFields& f) {
    if (f.has("content")) s.content.setObject(f.object("content"));
    if (f.has("viewport")) s.viewport.setObject(f.object("viewport"));
    s.horizontal = f.get<bool>("horizontal", false);
    s.vertical = f.get<bool>("vertical", true);
  });
  // Each key is bound on its own, and an absent one adds no listeners.
  engine::registerComponentType<EventTrigger>("EventTrigger", [](EventTrigger& t, const TemplateFields& f) {
    bindActions(f, "pointerDown", t.pointerDown);
    bindActions(f, "pointerUp", t.pointerUp);
    bindActions(f, "pointerClick", t.pointerClick);
    bindActions(f, "pointerExit", t.pointerExit);
    bindActions(f, "beginDrag", t.beginDrag);
    bindActions(f, "drag", t.drag);
    bindActions(f, "endDrag", t.endDrag);
  });
  engine::registerComponentType<RepeatingCall>("RepeatingCall", [](RepeatingCall& r, const TemplateFields& f) {
    r.interval = f.get<float>("interval", 1.0f);
    r.unscaledTime = f.get<bool>("unscaledTime", false);
    bindActions(f, "onTick", r.onTick);
  });
  engine::registerComponentType<Material>("Material");
  engine::registerComponentType<HoleMask>("HoleMask", [](HoleMask& m, const TemplateFields& f) {
    readGraphic(m, f);
    m.softEdge = f.get<float>("softEdge", 0);
  });
  engine::registerComponentType<SkeletonPlaceholder>("SkeletonPlaceholder",
                                                     [](SkeletonPlaceholder& s, const TemplateFields& f) {
                                                       readGraphic(s, f);
                                                       // Falls back to the component's own size and, below,
                                                       // its own text colour.
                                                       s.fontSize = f.get<int>("fontSize", s.fontSize);
                                                       s.textColor = color(f, "textColor", s.textColor);
                                                     });
  engine::registerComponentType<ParticleGraphic>("ParticleGraphic", readGraphic);
}

}  // namespace ui
