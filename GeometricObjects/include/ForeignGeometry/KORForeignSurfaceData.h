#ifndef KORForeignSurfaceData_h
#define KORForeignSurfaceData_h

#include "KORForeignGeometryData.h"
#include "KORIsoParameter.h"
#include "KORSurface.h"

class KORCurve;
class KORGeoFactory;
class KORKnotVector;
class KORMathBox;
class KORMathCurve;
class KORMathFunctionRN;
class KORMathFunctionXY;
class KORMathPoint;
class KORMathTransformation;
class KORMathTransformation2D;
class KORMathVector;
class KORMathVector2D;
class KORSurEvalCommand;
class KORSurEvalLocal;
class KORSurEvalResult;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;

// The data of a foreign surface. The outside code gives the limits, the knot vectors in u and v
// (null in a direction of one patch), extrapolation, closure, confusion with another surface and the
// local equations of each patch; this class evaluates points, derivatives, normals and boxes through
// the owner's equations (which the owner builds with CreateLocalEquation and keeps), and gives the
// parameter reference, iso-parametric curves, invariance, and the neutral answers of what a foreign
// surface does not offer.
class KORForeignSurfaceData : public KORForeignGeometryData
{
public:
  KORForeignSurfaceData() = default;
  // A copy has no owner and no parameter reference of its own yet.
  KORForeignSurfaceData(const KORForeignSurfaceData& iOther);
  // Keeps the owner and the parameter reference.
  KORForeignSurfaceData& operator=(const KORForeignSurfaceData& iOther);
  ~KORForeignSurfaceData() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override;

  // Values at one parameter from the equations of its patch, at its local values.
  virtual void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const;
  virtual void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const;
  virtual void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                               KORMathVector& oDvv) const;
  virtual void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                              KORMathVector& oDuvv, KORMathVector& oDvvv) const;
  // Values on iNbU x iNbV parameters evenly spaced in global parameters over the limits (the last ones
  // at the high ends), from the owner's global equations: points, first and second derivatives and
  // normals as ordered; third derivatives are not produced.
  virtual void EvalMultiple(const KORSurLimits& iLimits, long iNbU, long iNbV, const KORSurEvalCommand& iCommand,
                            KORSurEvalResult& oResult) const;
  // The same at one parameter from the equations of its patch. The normal is du x dv made unit, the
  // zero vector where du x dv vanishes.
  virtual void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                         KORSurEvalLocal& oResult) const;
  // The box of the owner over the limits (ComputeSurfaceBox).
  virtual void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  virtual void SetLimits(const KORSurLimits& iLimits) = 0;
  virtual void GetLimits(KORSurLimits& oLimits) const = 0;
  virtual void GetMaxLimits(KORSurLimits& oLimits) const = 0;
  virtual unsigned char Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D* ioReached) = 0;
  virtual void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const = 0;
  virtual const KORKnotVector* GetKnotVectorU() const = 0;
  virtual const KORKnotVector* GetKnotVectorV() const = 0;
  // The three coordinate functions of a patch in its local parameters, owned by the caller (the owner).
  virtual void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                   const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) = 0;
  // Null and 0: a foreign surface has no implicit equation, math curve or offset, and is neither
  // linear nor circular.
  virtual KORMathFunctionRN* CreateImplicitEquation();
  virtual unsigned char HasImplicitEquation() const;
  virtual KORIsoParameter IsLinear() const;
  virtual KORIsoParameter IsCircular() const;
  virtual KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  virtual unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  // Point inversion is not offered: raise internal error 0x20008.
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                     const KORSurLimits& iLimits) const;
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  virtual KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                             const KORSurParam& iStart, const KORSurParam& iEnd,
                                                             double& oParam) const;
  // IsConfused with the owner itself.
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation2D* oMapping) const;
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                   KORMathTransformation2D* oMapping) const = 0;
  virtual KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                   KORMathTransformation2D*& oMapping) const;
  virtual unsigned char IsClosedU() const = 0;
  virtual unsigned char IsClosedV() const = 0;

  // A reference on the owner when the owner has knot vectors in both directions, else a one-patch
  // reference; made on the first request and kept.
  const KORSurParamReference* GetParamReference() const;
  // The line of the parameter plane through iParam that keeps its u (iso 1) or v (iso 2) over the
  // whole limits, created in iFactory on the owner; null for another iso. Raises input error 0x20001
  // for a null factory.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* KORForeignSurfaceDataDef;
  static KORTOVAttributeDef* Definition();

protected:
  // The owner as a surface; raises internal error 0x2000e when there is no owner.
  KORSurface* GetOwnerSurface() const;

private:
  mutable KORSurParamReference* _reference = nullptr;
};

#endif
