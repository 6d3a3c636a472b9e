#ifndef KORMathCircle_h
#define KORMathCircle_h

#include "KORMathCurve.h"
#include "KORMathDirection.h"

class KORMathLine;

// A circle of centre C and radius R in the plane of orthonormalised directions D1, D2. Parameter t is
// at angle a = k t + s (scale k, shift s): C + R (cos(a) D1 + sin(a) D2); one turn is 2 pi / k.
class KORMathCircle : public KORMathCurve
{
public:
  KORMathCircle() = default;
  KORMathCircle(const KORMathPoint& iCenter, const KORMathVector& iFirst, const KORMathVector& iSecond, double iRadius,
                double iScale = 1., double iShift = 0.);

  const char* IsA() const override;
  int IsAKindOf(const char* iName) const override;
  KORMathCurve* Duplicate() const override;

  const KORMathPoint& GetCenter() const { return _center; }
  double GetRadius() const { return _radius; }
  void GetDirections(KORMathDirection& oFirst, KORMathDirection& oSecond) const;
  const KORMathDirection& GetFirstDirection() const { return _first; }
  const KORMathDirection& GetSecondDirection() const { return _second; }
  KORMathDirection GetNormal() const { return KORMathDirection(_first ^ _second); }
  double GetScale() const { return _scale; }
  double GetShift() const { return _shift; }

  KORMathPoint EvalPoint(double iParam) const override;
  // Parameter of the nearest point, its angle in [0, 2 pi); 0 (no parameter) when iPoint lies on
  // the axis, where every point of the circle is nearest.
  int Project(const KORMathPoint& iPoint, double& oParam) const override;
  int GetParam(const KORMathPoint& iPoint, double* oParams, double iTolerance, double iLow,
               double iHigh) const override;

private:
  // Parameters in [iLow, iHigh] (widened by iParamTolerance) of the angle iAngle, at most two.
  int ParamsOfAngle(double iAngle, double iLow, double iHigh, double iParamTolerance, double* oParams) const;

  KORMathPoint _center;
  KORMathDirection _first = KORMathI;
  KORMathDirection _second = KORMathJ;
  double _radius = 1.;
  double _scale = 1.;
  double _shift = 0.;
};

// Crossings within iTolerance of a line and a circle (or two circles), restricted to the parameter
// ranges given; at most two, their parameters on each curve in oParams1[2] and oParams2[2]. Returns
// the count. Circles lying on each other have no isolated crossing: 0.
int Intersect(const KORMathLine& iLine, const KORMathCircle& iCircle, double iLow1, double iHigh1, double iLow2,
              double iHigh2, double iTolerance, double* oParams1, double* oParams2);
int Intersect(const KORMathCircle& iCircle1, const KORMathCircle& iCircle2, double iLow1, double iHigh1,
              double iLow2, double iHigh2, double iTolerance, double* oParams1, double* oParams2);

#endif
