#ifndef KORIOleInsertedObject_h
#define KORIOleInsertedObject_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class IUnknown;

extern const IID IID_KORIOleInsertedObject;

// The OLE side of an embedded-object site: whether it is a link, its OLE object, its name, and the
// requests that open it in its server, refresh the site and close it.
class KORIOleInsertedObject : public KORBaseUnknown
{
  KORDeclareInterface(KORIOleInsertedObject)

public:
  // 1 for a linked object, 0 for an embedded one.
  virtual int IsLink() = 0;
  // The OLE object, one reference for the caller; null when there is none.
  virtual IUnknown* GetOleObject() = 0;
  virtual void GetObjectName(KORUnicodeString& oName) = 0;
  virtual HRESULT Open() = 0;
  virtual HRESULT RefreshSite(int iFlag) = 0;
  virtual HRESULT Close() = 0;
};

KORDeclareHandler(KORIOleInsertedObject, KORBaseUnknown);

#endif
