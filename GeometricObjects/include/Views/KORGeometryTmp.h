#ifndef KORGeometryTmp_h
#define KORGeometryTmp_h

#include "KORClassMacros.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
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
class KORRawCollint;
class KORTOVAttrId;
class KORTOVAttribute;
class KORTransfoManager;

// A temporary view of an existing canonical geometry (its source) as if moved by a transformation,
// made without creating anything in a container. Views are read-only and are not modeler objects:
// no tag, container, use count or attributes; modifying operations do nothing. This base answers the
// modeler-object and geometry operations alike for every view and holds the source (with one
// reference) and a copy of the transformation.
class KORGeometryTmp : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORGeometryTmp(const KORGeometry* iSource = nullptr,
                          const KORMathTransformation& iTransformation = KORMathTransformation());
  KORGeometryTmp(const KORGeometryTmp&) = delete;
  KORGeometryTmp& operator=(const KORGeometryTmp&) = delete;
  ~KORGeometryTmp() override;

  // Null: views are never created by name.
  static KORBaseUnknown* CreateItself();

  // The source, with one more reference that the caller releases.
  KORGeometry* GetReference() const;
  KORMathTransformation GetMatrix() const { return _transformation; }
  // 1 for the type codes of the view's kind; the base answers 1 for every code.
  virtual int IsATypeOf(unsigned int iTypeCode) const;

  // 1, keeps nothing.
  virtual long PutAttribute(KORTOVAttribute* iAttribute);
  virtual KORTOVAttribute* GetAttribute(const KORTOVAttrId* iId) const;
  virtual long ReleaseAttribute(KORTOVAttribute* iAttribute);
  virtual void GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const;
  virtual void GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const;

  int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting);
  const void* GetAttribute(int iKey, int& oLength) const;
  int DeleteAttribute(int iKey);
  void DeleteAllAttribute();
  void Completed(unsigned char iCheck, const char* const iText);
  short IsModifiable() const;
  unsigned long GetUseCount() const;
  unsigned long GetPersistentTag() const;
  KORGeoFactory* GetContainer() const;
  void SetMode(KORTOVMode iMode);
  long IsExplicit() const;
  void GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                KORListValKORString* oNames) const;
  int Check();
  KORITOVObject* Clone(KORCloneManager& iManager) const;
  // Writes the "not yet implemented" line and leaves the list unchanged.
  void GetAllLinks(KORListPtrKORGeometry& oLinks) const;
  void SetExplicit();

  // An empty box.
  KORMathBox GetBoundingBox() const;
  void GetBoundingBox(KORMathBox& oBox) const;
  void Move3D(KORTransfoManager& iManager);
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager);
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const;
  void ApplyTransformation(const KORMathTransformation& iTransformation);

protected:
  // Writes "KORGeometryTmp : Method <name> not yet implemented " and a line end on the modeler's
  // error output; raises nothing.
  void RaiseUnavailableMethod(const char* iName) const;

  // 1 when iTypeCode is one of the iCount codes of iCodes.
  static int IsOneOf(unsigned int iTypeCode, const unsigned int* iCodes, int iCount);

  // The point brought back from the view to the source by the inverse transformation; the point
  // itself when the transformation cannot be inverted.
  KORMathPoint ToSource(const KORMathPoint& iPoint) const;

  const KORMathTransformation _transformation;

private:
  KORGeometry* _source = nullptr;
};

// The view of a canonical geometry moved by iTransformation, through its interface (KORPlane,
// KORCartesianPoint, KORLine, KORCircle, KORSphere, KORCylinder or KORCone): the geometry is asked for
// these interfaces in that order and the first it offers decides. Null for another kind of geometry.
// The returned interface holds the only reference on the view.
KORGeometry* GetInstance(const KORGeometry* iGeometry, const KORMathTransformation& iTransformation);

#endif
