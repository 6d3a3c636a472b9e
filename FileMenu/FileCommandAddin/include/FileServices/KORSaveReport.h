#ifndef KORSaveReport_h
#define KORSaveReport_h

#include "KORCallbackManager.h"
#include "KORSysTypes.h"

#include <memory>
#include <vector>

class KORDialog;
class KORDlgDialog;
class KORFMNotify;
class KORSaveLoadError;

// The warnings and errors of one check or one save, with the panels that show them one by one and the
// "Save All Report" dialog that counts them. Errors of type 3 are warnings, all others errors. The
// report owns what it is given.
class KORSaveReport : public KORCallbackManager
{
public:
  // Panels are made under the parent (null: the application's main window).
  explicit KORSaveReport(KORDialog* iParent);
  ~KORSaveReport();

  // Takes the error; E_FAIL (and nothing kept) for null.
  HRESULT AddProblem(KORSaveLoadError* iError);
  int HasWarnings() const { return _warnings && !_warnings->empty() ? 1 : 0; }
  int HasErrors() const { return _errors && !_errors->empty() ? 1 : 0; }
  int GetWarningCount() const { return _warnings ? static_cast<int>(_warnings->size()) : 0; }
  int GetErrorCount() const { return _errors ? static_cast<int>(_errors->size()) : 0; }
  const KORSaveLoadError* GetWarning(int iIndex) const;
  const KORSaveLoadError* GetError(int iIndex) const;

  // One error box per error, in order, shown at once.
  void ShowErrorPanels();
  // One OK/Cancel box per warning, in order, shown at once; the last one (null when none), for the
  // caller to listen to its answers.
  KORFMNotify* ShowWarningPanels();
  void Clear();
  // The "Save All Report" dialog with the counts; nothing without problems. Answers the dialog.
  KORDlgDialog* DisplayProblems();

private:
  using Problems = std::vector<std::unique_ptr<KORSaveLoadError>>;
  KORFMNotify* ShowPanels(const Problems* iProblems, const char* iName, unsigned long iStyle);

  KORDialog* _parent;
  std::unique_ptr<Problems> _warnings;
  std::unique_ptr<Problems> _errors;
};

#endif
