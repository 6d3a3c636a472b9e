#include "KORSaveReport.h"

#include "KORApplicationFrame.h"
#include "KORDlgDialog.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgWindow.h"
#include "KORFMNotify.h"
#include "KORSaveLoadError.h"

#include <string>

namespace
{
KORDialog* KORSaveReportMainWindow()
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

void KORSaveReportCountFrame(KORDialog* iParent, const char* iTitle, const char* iLabelName, int iCount,
                             const char* iSentence)
{
  auto* frame = new KORDlgFrame(iParent, "ErrorFrame", 0);
  frame->SetTitle(KORUnicodeString(iTitle));
  auto* label = new KORDlgLabel(frame, iLabelName);
  label->SetTitle(KORUnicodeString(std::to_string(iCount) + iSentence));
}
} // namespace

KORSaveReport::KORSaveReport(KORDialog* iParent) : _parent(iParent) {}

KORSaveReport::~KORSaveReport() = default;

HRESULT KORSaveReport::AddProblem(KORSaveLoadError* iError)
{
  if (!iError)
    return E_FAIL;
  std::unique_ptr<Problems>& problems = iError->GetInformationOnErrorType() == 3 ? _warnings : _errors;
  if (!problems)
    problems = std::make_unique<Problems>();
  problems->emplace_back(iError);
  return S_OK;
}

const KORSaveLoadError* KORSaveReport::GetWarning(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetWarningCount() ? (*_warnings)[static_cast<size_t>(iIndex)].get() : nullptr;
}

const KORSaveLoadError* KORSaveReport::GetError(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetErrorCount() ? (*_errors)[static_cast<size_t>(iIndex)].get() : nullptr;
}

KORFMNotify* KORSaveReport::ShowPanels(const Problems* iProblems, const char* iName, unsigned long iStyle)
{
  KORFMNotify* last = nullptr;
  if (!iProblems)
    return last;
  KORDialog* parent = _parent ? _parent : KORSaveReportMainWindow();
  for (const std::unique_ptr<KORSaveLoadError>& problem : *iProblems)
  {
    last = new KORFMNotify(parent, iName, iStyle);
    last->SetText(KORUnicodeString(problem->GetNLSMessage()));
    last->SetVisibility(2);
  }
  return last;
}

void KORSaveReport::ShowErrorPanels() { ShowPanels(_errors.get(), "ErrorPanel", 0x10100200); }

KORFMNotify* KORSaveReport::ShowWarningPanels() { return ShowPanels(_warnings.get(), "WarningPanel", 0x8200200); }

void KORSaveReport::Clear()
{
  _warnings.reset();
  _errors.reset();
}

KORDlgDialog* KORSaveReport::DisplayProblems()
{
  if (!HasWarnings() && !HasErrors())
    return nullptr;
  auto* dialog = new KORDlgDialog(KORSaveReportMainWindow(), "DisplayProblems", 0x600);
  dialog->SetTitle(KORUnicodeString("Save All Report"));
  auto* global = new KORDlgFrame(dialog, "GlobalFrame", 0xC0000);
  if (HasErrors())
    KORSaveReportCountFrame(global, "Errors", "ErrorLabel", GetErrorCount(), " errors occurred during Save All");
  if (HasWarnings())
    KORSaveReportCountFrame(global, "Warnings", "WarnLabel", GetWarningCount(),
                            " warnings occurred during Save All");
  dialog->SetVisibility(2);
  return dialog;
}
