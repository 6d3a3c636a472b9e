#include "KORFEColorEditor.h"

#include "KOR2DCustomRep.h"
#include "KOR2DIndication.h"
#include "KOR2DLineGP.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORDlgLabel.h"
#include "KORFEColorEditorNotification.h"
#include "KORFEColorModel.h"
#include "KORFETraces.h"
#include "KORGetImagePathName.h"
#include "KORGraphicAttributeSet.h"
#include "KORTrace.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int ColorEditorPickable = 1;

void ColorEditorDebug(const char* iText)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPutLN(iText);
}

KORGraphicAttributeSet ColorEditorSet(int iRed, int iGreen, int iBlue)
{
  KORGraphicAttributeSet set;
  set.SetColorRGBA(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue), 255u);
  set.SetNotPickable(ColorEditorPickable ? 0 : 1);
  return set;
}

void ColorEditorSegment(KOR2DCustomRep* ioRep, float iX1, float iY1, float iX2, float iY2, const KORGraphicAttributeSet& iSet)
{
  const float points[4] = {iX1, iY1, iX2, iY2};
  ioRep->AddGP(new KOR2DLineGP(points, 2, 1, 0), iSet);
}

// An int picked from a coordinate: int(v + 0.5) within [0, iTop].
int ColorEditorPicked(double iValue, int iTop)
{
  if (!std::isfinite(iValue))
    return 0;
  const double rounded = std::floor(std::clamp(iValue, -1.0, iTop + 1.0) + 0.5);
  return std::clamp(static_cast<int>(rounded), 0, iTop);
}
}

KORFEColorEditor::KORFEColorEditor(KORDialog* iFather, const KORString& iName, unsigned long iStyle)
  : KORDlgFrame(iFather, iName.CastToCharPtr(), iStyle)
{
  BuildWidgets();
  LoadImage();
  MakeIndicators();
  _target->ReframeOn(0.f, static_cast<float>(_imageWidth), 0.f, static_cast<float>(_imageHeight));
  _luminance->ReframeOn(0.f, 30.f, 0.f, static_cast<float>(_imageHeight));
  KORFEColorModel::RGBToHLS(_red, _green, _blue, _hue, _lightness, _saturation);
  DrawStrip();
  DrawPreview();
  DrawCrossHair();
  DrawArrow();
}

KORFEColorEditor::~KORFEColorEditor()
{
  RemoveSubscriberCallbacks(_targetIndicator);
  RemoveSubscriberCallbacks(_luminanceIndicator);
  KOR2DManipulator::Destroy(_targetIndicator);
  KOR2DManipulator::Destroy(_luminanceIndicator);
  for (KORRep** rep : {&_imageRep, &_crossHairRep, &_targetBackground})
    Replace(_target, *rep, nullptr);
  for (KORRep** rep : {&_stripRep, &_arrowRep, &_luminanceBackground})
    Replace(_luminance, *rep, nullptr);
  Replace(_preview, _previewRep, nullptr);
}

std::string KORFEColorEditor::GetResourceFilename(int iLevel) const
{
  if (iLevel == 0)
    return "KORFEColorEditor";
  return KORDlgFrame::GetResourceFilename(iLevel - 1);
}

void KORFEColorEditor::BuildWidgets()
{
  _targetFrame = new KORDlgFrame(this, "TargetColorFrame", 0xC0000);
  _target = new KOR2DViewer(_targetFrame, "TargetColorViewer", 150, 150);
  _luminance = new KOR2DViewer(_targetFrame, "LuminanceColorViewer", 30, 150);
  _targetFrame->SetHorizontalAttachment(0, 2, {_target, _luminance});
  _previewFrame = new KORDlgFrame(this, "PreviewColorFrame", 0xC0000);
  _preview = new KOR2DViewer(_previewFrame, "PreviewColorViewer", 50, 30);
  _comment = new KORDlgLabel(_previewFrame, "Comment", 0);
  _previewFrame->SetHorizontalAttachment(0, 2, {_preview, _comment});
  SetVerticalAttachment(0, 2, {_targetFrame, _previewFrame});
}

void KORFEColorEditor::LoadImage()
{
  KORUnicodeString path;
  if (!KORGetImagePathName("coloreditor.rgb", path))
  {
    ColorEditorDebug("Error in KORFEColorEditor, coloreditor.rgb not found !");
    return;
  }
  // No pixel-image reader on this host: the field goes without its picture.
  ColorEditorDebug("Error in KORFEColorEditor, Image not Found !");
}

void KORFEColorEditor::MakeIndicators()
{
  // The viewers' backgrounds, which the user's clicks in either field land on.
  _targetBackground = new KOR2DCustomRep;
  _luminanceBackground = new KOR2DCustomRep;
  _target->AddRep(_targetBackground);
  _luminance->AddRep(_luminanceBackground);
  _targetIndicator = new KOR2DManipulator("TargetColorIndicator", _targetBackground, this, 1, 0);
  _luminanceIndicator = new KOR2DManipulator("LuminanceColorIndicator", _luminanceBackground, this, 1, 0);
  AddAnalyseNotificationCB(_targetIndicator, _targetIndicator->GetBeginManipulateNotification(),
                           &KORFEColorEditor::TargetPicked, nullptr);
  AddAnalyseNotificationCB(_targetIndicator, _targetIndicator->GetManipulateNotification(),
                           &KORFEColorEditor::TargetPicked, nullptr);
  AddAnalyseNotificationCB(_targetIndicator, _targetIndicator->GetEndManipulateNotification(),
                           &KORFEColorEditor::EndPick, nullptr);
  AddAnalyseNotificationCB(_luminanceIndicator, _luminanceIndicator->GetBeginManipulateNotification(),
                           &KORFEColorEditor::LuminancePicked, nullptr);
  AddAnalyseNotificationCB(_luminanceIndicator, _luminanceIndicator->GetManipulateNotification(),
                           &KORFEColorEditor::LuminancePicked, nullptr);
  AddAnalyseNotificationCB(_luminanceIndicator, _luminanceIndicator->GetEndManipulateNotification(),
                           &KORFEColorEditor::EndPick, nullptr);
}

void KORFEColorEditor::SetColor(int iRed, int iGreen, int iBlue)
{
  _red = std::clamp(iRed, 0, 255);
  _green = std::clamp(iGreen, 0, 255);
  _blue = std::clamp(iBlue, 0, 255);
  KORFEColorModel::RGBToHLS(_red, _green, _blue, _hue, _lightness, _saturation);
  DrawPreview();
  DrawStrip();
  DrawArrow();
  DrawCrossHair();
}

void KORFEColorEditor::GetColor(int& oRed, int& oGreen, int& oBlue, int& oHue, int& oSaturation,
                                int& oLightness) const
{
  oRed = _red;
  oGreen = _green;
  oBlue = _blue;
  oHue = _hue;
  oSaturation = _saturation;
  oLightness = _lightness;
}

void KORFEColorEditor::GetColor(double& oRed, double& oGreen, double& oBlue, double& oHue, double& oSaturation,
                                double& oLightness) const
{
  oRed = _red / 255.0;
  oGreen = _green / 255.0;
  oBlue = _blue / 255.0;
  oHue = _hue / 240.0;
  oSaturation = _saturation / 240.0;
  oLightness = _lightness / 240.0;
}

void KORFEColorEditor::RecomputeRGB() { KORFEColorModel::HLSToRGB(_hue, _lightness, _saturation, _red, _green, _blue); }

void KORFEColorEditor::PickHueSaturation(double iX, double iY)
{
  _hue = ColorEditorPicked(iX, 239);
  _saturation = ColorEditorPicked(iY, 240);
  RecomputeRGB();
  DrawStrip();
  DrawPreview();
  DrawCrossHair();
}

void KORFEColorEditor::PickLightness(double iY)
{
  _lightness = ColorEditorPicked(iY, 240);
  RecomputeRGB();
  DrawArrow();
  DrawPreview();
}

void KORFEColorEditor::SendColorNotification()
{
  _notification = std::make_unique<KORFEColorEditorNotification>();
  ++_notificationCount;
  KORCommand* father = GetFather() ? GetFather() : GetDialogParent();
  SendNotification(father, _notification.get());
}

void KORFEColorEditor::Replace(KOR2DViewer* iViewer, KORRep*& ioRep, KORRep* iNew)
{
  if (ioRep)
  {
    if (iViewer)
      iViewer->RemoveRep(ioRep);
    delete ioRep;
  }
  ioRep = iNew;
  if (ioRep && iViewer)
    iViewer->AddRep(ioRep);
}

void KORFEColorEditor::DrawPreview()
{
  // The preview's background in the chosen colour: a rectangle over the whole viewer.
  auto* rep = new KOR2DCustomRep;
  rep->AddPrimitive(KORRep::Kind::Triangles,
                    {0, 0, 0, 50, 0, 0, 50, 30, 0, 0, 0, 0, 50, 30, 0, 0, 30, 0}, {_red, _green, _blue});
  Replace(_preview, _previewRep, rep);
  _preview->Draw();
}

void KORFEColorEditor::DrawStrip()
{
  auto* rep = new KOR2DCustomRep;
  for (int lightness = 240; lightness >= 0; --lightness)
  {
    int r = 0, g = 0, b = 0;
    KORFEColorModel::HLSToRGB(_hue, lightness, _saturation, r, g, b);
    const float y = static_cast<float>(lightness);
    ColorEditorSegment(rep, 15.f, y, 29.f, y, ColorEditorSet(r, g, b));
  }
  Replace(_luminance, _stripRep, rep);
  _luminance->Draw();
}

void KORFEColorEditor::DrawArrow()
{
  auto* rep = new KOR2DCustomRep;
  const float l = static_cast<float>(_lightness);
  const float points[8] = {30.f, l, 45.f, l + 7.5f, 45.f, l - 7.5f, 30.f, l};
  rep->AddGP(new KOR2DLineGP(points, 4, 1, 0), ColorEditorSet(0, 0, 0));
  Replace(_luminance, _arrowRep, rep);
  _luminance->Draw();
}

void KORFEColorEditor::DrawCrossHair()
{
  auto* rep = new KOR2DCustomRep;
  const float h = static_cast<float>(_hue);
  const float s = static_cast<float>(_saturation);
  const KORGraphicAttributeSet set = ColorEditorSet(0, 0, 0);
  ColorEditorSegment(rep, h + 5.f, s, h + 15.f, s, set);
  ColorEditorSegment(rep, h, s - 5.f, h, s - 15.f, set);
  ColorEditorSegment(rep, h - 5.f, s, h - 15.f, s, set);
  ColorEditorSegment(rep, h, s + 5.f, h, s + 15.f, set);
  Replace(_target, _crossHairRep, rep);
  _target->Draw();
}

double KORFEColorEditor::IndicatedCoordinate(KOR2DManipulator* iIndicator, int iAxis)
{
  auto* indication = static_cast<KOR2DIndication*>(iIndicator->SendCommandSpecificObject("KOR2DIndication", nullptr));
  if (!indication)
    return 0.0;
  const double value = iAxis == 0 ? indication->GetPoint().GetX() : indication->GetPoint().GetY();
  delete indication;
  return value;
}

void KORFEColorEditor::TargetPicked(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  PickHueSaturation(IndicatedCoordinate(_targetIndicator, 0), IndicatedCoordinate(_targetIndicator, 1));
}

void KORFEColorEditor::LuminancePicked(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  PickLightness(IndicatedCoordinate(_luminanceIndicator, 1));
}

void KORFEColorEditor::EndPick(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SendColorNotification();
}
