#ifndef KORSurfaceImpl_h
#define KORSurfaceImpl_h

#include "KORClassMacros.h"
#include "KORGeometryImpl.h"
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
class KORMathPoint;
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

// Base implementation of the surface interface: every surface operation raises the unavailable-method
// error (internal error 0x20001 with "KORSurfaceImpl::<operation>", all overloads of a name alike) and
// leaves its outputs untouched. A surface class derives from it and replaces what it supports;
// adapters call operations by name, so a class that replaces some overloads of a name brings in the
// others with a using-declaration. The class is never created through the dictionary.
class KORSurfaceImpl : public KORGeometryImpl
{
  KORDeclareClass

public:
  KORSurfaceImpl() = default;
  KORSurfaceImpl(const KORSurfaceImpl& iOther) = default;
  KORSurfaceImpl& operator=(const KORSurfaceImpl& iOther) = default;
  ~KORSurfaceImpl() override;

  // Null: the class is not created by name.
  static KORBaseUnknown* CreateItself();

  virtual void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  virtual KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  virtual void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const;
  virtual void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const;
  virtual void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                               KORMathVector& oDvv) const;
  virtual void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                              KORMathVector& oDuvv, KORMathVector& oDvvv) const;
  virtual void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const;
  virtual KORMathDirection EvalNormal(const KORSurParam& iParam) const;
  virtual void Eval(const KORSurLimits& iLimits, long iNbPoints, KORMathGridOfPoints* oPoints,
                    KORMathGridOfVectors* oDu, KORMathGridOfVectors* oDv) const;
  virtual void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV,
                            const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const;
  virtual void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                         KORSurEvalLocal& oResult) const;
  virtual KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                              KORGeoFactory* iFactory) const;
  virtual unsigned char IsClosedU() const;
  virtual unsigned char IsClosedV() const;
  virtual void GetMappingU(KORMathTransformation1D& oMapping) const;
  virtual void GetMappingV(KORMathTransformation1D& oMapping) const;
  virtual short GetOrientation() const;
  virtual void SetOrientation(short iOrientation);
  virtual const KORKnotVector* GetKnotVectorU() const;
  virtual const KORKnotVector* GetKnotVectorV() const;
  virtual KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                  const long& iPatchV) const;
  virtual KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const;
  virtual void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                           KORSurParam& oParam) const;
  virtual void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const;
  virtual const KORSurParamReference* GetParamReference() const;
  virtual KORSurParam GetStartLimit() const;
  virtual void GetStartLimit(KORSurParam& oParam) const;
  virtual KORSurParam GetEndLimit() const;
  virtual void GetEndLimit(KORSurParam& oParam) const;
  virtual KORSurLimits GetLimits() const;
  virtual void GetLimits(KORSurLimits& oLimits) const;
  virtual KORSurLimits GetMaxLimits() const;
  virtual void GetMaxLimits(KORSurLimits& oLimits) const;
  virtual KORSurLimits GetInternalMaxLimits(long iPatchU, long iPatchV) const;
  virtual void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  virtual KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const;
  virtual void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  virtual void SetLimits(const KORSurLimits& iLimits);
  virtual KORMathSetOfLongs* GetNumberOfComponent() const;
  virtual void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const;
  virtual void Lock();
  virtual void Unlock();
  virtual void OpenEquation();
  virtual void CloseEquation() const;
  virtual void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                           const KORMathFunctionXY*& oFz) const;
  virtual void GetGlobalEquation(const KORMathFunctionXY*& oFx, const KORMathFunctionXY*& oFy,
                                 const KORMathFunctionXY*& oFz) const;
  virtual KORMathFunctionRN* GetImplicitEquation() const;
  virtual unsigned char HasImplicitEquation() const;
  virtual KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  virtual unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  virtual KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const;
  virtual void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const;
  virtual KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const;
  virtual void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const;
  virtual void GetDirBox(KORMathDirBox& oBox) const;
  virtual void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const;
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                     const KORSurLimits& iLimits) const;
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  virtual KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                             const KORSurParam& iStart, const KORSurParam& iEnd,
                                                             double& oParam) const;
  virtual unsigned char Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const;
  virtual KORIsoParameter IsLinear() const;
  virtual KORIsoParameter IsCircular() const;
  virtual const KORSurface* GetGeometricRep() const;
  virtual KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                   KORMathTransformation2D*& oMapping) const;
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                   KORMathTransformation2D* oMapping) const;
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation2D* oMapping) const;
};

#endif
