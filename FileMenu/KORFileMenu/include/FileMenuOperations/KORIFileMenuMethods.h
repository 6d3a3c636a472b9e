#ifndef KORIFileMenuMethods_h
#define KORIFileMenuMethods_h

#include "KORInterfaceMacros.h"
#include "KORString.h"
#include "KORUnicodeString.h"

class KORDocument;
class KORFrmEditor;

extern const IID IID_KORIFileMenuMethods;

// The File menu's operations for callers outside its library, served on the late types
// "KORApplicationFrame" and "KORSession": each forwards to KORFileMenuMethods' operation of the same
// name; the object asked plays no part.
class KORIFileMenuMethods : public KORBaseUnknown
{
  KORDeclareInterface(KORIFileMenuMethods)

public:
  virtual KORDocument* New(KORUnicodeString iType, short iWithWindow) = 0;
  virtual KORDocument* Open(KORUnicodeString iPath, short iReadOnly, int iWithWindow) = 0;
  virtual long Save(KORDocument* iDocument) = 0;
  virtual long SavAs(KORDocument* iDocument, KORUnicodeString iPath, KORUnicodeString iType) = 0;
  virtual long Close(KORFrmEditor* iEditor, KORString iTitle) = 0;
  virtual long Exit() = 0;
  virtual void CreateEditorsWindow(KORFrmEditor* iEditor) = 0;
  virtual KORUnicodeString ReadFM_MsgCatalog(KORString iKey, KORString iCatalog) = 0;
  virtual long NewFrom(KORUnicodeString iPath, KORDocument*& oDocument, int iWithWindow) = 0;
};

KORDeclareHandler(KORIFileMenuMethods, KORBaseUnknown);

#endif
