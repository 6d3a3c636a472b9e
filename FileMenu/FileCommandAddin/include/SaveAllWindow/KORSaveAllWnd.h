#ifndef KORSaveAllWnd_h
#define KORSaveAllWnd_h

#include "KORDlgDialog.h"
#include "KORUnicodeString.h"

#include <memory>
#include <string>
#include <unordered_map>

class KORDlgFrame;
class KORDlgLabel;
class KORDlgMultiList;
class KORDlgPushButton;
class KORMsgCatalog;
class KORSaveDocEntry;
class KORSaveEntryBox;
class KORSaveReport;
class KORListPtrKORSaveDocEntry;

// The Save All window: one row per entry of its command (name and state), in which the user gives a
// document a new name and format (Save_As), takes that back (Reset) and, in Save All As, carries a
// document's new folder over to the documents it pulls in (Propagate directory). It only changes the
// entries; the command saves them. The legend counts the rows by state; the counts and the row
// remembered by Save_As are one set for the process, overwritten by every window.
class KORSaveAllWnd : public KORDlgDialog
{
public:
  enum Mode
  {
    SaveAll = 0,
    SaveAllAs = 1
  };
  // The counters of the last refresh.
  enum Counter
  {
    CountNew,
    CountSave,
    CountReadOnly,
    CountAutoSave,
    CountModified,
    CounterCount
  };

  // Built hidden under the application's main window.
  explicit KORSaveAllWnd(int iMode);
  ~KORSaveAllWnd() override;

  std::string GetResourceFilename(int iLevel) const override;
  static const char* HasBeenCancelled() { return "KORSaveAllWndHasBeenCancelledEvt"; }
  static const char* HasBeenCompleted() { return "KORSaveAllWndHasBeenCompletedEvt"; }

  // Stores the list (not owned), indexes it and refreshes. 0, or a negative result for a null list or
  // a failed refresh; the caller shows the window only on success.
  HRESULT SetEntries(KORListPtrKORSaveDocEntry* iEntries);
  // Rows of the last refresh still New or Read Only (in Save All As also Modified).
  static int HasUnsavedEntries();
  static int GetCount(Counter iCounter);
  static int GetRememberedRow();

  int GetMode() const { return _mode; }
  KORDlgMultiList* GetList() const { return _list; }
  KORSaveEntryBox* GetEntryBox() const { return _box; }
  // The entry indexed under the name, null when none.
  KORSaveDocEntry* FindEntry(const KORUnicodeString& iName) const;

private:
  using Index = std::unordered_map<std::string, KORSaveDocEntry*>;

  void BuildWidgets();
  HRESULT RefreshList();
  HRESULT UpdateLegend();
  // The catalog's text of the key; E_FAIL when the catalog or the key is missing.
  HRESULT Lookup(const char* iKey, KORUnicodeString& oText) const;
  KORUnicodeString CatalogText(const char* iKey) const;
  void TranslateState(KORUnicodeString& ioText) const;
  KORSaveDocEntry* SelectedEntry() const;
  HRESULT PropagateAutoSave(KORSaveDocEntry* iEntry);
  HRESULT PropagateDirectory(KORSaveDocEntry* iEntry);
  void CloseEntryBox();

  void SelectEntry(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushSaveAs(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SaveAsOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SaveAsKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void AcceptSaveAs(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void RefuseSaveAs(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ResetEntry(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PropagateDirectoryPushed(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  int _mode;
  std::unique_ptr<KORMsgCatalog> _catalog;
  KORListPtrKORSaveDocEntry* _entries = nullptr;
  std::unique_ptr<Index> _index;
  KORSaveEntryBox* _box = nullptr;
  // The entry a pending warning of the entry box is about.
  KORSaveDocEntry* _pendingEntry = nullptr;
  KORDlgFrame* _frmInfos = nullptr;
  KORDlgFrame* _frmPath = nullptr;
  KORDlgMultiList* _list = nullptr;
  KORDlgFrame* _frmButton = nullptr;
  KORDlgPushButton* _saveAs = nullptr;
  KORDlgPushButton* _propagate = nullptr;
  KORDlgPushButton* _reset = nullptr;
  KORDlgLabel* _newLabel = nullptr;
  KORDlgLabel* _readOnlyLabel = nullptr;
  KORDlgLabel* _saveLabel = nullptr;
  KORDlgLabel* _autoLabel = nullptr;
};

#endif
