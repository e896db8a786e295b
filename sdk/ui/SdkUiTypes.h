#pragma once

// Makes the SDK's UI components available to templates (safe to call more than once):
//   Panel                      the generic panel (panels whose features are built elsewhere)
//   PromptCompt                Obj_CloseIconBtn, Obj_CloseBtn, Obj_ConfirmBtn (paths; their Buttons are
//                              bound to the confirm and close clicks), Lb_Close, Lb_Confirm, Lb_Content,
//                              Lb_TipsAdContent, Lb_Tips (paths of Texts)
//   NotifyPanel                Lb_Content, Lb_Title, tog_isclose, confirm (path of the confirm Button)
//   ToastTipCompt              alphaGroup (path of a CanvasGroup), Lb_Tips
//   MaskClicker, UIGray (isGray), TopBar (Lb_Balance, Lb_Diamond, Lb_Gold, addGold, addDiamond),
//   TitleCtrl (TextType), TitleCompt, UICanvas, UIState, BaseImage (sprite)
//   LangComptSDK, LangCompt_Pombra1 .. _Pombra4, LangCompt_Telvik1, _Telvik2   m_TextList: [{"text": path from the
//   binder's object, "elang", "value"}]
// Paths are slash paths from the template's root. Also installs the UI toolkit's own types.
namespace sdk::ui {
void registerSdkUiTypes();
}
