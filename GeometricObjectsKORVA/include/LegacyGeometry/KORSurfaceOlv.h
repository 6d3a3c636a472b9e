#ifndef KORSurfaceOlv_h
#define KORSurfaceOlv_h

#include "KORGeometryOlv.h"
#include "KORIsoParameter.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamReference.h"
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
class KORMathPoint;
class KORMathSetOfLongs;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORMathVector;
class KORSurEvalCommand;
class KORSurEvalLocal;
class KORSurEvalResult;

// Base of the extensions that serve a surface interface on a legacy surface element. A parameter is a
// (local value, patch) record in u and one in v, patches from 1, evaluated by the legacy evaluator. The
// surface is its own parameter reference: global values go through its knot vectors when it has some.
// What the legacy binding does not offer raises legacy code 4818.
class KORSurfaceOlv : public KORGeometryOlv, public KORSurParamReference
{
public:
  explicit KORSurfaceOlv(KORBaseUnknown* iElementObject) : KORGeometryOlv(iElementObject) {}

  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const;
  virtual void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const;
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const;
  // Samples from the start to the end of the limits, walking patch by patch: rows along u, columns along
  // v, as many as the points grid has; mask bits 1 points, 2 first and 4 second derivatives.
  void Eval(const KORSurLimits& iLimits, long iMask, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const;
  void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV, const KORSurEvalCommand& iCommand,
                    KORSurEvalResult& oResult) const;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand, KORSurEvalLocal& oResult) const;

  virtual void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const;
  KORMathSetOfLongs* GetNumberOfComponent() const;
  unsigned char IsClosedU() const;
  unsigned char IsClosedV() const;

  virtual KORSurParam GetStartLimit() const = 0;
  virtual KORSurParam GetEndLimit() const = 0;
  virtual KORSurLimits GetLimits() const = 0;
  virtual KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const = 0;
  virtual void GetStartLimit(KORSurParam& oParam) const;
  virtual void GetEndLimit(KORSurParam& oParam) const;
  virtual void GetLimits(KORSurLimits& oLimits) const;
  virtual void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  virtual KORSurLimits GetMaxLimits() const;
  virtual void GetMaxLimits(KORSurLimits& oLimits) const;
  KORSurLimits GetInternalMaxLimits(long iPatchU, long iPatchV) const;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  void SetLimits(const KORSurLimits& iLimits);

  virtual const KORKnotVector* GetKnotVectorU() const;
  virtual const KORKnotVector* GetKnotVectorV() const;
  virtual const KORSurParamReference* GetParamReference() const;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const;
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                          const long& iPatchV) const;
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const;
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const;

  virtual KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                              KORGeoFactory* iFactory) const;
  virtual const KORSurface* GetGeometricRep() const;
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation2D* oMapping) const;
  short GetOrientation() const;
  void SetOrientation(short iOrientation);
  KORIsoParameter IsLinear() const;
  KORIsoParameter IsCircular() const;
  KORMathFunctionRN* GetImplicitEquation() const;

  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  void GetMappingU(KORMathTransformation1D& oMapping) const;
  void GetMappingV(KORMathTransformation1D& oMapping) const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const;
  void Lock();
  void Unlock();
  void OpenEquation();
  void CloseEquation() const;
  void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                   const KORMathFunctionXY*& oFz) const;
  void GetGlobalEquation(const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                         const KORMathFunctionXY*& oFz) const;
  unsigned char HasImplicitEquation() const;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const;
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
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const;

  // The reference part: global values through the knot vector of the direction, when there is one.
  double ComputeGlobalParamU(const KORParamData& iParam) const override;
  double ComputeGlobalParamV(const KORParamData& iParam) const override;
  void ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const override;
  void ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const override;
  using KORSurParamReference::ComputeLocalPositionU;
  using KORSurParamReference::ComputeLocalPositionV;

protected:
  // The legacy evaluator at one parameter: point, first, second and third derivatives by the mask bits,
  // three values each, in that order.
  void Evaluate(const KORSurParam& iParam, int iMask, double* oValues) const;
  // The surface asked for one of its interfaces; the answer carries a reference.
  const KORSurface* QuerySurface(const IID& iInterface) const;
};

// 1 when the legacy surface element of an object (its plug) supports the surface interface, by its
// canonical kind, else 0.
extern "C" int KORSurfacePreCondOlv(KORBaseUnknown* iPlug, const IID& iInterface);

// The start and end of a legacy surface's current limits, and the current box of one of its patches.
KORSurParam GetSurfaceStartLimit(const int& iElement, const KORSurfaceOlv* iSurface);
KORSurParam GetSurfaceEndLimit(const int& iElement, const KORSurfaceOlv* iSurface);
KORSurLimits GetSurfaceInternalLimits(const int& iElement, const long& iPatchU, const long& iPatchV,
                                      const KORSurfaceOlv* iSurface);

#endif
