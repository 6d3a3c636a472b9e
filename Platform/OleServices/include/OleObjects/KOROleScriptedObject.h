#ifndef KOROleScriptedObject_h
#define KOROleScriptedObject_h

#include "KOROleScripted.h"

#include <string>
#include <utility>
#include <vector>

class KOROleScriptedMoniker;

// An embedded or linked OLE object as a test scripts it: IOleObject and IViewObject always, IOleLink
// when made a link. Each operation answers its scripted code (E_FAIL unscripted) and only on success
// reads or changes what the object holds: its verbs, extent, update option, source moniker, user class
// and types, its view's sink. DoVerb is logged apart ("<verb> <index>").
class KOROleScriptedObject : public KOROleScripted, public IOleObject, public IOleLink, public IViewObject
{
public:
  explicit KOROleScriptedObject(bool iIsLink = false) : _isLink(iIsLink) {}

  void SetVerbs(std::vector<std::pair<long, std::wstring>> iVerbs) { _verbs = std::move(iVerbs); }
  void SetClientSite(IOleClientSite* iSite) { _site = iSite; }
  void SetUpdateOptionValue(DWORD iOption) { _updateOption = iOption; }
  DWORD GetUpdateOptionValue() const { return _updateOption; }
  const SIZEL& GetExtentValue() const { return _extent; }
  void SetUserClass(const CLSID& iClsid) { _userClass = iClsid; }
  void SetUserTypes(std::wstring iFull, std::wstring iShort)
  {
    _fullType = std::move(iFull);
    _shortType = std::move(iShort);
  }
  void SetSourceDisplayName(std::wstring iName) { _sourceName = std::move(iName); }
  // The source moniker (not referenced by the setter; SetSourceMoniker references what it takes).
  void SetSourceMonikerValue(IMoniker* iMoniker);
  IMoniker* GetSourceMonikerValue() const { return _source; }
  const CLSID& GetSourceClass() const { return _sourceClass; }
  const std::vector<std::string>& GetDoVerbLog() const { return _doVerbs; }
  // The test says the object's picture changed: the view's sink, if any, is told.
  void ChangeView();
  ~KOROleScriptedObject() override;

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  ULONG AddRef() override { return CountUp(); }
  ULONG Release() override { return CountDown(); }

  HRESULT GetClientSite(IOleClientSite** oSite) override;
  HRESULT DoVerb(long iVerb, void* iMessage, IOleClientSite* iSite, long iIndex, HWND iParent,
                 const void* iRect) override;
  HRESULT EnumVerbs(IEnumOLEVERB** oEnum) override;
  HRESULT Update() override { return Answer("Update"); }
  HRESULT IsUpToDate() override { return Answer("IsUpToDate"); }
  HRESULT GetUserClassID(CLSID* oClsid) override;
  HRESULT GetUserType(DWORD iForm, LPOLESTR* oType) override;
  HRESULT SetExtent(DWORD iAspect, SIZEL* iSize) override;
  HRESULT GetExtent(DWORD iAspect, SIZEL* oSize) override;

  HRESULT SetUpdateOptions(DWORD iOptions) override;
  HRESULT GetUpdateOptions(DWORD* oOptions) override;
  HRESULT SetSourceMoniker(IMoniker* iMoniker, const CLSID& iClsid) override;
  HRESULT GetSourceMoniker(IMoniker** oMoniker) override;
  HRESULT GetSourceDisplayName(LPOLESTR* oName) override;

  // The sink is not referenced: whoever advises ends the connection before it ends.
  HRESULT SetAdvise(DWORD iAspects, DWORD iFlags, IAdviseSink* iSink) override;

private:
  bool _isLink;
  std::vector<std::pair<long, std::wstring>> _verbs;
  IOleClientSite* _site = nullptr;
  DWORD _updateOption = 0;
  SIZEL _extent{0, 0};
  CLSID _userClass{};
  std::wstring _fullType;
  std::wstring _shortType;
  std::wstring _sourceName;
  IMoniker* _source = nullptr;
  CLSID _sourceClass{};
  std::vector<std::string> _doVerbs;
  IAdviseSink* _viewSink = nullptr;
};

#endif
