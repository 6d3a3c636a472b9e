#ifndef KORDlgFile_h
#define KORDlgFile_h

#include "KORDlgDialog.h"

#include <string>
#include <vector>

// A file dialog: directory, filters and the chosen files. Showing it asks the event loop's script for
// the answer; an OK answer carries the files and the filter chosen, then sends the OK notification.
class KORDlgFile : public KORDlgDialog
{
public:
  KORDlgFile(KORDialog* iParent, const char* iName, unsigned long iStyle = 0);
  void SetVisibility(int iVisibility) override;

  void SetDirectory(const KORUnicodeString& iDirectory) { _directory = iDirectory; }
  KORUnicodeString GetDirectory() const { return _directory; }
  void SetFileName(const KORUnicodeString& iName) { _fileName = iName; }
  KORUnicodeString GetFileName() const { return _fileName; }
  // iCount filters of names and patterns; null arrays or a negative count clear them.
  void SetFilterStrings(const KORUnicodeString* iNames, const KORUnicodeString* iPatterns, int iCount);
  int GetFilterCount() const { return static_cast<int>(_filterNames.size()); }
  const std::vector<KORUnicodeString>& GetFilterNames() const { return _filterNames; }
  const std::vector<KORUnicodeString>& GetFilterPatterns() const { return _filterPatterns; }
  void SetActiveFilterIndex(int iIndex) { _activeFilter = iIndex; }
  int GetActiveFilterIndex() const { return _activeFilter; }
  void SetFilterPattern(const KORUnicodeString& iPattern) { _filterPattern = iPattern; }
  KORUnicodeString GetFilterPattern() const { return _filterPattern; }

  int GetSelectionCount() const { return static_cast<int>(_selection.size()); }
  // The first file chosen (empty when none).
  void GetSelection(KORUnicodeString& oName) const;
  // The files chosen, as many as oNames can hold.
  void GetSelection(KORUnicodeString* oNames, int iSize) const;
  void SetReadOnlyState(int iReadOnly) { _readOnly = iReadOnly; }
  int GetReadOnlyState() const { return _readOnly; }

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  KORUnicodeString _directory;
  KORUnicodeString _fileName;
  KORUnicodeString _filterPattern;
  std::vector<KORUnicodeString> _filterNames;
  std::vector<KORUnicodeString> _filterPatterns;
  std::vector<KORUnicodeString> _selection;
  int _activeFilter = 0;
  int _readOnly = 0;
};

#endif
