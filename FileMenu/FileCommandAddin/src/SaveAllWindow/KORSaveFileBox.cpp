#include "KORSaveFileBox.h"

#include "KORDlgCombo.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDocument.h"
#include "KORGetEnv.h"
#include "KORRecord.h"
#include "KORSaveBoxRow.h"
#include "TraceFileCommand.h"

#include <string>
#include <utility>

namespace
{
KORUnicodeString KORSaveBoxPattern(const KORUnicodeString& iFormat) { return KORUnicodeString("*.") + iFormat; }

bool KORSaveBoxReplaying()
{
  const KORRecord* record = KORRecord::GetMain();
  return record && record->IsReplay();
}
} // namespace

KORSaveFileBox::KORSaveFileBox(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORFrmFile(iParent, iName, iStyle), _environment(KORGetEnv("Environment"))
{
}

void KORSaveFileBox::SetFilters(const KORListValKORUnicodeString& iFormats)
{
  _filterNames.clear();
  _filterPatterns.clear();
  for (const KORUnicodeString& format : iFormats)
  {
    _filterNames.push_back(format);
    _filterPatterns.push_back(KORSaveBoxPattern(format));
  }
  SetFilterStrings(_filterNames.data(), _filterPatterns.data(), static_cast<int>(_filterNames.size()));
}

HRESULT KORSaveFileBox::Fill(KORDocument* iDocument)
{
  if (!iDocument)
    return E_FAIL;
  _document = iDocument;
  KORSaveBoxRow row = KORFillSaveBox(*this, *iDocument, _environment);
  _currentFormat = row.currentFormat;
  _chosenFormat = row.type;
  _formats = std::move(row.formats);
  if (KORSaveBoxReplaying())
    AddFormatCombo();
  SetFilters(_formats);
  return S_OK;
}

void KORSaveFileBox::AddFormatCombo()
{
  if (!_frame)
  {
    _frame = new KORDlgFrame(this, "box", 0xC0000);
    _label = new KORDlgLabel(_frame, "labform");
    _combo = new KORDlgCombo(_frame, "format", 0x200000);
    _frame->SetHorizontalAttachment(0, 2, {_label, _combo});
    AddAnalyseNotificationCB(_combo, _combo->GetComboSelectNotification(), &KORSaveFileBox::FormatForSave, nullptr);
  }
  _combo->ClearLine();
  for (const KORUnicodeString& format : _formats)
    _combo->SetLine(format, -1, 64);
  _combo->SetSelect(0);
}

void KORSaveFileBox::FormatForSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORTraceFileCommandLine("==> SavAsBoxDialog::FormatForSave");
  KORUnicodeString format;
  if (!_combo || _combo->GetLine(_combo->GetSelect(), format) != 0)
    return;
  _chosenFormat = format;
  _currentFormat = format;
  SetFilterPattern(KORSaveBoxPattern(format));
}

HRESULT KORSaveFileBox::GetFormat(KORUnicodeString& oFormat)
{
  if (!_document)
    return E_FAIL;
  // The filter the user chose names the format (in a replay, the combo did).
  const int index = GetActiveFilterIndex();
  if (!KORSaveBoxReplaying() && index >= 0 && index < static_cast<int>(_filterNames.size()))
  {
    _chosenFormat = _filterNames[static_cast<size_t>(index)];
    _currentFormat = _chosenFormat;
  }
  oFormat = _currentFormat;
  return S_OK;
}

HRESULT KORSaveFileBox::GetFormats(KORListValKORUnicodeString& oFormats) const
{
  if (!_document)
    return E_FAIL;
  oFormats = _formats;
  return S_OK;
}
