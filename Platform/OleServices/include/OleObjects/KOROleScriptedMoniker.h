#ifndef KOROleScriptedMoniker_h
#define KOROleScriptedMoniker_h

#include "KOROleScripted.h"

#include <string>
#include <vector>

// A moniker as a test scripts it: its display name, its system kind, its components (a composite's,
// enumerated forward) and the object a bind gives (referenced for the caller). Each operation answers
// its scripted code, E_FAIL unscripted; outputs are written only on success.
class KOROleScriptedMoniker : public KOROleScripted, public IMoniker
{
public:
  explicit KOROleScriptedMoniker(std::wstring iDisplayName = std::wstring(), DWORD iKind = MKSYS_FILEMONIKER)
    : _displayName(std::move(iDisplayName)), _kind(iKind)
  {
  }
  void SetBoundObject(IUnknown* iObject) { _bound = iObject; }
  void SetComponents(std::vector<IMoniker*> iComponents) { _components = std::move(iComponents); }

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  ULONG AddRef() override { return CountUp(); }
  ULONG Release() override { return CountDown(); }

  HRESULT BindToObject(IBindCtx* iContext, IMoniker* iLeft, const IID& iIID, void** oObject) override;
  HRESULT Enum(BOOL iForward, IEnumMoniker** oEnum) override;
  HRESULT GetDisplayName(IBindCtx* iContext, IMoniker* iLeft, LPOLESTR* oName) override;
  HRESULT IsSystemMoniker(DWORD* oKind) override;

private:
  std::wstring _displayName;
  DWORD _kind;
  IUnknown* _bound = nullptr;
  std::vector<IMoniker*> _components;
};

#endif
