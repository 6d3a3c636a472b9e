#include "KORDialogDefineCoeff.h"

#include "KORDialogEditor.h"
#include "KORDlgContainer.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgSpinner.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// A label and an editor side by side in iFrame.
void CoeffSideBySide(KORDlgFrame* iFrame, KORDialog* iLabel, KORDialog* iEditor)
{
  iFrame->SetHorizontalAttachment(0, 1, {iLabel, iEditor});
  iFrame->SetHorizontalAttachment(1, 3, {iLabel, iEditor});
}
} // namespace

KORDialogDefineCoeff::KORDialogDefineCoeff(KORDialogEditor* iFrame, TypeFunction iKind)
  : KORDlgDialog(iFrame, "DefineCoeff", 0x4000), _kind(iKind)
{
  if (_kind == Polynomial)
    BuildPolynomial();
  else
    BuildFixed(_kind == Sinus ? 4 : 3);
  SetVisibility(2);
}

void KORDialogDefineCoeff::BuildPolynomial()
{
  auto* title = new KORDlgLabel(this, "title");
  auto* degreeFrame = new KORDlgFrame(this, "DegreFrame", 0x80000);
  auto* degreeLabel = new KORDlgLabel(degreeFrame, "Degre");
  _spinner = new KORDlgSpinner(degreeFrame, "DegPoly");
  degreeFrame->SetHorizontalAttachment(0, 1, {degreeLabel, _spinner});
  degreeFrame->SetHorizontalAttachment(1, 3, {degreeLabel, _spinner});
  AddAnalyseNotificationCB(_spinner, _spinner->GetSpinnerModifyNotification(), &KORDialogDefineCoeff::DegreModifyCB,
                           nullptr);
  _spinner->SetRange(0., 9., 1.);
  _spinner->SetValue(_degree);

  _container = new KORDlgContainer(this, "CoeffContainer");
  _container->SetRectDimensions(1, 1, 200, 350);

  SetVerticalAttachment(0, 1, {title, degreeFrame, _container});
  SetVerticalAttachment(1, 4, {title, degreeFrame, _container});
  SetHorizontalAttachment(0, 1, {title});
  SetHorizontalAttachment(1, 3, {title});
  SetHorizontalAttachment(2, 1, {degreeFrame});
  SetHorizontalAttachment(3, 3, {degreeFrame});
  SetHorizontalAttachment(4, 1, {_container});
  SetHorizontalAttachment(5, 4, {_container});
}

void KORDialogDefineCoeff::BuildFixed(int iCount)
{
  auto* first = new KORDlgLabel(this, "title");
  auto* second = new KORDlgLabel(this, "title");
  std::vector<KORDialog*> column = {first, second};
  for (int i = 0; i < iCount; ++i)
  {
    const std::string number = std::to_string(i);
    auto* frame = new KORDlgFrame(this, ("frame" + number).c_str(), 0x80000);
    auto* label = new KORDlgLabel(frame, ("label" + number).c_str());
    auto* editor = new KORDlgEditor(frame, ("editor" + number).c_str());
    CoeffSideBySide(frame, label, editor);
    column.push_back(frame);
  }
  for (KORDialog* widget : column)
  {
    SetVerticalAttachment(0, 1, {widget});
    SetVerticalAttachment(1, 4, {widget});
  }
}

void KORDialogDefineCoeff::DegreModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_spinner)
    return;
  _degree = static_cast<int>(std::trunc(_spinner->GetValue()));
  delete _coeffFrame;
  _coeffFrame = nullptr;
  BuildCoeff(_degree);
}

void KORDialogDefineCoeff::BuildCoeff(int iDegree)
{
  // Only a polynomial dialog has coefficient editors.
  if (!_container)
    return;
  delete _coeffFrame;
  _coeffFrame = new KORDlgFrame(_container, "Frame", 0x80000);
  _coeffFrame->SetDefaultOrientation(0);
  auto* title = new KORDlgLabel(_coeffFrame, "title", 0x80000);
  auto* frame = new KORDlgFrame(_coeffFrame, "frame", 0x80000);
  _coeffFrame->SetVerticalAttachment(0, 1, {title, frame});
  _coeffFrame->SetVerticalAttachment(1, 3, {title, frame});
  auto* left = new KORDlgFrame(frame, "leftframe", 0x80000);
  left->SetDefaultOrientation(0);
  auto* right = new KORDlgFrame(frame, "Rightframe", 0x80000);
  right->SetDefaultOrientation(0);
  if (iDegree < 0 || iDegree > 9)
    return;
  for (int i = 0; i <= iDegree; ++i)
  {
    char name[16];
    std::snprintf(name, sizeof name, "frame%d", i);
    auto* pair = new KORDlgFrame(i % 2 == 0 ? left : right, name, 0x80000);
    auto* label = new KORDlgLabel(pair, "label");
    char title[32];
    std::snprintf(title, sizeof title, "a%d  : ", i);
    label->SetTitle(title);
    auto* editor = new KORDlgEditor(pair, "editor");
    char value[32];
    std::snprintf(value, sizeof value, "%f", 0.01);
    editor->SetText(value);
    CoeffSideBySide(pair, label, editor);
  }
}
