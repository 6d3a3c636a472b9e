#ifndef SearchOrder_h
#define SearchOrder_h

#include "KORFrmDialog.h"
#include "KORUnicodeString.h"

#include <string>
#include <vector>

class KORDlgEditor;
class KORDlgFrame;
class KORDlgNotify;
class KORDlgPushButton;
class KORDlgRadioButton;
class KORDlgSelectorList;
class KORFrmFile;
class KORSettingRepository;

// The dialog in which the user orders the folders where linked documents are looked for (the
// setting "FileLinkPath" of the repository "SymbolicLinks", stored on OK) and chooses how that search
// is used ("SOActivity", stored at once). A folder browser on the left adds folders; the list on the
// right always ends with its end-of-list line, never stored. The list can be saved to and loaded from
// a text file (one folder a line, UTF-8). It shows itself when made and ends with OK or Cancel.
class SearchOrder : public KORFrmDialog
{
public:
  SearchOrder();
  ~SearchOrder() override;

  // Hides the dialog and has the loop delete it. 0.
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
  std::string GetResourceFilename(int iLevel) const override;

  // The activity modes, as stored in "SOActivity".
  enum Activity
  {
    LinkFirst = 1,
    SOFirst = 2,
    SODeActivated = 3,
    SOOnly = 4
  };
  // The stored mode; an empty or unknown value reads as LinkFirst.
  static int GetSOActivity();

  // The folders of the list, in order, without the end-of-list line.
  std::vector<KORUnicodeString> GetDirectories() const;
  int IsModified() const { return _Modified; }

private:
  typedef void (SearchOrder::*Handler)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void Build();
  void BuildDirectoryColumn(KORDlgFrame* iMainWindow);
  void BuildSearchColumn(KORDlgFrame* iMainWindow);
  void Subscribe(KORDialog* iWidget, KORNotification* iNotification, Handler iHandler);

  void PushOk(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushForDel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushForMov(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Selection(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushFilter(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ModifyFilter(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushForPath(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void KeyPath(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SelectDirectory(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ActivateDirectory(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void LinkFirstModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SOFirstModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SODeActivatedModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SOOnlyModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void UINotifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushSaveSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushLoadSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PuskOKSaveSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushOKLoadSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushCancelSaveLoadSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void SearchPathInFileLinkPath();
  int WritePathInFileLinkPath();
  // 0 when the folder may be added (a trailing separator removed from it), else 1 with the message.
  int FindPath(KORUnicodeString& ioDirectory, KORUnicodeString& oMessage) const;
  void Fill_List(KORUnicodeString iDirectory);
  void SetSOActivity(int iActivity);
  void ConstructWarningPanel();
  void RadioModified(KORDlgRadioButton* iRadio, int iActivity);
  void AddDirectory(int iClearSelection);
  KORFrmFile* OpenFileDialog(const char* iName, unsigned long iStyle, Handler iOk);
  void CloseFileDialog();

  // The list's lines, the end-of-list line last, as the widget shows them; SetLines shows them anew.
  std::vector<KORUnicodeString> GetLines() const;
  void SetLines(const std::vector<KORUnicodeString>& iLines);
  void KeepEndOfListLast();
  void FitListWidth(const std::vector<KORUnicodeString>& iDirectories);
  void UpdateSaveSensitivity();
  // The resource text of the key, else the fixed one (the missing key traced).
  KORUnicodeString Text(const char* iKey, const char* iFixed) const;
  void ShowStatus(const KORUnicodeString& iMessage) const;

  KORSettingRepository* _repository = nullptr;
  std::vector<KORUnicodeString> _Directories;
  KORUnicodeString _endOfList;
  int _Modified = 0;
  int _MoveMode = 0;
  std::vector<int> _Remembered;
  KORFrmFile* _FileDialog = nullptr;

  KORDlgEditor* _edtFilter = nullptr;
  KORDlgPushButton* _btnFilter = nullptr;
  KORDlgSelectorList* _selDirectories = nullptr;
  KORDlgEditor* _edtSelection = nullptr;
  KORDlgPushButton* _btnAdd = nullptr;
  KORDlgPushButton* _btnDelete = nullptr;
  KORDlgPushButton* _btnMove = nullptr;
  KORDlgSelectorList* _listPath = nullptr;
  KORDlgRadioButton* _radios[4] = {};
  KORDlgPushButton* _soSave = nullptr;
  KORDlgPushButton* _soLoad = nullptr;
};

// Makes the dialog; the command framework's entry for "SearchOrder".
extern "C" KORCommand* fctCreateSearchOrder();

#endif
