#ifndef KORFilletCurveEquation_h
#define KORFilletCurveEquation_h

#include "KORMathVector.h"

class KORCurve;
class KORMathFunctionX;

// A support curve of a constant fillet seen through its global equation, held open from
// construction to destruction.
class KORFilletCurveEquation
{
public:
  explicit KORFilletCurveEquation(KORCurve* iCurve);
  KORFilletCurveEquation(const KORFilletCurveEquation&) = delete;
  KORFilletCurveEquation& operator=(const KORFilletCurveEquation&) = delete;
  ~KORFilletCurveEquation();

  // The point, and its derivatives up to iOrder (0, 1 or 2; the others left alone).
  void Eval(double iT, int iOrder, KORMathVector& oPoint, KORMathVector* oFirst, KORMathVector* oSecond) const;
  KORCurve* GetCurve() const { return _curve; }

private:
  KORCurve* _curve;
  const KORMathFunctionX* _functions[3] = {};
};

#endif
