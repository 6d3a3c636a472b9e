#ifndef KORGeometryOlv_h
#define KORGeometryOlv_h

#include "KORClassMacros.h"
#include "KORBaseUnknown_var.h"
#include "KORExtensionAdapter.h"
#include "KORStatusOutPut.h"
#include "KORTOVLinkType.h"
#include "KORTOVMode.h"

class KORCloneManager;
class KORFormat;
class KORListPtrKORFormat;
class KORListValKORUnicodeString;
class KORUnicodeString;
class KORGeoFactory;
class KORImplementationKORVA;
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

// Base of the extensions that serve the geometry interfaces on a legacy element in place. It holds no
// data of its element: the element's number and model are read from the extended object (found once,
// kept alive by the extension) on every call, so the extension follows its element and an erased one is
// refused by the legacy model. Every legacy code is raised as KORGeoObIntError 13 "GeoObIntBadGeometry"
// with the code in decimal.
class KORGeometryOlv : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORGeometryOlv(KORBaseUnknown* iElementObject);
  ~KORGeometryOlv() override;
  // The extension of every legacy element ("KORElement"), serving its geometry check.
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  // The geometry check, decided on the legacy type alone; the formats are not used.
  KORStatusOutPut GetGeometryStatus(const KORFormat* iFormat, KORListValKORUnicodeString& oMessages);
  KORStatusOutPut GetGeometryStatus(KORListPtrKORFormat& iFormats, KORFormat* iFormat, KORUnicodeString& oMessage);
  KORBaseUnknown_var GetRootGeometry();

  // The object-and-geometry operations of the interfaces, answered for a legacy element.
  void Completed(unsigned char iCheck, const char* const iText);
  short IsModifiable() const;
  unsigned long GetUseCount() const;
  unsigned long GetPersistentTag() const;
  // Borrowed, as the modeler's objects answer it: valid while the container stays the same and the
  // object lives.
  KORGeoFactory* GetContainer() const;
  void SetMode(KORTOVMode iMode);
  long IsExplicit() const;
  virtual int IsATypeOf(unsigned int iTypeCode) const;
  void GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                KORListValKORString* oNames) const;
  int Check();
  virtual int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting);
  virtual long PutAttribute(KORTOVAttribute* iAttribute);
  virtual const void* GetAttribute(int iKey, int& oLength) const;
  virtual KORTOVAttribute* GetAttribute(const KORTOVAttrId* iId) const;
  virtual long ReleaseAttribute(KORTOVAttribute* iAttribute);
  virtual void GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const;
  virtual void GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const;
  KORITOVObject* Clone(KORCloneManager& iManager) const;
  void GetAllLinks(KORListPtrKORGeometry& oLinks) const;
  void SetExplicit();
  int DeleteAttribute(int iKey);
  void DeleteAllAttribute();

  virtual KORMathBox GetBoundingBox() const;
  virtual void GetBoundingBox(KORMathBox& oBox) const;
  void Move3D(KORTransfoManager& iManager);
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager);
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const;
  // Moves the element in place through a legacy transformation element made for the call.
  virtual void ApplyTransformation(const KORMathTransformation& iTransformation);

  [[noreturn]] void RaiseGeometryError(int iCode) const;

protected:
  int GetJele() const;
  int GetMnum() const;
  // The model's size of an infinite element (t3 of its tolerance set).
  double GetInfinite() const;

protected:
  // An interface of the element asked once and kept for the object's life, so that callers borrow it
  // (null when the element does not serve it). It is asked of the element's object, not of this
  // extension, so that the reference it holds does not keep this object alive.
  KORBaseUnknown* KeptInterface(const IID& iInterface) const;

private:
  // The legacy element's object extended, null when the extended object is none.
  const KORImplementationKORVA* _element = nullptr;
  // The container's factory answered last, whose reference the object holds.
  mutable KORGeoFactory* _factory = nullptr;
  // The interface KeptInterface answered.
  mutable KORBaseUnknown* _kept = nullptr;
};

// Raises the error of a legacy code where no element object is at hand.
[[noreturn]] void RaiseGeometricObjectsError(int iCode);

#endif
