#ifndef KORGeometryImpl_h
#define KORGeometryImpl_h

#include "KORBaseUnknown.h"
#include "KORTOVLinkType.h"
#include "KORTOVMode.h"

class KORCloneManager;
class KORGeoFactory;
class KORGeometry;
class KORITOVObject;
class KORListPtrKORGeometry;
class KORListPtrKORITOVObject;
class KORListPtrKORTOVAttribute;
class KORListValKORString;
class KORMathBox;
class KORMathTransformation;
class KORRawCollint;
class KORTOVAttrId;
class KORTOVAttribute;
class KORTransfoManager;

// Default answers of the modeler-object and geometry operations, for implementation classes that
// serve geometry interfaces through adapters. Almost every operation raises the unavailable-method
// error (internal error 0x20001 with "KORGeometryImpl::<operation>"); the attribute queries, Completed
// and Check answer quietly. A derived class replaces what it supports. The class has no meta-class of
// its own and is never created by itself.
class KORGeometryImpl : public KORBaseUnknown
{
public:
  KORGeometryImpl() = default;
  KORGeometryImpl(const KORGeometryImpl& iOther) = default;
  KORGeometryImpl& operator=(const KORGeometryImpl& iOther) = default;
  ~KORGeometryImpl() override;

  // Returns 1 and keeps nothing.
  virtual long PutAttribute(KORTOVAttribute* iAttribute);
  virtual int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting);
  // Null.
  virtual KORTOVAttribute* GetAttribute(const KORTOVAttrId* iId) const;
  virtual const void* GetAttribute(int iKey, int& oLength) const;
  virtual int DeleteAttribute(int iKey);
  virtual void DeleteAllAttribute();
  // 0.
  virtual long ReleaseAttribute(KORTOVAttribute* iAttribute);
  // Leave their outputs as they are.
  virtual void GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const;
  virtual void GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const;
  virtual KORITOVObject* Clone(KORCloneManager& iManager) const;
  virtual void GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                        KORListValKORString* oNames) const;
  virtual void GetAllLinks(KORListPtrKORGeometry& oLinks) const;
  virtual unsigned long GetUseCount() const;
  virtual unsigned long GetPersistentTag() const;
  virtual KORGeoFactory* GetContainer() const;
  virtual void SetExplicit();
  virtual void SetMode(KORTOVMode iMode);
  virtual long IsExplicit() const;
  virtual short IsModifiable() const;
  // Does nothing.
  virtual void Completed(unsigned char iCheck, const char* const iText);
  // 0.
  virtual int Check();
  virtual void GetBoundingBox(KORMathBox& oBox) const;
  virtual KORMathBox GetBoundingBox() const;
  virtual void Move3D(KORTransfoManager& iManager);
  virtual KORGeometry* CloneAndMove3D(KORTransfoManager& iManager);
  virtual unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const;
  virtual int IsATypeOf(unsigned int iTypeCode) const;
  virtual void ApplyTransformation(const KORMathTransformation& iTransformation);
};

#endif
