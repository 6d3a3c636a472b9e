#ifndef KORPointOnSurfaceTOV_h
#define KORPointOnSurfaceTOV_h

#include "KORPPointTOV.h"
#include "KORPointOnSurfaceTOVData.h"

class KORMathBox;
class KORMathPoint;
class KORMathTransformation2D;
class KORSurParam;

inline constexpr KORTOVClassConstants KORPointOnSurfaceTOVConstants{"KORPointOnSurfaceTOV", 12, 0x04400003u, 50};

// A point given by a surface and global parameters (u, v) on it (persistent type 12). Its position
// is evaluated on the surface at every request; it subscribes to the surface, so the surface's
// modifications reach it, and the surface cannot be removed while the point holds it.
class KORPointOnSurfaceTOV : public KORPPointTOV
{
  KORDeclareTOVClass

public:
  KORPointOnSurfaceTOV();
  ~KORPointOnSurfaceTOV() override;

  // Setting. iModification 0 is the factory's creation; otherwise the change ends with IsModified.
  // A null surface is refused (input error 0x20001 "Surface pointer"): the point would lie nowhere;
  // a refused change leaves the point as it was.
  void Set(const KORSurParam& iParam, KORSurface* iSurface, short iModification = 1);
  KORSurface* GetSurface() const { return _data.surface; }
  // Keeps (u, v) as global values on the new surface.
  void SetSurface(KORSurface* iSurface);
  // (u, v) with the surface's parameter reference.
  void GetParam(KORSurParam& oParam) const;
  KORSurParam GetParam() const;
  void SetParam(const KORSurParam& iParam);
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation);

  // Position, evaluated on the surface.
  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const;
  double GetY() const;
  double GetZ() const;
  void GetMathPoint(KORMathPoint& oPoint) const;
  KORMathPoint GetMathPoint() const;
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

  // Transformation and copies.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Object.
  void Clear() override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Reads the older record too (local values and patch numbers). Refuses (internal error
  // "GeoObIntInvalidParameterValue") a record without its surface or with patch numbers the surface
  // does not have; the point is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  const KORSurface& Surface() const;
  KORMathPoint Position() const;
  // The parameter-plane map of a move that must be applied (null for none or the identity).
  static const KORMathTransformation2D* EffectiveMap(KORTransfoManager& iManager,
                                                     const KORMathTransformation2D* iMap);

  KORPointOnSurfaceTOVData _data;
};

#endif
