#include "KOROleUIScript.h"

#include <algorithm>

namespace
{
KOROleUIScript*& KOROleCurrentScript()
{
  static KOROleUIScript* current = nullptr;
  return current;
}

template <class Answer>
bool KOROleTakeAnswer(std::deque<Answer>& ioAnswers, Answer& oAnswer)
{
  if (ioAnswers.empty())
    return false;
  oAnswer = std::move(ioAnswers.front());
  ioAnswers.pop_front();
  return true;
}
} // namespace

// A bind context that counts itself in the script that made it; deleted at its last Release.
class KOROleScriptBindContext : public IBindCtx
{
public:
  explicit KOROleScriptBindContext(KOROleUIScript* iScript) : _script(iScript) { ++_script->_liveBindContexts; }
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    *oPPV = iIID == IID_IUnknown ? this : nullptr;
    if (!*oPPV)
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++_count; }
  ULONG Release() override
  {
    const ULONG left = --_count;
    if (left == 0)
    {
      if (KOROleUIScript::GetCurrent() == _script)
        --_script->_liveBindContexts;
      delete this;
    }
    return left;
  }

private:
  KOROleUIScript* _script;
  ULONG _count = 1;
};

KOROleUIScript::KOROleUIScript() : _former(KOROleCurrentScript()) { KOROleCurrentScript() = this; }

KOROleUIScript::~KOROleUIScript() { KOROleCurrentScript() = _former; }

KOROleUIScript* KOROleUIScript::GetCurrent() { return KOROleCurrentScript(); }

IOleObject* KOROleUIScript::TakeCreatedObject()
{
  if (_created.empty())
  {
    _failures.push_back("Creation: no object scripted");
    return nullptr;
  }
  IOleObject* object = _created.front();
  _created.pop_front();
  return object;
}

unsigned int OleUIInsertObjectW(OLEUIINSERTOBJECTW* ioBlock)
{
  KOROleUIScript* script = KOROleUIScript::GetCurrent();
  if (!script || !ioBlock)
    return OLEUI_ERR_STANDARDMIN;
  KOROleUIScript::Call call;
  call.dialog = "InsertObject";
  call.cbStruct = ioBlock->cbStruct;
  call.flags = ioBlock->dwFlags;
  call.owner = ioBlock->hWndOwner;
  call.cchFile = ioBlock->cchFile;
  if (ioBlock->lpClsidExclude)
    call.excluded.assign(ioBlock->lpClsidExclude, ioBlock->lpClsidExclude + ioBlock->cClsidExclude);
  script->_calls.push_back(call);
  KOROleUIScript::InsertAnswer answer;
  if (!KOROleTakeAnswer(script->_inserts, answer))
  {
    script->_failures.push_back("InsertObject: no answer scripted");
    return OLEUI_ERR_STANDARDMIN;
  }
  if (answer.result == OLEUI_OK)
  {
    ioBlock->dwFlags = answer.flags;
    ioBlock->clsid = answer.clsid;
    if (ioBlock->lpszFile && ioBlock->cchFile > 0)
    {
      const std::size_t length = std::min<std::size_t>(answer.file.size(), ioBlock->cchFile - 1);
      answer.file.copy(ioBlock->lpszFile, length);
      ioBlock->lpszFile[length] = L'\0';
    }
  }
  return answer.result;
}

unsigned int OleUIEditLinksW(OLEUIEDITLINKSW* ioBlock)
{
  KOROleUIScript* script = KOROleUIScript::GetCurrent();
  if (!script || !ioBlock)
    return OLEUI_ERR_STANDARDMIN;
  KOROleUIScript::Call call;
  call.dialog = "EditLinks";
  call.cbStruct = ioBlock->cbStruct;
  call.flags = ioBlock->dwFlags;
  call.owner = ioBlock->hWndOwner;
  call.container = ioBlock->lpOleUILinkContainer;
  script->_calls.push_back(call);
  KOROleUIScript::LinksAnswer answer;
  if (!KOROleTakeAnswer(script->_editLinks, answer))
  {
    script->_failures.push_back("EditLinks: no answer scripted");
    return OLEUI_ERR_STANDARDMIN;
  }
  if (answer.action && ioBlock->lpOleUILinkContainer)
    answer.action(ioBlock->lpOleUILinkContainer);
  return answer.result;
}

BOOL OleUIUpdateLinksW(IOleUILinkContainerW* iContainer, HWND iParent, LPOLESTR iCaption, int iLinkCount)
{
  KOROleUIScript* script = KOROleUIScript::GetCurrent();
  if (!script)
    return FALSE;
  KOROleUIScript::Call call;
  call.dialog = "UpdateLinks";
  call.owner = iParent;
  call.container = iContainer;
  call.caption = iCaption ? iCaption : L"";
  call.linkCount = iLinkCount;
  script->_calls.push_back(call);
  KOROleUIScript::LinksAnswer answer;
  if (!KOROleTakeAnswer(script->_updateLinks, answer))
  {
    script->_failures.push_back("UpdateLinks: no answer scripted");
    return FALSE;
  }
  if (answer.action && iContainer)
    answer.action(iContainer);
  return answer.result == OLEUI_OK ? TRUE : FALSE;
}

HRESULT CreateBindCtx(DWORD, IBindCtx** oContext)
{
  *oContext = nullptr;
  KOROleUIScript* script = KOROleUIScript::GetCurrent();
  if (!script)
    return E_FAIL;
  if (FAILED(script->_bindResult))
    return script->_bindResult;
  *oContext = new KOROleScriptBindContext(script);
  return S_OK;
}

HRESULT MkParseDisplayName(IBindCtx* iContext, LPCOLESTR iName, ULONG* oEaten, IMoniker** oMoniker)
{
  *oMoniker = nullptr;
  if (oEaten)
    *oEaten = 0;
  KOROleUIScript* script = KOROleUIScript::GetCurrent();
  if (!script || !iContext || !iName)
    return E_FAIL;
  const auto found = script->_monikers.find(iName);
  if (found == script->_monikers.end() || !found->second.moniker)
  {
    script->_failures.push_back("MkParseDisplayName: no moniker scripted");
    return MK_E_SYNTAX;
  }
  *oMoniker = found->second.moniker;
  (*oMoniker)->AddRef();
  if (oEaten)
    *oEaten = found->second.eaten;
  return S_OK;
}
