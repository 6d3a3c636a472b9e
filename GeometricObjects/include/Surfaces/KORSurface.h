#ifndef KORSurface_h
#define KORSurface_h

#include "KORGeometry.h"
#include "KORIsoParameter.h"

class KORCurve;
class KORKnotVector;
class KORMathBox;
class KORMathCurve;
class KORMathDirBox;
class KORMathDirection;
class KORMathFunctionRN;
class KORMathFunctionXY;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathPoint;
class KORMathSetOfLongs;
class KORMathTransformation;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORMathVector;
class KORSurEvalCommand;
class KORSurEvalLocal;
class KORSurEvalResult;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;

extern const IID IID_KORSurface;

// Any surface: evaluation, limits, patches and their equations, point inversion.
class KORSurface : public KORGeometry
{
  KORDeclareInterface(KORSurface)

public:
  // Outcome of a point inversion.
  enum KORSolutionDiagnostic
  {
    KORNoSolution = 0,
    KOROneSolution = 1,
    KORSolutionOnSeam = 2, // on the seam of a closed direction: the other end of the period answers too
    KORInfiniteSolutions = 3 // on a pole or an apex: the free parameter is the class's choice
  };

  virtual void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const = 0;
  // Deprecated: use EvalPoint(const KORSurParam&, KORMathPoint&).
  virtual KORMathPoint EvalPoint(const KORSurParam& iParam) const = 0;
  virtual void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const = 0;
  virtual void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const = 0;
  virtual void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                               KORMathVector& oDvv) const = 0;
  virtual void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                              KORMathVector& oDuvv, KORMathVector& oDvvv) const = 0;
  // Deprecated: use EvalNormal(const KORSurParam&, KORMathDirection&).
  virtual KORMathDirection EvalNormal(const KORSurParam& iParam) const = 0;
  virtual void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const = 0;
  virtual void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV,
                            const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const = 0;
  virtual void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                         KORSurEvalLocal& oResult) const = 0;
  virtual KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                              KORGeoFactory* iFactory) const = 0;
  virtual unsigned char IsClosedU() const = 0;
  virtual unsigned char IsClosedV() const = 0;
  virtual void GetMappingU(KORMathTransformation1D& oMapping) const = 0;
  virtual void GetMappingV(KORMathTransformation1D& oMapping) const = 0;
  virtual short GetOrientation() const = 0;
  virtual void SetOrientation(short iOrientation) = 0;
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation2D* oMapping) const = 0;
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                   KORMathTransformation2D* oMapping) const = 0;
  virtual const KORKnotVector* GetKnotVectorU() const = 0;
  virtual const KORKnotVector* GetKnotVectorV() const = 0;
  // Deprecated: use the form with an output parameter.
  virtual KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                  const long& iPatchV) const = 0;
  // Deprecated: use the form with an output parameter.
  virtual KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const = 0;
  virtual void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                           KORSurParam& oParam) const = 0;
  virtual void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const = 0;
  virtual const KORSurParamReference* GetParamReference() const = 0;
  // Deprecated: use GetStartLimit(KORSurParam&).
  virtual KORSurParam GetStartLimit() const = 0;
  virtual void GetStartLimit(KORSurParam& oParam) const = 0;
  // Deprecated: use GetEndLimit(KORSurParam&).
  virtual KORSurParam GetEndLimit() const = 0;
  virtual void GetEndLimit(KORSurParam& oParam) const = 0;
  // Deprecated: use GetLimits(KORSurLimits&).
  virtual KORSurLimits GetLimits() const = 0;
  virtual void GetLimits(KORSurLimits& oLimits) const = 0;
  // Deprecated: use GetMaxLimits(KORSurLimits&).
  virtual KORSurLimits GetMaxLimits() const = 0;
  virtual void GetMaxLimits(KORSurLimits& oLimits) const = 0;
  // Deprecated: use GetInternalLimits(long, long, KORSurLimits&).
  virtual KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const = 0;
  virtual void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const = 0;
  // Deprecated: use GetInternalMaxLimits(long, long, KORSurLimits&).
  virtual KORSurLimits GetInternalMaxLimits(long iPatchU, long iPatchV) const = 0;
  virtual void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const = 0;
  virtual void SetLimits(const KORSurLimits& iLimits) = 0;
  // Deprecated: use GetNumberOfComponent(long&, long&).
  virtual KORMathSetOfLongs* GetNumberOfComponent() const = 0;
  virtual void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  virtual void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                           const KORMathFunctionXY*& oFz) const = 0;
  virtual void GetGlobalEquation(const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                                 const KORMathFunctionXY*& oFz) const = 0;
  virtual KORMathFunctionRN* GetImplicitEquation() const = 0;
  virtual unsigned char HasImplicitEquation() const = 0;
  virtual KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const = 0;
  virtual unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const = 0;
  // Deprecated: use GetInternalBoundingBox(long, long, KORMathBox&).
  virtual KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const = 0;
  virtual void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const = 0;
  // Deprecated: use GetInternalMaxBoundingBox(long, long, KORMathBox&).
  virtual KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const = 0;
  virtual void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const = 0;
  virtual void GetDirBox(KORMathDirBox& oBox) const = 0;
  virtual void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const = 0;
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                     const KORSurLimits& iLimits) const = 0;
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const = 0;
  virtual KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                             const KORSurParam& iStart, const KORSurParam& iEnd,
                                                             double& oParam) const = 0;
  virtual unsigned char Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const = 0;
  virtual KORIsoParameter IsLinear() const = 0;
  virtual KORIsoParameter IsCircular() const = 0;
  virtual const KORSurface* GetGeometricRep() const = 0;
  virtual KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                   KORMathTransformation2D*& oMapping) const = 0;
  virtual void Eval(const KORSurLimits& iLimits, long iNbPoints, KORMathGridOfPoints* oPoints,
                    KORMathGridOfVectors* oDu, KORMathGridOfVectors* oDv) const = 0;
  // Deprecated: use Lock.
  virtual void OpenEquation() = 0;
  // Deprecated: use Unlock.
  virtual void CloseEquation() const = 0;
};

KORDeclareHandler(KORSurface, KORGeometry);

#endif
