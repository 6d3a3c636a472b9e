#include "KORXAxisPopup.h"

#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORXAxis.h"

KORXAxisPopup::KORXAxisPopup(KORXAxis* iAxis, KORDialog* iParent)
  : KORFEPopup(iParent, "XAxisPopup", 0x40E00), _axis(iAxis)
{
  if (_axis)
  {
    _openingName = _axis->GetName();
    _openingUnit = _axis->GetUnit();
  }
  auto* frame = new KORDlgFrame(this, "XAxisFrame", 0);
  auto* nameLabel = new KORDlgLabel(frame, "NameLabel", 0x80000);
  _nameEditor = new KORDlgEditor(frame, "NameEditor", 0x400000);
  auto* unitLabel = new KORDlgLabel(frame, "UnitLabel", 0x80000);
  _unitEditor = new KORDlgEditor(frame, "UnitEditor", 0x400000);
  frame->SetHorizontalAttachment(0, 2, {nameLabel, _nameEditor});
  frame->SetHorizontalAttachment(1, 2, {unitLabel, _unitEditor});
  _nameEditor->SetText(_openingName);
  _unitEditor->SetText(_openingUnit);
  AddAnalyseNotificationCB(_nameEditor, _nameEditor->GetEditModifyNotification(), &KORXAxisPopup::NameModified,
                           nullptr);
  AddAnalyseNotificationCB(_unitEditor, _unitEditor->GetEditModifyNotification(), &KORXAxisPopup::UnitModified,
                           nullptr);
  SetVisibility(2);
}

KORXAxisPopup::~KORXAxisPopup() = default;

void KORXAxisPopup::NameModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_axis)
    _axis->SetName(_nameEditor->GetText(), 0);
}

void KORXAxisPopup::UnitModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_axis)
    _axis->SetUnit(_unitEditor->GetText(), 0);
}

void KORXAxisPopup::Cancel()
{
  if (_axis)
  {
    _axis->SetName(_openingName, 0);
    _axis->SetUnit(_openingUnit, 0);
  }
  KORFEPopup::Cancel();
}
