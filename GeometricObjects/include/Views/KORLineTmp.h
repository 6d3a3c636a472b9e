#ifndef KORLineTmp_h
#define KORLineTmp_h

#include "KORCurveTmp.h"

class KORCrvParamReference;
class KORLine;
class KORMathDirection;

// Temporary view of a line moved by a transformation: points, origin and direction are the source's
// moved; parameters and limits are the source's; a point is inverted by the source after being
// brought back by the inverse transformation.
class KORLineTmp : public KORCurveTmp
{
  KORDeclareClass

public:
  KORLineTmp(const KORLine* iLine, const KORMathTransformation& iTransformation);
  ~KORLineTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  KORMathPoint EvalPoint(const KORCrvParam& iParam) const;
  KORMathPoint GetOrigin() const;
  void GetOrigin(KORMathPoint& oOrigin) const;
  KORMathDirection GetDirection() const;
  void GetDirection(KORMathDirection& oDirection) const;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const;
  const KORCrvParamReference* GetParamReference() const;
  KORCrvParam GetStartLimit() const;
  void GetStartLimit(KORCrvParam& oParam) const;
  KORCrvParam GetEndLimit() const;
  void GetEndLimit(KORCrvParam& oParam) const;
  KORCrvLimits GetLimits() const;
  void GetLimits(KORCrvLimits& oLimits) const;

  // No effect: views are read-only.
  void Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection);
  void Set(const KORMathPoint& iStart, const KORMathPoint& iEnd);
  void SetOrigin(const KORMathPoint& iOrigin);
  void SetDirection(const KORMathDirection& iDirection);

private:
  const KORLine* _reference;
};

#endif
