#ifndef KOROleInsertedObject_h
#define KOROleInsertedObject_h

#include "KORClassMacros.h"
#include "KORIOleInsertedObject.h"

#include <string>
#include <vector>

class IOleObject;

// What stands behind a site's KORIOleInsertedObject here: the OLE object given (referenced while held),
// the link flag and the name. Open, RefreshSite and Close show and refresh nothing: they are recorded
// ("Open", "RefreshSite 0", "Close") and answer S_OK.
class KOROleInsertedObject : public KORIOleInsertedObject
{
  KORDeclareClass

public:
  KOROleInsertedObject(IOleObject* iObject, int iIsLink, const KORUnicodeString& iName);
  ~KOROleInsertedObject() override;

  int IsLink() override { return _isLink; }
  IUnknown* GetOleObject() override;
  void GetObjectName(KORUnicodeString& oName) override { oName = _name; }
  HRESULT Open() override;
  HRESULT RefreshSite(int iFlag) override;
  HRESULT Close() override;

  const std::vector<std::string>& GetCalls() const { return _calls; }

private:
  IOleObject* _object;
  int _isLink;
  KORUnicodeString _name;
  std::vector<std::string> _calls;
};

#endif
