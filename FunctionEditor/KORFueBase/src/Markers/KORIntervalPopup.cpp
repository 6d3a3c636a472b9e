#include "KORIntervalPopup.h"

#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORInterval.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The editor's real value: the whole text must be a finite number.
bool IntervalReadReal(const std::string& iText, double& oValue)
{
  const char* begin = iText.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (end == begin || errno == ERANGE || !std::isfinite(value))
    return false;
  while (*end == ' ' || *end == '\t')
    ++end;
  if (*end != '\0')
    return false;
  oValue = value;
  return true;
}
}

KORIntervalPopup::KORIntervalPopup(KORInterval* iMarker, KORDialog* iParent)
  : KORFEPopup(iParent, "IntervalPopup", 0x40E00), _marker(iMarker)
{
  _openingPosition = _marker ? _marker->GetPosition() : 0.f;
  _frame = new KORDlgFrame(this, "PositionFrame", 0);
  _label = new KORDlgLabel(_frame, "XLabel", 0x80000);
  _editor = new KORDlgEditor(_frame, "XEditor", 0x400000);
  _frame->SetHorizontalAttachment(0, 2, {_label, _editor});
  char text[64];
  std::snprintf(text, sizeof(text), "%f", static_cast<double>(_openingPosition));
  _editor->SetText(text);
  AddAnalyseNotificationCB(_editor, _editor->GetEditModifyNotification(), &KORIntervalPopup::SetPosition, nullptr);
  SetVisibility(2);
}

KORIntervalPopup::~KORIntervalPopup() = default;

void KORIntervalPopup::SetPosition(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_marker)
    return;
  double value = 0.0;
  if (!IntervalReadReal(_editor->GetText().GetText(), value))
    return;
  double lower = 0.0, upper = 0.0;
  KORInterval::GetBounds(_marker->GetPrimaryFunction(), lower, upper);
  const float v = static_cast<float>(value);
  if (v > static_cast<float>(lower) && v < static_cast<float>(upper))
    _marker->SetPosition(v);
}

void KORIntervalPopup::ApplyAndExit() { KORFEPopup::ApplyAndExit(); }

void KORIntervalPopup::Cancel()
{
  if (_marker)
    _marker->SetPosition(_openingPosition);
  KORFEPopup::Cancel();
}
