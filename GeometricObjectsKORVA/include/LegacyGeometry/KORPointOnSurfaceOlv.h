#ifndef KORPointOnSurfaceOlv_h
#define KORPointOnSurfaceOlv_h

#include "KORSurParam.h"
#include "KORImplementationAdapter.h"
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
class KORMathPoint;
class KORMathTransformation;
class KORRawCollint;
class KORSurface;
class KORTOVAttrId;
class KORTOVAttribute;
class KORTransfoManager;

// A point given by a parameter on a surface, made by the legacy factory and served as
// KORPointOnSurface. It belongs to no container and is never modified: its coordinates are the
// surface's point at the parameter, evaluated again on every call so that a change of the surface is
// seen at once. The surface is held without a reference; whoever made the point keeps it alive.
class KORPointOnSurfaceOlv : public KORImplementationAdapter
{
  KORDeclareClass

public:
  // A null surface is refused (legacy code 4812): the point would have nothing to be evaluated on.
  KORPointOnSurfaceOlv(const KORSurParam& iParam, KORSurface* iSurface);

  int IsATypeOf(unsigned int iTypeCode) const;

  KORSurParam GetParam() const { return _param; }
  void GetParam(KORSurParam& oParam) const { oParam = _param; }
  KORSurface* GetSurface() const { return _surface; }
  // Refused (legacy code 4818): the point follows its surface, it is never moved by itself.
  void SetParam(const KORSurParam& iParam);
  void SetSurface(KORSurface* iSurface);
  void ApplyTransformation(const KORMathTransformation& iTransformation);

  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const;
  double GetY() const;
  double GetZ() const;
  KORMathPoint GetMathPoint() const;
  void GetMathPoint(KORMathPoint& oPoint) const;
  // The degenerate box at the point.
  KORMathBox GetBoundingBox() const;
  void GetBoundingBox(KORMathBox& oBox) const;

  // Nothing to record, link or keep: the point is no object of a container.
  void Move3D(KORTransfoManager&) {}
  void SetExplicit() {}
  void SetMode(KORTOVMode) {}
  void Completed(unsigned char, const char* const) {}
  void GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}
  void GetAllLinks(KORListPtrKORGeometry&) const {}
  void DeleteAllAttribute() {}
  void GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
  void GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*& oNext) const { oNext = nullptr; }
  unsigned long GetUseCount() const { return 0; }
  unsigned long GetPersistentTag() const { return 0; }
  long IsExplicit() const { return 0; }
  int Check() { return 0; }
  short IsModifiable() const { return 0; }
  int PutAttribute(int, void*, int, int) { return 0; }
  long PutAttribute(KORTOVAttribute*) { return 0; }
  long ReleaseAttribute(KORTOVAttribute*) { return 0; }
  int DeleteAttribute(int) { return 0; }
  KORGeoFactory* GetContainer() const { return nullptr; }
  const void* GetAttribute(int, int& oLength) const
  {
    oLength = 0;
    return nullptr;
  }
  KORTOVAttribute* GetAttribute(const KORTOVAttrId*) const { return nullptr; }
  KORITOVObject* Clone(KORCloneManager&) const { return nullptr; }
  KORGeometry* CloneAndMove3D(KORTransfoManager&) { return nullptr; }
  unsigned char IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }

private:
  KORSurParam _param;
  KORSurface* _surface;
};

#endif
