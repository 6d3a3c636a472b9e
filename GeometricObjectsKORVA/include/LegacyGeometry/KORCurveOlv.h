#ifndef KORCurveOlv_h
#define KORCurveOlv_h

#include "KORCrvParamReferenceOlv.h"
#include "KORCurve.h"
#include "KORGeometryOlv.h"

class KORCrvEvalCommand;
class KORCrvEvalLocal;
class KORCrvEvalResult;
class KORCrvLimits;
class KORCrvParam;
class KORKnotVector;
class KORMathCurve;
class KORMathFunctionX;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORMathTransformation1D;
class KORMathVector;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;

class KORCurveOlv;

// The current limits of a legacy curve as parameters of that curve; an unbounded curve gives -100000.0
// and 100000.0 on the arcs the model left.
KORCrvParam GetCurveStartLimit(const int& iElement, const KORCurveOlv* iCurve);
KORCrvParam GetCurveEndLimit(const int& iElement, const KORCurveOlv* iCurve);

// Base of the legacy curves: the modeler's curve parameters mapped onto the element's arcs, evaluation
// by the legacy evaluator, limits, point inversion; what a legacy curve cannot offer raises 4818.
class KORCurveOlv : public KORGeometryOlv
{
public:
  explicit KORCurveOlv(KORBaseUnknown* iElementObject);
  ~KORCurveOlv() override;

  // Whether the element's parameter is global already (a legacy NURBS curve), so arcs do not count.
  virtual bool HasGlobalParameter() const { return false; }
  // Whether the element has one arc, so that a grid is always evaluated on one arc.
  virtual bool IsMonoArc() const { return false; }

  // Evaluation.
  virtual KORMathPoint EvalPoint(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalFirstDeriv(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalSecondDeriv(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalThirdDeriv(const KORCrvParam& iParam) const;
  virtual void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                    KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const;
  // The grid form: bit 0 points, bit 1 first, bit 2 second derivatives, into the caller's sets; the first
  // selected set gives the number of evaluations, equally spaced from the start to the end limit.
  virtual void Eval(const KORCrvLimits& iLimits, long iSelection, KORMathSetOfPoints*& oPoints,
                    KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;

  // Parameters.
  KORCrvParam CreateParam(const double& iGlobalValue) const;
  KORCrvParam CreateParam(const double& iLocalValue, const long& iArc) const;
  void CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const;
  void CreateParam(double iGlobalValue, KORCrvParam& oParam) const;
  virtual const KORCrvParamReference* GetParamReference() const;
  virtual long GetNumberOfComponent() const;
  virtual const KORKnotVector* GetKnotVector() const = 0;
  // The parameter of the nearest point; the limits are not used.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const;

  // Limits.
  KORCrvParam GetStartLimit() const;
  void GetStartLimit(KORCrvParam& oParam) const;
  KORCrvParam GetEndLimit() const;
  void GetEndLimit(KORCrvParam& oParam) const;
  KORCrvLimits GetLimits() const;
  void GetLimits(KORCrvLimits& oLimits) const;
  virtual KORCrvLimits GetMaxLimits() const;
  void GetMaxLimits(KORCrvLimits& oLimits) const;
  KORCrvLimits GetOriginalLimits() const;
  KORCrvLimits GetInternalLimits(long iArc) const;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const;
  KORCrvLimits GetInternalMaxLimits(long iArc) const;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;

  // Representation and what a legacy curve does not offer.
  const KORCurve* GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const;
  unsigned char IsContaining(const KORCurve* iOther) const;
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                     KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const;
  virtual void OpenEquation() const;
  virtual void CloseEquation() const;
  virtual void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const;
  virtual void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                 const KORMathFunctionX*& oZ) const;
  void Lock();
  void Unlock();
  unsigned char IsClosed() const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                           KORMathTransformation1D* oParamMapping) const;
  void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const;
  unsigned char HasMathCurve() const;
  virtual KORMathCurve* GetMathCurve() const;
  virtual KORGeometry* GetOwner() const;
  virtual KORMathBox GetInternalBoundingBox(long iArc) const;
  void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const;
  virtual KORMathBox GetInternalMaxBoundingBox(long iArc) const;
  void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const;
  const KORMathBox* GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const;

protected:
  // One legacy evaluation (selection 1, 2, 4 or 8) at the parameter's arc and local value.
  void EvalOne(const KORCrvParam& iParam, int iSelection, double oValues[3]) const;
  // The element's legacy type (between autfon and autfof).
  int ReadType() const;

private:
  KORCrvParamReferenceOlv _reference;
};

#endif
