#ifndef KORSurfaceTmp_h
#define KORSurfaceTmp_h

#include "KORGeometryTmp.h"
#include "KORIsoParameter.h"
#include "KORSurface.h"

class KORCurve;
class KORKnotVector;
class KORMathCurve;
class KORMathDirBox;
class KORMathDirection;
class KORMathFunctionRN;
class KORMathFunctionXY;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathSetOfLongs;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORMathVector;
class KORSurEvalCommand;
class KORSurEvalLocal;
class KORSurEvalResult;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;

// Common base of the surface views: the surface operations a view does not answer from its source
// give empty values (no effect on outputs, default-constructed parameters, limits and directions,
// empty boxes, null or 0). A few also write the "not yet implemented" line.
class KORSurfaceTmp : public KORGeometryTmp
{
  KORDeclareClass

public:
  ~KORSurfaceTmp() override;

  virtual void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  virtual unsigned char HasImplicitEquation() const;

  // Writes the "not yet implemented" line and gives the point (0, 0, 0).
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv, KORMathVector& oDvv) const;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const;
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const;
  void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV, const KORSurEvalCommand& iCommand,
                    KORSurEvalResult& oResult) const;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand, KORSurEvalLocal& oResult) const;
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  unsigned char IsClosedU() const;
  unsigned char IsClosedV() const;
  void GetMappingU(KORMathTransformation1D& oMapping) const;
  void GetMappingV(KORMathTransformation1D& oMapping) const;
  short GetOrientation() const;
  void SetOrientation(short iOrientation);
  unsigned char IsInvariant(const KORMathTransformation& iTransformation, KORMathTransformation2D* oMapping) const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const;
  const KORKnotVector* GetKnotVectorU() const;
  const KORKnotVector* GetKnotVectorV() const;
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV) const;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const;
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const;
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const;
  const KORSurParamReference* GetParamReference() const;
  KORSurParam GetStartLimit() const;
  void GetStartLimit(KORSurParam& oParam) const;
  KORSurParam GetEndLimit() const;
  void GetEndLimit(KORSurParam& oParam) const;
  KORSurLimits GetLimits() const;
  void GetLimits(KORSurLimits& oLimits) const;
  KORSurLimits GetMaxLimits() const;
  void GetMaxLimits(KORSurLimits& oLimits) const;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const;
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  KORSurLimits GetInternalMaxLimits(long iPatchU, long iPatchV) const;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  void SetLimits(const KORSurLimits& iLimits);
  KORMathSetOfLongs* GetNumberOfComponent() const;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const;
  void Lock();
  void Unlock();
  void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                   const KORMathFunctionXY*& oFz) const;
  void GetGlobalEquation(const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                         const KORMathFunctionXY*& oFz) const;
  KORMathFunctionRN* GetImplicitEquation() const;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const;
  // Writes the "not yet implemented" line; the box is unchanged.
  void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const;
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const;
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const;
  void GetDirBox(KORMathDirBox& oBox) const;
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                     const KORSurParam& iStart, const KORSurParam& iEnd,
                                                     double& oParam) const;
  unsigned char Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const;
  // Write the "not yet implemented" line and answer 1.
  KORIsoParameter IsLinear() const;
  KORIsoParameter IsCircular() const;
  const KORSurface* GetGeometricRep() const;
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const;
  void Eval(const KORSurLimits& iLimits, long iNbPoints, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oDu,
            KORMathGridOfVectors* oDv) const;
  void OpenEquation();
  void CloseEquation() const;

protected:
  KORSurfaceTmp(const KORSurface* iSource, const KORMathTransformation& iTransformation);
};

#endif
