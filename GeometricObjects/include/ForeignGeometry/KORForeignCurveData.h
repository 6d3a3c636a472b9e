#ifndef KORForeignCurveData_h
#define KORForeignCurveData_h

#include "KORCurve.h"
#include "KORForeignGeometryData.h"

class KORCrvEvalCommand;
class KORCrvEvalLocal;
class KORCrvEvalResult;
class KORCrvLimits;
class KORCrvParam;
class KORCrvParamReference;
class KORKnotVector;
class KORMathCurve;
class KORMathFunctionX;
class KORMathPoint;
class KORMathTransformation;
class KORMathTransformation1D;

// The data of a foreign curve. The outside code gives the limits, the knot vector (null for a curve
// of one arc), closure, confusion with another curve and the local equations of each arc; this class
// evaluates points and derivatives through the owner's equations (which the owner builds with
// CreateLocalEquation and keeps), gives the parameter reference and answers what a foreign curve
// does not offer.
class KORForeignCurveData : public KORForeignGeometryData
{
public:
  KORForeignCurveData() = default;
  // A copy has no owner and no parameter reference of its own yet.
  KORForeignCurveData(const KORForeignCurveData& iOther);
  // Keeps the owner and the parameter reference.
  KORForeignCurveData& operator=(const KORForeignCurveData& iOther);
  ~KORForeignCurveData() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override;

  // Values over the limits, at iNbPoints parameters evenly spaced in global parameter (the last one
  // at the high end), from the owner's global equation: points and first and second derivatives as
  // ordered; third derivatives are not produced.
  virtual void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                    KORCrvEvalResult& oResult) const;
  // Values at one parameter from the equation of its arc, third derivative included.
  virtual void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  virtual const KORKnotVector* GetKnotVector() const = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual void GetLimits(KORCrvLimits& oLimits) const = 0;
  virtual void GetMaxLimits(KORCrvLimits& oLimits) const = 0;
  virtual void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const = 0;
  virtual void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const = 0;
  virtual unsigned char IsPeriodic() const = 0;
  // IsConfused with the owner itself.
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation1D* oParamMapping) const;
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                   KORMathTransformation1D* oParamMapping) const = 0;
  // Null and 0: a foreign curve has no math curve.
  virtual KORMathCurve* GetMathCurve() const;
  virtual unsigned char HasMathCurve() const;
  // Point inversion is not offered: raise internal error 0x20008.
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                   const KORCrvLimits& iLimits) const;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const;
  // The three coordinate functions of an arc in its local parameter, owned by the caller (the owner).
  virtual void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                   const KORMathFunctionX*& oZ) = 0;

  // A reference on the owner when the owner has a knot vector, else a one-arc reference; made on
  // the first request and kept.
  const KORCrvParamReference* GetParamReference() const;

  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* KORForeignCurveDataDef;
  static KORTOVAttributeDef* Definition();

private:
  const KORCurve* GetOwnerCurve() const;

  mutable KORCrvParamReference* _reference = nullptr;
};

#endif
