#ifndef KORCurve_h
#define KORCurve_h

#include "KORGeometry.h"

class KORCrvEvalCommand;
class KORCrvEvalLocal;
class KORCrvEvalResult;
class KORCrvLimits;
class KORCrvParam;
class KORCrvParamReference;
class KORKnotVector;
class KORMathBox;
class KORMathCurve;
class KORMathFunctionX;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORMathTransformation;
class KORMathTransformation1D;
class KORMathVector;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;

extern const IID IID_KORCurve;

// Every 3D curve: parameters and limits, evaluation, equations, boxes, inversion and projection.
// Operations with "Internal" in their name work on one arc, numbered as the parameter reference does.
class KORCurve : public KORGeometry
{
  KORDeclareInterface(KORCurve)

public:
  // Result of a point inversion.
  enum KORSolutionDiagnostic
  {
    KORNoSolution = 0,
    KOROneSolution = 1,
    KORSolutionOnSeam = 2, // on the seam of a closed curve: two parameters are possible
    KORInfiniteSolutions = 3
  };

  // Result of a projection onto a plane.
  enum KORProjectionDiagnostic
  {
    KORProjectionDone = 0,
    KORProjectionNotHandled = 1,
    KORProjectionDegenerateMap = 3,
    KORProjectionCoincidentEnds = 4
  };

  // Deprecated: use an Eval with an evaluation command.
  virtual void Eval(const KORCrvLimits& iLimits, long iNbPoints, KORMathSetOfPoints*& oPoints,
                    KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const = 0;
  virtual void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                    KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const = 0;
  virtual void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                    KORCrvEvalResult& oResult) const = 0;
  virtual void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const = 0;
  // Deprecated: use CreateParam(double, KORCrvParam&).
  virtual KORCrvParam CreateParam(const double& iGlobalValue) const = 0;
  // Deprecated: use CreateParam(double, long, KORCrvParam&).
  virtual KORCrvParam CreateParam(const double& iLocalValue, const long& iArc) const = 0;
  virtual void CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const = 0;
  virtual void CreateParam(double iGlobalValue, KORCrvParam& oParam) const = 0;
  virtual const KORCrvParamReference* GetParamReference() const = 0;
  virtual long GetNumberOfComponent() const = 0;
  // Null for curves without a knot vector.
  virtual const KORKnotVector* GetKnotVector() const = 0;
  // Deprecated: use GetLimits(KORCrvLimits&).
  virtual KORCrvLimits GetLimits() const = 0;
  virtual void GetLimits(KORCrvLimits& oLimits) const = 0;
  // Deprecated: use GetMaxLimits(KORCrvLimits&).
  virtual KORCrvLimits GetMaxLimits() const = 0;
  virtual void GetMaxLimits(KORCrvLimits& oLimits) const = 0;
  // Deprecated: use GetInternalMaxLimits(long, KORCrvLimits&).
  virtual KORCrvLimits GetInternalMaxLimits(long iArc) const = 0;
  virtual void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const = 0;
  // Deprecated: use GetInternalLimits(long, KORCrvLimits&).
  virtual KORCrvLimits GetInternalLimits(long iArc) const = 0;
  virtual void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const = 0;
  // Deprecated: use GetStartLimit(KORCrvParam&).
  virtual KORCrvParam GetStartLimit() const = 0;
  virtual void GetStartLimit(KORCrvParam& oParam) const = 0;
  // Deprecated: use GetEndLimit(KORCrvParam&).
  virtual KORCrvParam GetEndLimit() const = 0;
  virtual void GetEndLimit(KORCrvParam& oParam) const = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  virtual void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const = 0;
  virtual void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                 const KORMathFunctionX*& oZ) const = 0;
  virtual unsigned char IsClosed() const = 0;
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation1D* oParamMapping) const = 0;
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                   KORMathTransformation1D* oParamMapping) const = 0;
  // Deprecated: use GetInternalMaxBoundingBox(long, KORMathBox&).
  virtual KORMathBox GetInternalMaxBoundingBox(long iArc) const = 0;
  virtual void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const = 0;
  // Deprecated: use GetInternalBoundingBox(long, KORMathBox&).
  virtual KORMathBox GetInternalBoundingBox(long iArc) const = 0;
  virtual void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const = 0;
  // The boxes GetInternalMaxBoundingBox gives for arcs oFirstArc to oLastArc, in that order, kept with
  // the curve until it changes; null for a curve that keeps no such array.
  virtual const KORMathBox* GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const = 0;
  virtual void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const = 0;
  virtual KORMathCurve* GetMathCurve() const = 0;
  virtual unsigned char HasMathCurve() const = 0;
  virtual const KORCurve* GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const = 0;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                   const KORCrvLimits& iLimits) const = 0;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const = 0;
  virtual KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                             KORSetOfCrvParams* iParams,
                                                             KORSetOfCrvParams* oImageParams) const = 0;
  virtual unsigned char IsContaining(const KORCurve* iOther) const = 0;
  virtual KORGeometry* GetOwner() const = 0;
  // Deprecated: use Eval.
  virtual KORMathPoint EvalPoint(const KORCrvParam& iParam) const = 0;
  // Deprecated: use Eval.
  virtual KORMathVector EvalFirstDeriv(const KORCrvParam& iParam) const = 0;
  // Deprecated: use Eval.
  virtual KORMathVector EvalSecondDeriv(const KORCrvParam& iParam) const = 0;
  // Deprecated: use Eval.
  virtual KORMathVector EvalThirdDeriv(const KORCrvParam& iParam) const = 0;
  virtual KORCrvLimits GetOriginalLimits() const = 0;
  // Deprecated: use Lock.
  virtual void OpenEquation() const = 0;
  // Deprecated: use Unlock.
  virtual void CloseEquation() const = 0;
};

KORDeclareHandler(KORCurve, KORGeometry);

#endif
