#ifndef KORCurveTmp_h
#define KORCurveTmp_h

#include "KORCurve.h"
#include "KORGeometryTmp.h"

class KORCrvEvalCommand;
class KORCrvEvalLocal;
class KORCrvEvalResult;
class KORCrvLimits;
class KORCrvParam;
class KORKnotVector;
class KORMathCurve;
class KORMathFunctionX;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORMathTransformation1D;
class KORMathVector;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;

// Common base of the curve views: the curve operations a view does not answer from its source give
// empty values (no effect on outputs, default-constructed parameters and limits, empty boxes, null
// or 0). The derivatives of a curve view are the zero vector.
class KORCurveTmp : public KORGeometryTmp
{
  KORDeclareClass

public:
  ~KORCurveTmp() override;

  virtual const KORCurve* GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const;
  virtual unsigned char IsContaining(const KORCurve* iOther) const;

  void Eval(const KORCrvLimits& iLimits, long iNbPoints, KORMathSetOfPoints*& oPoints,
            KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const;
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  KORCrvParam CreateParam(const double& iGlobalValue) const;
  KORCrvParam CreateParam(const double& iLocalValue, const long& iArc) const;
  void CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const;
  void CreateParam(double iGlobalValue, KORCrvParam& oParam) const;
  long GetNumberOfComponent() const;
  const KORKnotVector* GetKnotVector() const;
  KORCrvLimits GetMaxLimits() const;
  void GetMaxLimits(KORCrvLimits& oLimits) const;
  KORCrvLimits GetInternalMaxLimits(long iArc) const;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const;
  KORCrvLimits GetInternalLimits(long iArc) const;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const;
  void SetLimits(const KORCrvLimits& iLimits);
  void Lock();
  void Unlock();
  void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                   const KORMathFunctionX*& oZ) const;
  void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY, const KORMathFunctionX*& oZ) const;
  unsigned char IsClosed() const;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation, KORMathTransformation1D* oParamMapping) const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                           KORMathTransformation1D* oParamMapping) const;
  KORMathBox GetInternalMaxBoundingBox(long iArc) const;
  void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const;
  KORMathBox GetInternalBoundingBox(long iArc) const;
  void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const;
  const KORMathBox* GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const;
  void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const;
  KORMathCurve* GetMathCurve() const;
  unsigned char HasMathCurve() const;
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve, KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const;
  KORGeometry* GetOwner() const;
  KORMathVector EvalFirstDeriv(const KORCrvParam& iParam) const;
  KORMathVector EvalSecondDeriv(const KORCrvParam& iParam) const;
  KORMathVector EvalThirdDeriv(const KORCrvParam& iParam) const;
  KORCrvLimits GetOriginalLimits() const;
  void OpenEquation() const;
  void CloseEquation() const;

protected:
  KORCurveTmp(const KORCurve* iSource, const KORMathTransformation& iTransformation);

  // The source's point at the parameter, moved by the transformation.
  KORMathPoint EvalSourcePoint(const KORCurve* iSource, const KORCrvParam& iParam) const;
};

#endif
