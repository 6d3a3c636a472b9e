#ifndef KORIFileMenuMethodsImpl_h
#define KORIFileMenuMethodsImpl_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"
#include "KORFileMenuMethods.h"

// What both adapters of KORIFileMenuMethods forward to.
class KORFileMenuMethodsForwarder : public KORBaseUnknown
{
public:
  KORDocument* New(KORUnicodeString iType, short iWithWindow) { return KORFileMenuMethods::New(iType, iWithWindow); }
  KORDocument* Open(KORUnicodeString iPath, short iReadOnly, int iWithWindow)
  {
    return KORFileMenuMethods::Open(iPath, iReadOnly, iWithWindow);
  }
  long Save(KORDocument* iDocument) { return KORFileMenuMethods::Save(iDocument); }
  long SavAs(KORDocument* iDocument, KORUnicodeString iPath, KORUnicodeString iType)
  {
    return KORFileMenuMethods::SavAs(iDocument, iPath, iType);
  }
  long Close(KORFrmEditor* iEditor, KORString iTitle) { return KORFileMenuMethods::Close(iEditor, iTitle); }
  long Exit() { return KORFileMenuMethods::Exit(); }
  void CreateEditorsWindow(KORFrmEditor* iEditor) { KORFileMenuMethods::CreateEditorsWindow(iEditor); }
  KORUnicodeString ReadFM_MsgCatalog(KORString iKey, KORString iCatalog)
  {
    return KORFileMenuMethods::ReadFM_MsgCatalog(iKey, iCatalog);
  }
  long NewFrom(KORUnicodeString iPath, KORDocument*& oDocument, int iWithWindow)
  {
    return KORFileMenuMethods::NewFrom(iPath, oDocument, iWithWindow);
  }
};

// The operations on the late type "KORApplicationFrame": a new adapter for each request.
class KORIFileMenuMethodsImpl : public KORFileMenuMethodsForwarder
{
  KORDeclareClass

public:
  static KORBaseUnknown* CreateItself();
};

// The operations on the late type "KORSession": every request answers the same adapter.
class KORSessionFileMenuMethods : public KORFileMenuMethodsForwarder
{
  KORDeclareClass

public:
  static KORBaseUnknown* CreateItself();
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORBaseUnknown::QueryInterface;

private:
  KORBaseUnknown* _adapter = nullptr;
};

#endif
