#include "KORDialogAddFunction.h"

#include "KORDialogAddConstraint.h"
#include "KORDialogDefineCoeff.h"
#include "KORDialogEditor.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgRadioButton.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kDefineSet = 0x40000;

// The whole text as a finite float; text that is no number leaves oValue as it was.
bool ReadDefineFloat(const KORDlgEditor* iEditor, float& oValue)
{
  if (!iEditor)
    return false;
  const std::string text = iEditor->GetText().GetText();
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (end == begin || errno != 0 || !std::isfinite(value) || std::fabs(value) > 3.4e38)
    return false;
  for (; *end; ++end)
  {
    if (*end != ' ' && *end != '\t')
      return false;
  }
  oValue = static_cast<float>(value);
  return true;
}

bool IsRadioSet(const KORDlgRadioButton* iButton) { return iButton && iButton->GetState() == kDefineSet; }
} // namespace

KORDialogAddFunction::KORDialogAddFunction(KORGraphicFunction* iCurve, KORDialogEditor* iFrame, int iPolynomial,
                                           int iSine, int iExponential)
  : KORDlgDialog(iFrame, "Define", 0x40c00), _curve(iCurve), _frame(iFrame), _polynomial(iPolynomial), _sine(iSine),
    _exponential(iExponential)
{
  BuildWidgets();
}

KORDialogAddFunction::~KORDialogAddFunction() { CloseSubDialogs(); }

void KORDialogAddFunction::BuildWidgets()
{
  auto* interval = new KORDlgFrame(this, "IntervalFrame", 0x80000);
  _startEditor = new KORDlgEditor(interval, "StartEditor");
  _startEditor->SetText("0");
  _endEditor = new KORDlgEditor(interval, "EndEditor");
  _endEditor->SetText("1");

  // One frame per group, so that setting one radio button unsets the others of its group only.
  auto* continuity = new KORDlgFrame(this, "ContinuityFrame", 0x80000);
  const char* continuityNames[4] = {"Continuity0", "Continuity1", "Continuity2", "Continuity3"};
  for (int i = 0; i < 4; ++i)
  {
    _continuityButtons[i] = new KORDlgRadioButton(continuity, continuityNames[i]);
    AddAnalyseNotificationCB(_continuityButtons[i], _continuityButtons[i]->GetRadBModifyNotification(),
                             &KORDialogAddFunction::ContinuityModifyCB, nullptr);
  }
  _continuityButtons[0]->SetState(kDefineSet);

  auto* kind = new KORDlgFrame(this, "KindFrame", 0x80000);
  const char* kindNames[3] = {"SinusRB", "ExponentialRB", "PolynomeRB"};
  const int offered[3] = {_sine, _exponential, _polynomial};
  for (int i = 0; i < 3; ++i)
  {
    _kindButtons[i] = new KORDlgRadioButton(kind, kindNames[i]);
    // A kind the document leaves out cannot be chosen.
    if (!offered[i])
      _kindButtons[i]->SetSensitivity(16);
    AddAnalyseNotificationCB(_kindButtons[i], _kindButtons[i]->GetRadBModifyNotification(),
                             &KORDialogAddFunction::TypeFunctionModifyCB, nullptr);
  }
  _kindButtons[2]->SetState(kDefineSet);

  auto* definition = new KORDlgFrame(this, "DefinitionFrame", 0x80000);
  _definitionButtons[0] = new KORDlgRadioButton(definition, "ByCoefficients");
  _definitionButtons[1] = new KORDlgRadioButton(definition, "ByConstraints");
  _definitionButtons[0]->SetState(kDefineSet);
  for (KORDlgRadioButton* button : _definitionButtons)
    AddAnalyseNotificationCB(button, button->GetRadBModifyNotification(), &KORDialogAddFunction::TypeDefinitionModifyCB,
                             nullptr);

  AddAnalyseNotificationCB(_startEditor, _startEditor->GetEditModifyNotification(), &KORDialogAddFunction::StartModifyCB,
                           nullptr);
  AddAnalyseNotificationCB(_endEditor, _endEditor->GetEditModifyNotification(), &KORDialogAddFunction::EndModifyCB,
                           nullptr);

  SetVerticalAttachment(0, 1, {interval, continuity, kind, definition});
  SetVerticalAttachment(1, 3, {interval, continuity, kind, definition});
  SetVisibility(2);
}

void KORDialogAddFunction::StartModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ReadDefineFloat(_startEditor, _start);
}

void KORDialogAddFunction::EndModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ReadDefineFloat(_endEditor, _end);
}

void KORDialogAddFunction::ContinuityModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  for (int i = 0; i < 4; ++i)
  {
    if (IsRadioSet(_continuityButtons[i]))
      _continuity = i;
  }
}

void KORDialogAddFunction::TypeFunctionModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                                KORCallback)
{
  // Read as (polynomial, sine, exponential): the third, first and second buttons.
  const KORDlgRadioButton* ordered[3] = {_kindButtons[2], _kindButtons[0], _kindButtons[1]};
  const TypeFunction codes[3] = {Polynomial, Sinus, Exponential};
  for (int i = 0; i < 3; ++i)
  {
    if (IsRadioSet(ordered[i]))
      _kind = codes[i];
  }
  if (_definition == 0)
    OpenCoeffDialog();
}

void KORDialogAddFunction::TypeDefinitionModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                                  KORCallback)
{
  if (IsRadioSet(_definitionButtons[0]))
  {
    _definition = 0;
    OpenCoeffDialog();
  }
  else if (IsRadioSet(_definitionButtons[1]))
  {
    _definition = 1;
    OpenConstraintDialog();
  }
}

void KORDialogAddFunction::OpenCoeffDialog()
{
  CloseSubDialogs();
  _coeffDialog = new KORDialogDefineCoeff(_frame, _kind);
}

void KORDialogAddFunction::OpenConstraintDialog()
{
  CloseSubDialogs();
  _constraintDialog = new KORDialogAddConstraint(_frame);
}

void KORDialogAddFunction::CloseSubDialogs()
{
  delete _constraintDialog;
  _constraintDialog = nullptr;
  delete _coeffDialog;
  _coeffDialog = nullptr;
}
