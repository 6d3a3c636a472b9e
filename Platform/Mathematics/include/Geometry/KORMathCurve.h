#ifndef KORMathCurve_h
#define KORMathCurve_h

#include "KORMathPoint.h"

// Closed-form curves (lines, circles) handed out by geometry; the receiver owns and deletes them.
class KORMathCurve
{
public:
  virtual ~KORMathCurve() = default;

  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iName) const;
  virtual KORMathCurve* Duplicate() const = 0;

  virtual KORMathPoint EvalPoint(double iParam) const = 0;
  // Parameter of the nearest point; 0 when it is not unique (point on a circle's axis, null line).
  virtual int Project(const KORMathPoint& iPoint, double& oParam) const = 0;
  // Parameters in [iLow, iHigh] where the curve passes within iTolerance of iPoint, increasing, at
  // most two (oParams must hold two); returns their count.
  virtual int GetParam(const KORMathPoint& iPoint, double* oParams, double iTolerance, double iLow,
                       double iHigh) const = 0;

protected:
  KORMathCurve() = default;
  KORMathCurve(const KORMathCurve&) = default;
  KORMathCurve& operator=(const KORMathCurve&) = default;
};

#endif
