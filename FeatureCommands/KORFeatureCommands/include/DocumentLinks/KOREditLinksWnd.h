#ifndef KOREditLinksWnd_h
#define KOREditLinksWnd_h

#include "KORFrmDialog.h"
#include "KORUnicodeString.h"

class KORChangeSourceDlg;
class KORDlgLabel;
class KORDlgMultiList;
class KORDlgPushButton;
class KORDlgRadioButton;
class KORDocLinksInfos;
class KORLinkDescription;

// The window listing a document's links to other documents, one line per link (feature, file, type,
// found, loaded), from which the user opens a linked document, points a link at another file, stores
// the links' counters again or opens the embedded-object links dialog. It takes over the links
// information and shows itself when made; closing it tells the document it changed when a link did.
class KOREditLinksWnd : public KORFrmDialog
{
public:
  explicit KOREditLinksWnd(KORDocLinksInfos* iInfos);
  ~KOREditLinksWnd() override;

  std::string GetResourceFilename(int iLevel) const override;
  // Does nothing: the window ends by its OK or its close box. 0.
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  // The path shortened to at most iMaxLength where folders can be left out: from the second component
  // on, folders give way to the marker "... ", the first component (the drive) staying.
  static KORUnicodeString AbbreviatePath(const KORUnicodeString& iPath, int iMaxLength);

  KORDocLinksInfos* GetLinksInfos() const { return _infos; }
  int IsModified() const { return _modified ? 1 : 0; }
  // The current row (1-based), 0 when none.
  int GetCurrentRow() const { return _currentRowNumber; }

private:
  typedef void (KOREditLinksWnd::*Handler)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void Build();
  void BuildButtons(KORDialog* iFrame);
  void BuildDetails(KORDialog* iFrame);
  void Subscribe(KORDialog* iWidget, KORNotification* iNotification, Handler iHandler);
  void InitList();
  void FillList(bool iPartial);
  void WriteLine(const KORLinkDescription& iRow, int iLine, int iFlag);
  KORUnicodeString Text(const char* iKey, const char* iDefault) const;
  void CloseChangeSource();

  void CB_Close(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_UpdateNow(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_OpenSource(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_ChangeSource(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_ChangeSourceOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_ChangeSourceCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_ReplaceLink(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_RefreshLinks(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_OLELinks(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CB_Select(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORDocLinksInfos* _infos;
  KORChangeSourceDlg* _changeSource = nullptr;
  bool _modified = false;
  bool _refreshNeeded = false;
  int _currentRowNumber = 0;
  KORLinkDescription* _currentRow = nullptr;
  KORUnicodeString _yes;
  KORUnicodeString _no;

  KORDlgMultiList* _list = nullptr;
  KORDlgPushButton* _btnUpdateNow = nullptr;
  KORDlgPushButton* _btnOpenSource = nullptr;
  KORDlgPushButton* _btnChangeSource = nullptr;
  KORDlgPushButton* _btnReplaceLink = nullptr;
  KORDlgPushButton* _btnRefreshLinks = nullptr;
  KORDlgPushButton* _btnOLELinks = nullptr;
  KORDlgLabel* _values[4] = {};
  KORDlgRadioButton* _rbnAuto = nullptr;
  KORDlgRadioButton* _rbnManual = nullptr;
};

#endif
