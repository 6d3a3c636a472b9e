#ifndef KORITOVObject_h
#define KORITOVObject_h

#include "KORInterfaceMacros.h"
#include "KORTOVLinkType.h"
#include "KORTOVMode.h"

class KORCloneManager;
class KORGeoFactory;
class KORListPtrKORGeometry;
class KORListPtrKORITOVObject;
class KORListPtrKORTOVAttribute;
class KORListValKORString;
class KORRawCollint;
class KORTOVAttrId;
class KORTOVAttribute;

extern const IID IID_KORITOVObject;

// Any object of a container: persistent tag, owning factory, mode, links, attributes, cloning and
// check-up.
class KORITOVObject : public KORBaseUnknown
{
  KORDeclareInterface(KORITOVObject)

public:
  // Interface objects count with the implementation they serve.
  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  virtual void Completed(unsigned char iCheck, const char* const iText) = 0;
  virtual short IsModifiable() const = 0;
  virtual unsigned long GetUseCount() const = 0;
  virtual unsigned long GetPersistentTag() const = 0;
  virtual KORGeoFactory* GetContainer() const = 0;
  virtual void SetMode(KORTOVMode iMode) = 0;
  virtual long IsExplicit() const = 0;
  virtual int IsATypeOf(unsigned int iTypeCode) const = 0;
  virtual void GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                        KORListValKORString* oNames) const = 0;
  virtual int Check() = 0;
  virtual int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting) = 0;
  virtual long PutAttribute(KORTOVAttribute* iAttribute) = 0;
  virtual const void* GetAttribute(int iKey, int& oLength) const = 0;
  virtual KORTOVAttribute* GetAttribute(const KORTOVAttrId* iId) const = 0;
  virtual long ReleaseAttribute(KORTOVAttribute* iAttribute) = 0;
  virtual void GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const = 0;
  virtual void GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const = 0;
  virtual KORITOVObject* Clone(KORCloneManager& iManager) const = 0;
  virtual void GetAllLinks(KORListPtrKORGeometry& oLinks) const = 0;
  virtual void SetExplicit() = 0;
  virtual int DeleteAttribute(int iKey) = 0;
  virtual void DeleteAllAttribute() = 0;
};

KORDeclareHandler(KORITOVObject, KORBaseUnknown);

#endif
