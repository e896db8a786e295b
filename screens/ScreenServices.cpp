/*
 * Connects the screens to the template system and to the core. registerScreenComponentTypes binds
 * type names to component classes, with a reader that copies template fields into each component
 * that has settings, and it runs the registrations of the other modules the screens' templates
 * draw on. installScreenServices hands the core its audio port, the closing transition's factory
 * and the effect ports. The small helpers in front turn template keys into components, pool lists
 * and box handles.
 */
#include "screens/ScreenServices.h"

#include "board/GameControll.h"
#include "core/components/RuntimeComponentTypes.h"
#include "platform/engine/Templates.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/TemplateActions.h"
#include "platform/ui/TemplateTypes.h"
#include "screens/anim/AniTransition.h"
#include "screens/anim/AniTransitionClose.h"
#include "screens/audio/AudioControl.h"
#include "screens/audio/AudioPort.h"
#include "screens/audio/PlayAudio.h"
#include "screens/boot/GameExitManager.h"
#include "screens/boot/LaunchScript.h"
#include "screens/boot/LayerControl.h"
#include "screens/boot/LayoutComponents.h"
#include "screens/effects/BlackColor.h"
#include "screens/effects/DarkEffect.h"
#include "screens/effects/EffectManager.h"
#include "screens/effects/EffectPorts.h"
#include "screens/guide/GuideTypes.h"
#include "screens/hud/HudTypes.h"
#include "screens/mascot/MascotTypes.h"
#include "screens/motion/MotionTypes.h"
#include "screens/title/TitleTypes.h"

namespace screens {

namespace {

// The template names an object, not a component, so the source is looked up on that object. The
// result is null when the reference is empty or the object carries no AudioSource.
AudioSource* sourceAt(const engine::TemplateFields& f, const char* key) {
  engine::Handle<engine::SceneObject> holder = f.object(key);
  return holder ? holder->getComponent<AudioSource>() : nullptr;
}

// Reads a pool list; a missing key gives an empty one. Each entry must have objName, since at()
// throws without it, while nums falls back to 1: entries {"objName": "a"} and {"objName": "b",
// "nums": 3} give the counts 1 and 3.
std::vector<EffectManager::defaultEntity> entities(const engine::TemplateFields& f, const char* key) {
  std::vector<EffectManager::defaultEntity> list;
  if (!f.has(key)) return list;
  for (const auto& entry : f.json().at(key))
    list.push_back({entry.at("objName").get<std::string>(), entry.value("nums", 1)});
  return list;
}

// For optional references: a missing key gives an empty handle and component() is not called.
engine::Handle<ui::RectTransform> box(const engine::TemplateFields& f, const char* key) {
  return f.has(key) ? f.component<ui::RectTransform>(key) : engine::Handle<ui::RectTransform>{};
}

}  // namespace

void registerScreenComponentTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations run, so a call that arrives while they are in progress returns at
  // once.
  done = true;
  // The screens' templates hold UI, motion and board components too.
  ui::registerTemplateTypes();
  motion::registerMotionComponentTypes();
  registerRuntimeComponentTypes();
  registerBoardComponentTypes();
  registerMotionTypes();
  registerHudComponentTypes();
  engine::registerComponentType<AniTransition>("AniTransition");
  engine::registerComponentType<IgnoreTransition>("IgnoreTransition");
  // Each field has a default, so a template that gives none makes a sound source at full volume
  // that does not loop.
  engine::registerComponentType<AudioSource>("AudioSource", [](AudioSource& s, const engine::TemplateFields& f) {
    s.isMusic = f.get<bool>("isMusic", false);
    s.volume = f.get<float>("volume", 1.0f);
    s.loop = f.get<bool>("loop", false);
  });
  engine::registerComponentType<AudioControl>("AudioControl", [](AudioControl& a, const engine::TemplateFields& f) {
    a.m_BGMAudioSource = sourceAt(f, "m_BGMAudioSource");
    a.m_SoundAudioSource = sourceAt(f, "m_SoundAudioSource");
  });
  engine::registerComponentType<PlayAudio>("PlayAudio", [](PlayAudio& p, const engine::TemplateFields& f) {
    p.m_clip = f.get<std::string>("m_clip", "");
    // Only 1 selects BGM; a missing key or another number means Sound. The key is "AudioType",
    // with a capital, unlike the member it fills.
    p.audioType = f.get<int>("AudioType", 0) == 1 ? AudioType::BGM : AudioType::Sound;
    // Only 0 selects Show. A missing key reads as 1, and that, like other values such as 2, gives
    // OnClick.
    p.m_mode = f.get<int>("m_mode", 1) == 0 ? PlayAudio::AudioPlayMode::Show : PlayAudio::AudioPlayMode::OnClick;
    p.m_Volume = f.get<float>("m_Volume", 1.0f);
    p.m_loop = f.get<bool>("m_loop", false);
    p.m_delay = f.get<float>("m_delay", 0.0f);
  });
  // Operations are found by these strings in the templates' action lists, so renaming one here
  // also means changing the templates that use it.
  ui::registerOperation<PlayAudio>("PlayAudio.OnPlay", &PlayAudio::OnPlay);
  ui::registerOperation<PlayAudio>("PlayAudio.OnClick", &PlayAudio::OnClick);
  engine::registerComponentType<LayerControl>("LayerControl", [](LayerControl& l, const engine::TemplateFields& f) {
    l.m_BackGround = f.object("m_BackGround");
    l.m_GridGround = f.object("m_GridGround");
    l.m_LayerWindowUI = f.object("m_LayerWindowUI");
    l.m_LayerEffect = f.object("m_LayerEffect");
    l.m_LayerGuide = f.object("m_LayerGuide");
    l.m_NewUI = f.object("m_NewUI");
    l.m_Shield = f.object("m_Shield");
    l.m_Loading = f.object("m_Loading");
    l.m_onlyUi = f.object("m_onlyUi");
  });
  engine::registerComponentType<LaunchScript>("LaunchScript");
  engine::registerComponentType<InitGame>("InitGame");
  engine::registerComponentType<GameExitManager>("GameExitManager");
  engine::registerComponentType<EffectManager>("EffectManager", [](EffectManager& m, const engine::TemplateFields& f) {
    // Both lists have the same entry format and may be left out independently of each other.
    m.defaultPoolList = entities(f, "defaultPoolList");
    m.particlPoolList = entities(f, "particlPoolList");
  });
  engine::registerComponentType<CanvasFullScreen>("CanvasFullScreen",
                                                  [](CanvasFullScreen& c, const engine::TemplateFields& f) {
                                                    c.standard_width = f.get<float>("standard_width", 900.0f);
                                                    // The key is spelled "standard_heidth"; a template
                                                    // that writes it otherwise gets the default of 1600.
                                                    c.standard_heidth = f.get<float>("standard_heidth", 1600.0f);
                                                    c.m_rectTransform = box(f, "m_rectTransform");
                                                  });
  engine::registerComponentType<CanvasFullScreenSafe>(
      "CanvasFullScreenSafe",
      [](CanvasFullScreenSafe& c, const engine::TemplateFields& f) { c.m_rectTransform = box(f, "m_rectTransform"); });
  engine::registerComponentType<CanvasWidth>("CanvasWidth");
  engine::registerComponentType<UGUISize>("UGUISize", [](UGUISize& u, const engine::TemplateFields& f) {
    u.m_rectTransform = box(f, "m_rectTransform");
    // A missing key yields two zeros and so sets m_xy to (0, 0). A list of another length, such as
    // [10], leaves m_xy as the component initialised it.
    const auto xy = f.get<std::vector<float>>("m_xy", {0, 0});
    if (xy.size() == 2) u.m_xy = {xy[0], xy[1]};
  });
  engine::registerComponentType<UIBackgroundAdjustor>("UIBackgroundAdjustor");
  engine::registerComponentType<ScreenZero>("ScreenZero", [](ScreenZero& z, const engine::TemplateFields& f) {
    z.Horizontal = f.get<float>("Horizontal", 0.5f);
    z.Vertical = f.get<float>("Vertical", 0.5f);
  });
  engine::registerComponentType<DarkEffect>("DarkEffect", [](DarkEffect& d, const engine::TemplateFields& f) {
    d._smoothLength = f.get<int>("_smoothLength", 20);
  });
  engine::registerComponentType<BlackColor>("BlackColor", [](BlackColor& b, const engine::TemplateFields& f) {
    // Without the key, darkImg keeps the value it was constructed with.
    if (f.has("darkImg")) b.darkImg = f.component<ui::Image>("darkImg");
  });
  registerTitleComponentTypes();
  registerGuideComponentTypes();
  registerMascotComponentTypes();
}

void installScreenServices() {
  // Static because install receives its address: the port has to outlive this call. A repeated
  // call passes the same object again.
  static AudioPort audio;
  ::AudioControl::install(&audio);
  PanelClosing::installFactory();
  installEffectPorts();
}

}  // namespace screens
