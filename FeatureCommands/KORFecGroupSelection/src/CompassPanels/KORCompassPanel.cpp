#include "KORCompassPanel.h"

#include "KOR3DCompass.h"
#include "KORAngleAcquisition.h"
#include "KORCompassPanelTraces.h"
#include "KORDialogAgent.h"
#include "KORDictionary.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgPushButton.h"
#include "KORDlgSeparator.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORICkeParamFrame.h"
#include "KORIParmEvents.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORPanelParameters.h"
#include "KORParmDictionary.h"
#include "KORTranslationAcquisition.h"
#include "KORVisSettings.h"

#include <cmath>
#include <cstdint>
#include <new>

namespace
{
// The last values of the process, which a new panel starts from.
double CompassLastX = 0.;
double CompassLastY = 0.;
double CompassLastZ = 0.;
double CompassLastDX = 0.;
double CompassLastDY = 0.;
double CompassLastDZ = 0.;
double CompassLastAngle = 0.;
double CompassLastDistance = 0.;

struct KORCompassPanelRegistration
{
  KORCompassPanelRegistration() { fct_RetrieveMetaObject("KORCompassPanel", 1, nullptr, "KORNull", "FeatureCommands"); }
};
const KORCompassPanelRegistration CompassPanelRegistration;

// What a translation acquisition makes insensitive until its vector comes.
const char* const VectorSelectionWidgets[] = {
  "SelectionTranslationBtn", "AngleSelBtn", "PositionSep", "PositionFrame", "StepSep", "dXEdit", "dYEdit",
  "dZEdit", "dX1Btn", "dX2Btn", "dY1Btn", "dY2Btn", "dZ1Btn", "dZ2Btn", "AngleEdit", "XRot1Btn", "XRot2Btn",
  "YRot1Btn", "YRot2Btn", "ZRot1Btn", "ZRot2Btn", "SelTranslation1Btn", "SelTranslation2Btn", "Translation",
  "Rotation", "XRotLabel", "YRotLabel", "ZRotLabel"};

const int CompassEditOptions = KORCkeNoRange | KORCkeNoTolerance | KORCkeWithSpinner | KORCkeNoFormula;

void GliderTraceEntry(const char* iOperation)
{
  KORTracePanelEntry(KORGliderTrace(), "KORCompassPanel", iOperation);
}

// A step button's data: the compass direction (1 to 3), negative for the minus button.
KORCallbackData CompassStepData(int iStep)
{
  return reinterpret_cast<KORCallbackData>(static_cast<intptr_t>(iStep));
}
int CompassStepOf(KORCallbackData iData)
{
  return static_cast<int>(reinterpret_cast<intptr_t>(iData));
}

KORDialog* FindCompassWidget(KORDialog* iRoot, const std::string& iName)
{
  for (KORDialog* child : iRoot->GetChildren())
  {
    if (child->GetName() == iName)
      return child;
    if (KORDialog* found = FindCompassWidget(child, iName))
      return found;
  }
  return nullptr;
}

// A row of a title label and a separator.
KORDlgFrame* CompassTitleRow(KORDialog* iParent, const char* iName, const char* iLabel, const char* iSeparator)
{
  auto* frame = new KORDlgFrame(iParent, iName, 0x80000);
  auto* label = new KORDlgLabel(frame, iLabel, 0);
  auto* separator = new KORDlgSeparator(frame, iSeparator, 0);
  frame->SetVerticalAttachment(0, 5, {label, separator});
  frame->SetHorizontalAttachment(0, 1, {label});
  frame->SetHorizontalAttachment(1, 3, {label});
  frame->SetHorizontalAttachment(2, 1, {separator});
  frame->SetHorizontalAttachment(3, 4, {separator});
  return frame;
}

KORDlgPushButton* CompassButton(KORDialog* iParent, const char* iName, const char* iTitle = nullptr)
{
  auto* button = new KORDlgPushButton(iParent, iName, 0);
  if (iTitle)
    button->SetTitle(iTitle);
  return button;
}
} // namespace

KORCompassPanel::KORCompassPanel() : KORFrmDialog(nullptr, "CompassPanel", 0x1041400)
{
  GliderTraceEntry("KORCompassPanel");
  _editor = KORFrmEditor::GetCurrentEditor();
  BuildPanel();
  SetDefaultButton(0);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &KORCompassPanel::CloseCB, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORCompassPanel::CloseCB, nullptr);

  // Nothing to pilot without a compass: the panel is not opened.
  KOR3DCompass* compass = _editor ? _editor->GetCompass(1) : nullptr;
  if (!compass)
  {
    _closed = true;
    RequestDelayedDestruction();
    return;
  }
  SetVisibility(2);
  compass->AddRef();
  compass->AddRef();
  _compassObject = compass;
  _compass = compass;
  _pilot = compass;
  if (KORVADR4())
  {
    if (KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout())
      AddCallback(layout, KORFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED(), &KORCompassPanel::CompassModified, nullptr);
  }
  AddCallback(_compass->GetEventPublisher(), _pilot->GetModifiedEventName(), &KORCompassPanel::CompassModified, nullptr);
  AddCallback(_compass->GetEventPublisher(), _pilot->GetDestroyedEventName(), &KORCompassPanel::CompassDestroyed,
              nullptr);
  CompassModified(nullptr, nullptr, nullptr, nullptr, 0);
}

KORCompassPanel::~KORCompassPanel()
{
  // A panel deleted while open (its window ended with the frame) leaves no acquisition pointing at it
  // and still gives its references back.
  EndAcquisition();
  if (!_compassObject)
    return;
  _compassObject->Release();
  _compassObject->Release();
}

std::string KORCompassPanel::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? "KORCompassPanel" : KORFrmDialog::GetResourceFilename(iLevel - 1);
}

void KORCompassPanel::BuildPanel()
{
  auto* mainFrame = new KORDlgFrame(this, "MainFrame", 0x80000);
  KORDlgFrame* positionSep = CompassTitleRow(mainFrame, "PositionSep", "PositionLabel", "PositionSeparator");
  auto* positionFrame = new KORDlgFrame(mainFrame, "PositionFrame", 0x80000);
  KORDlgFrame* stepSep = CompassTitleRow(mainFrame, "StepSep", "StepLabel", "StepSeparator");
  auto* stepFrame = new KORDlgFrame(mainFrame, "StepFrame", 0x80000);
  Attach4Sides(mainFrame);
  mainFrame->SetVerticalAttachment(0, 1, {positionSep});
  mainFrame->SetVerticalAttachment(1, 4, {positionSep, positionFrame, stepSep, stepFrame});
  mainFrame->SetHorizontalAttachment(0, 1, {positionSep, positionFrame, stepSep, stepFrame});
  mainFrame->SetHorizontalAttachment(1, 4, {positionSep, positionFrame, stepSep, stepFrame});

  KORDialog* xEdit = nullptr;
  KORDialog* yEdit = nullptr;
  KORDialog* zEdit = nullptr;
  _XParm = KORMakePanelParameter(KORParmDictionary::LengthType, "XParm", positionFrame, CompassEditOptions, "XPosEdit",
                                 CompassLastX, xEdit);
  _YParm = KORMakePanelParameter(KORParmDictionary::LengthType, "YParm", positionFrame, CompassEditOptions, "YPosEdit",
                                 CompassLastY, yEdit);
  _ZParm = KORMakePanelParameter(KORParmDictionary::LengthType, "ZParm", positionFrame, CompassEditOptions, "ZPosEdit",
                                 CompassLastZ, zEdit);
  KORDlgPushButton* applyButton = CompassButton(positionFrame, "ApplyPositionBtn");
  positionFrame->SetVerticalAttachment(0, 5, {xEdit, yEdit, zEdit, applyButton});

  // StepFrame, row by row.
  auto* translation = new KORDlgLabel(stepFrame, "Translation", 0);
  auto* rotation = new KORDlgLabel(stepFrame, "Rotation", 0);
  KORDialog* stepEdits[3] = {};
  KORDialog* angleEdit = nullptr;
  KORDialog* distanceEdit = nullptr;
  KORICkeParm_var* steps[3] = {&_dXParm, &_dYParm, &_dZParm};
  const char* const stepNames[3] = {"dXParm", "dYParm", "dZParm"};
  const char* const editNames[3] = {"dXEdit", "dYEdit", "dZEdit"};
  const double lastSteps[3] = {CompassLastDX, CompassLastDY, CompassLastDZ};
  const char* const plusNames[3] = {"dX1Btn", "dY1Btn", "dZ1Btn"};
  const char* const minusNames[3] = {"dX2Btn", "dY2Btn", "dZ2Btn"};
  const char* const rotLabels[3] = {"XRotLabel", "YRotLabel", "ZRotLabel"};
  const char* const rotPlus[3] = {"XRot1Btn", "YRot1Btn", "ZRot1Btn"};
  const char* const rotMinus[3] = {"XRot2Btn", "YRot2Btn", "ZRot2Btn"};
  stepFrame->SetVerticalAttachment(0, 5, {translation, rotation});
  for (int k = 0; k < 3; ++k)
  {
    *steps[k] = KORMakePanelParameter(KORParmDictionary::LengthType, stepNames[k], stepFrame, CompassEditOptions,
                                      editNames[k], lastSteps[k], stepEdits[k]);
    KORDlgPushButton* minus = CompassButton(stepFrame, minusNames[k], "  -  ");
    KORDlgPushButton* plus = CompassButton(stepFrame, plusNames[k], "  +  ");
    AddAnalyseNotificationCB(plus, plus->GetPushBActivateNotification(), &KORCompassPanel::StepTranslateCB,
                             CompassStepData(k + 1));
    AddAnalyseNotificationCB(minus, minus->GetPushBActivateNotification(), &KORCompassPanel::StepTranslateCB,
                             CompassStepData(-(k + 1)));
    if (k == 1)
      _AngleParm = KORMakePanelParameter(KORParmDictionary::AngleType, "AngleParm", stepFrame, CompassEditOptions,
                                         "AngleEdit", CompassLastAngle, angleEdit);
    auto* rotLabel = new KORDlgLabel(stepFrame, rotLabels[k], 0);
    KORDlgPushButton* rotMinusButton = CompassButton(stepFrame, rotMinus[k], "  -  ");
    KORDlgPushButton* rotPlusButton = CompassButton(stepFrame, rotPlus[k], "  +  ");
    AddAnalyseNotificationCB(rotPlusButton, rotPlusButton->GetPushBActivateNotification(),
                             &KORCompassPanel::StepRotateCB, CompassStepData(k + 1));
    AddAnalyseNotificationCB(rotMinusButton, rotMinusButton->GetPushBActivateNotification(),
                             &KORCompassPanel::StepRotateCB, CompassStepData(-(k + 1)));
    stepFrame->SetVerticalAttachment(k + 1, 5, {stepEdits[k], minus, plus, rotLabel, rotMinusButton, rotPlusButton});
    KORIParmEvents_var events(*steps[k]);
    if (events)
      AddCallback(events->GetEventPublisher(), events->GetChangeValueEvent(), &KORCompassPanel::StepChangedCB, nullptr);
  }
  _DistParm = KORMakePanelParameter(KORParmDictionary::LengthType, "DistParm", stepFrame, CompassEditOptions,
                                    "DistanceEdit", CompassLastDistance, distanceEdit);
  KORDlgPushButton* selMinus = CompassButton(stepFrame, "SelTranslation2Btn", "  -  ");
  KORDlgPushButton* selPlus = CompassButton(stepFrame, "SelTranslation1Btn", "  +  ");
  AddAnalyseNotificationCB(selPlus, selPlus->GetPushBActivateNotification(), &KORCompassPanel::SelTranslateCB,
                           CompassStepData(1));
  AddAnalyseNotificationCB(selMinus, selMinus->GetPushBActivateNotification(), &KORCompassPanel::SelTranslateCB,
                           CompassStepData(-1));
  auto* blank = new KORDlgLabel(stepFrame, "BlankLabel", 0);
  blank->SetTitle("  ");
  KORDlgPushButton* vectorButton = CompassButton(stepFrame, "SelectionTranslationBtn");
  KORDlgPushButton* angleButton = CompassButton(stepFrame, "AngleSelBtn");
  stepFrame->SetVerticalAttachment(4, 5, {distanceEdit, selMinus, selPlus});
  stepFrame->SetVerticalAttachment(5, 5, {blank, vectorButton, angleButton});
  stepFrame->SetHorizontalAttachment(0, 1, {translation, stepEdits[0], stepEdits[1], stepEdits[2], distanceEdit});
  stepFrame->SetHorizontalAttachment(1, 3, {translation, stepEdits[0], stepEdits[1], stepEdits[2], distanceEdit});
  stepFrame->SetHorizontalAttachment(2, 2, {rotation, angleEdit, angleButton});
  stepFrame->SetHorizontalAttachment(3, 1, {Widget("XRotLabel"), Widget("YRotLabel"), Widget("ZRotLabel")});

  AddAnalyseNotificationCB(applyButton, applyButton->GetPushBActivateNotification(), &KORCompassPanel::ApplyPositionCB,
                           nullptr);
  AddAnalyseNotificationCB(angleButton, angleButton->GetPushBActivateNotification(), &KORCompassPanel::AngleSelectionCB,
                           nullptr);
  AddAnalyseNotificationCB(vectorButton, vectorButton->GetPushBActivateNotification(),
                           &KORCompassPanel::VectorSelectionCB, nullptr);
  if (_DistParm)
  {
    _DistParm->SetUserAccess(1);
    KORIParmEvents_var events(_DistParm);
    events->SetEvents(2);
  }
}

KORDialog* KORCompassPanel::Widget(const char* iName) const
{
  return FindCompassWidget(const_cast<KORCompassPanel*>(this), iName);
}

void KORCompassPanel::Translate(double iA, double iB, double iC)
{
  if (!_pilot)
    return;
  const KORMathVector v = iA * KORMathVector(_compassAxis.GetFirstDirection()) +
                          iB * KORMathVector(_compassAxis.GetSecondDirection()) +
                          iC * KORMathVector(_compassAxis.GetThirdDirection());
  _pilot->Move(KORMathTransformation(v));
}

void KORCompassPanel::Rotate(const KORMathVector& iDirection, double iAngle)
{
  if (_pilot)
    _pilot->Move(KORMathTransformation(iAngle, KORMathLine(_compassAxis.GetOrigin(), iDirection)));
}

void KORCompassPanel::StepTranslateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  const int step = CompassStepOf(iData);
  const double sign = step > 0 ? 1. : -1.;
  double values[3] = {0., 0., 0.};
  switch (std::abs(step))
  {
  case 1:
    values[0] = sign * (CompassLastDX = KORGetStoredValue(_dXParm));
    break;
  case 2:
    values[1] = sign * (CompassLastDY = KORGetStoredValue(_dYParm));
    break;
  default:
    values[2] = sign * (CompassLastDZ = KORGetStoredValue(_dZParm));
    break;
  }
  Translate(values[0], values[1], values[2]);
}

void KORCompassPanel::StepRotateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  const int step = CompassStepOf(iData);
  CompassLastAngle = KORGetStoredValue(_AngleParm);
  const KORMathDirection directions[3] = {_compassAxis.GetFirstDirection(), _compassAxis.GetSecondDirection(),
                                          _compassAxis.GetThirdDirection()};
  Rotate(directions[std::abs(step) - 1], step > 0 ? CompassLastAngle : -CompassLastAngle);
}

void KORCompassPanel::SelTranslateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  const double sign = CompassStepOf(iData) > 0 ? 1. : -1.;
  CompassLastDX = KORGetStoredValue(_dXParm);
  CompassLastDY = KORGetStoredValue(_dYParm);
  CompassLastDZ = KORGetStoredValue(_dZParm);
  Translate(sign * CompassLastDX, sign * CompassLastDY, sign * CompassLastDZ);
}

void KORCompassPanel::StepChangedCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CompassLastDX = KORGetStoredValue(_dXParm);
  CompassLastDY = KORGetStoredValue(_dYParm);
  CompassLastDZ = KORGetStoredValue(_dZParm);
  CompassLastDistance =
    std::sqrt(CompassLastDX * CompassLastDX + CompassLastDY * CompassLastDY + CompassLastDZ * CompassLastDZ);
  KORSetStoredValue(_DistParm, CompassLastDistance);
}

void KORCompassPanel::ApplyPositionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_pilot)
    return;
  CompassLastX = KORGetStoredValue(_XParm);
  CompassLastY = KORGetStoredValue(_YParm);
  CompassLastZ = KORGetStoredValue(_ZParm);
  KORMathPoint p(CompassLastX, CompassLastY, CompassLastZ);
  if (KORVADR4() && _editor)
    p = KORMathTransformation(KORMathOIJK, _editor->GetCurrentLocalAxisSystem()) * p;
  _pilot->Move(KORMathTransformation(p - _compassAxis.GetOrigin()));
}

void KORCompassPanel::CompassModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  GliderTraceEntry("CompassModified");
  if (!_compass)
    return;
  if (_compass->GetState() == 1)
  {
    CloseCB(nullptr, nullptr, nullptr, nullptr, 0);
    return;
  }
  _compass->GetAxisSystem(_compassAxis);
  KORMathPoint o = _compassAxis.GetOrigin();
  if (KORVADR4() && _editor)
    o = KORMathTransformation(_editor->GetCurrentLocalAxisSystem(), KORMathOIJK) * o;
  CompassLastX = o.GetX();
  CompassLastY = o.GetY();
  CompassLastZ = o.GetZ();
  KORSetStoredValue(_XParm, CompassLastX);
  KORSetStoredValue(_YParm, CompassLastY);
  KORSetStoredValue(_ZParm, CompassLastZ);
}

void KORCompassPanel::CompassDestroyed(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  GliderTraceEntry("CompassDestroyed");
  CloseCB(nullptr, nullptr, nullptr, nullptr, 0);
}

void KORCompassPanel::AngleSelectionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetSensitivity(16);
  auto* acquisition = new KORAngleAcquisition;
  acquisition->SetPanel(this);
  _acquisition = acquisition;
}

void KORCompassPanel::SetVectorSelectionSensitivity(int iSensitivity)
{
  for (const char* name : VectorSelectionWidgets)
  {
    if (KORDialog* widget = Widget(name))
      widget->SetSensitivity(iSensitivity);
  }
}

void KORCompassPanel::VectorSelectionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  GliderTraceEntry("VectorSelectionCB");
  SetVectorSelectionSensitivity(16);
  auto* acquisition = new KORTranslationAcquisition;
  acquisition->SetPanel(this);
  _acquisition = acquisition;
}

void KORCompassPanel::OnAcquisitionActivate(KORCommand* iAcquisition)
{
  _acquisition = iAcquisition;
  for (const char* name : {"AngleSelBtn", "SelectionTranslationBtn"})
    Widget(name)->SetSensitivity(16);
}

void KORCompassPanel::OnAcquisitionCancel()
{
  _acquisition = nullptr;
  // An acquisition ended without result gives the whole panel back, not the two buttons only, and
  // the distance is no longer typed.
  SetSensitivity(8);
  SetVectorSelectionSensitivity(8);
  SetDistanceAccessMode(1);
}

void KORCompassPanel::SetAngle(double iAngle)
{
  SetSensitivity(8);
  _acquisition = nullptr;
  CompassLastAngle = iAngle;
  KORSetStoredValue(_AngleParm, iAngle);
}

void KORCompassPanel::SetTranslation3D(const KORMathVector& iVector)
{
  GliderTraceEntry("SetTranslation3D");
  _acquisition = nullptr;
  CompassLastDistance = iVector.Norm();
  KORSetStoredValue(_DistParm, CompassLastDistance);
  // Mt v: the vector in the compass's own frame. Each step set sends its change (the distance follows).
  const double steps[3] = {KORMathVector(_compassAxis.GetFirstDirection()) * iVector,
                           KORMathVector(_compassAxis.GetSecondDirection()) * iVector,
                           KORMathVector(_compassAxis.GetThirdDirection()) * iVector};
  KORSetStoredValue(_dXParm, steps[0]);
  KORSetStoredValue(_dYParm, steps[1]);
  KORSetStoredValue(_dZParm, steps[2]);
  CompassLastDX = steps[0];
  CompassLastDY = steps[1];
  CompassLastDZ = steps[2];
  SetVectorSelectionSensitivity(8);
}

KOREventSubscriber* KORCompassPanel::GetDistanceParm()
{
  KORIParmEvents_var events(_DistParm);
  return events ? events->GetEventPublisher() : nullptr;
}

const char* KORCompassPanel::GetDistanceChangeEvent()
{
  KORIParmEvents_var events(_DistParm);
  return events ? events->GetChangeValueEvent() : nullptr;
}

void KORCompassPanel::SetDistanceAccessMode(int iMode)
{
  if (_DistParm)
    _DistParm->SetUserAccess(iMode);
}

double KORCompassPanel::GetDistance()
{
  CompassLastDistance = KORGetStoredValue(_DistParm);
  return CompassLastDistance;
}

void KORCompassPanel::EndAcquisition()
{
  // The acquisition may have ended on its own since it started.
  KORCommand* acquisition = _acquisition;
  _acquisition = nullptr;
  if (!acquisition || !KOREventLoop::Current().IsAlive(acquisition))
    return;
  if (auto* translation = dynamic_cast<KORTranslationAcquisition*>(acquisition))
  {
    if (KORDialogAgent* end = translation->GetEndCmdAgent())
      end->Accept(nullptr, 0);
    // Not started yet, it has no agents: it must not reach this panel later.
    translation->SetPanel(nullptr);
  }
  else if (auto* angle = dynamic_cast<KORAngleAcquisition*>(acquisition))
    angle->EndAcquisition();
}

void KORCompassPanel::CloseCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  GliderTraceEntry("CloseCB");
  // A second close (OK after the compass went away) finds nothing left to undo.
  if (_closed)
    return;
  _closed = true;
  if (KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout())
    RemoveSubscriberCallbacks(layout);
  SetVisibility(4);
  EndAcquisition();
  for (const KORICkeParm_var* step : {&_dXParm, &_dYParm, &_dZParm})
  {
    KORIParmEvents_var events(*step);
    if (events)
      RemoveSubscriberCallbacks(events->GetEventPublisher());
  }
  if (_compassObject)
  {
    _pilot->EndPilot();
    RemoveSubscriberCallbacks(_compass->GetEventPublisher());
    KOR3DCompass* compass = _compassObject;
    _compassObject = nullptr;
    _compass = nullptr;
    _pilot = nullptr;
    compass->Release();
    compass->Release();
  }
  RequestDelayedDestruction();
}

KORCommand* fctCreateKORCompassPanel()
{
  return new (std::nothrow) KORCompassPanel;
}
