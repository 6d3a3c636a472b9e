#ifndef KORCircleTmp_h
#define KORCircleTmp_h

#include "KORCurveTmp.h"

class KORCircle;
class KORCrvParamReference;
class KORMathPlane;

// Temporary view of a circle moved by a transformation: points, origin and planes are the source's
// moved; radius, eccentricity and angles are the source's own. The view has no parameter reference
// and inverts no point.
class KORCircleTmp : public KORCurveTmp
{
  KORDeclareClass

public:
  KORCircleTmp(const KORCircle* iCircle, const KORMathTransformation& iTransformation);
  ~KORCircleTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  KORMathPoint EvalPoint(const KORCrvParam& iParam) const;
  KORMathPoint GetOrigin() const;
  void GetOrigin(KORMathPoint& oOrigin) const;
  KORMathPlane GetAxis() const;
  void GetSupport(KORMathPlane& oPlane) const;
  double GetRadius() const;
  double GetEccentricity() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

  // The source's.
  void GetStartLimit(KORCrvParam& oParam) const;
  KORCrvParam GetStartLimit() const;
  void GetEndLimit(KORCrvParam& oParam) const;
  KORCrvParam GetEndLimit() const;
  void GetLimits(KORCrvLimits& oLimits) const;
  KORCrvLimits GetLimits() const;

  // Null.
  const KORCrvParamReference* GetParamReference() const;
  // Diagnostic 0, the parameter unchanged.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const;

  // No effect: views are read-only.
  void Set(double iRadius, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle);
  void SetRadius(double iRadius);
  void SetOrigin(const KORMathPoint& iOrigin);

private:
  const KORCircle* _reference;
};

#endif
