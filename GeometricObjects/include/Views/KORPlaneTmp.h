#ifndef KORPlaneTmp_h
#define KORPlaneTmp_h

#include "KORSurfaceTmp.h"

class KORMathPlane;
class KORPlane;

// Temporary view of a plane moved by a transformation: points, axis and normal are the source's
// moved; parameters and limits are the source's; a point is inverted by the source after being
// brought back by the inverse transformation.
class KORPlaneTmp : public KORSurfaceTmp
{
  KORDeclareClass

public:
  KORPlaneTmp(const KORPlane* iPlane, const KORMathTransformation& iTransformation);
  ~KORPlaneTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const;
  KORMathPlane GetAxis() const;
  void GetAxis(KORMathPlane& oPlane) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirstDirection, KORMathDirection& oSecondDirection) const;
  void GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  const KORSurParamReference* GetParamReference() const;
  KORSurParam GetStartLimit() const;
  void GetStartLimit(KORSurParam& oParam) const;
  KORSurParam GetEndLimit() const;
  void GetEndLimit(KORSurParam& oParam) const;
  KORSurLimits GetLimits() const;
  void GetLimits(KORSurLimits& oLimits) const;

  // No effect: views are read-only.
  void SetAxis(const KORMathPlane& iPlane);

private:
  const KORPlane* _reference;
};

#endif
