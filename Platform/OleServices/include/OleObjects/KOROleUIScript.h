#ifndef KOROleUIScript_h
#define KOROleUIScript_h

#include "KOROleTypes.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the OLE dialogs and monikers answer while the script lives (scripts nest; the former one comes
// back when it ends). Each dialog takes the next answer scripted for it; the answer's action plays the
// user's part on the link container (walking its links, changing one). Nothing is shown. A dialog
// without a scripted answer, or called with no script alive, records a failure and answers
// OLEUI_ERR_STANDARDMIN: never OK. A display name parses only to a moniker scripted for it.
class KOROleUIScript
{
public:
  struct InsertAnswer
  {
    unsigned int result = OLEUI_CANCEL;
    DWORD flags = 0;
    CLSID clsid{};
    std::wstring file;
  };
  struct LinksAnswer
  {
    unsigned int result = OLEUI_CANCEL;
    std::function<void(IOleUILinkContainerW*)> action;
  };
  // One call of a dialog as it was passed.
  struct Call
  {
    std::string dialog;
    DWORD cbStruct = 0;
    DWORD flags = 0;
    HWND owner = nullptr;
    unsigned int cchFile = 0;
    std::vector<CLSID> excluded;
    IOleUILinkContainerW* container = nullptr;
    std::wstring caption;
    int linkCount = 0;
  };

  KOROleUIScript();
  ~KOROleUIScript();
  KOROleUIScript(const KOROleUIScript&) = delete;
  KOROleUIScript& operator=(const KOROleUIScript&) = delete;
  static KOROleUIScript* GetCurrent();

  void ScriptInsertObject(InsertAnswer iAnswer) { _inserts.push_back(std::move(iAnswer)); }
  void ScriptEditLinks(LinksAnswer iAnswer) { _editLinks.push_back(std::move(iAnswer)); }
  void ScriptUpdateLinks(LinksAnswer iAnswer) { _updateLinks.push_back(std::move(iAnswer)); }
  // The moniker a display name parses to (not referenced here; the parse references what it gives),
  // with the count of characters eaten.
  void ScriptMoniker(const std::wstring& iName, IMoniker* iMoniker, ULONG iEaten)
  {
    _monikers[iName] = {iMoniker, iEaten};
  }
  // The OLE object that the next site creation wraps (not referenced here); null makes it fail.
  void ScriptCreatedObject(IOleObject* iObject) { _created.push_back(iObject); }
  // For the creation functions: the next scripted object (null, with a failure recorded, when none),
  // and the record of their call.
  IOleObject* TakeCreatedObject();
  void RecordCall(const Call& iCall) { _calls.push_back(iCall); }
  // CreateBindCtx fails with this code from now on (S_OK: it succeeds again).
  void SetBindContextResult(HRESULT iResult) { _bindResult = iResult; }

  const std::vector<Call>& GetCalls() const { return _calls; }
  const std::vector<std::string>& GetFailures() const { return _failures; }
  // Bind contexts made and not yet released.
  int GetLiveBindContexts() const { return _liveBindContexts; }

private:
  friend unsigned int OleUIInsertObjectW(OLEUIINSERTOBJECTW*);
  friend unsigned int OleUIEditLinksW(OLEUIEDITLINKSW*);
  friend BOOL OleUIUpdateLinksW(IOleUILinkContainerW*, HWND, LPOLESTR, int);
  friend HRESULT CreateBindCtx(DWORD, IBindCtx**);
  friend HRESULT MkParseDisplayName(IBindCtx*, LPCOLESTR, ULONG*, IMoniker**);
  friend class KOROleScriptBindContext;
  struct ScriptedMoniker
  {
    IMoniker* moniker;
    ULONG eaten;
  };

  KOROleUIScript* _former;
  std::deque<InsertAnswer> _inserts;
  std::deque<LinksAnswer> _editLinks;
  std::deque<LinksAnswer> _updateLinks;
  std::deque<IOleObject*> _created;
  std::map<std::wstring, ScriptedMoniker> _monikers;
  HRESULT _bindResult = S_OK;
  std::vector<Call> _calls;
  std::vector<std::string> _failures;
  int _liveBindContexts = 0;
};

#endif
