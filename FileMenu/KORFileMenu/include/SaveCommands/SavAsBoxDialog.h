#ifndef SavAsBoxDialog_h
#define SavAsBoxDialog_h

#include "KORFrmFile.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

#include <memory>
#include <string>
#include <vector>

class KORApplicationFrame;
class KORDocument;
class KORFMNotify;
class KORListPtrKORDocument;

// The file dialog that saves a document under a name and a format the user chooses: the document's
// own type or one of the formats an export manager "<type>_<format>" writes. It checks the name,
// tells the user what else the save touches and asks before going on, then saves the documents the
// save takes along and the document itself last, under the new name. Its parent learns the outcome
// through the saved and cancelled notifications (never through the raw OK or Cancel of the buttons,
// which only start the checks).
class SavAsBoxDialog : public KORFrmFile
{
public:
  // Shows itself at once; without a document, the current editor's.
  SavAsBoxDialog(KORDialog* iParent, const std::string& iName, unsigned long iStyle, KORDocument* iDocument,
                 int iFromClose);
  ~SavAsBoxDialog() override;

  std::string GetResourceFilename(int iLevel) const override;

  // Directory, file name, filters and formats for the document.
  void SetDocument(KORDocument* iDocument);
  // What a journaled save owed to the Close command recorded; both flags go back to 0.
  void GetInformationForClose(int& oSaved, KORUnicodeString& oName, int& oExported, KORUnicodeString& oFormat);

  // Sent to the parent once the save succeeded, and when the user gave up.
  KORNotification* GetSavedNotification() const;
  KORNotification* GetCancelledNotification() const;

  KORDocument* GetDocument() const { return _document; }
  const KORUnicodeString& GetTargetName() const { return _TargetName; }
  const KORUnicodeString& GetFormat() const { return _Format; }
  const KORUnicodeString& GetExtension() const { return _Extension; }
  const KORUnicodeString& GetStatusText() const { return _StatusText; }
  // The save formats, the document's own type first.
  const KORListValKORUnicodeString& GetFormats() const { return _formats; }
  KORFMNotify* GetMessagePanel() const { return _MessagePanel; }
  KORFMNotify* GetInfoPanel() const { return _InfoPanel; }
  KORFMNotify* GetOverwritePanel() const { return _OverwritePanel; }

  // Documents the save leaves alone (set by the Save command right after construction; not owned).
  KORListPtrKORDocument* _DocumentsNotToSave = nullptr;

private:
  using Callback = void (SavAsBoxDialog::*)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void cb_ok(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void cb_cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void info_cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OKforSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OKforOverWrite(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void LaunchFinalSaveOperations(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void MySave();
  void SaveLevels();
  void FinalSave(const KORListPtrKORDocument& iList);
  // 1 when a manager took the export (the save then ends).
  int ExportThroughManagers();
  // The document's data object writes the chosen format, when it offers it; 1 when it was asked to.
  int ExportThroughDataObject();
  void TestPath(KORDocument* iDocument);
  bool TestExtensionValidity(const KORUnicodeString& iExtension);
  void ManageErrors();
  void UpdateWindowsAndRecentFiles();
  bool SaveFailed() const;
  // Keeps a write's answer: a failure fails the save, and raises the session's flag as persistence would.
  void NoteWritten(HRESULT iWritten);
  bool IsExportFormat(const KORUnicodeString& iFormat) const;

  // A File-menu panel of this dialog (or iParent) with the texts of the keys, the fixed texts when
  // a key is missing; shown, its buttons routed to the callbacks (null: not routed).
  struct PanelText
  {
    const char* key;
    KORUnicodeString literal;
  };
  KORFMNotify* MakePanel(KORDialog* iParent, const char* iName, unsigned long iStyle, const char* iTitleKey,
                         const KORUnicodeString& iFallbackTitle, const std::vector<PanelText>& iText,
                         const KORUnicodeString& iFallbackText, Callback iOnOK, Callback iOnYes, Callback iOnNo,
                         Callback iOnCancel, Callback iOnClose);
  void ClosePanel(KORFMNotify*& ioPanel);
  void SetFilters(const std::vector<KORUnicodeString>& iNames);

  KORDialog* _parent;
  KORDocument* _document = nullptr;
  KORApplicationFrame* _frame;
  KORFMNotify* _MessagePanel = nullptr;
  KORFMNotify* _InfoPanel = nullptr;
  KORFMNotify* _OverwritePanel = nullptr;
  KORUnicodeString _TargetName;
  KORUnicodeString _StatusText;
  KORUnicodeString _assemblyEnvironment;
  KORUnicodeString _Extension;
  int _OverWrite = 0;
  std::vector<KORUnicodeString> _filterNames;
  std::vector<KORUnicodeString> _filterPatterns;
  KORListValKORUnicodeString _formats;
  KORUnicodeString _Format;
  int _SavedForClose = 0;
  int _ExportedForClose = 0;
  int _FromClose;
  // A write of this save answered a failure (with or without a session to flag it).
  bool _writeFailed = false;
  // The documents the pending save takes along, kept while a panel asks.
  std::unique_ptr<KORListPtrKORDocument> _pendingList;
  KORUnicodeString _overwriteList;
};

#endif
