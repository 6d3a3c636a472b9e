#ifndef KORNonLinearTransfoSurfaceTOV_h
#define KORNonLinearTransfoSurfaceTOV_h

#include "KORNonLinearTransfoSurfaceTOVData.h"
#include "KORTransformedSurfaceTOV.h"

class KORSurEvalCommand;
class KORSurEvalLocal;

inline constexpr KORTOVClassConstants KORNonLinearTransfoSurfaceTOVConstants{"KORNonLinearTransfoSurfaceTOV", 245, 0x06110004u, 30};

// The image of a reference surface by a non-linear transformation of space (persistent type 245).
// Points and first derivatives come straight from the reference (its point mapped, its derivatives
// by the Jacobian); second and third derivatives from the surface's own patch equations, which
// compose the reference's with the transformation. A surface without transformation (read from a
// record that carries none) is the reference itself.
class KORNonLinearTransfoSurfaceTOV : public KORTransformedSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORNonLinearTransfoSurfaceTOV();
  ~KORNonLinearTransfoSurfaceTOV() override;
  KORNonLinearTransfoSurfaceTOV(const KORNonLinearTransfoSurfaceTOV&) = delete;
  KORNonLinearTransfoSurfaceTOV& operator=(const KORNonLinearTransfoSurfaceTOV&) = delete;

  // Refers to iReference (as it is, whatever its kind) with its current limits and a copy of
  // iTransformation. iMode 0 is the factory's creation; otherwise the change ends with IsModified.
  // Input error 0x20001 "Surface pointer" for a null reference.
  void Set(KORMathNonLinearTransformation& iTransformation, KORSurface* iReference, short iMode = 1);
  // The surface's own transformation (null when it has none).
  void GetTransformation(KORMathNonLinearTransformation*& oTransformation) const;
  const KORNonLinearTransfoSurfaceTOVData& GetData() const { return _data; }

  // The image of a point, and of a vector at a point (J V, J the Jacobian there).
  void TransformPoint(const KORMathPoint& iPoint, KORMathPoint& oImage) const;
  void TransformVector(const KORMathPoint& iPoint, const KORMathVector& iVector, KORMathVector& oImage) const;

  // --- Evaluation -------------------------------------------------------------------------------
  // Deprecated: warns once, then the form below.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  // From the patch equations, under Lock.
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // Deprecated: warns once, then the form below.
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // The direction of Su ^ Sv, with the base's fallback where it degenerates.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // The base's local evaluation under one Lock.
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand, KORSurEvalLocal& oResult) const override;
  // Three composed functions on the reference's patch functions.
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Composes the manager's affine map on the left (and its inverse on the right when the reference
  // was moved by the manager too).
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The reference, kind 0, "NonLinearTransfoSurface".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without reference, with a value that is not
  // finite, or whose coefficients do not define their transformation.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // A new surface in iTarget referring to iReference with this one's data and limits.
  KORNonLinearTransfoSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iReference) const;
  // The map is composed on a transformation (the identity when there is none yet).
  KORMathNonLinearTransformation& EditableTransformation();

  KORNonLinearTransfoSurfaceTOVData _data;
};

#endif
