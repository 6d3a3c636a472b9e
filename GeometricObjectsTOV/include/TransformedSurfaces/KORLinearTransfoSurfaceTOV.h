#ifndef KORLinearTransfoSurfaceTOV_h
#define KORLinearTransfoSurfaceTOV_h

#include "KORLinearTransfoSurfaceTOVData.h"
#include "KORTransformedSurfaceTOV.h"

inline constexpr KORTOVClassConstants KORLinearTransfoSurfaceTOVConstants{"KORLinearTransfoSurfaceTOV", 246, 0x06120004u, 30};

// The image of a reference surface by an affine map T (persistent type 246): the point at a
// parameter is T of the reference's point there, derivatives are mapped by the linear part of T.
// A linear-transformation surface never refers to another one: Set composes the maps instead.
class KORLinearTransfoSurfaceTOV : public KORTransformedSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORLinearTransfoSurfaceTOV();
  ~KORLinearTransfoSurfaceTOV() override;
  KORLinearTransfoSurfaceTOV(const KORLinearTransfoSurfaceTOV&) = delete;
  KORLinearTransfoSurfaceTOV& operator=(const KORLinearTransfoSurfaceTOV&) = delete;

  // Refers to iReference (to its reference, T composed with its map, when it is itself a linear
  // transformation surface) with its current limits. T is not checked. iMode 0 is the factory's
  // creation; otherwise the change ends with IsModified. Input error 0x20001 "Surface pointer" for
  // a null reference.
  void Set(KORMathTransformation& iTransformation, KORSurface* iReference, short iMode = 1);
  // The stored map, owned by the surface.
  void GetTransformation(KORMathTransformation*& oTransformation) const;
  const KORLinearTransfoSurfaceTOVData& GetData() const { return _data; }

  // --- Evaluation -------------------------------------------------------------------------------
  // Deprecated: warns once, then the form below.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // Deprecated: warns once, then the form below.
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // The direction of Su ^ Sv of this surface (a mirror reverses it), with the base's fallback where
  // it degenerates.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // The combinations of the reference's patch functions by the coefficients of T.
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;

  // --- Boxes: images by T of the reference's boxes ----------------------------------------------
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  // Over this surface's current limits.
  void GetBoundingBox(KORMathBox& oBox) const override;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  // Nothing: the box cache is never filled.
  void ComputeBoxes() const override;

  // The offset of the first reference that is no linear-transformation surface, carried by the
  // composed map (the distance is not scaled).
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The reference, kind 0, "LinearTransfoSurface".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  // The reference link, the limits, then the twelve coefficients of T.
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without reference or with a value that is
  // not finite.
  void UnStream(KORTOVStream& ioStream) override;

private:
  const KORMathTransformation& Transformation() const { return _data.transformation; }
  // A new surface in iTarget referring to iReference with T and the limits of this one.
  KORLinearTransfoSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iReference,
                                      const KORMathTransformation& iTransformation) const;

  KORLinearTransfoSurfaceTOVData _data;
};

#endif
