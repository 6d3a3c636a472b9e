#ifndef KOROleInsertedObject_h
#define KOROleInsertedObject_h

#include "KORClassMacros.h"
#include "KORIOleInsertedObject.h"

#include <string>
#include <vector>

class IOleObject;

// What stands behind a site's KORIOleInsertedObject here: the OLE object given (referenced while held),
// the link flag and the name. Open, RefreshSite and Close show and refresh nothing: they are recorded
// ("Open", "RefreshSite 0", "Close") and answer S_OK. Its picture is the bytes a test gave it.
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
  HRESULT GetImageInMemory(const unsigned char*& oBytes, unsigned long& oSize, int iAspect, int iFlag) override;
  // The picture the object gives (none until set).
  void SetImage(std::vector<unsigned char> iBytes) { _image = std::move(iBytes); }

  const std::vector<std::string>& GetCalls() const { return _calls; }

private:
  IOleObject* _object;
  int _isLink;
  KORUnicodeString _name;
  std::vector<std::string> _calls;
  std::vector<unsigned char> _image;
};

#endif
