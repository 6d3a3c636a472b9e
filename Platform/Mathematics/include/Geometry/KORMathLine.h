#ifndef KORMathLine_h
#define KORMathLine_h

#include "KORMathCurve.h"
#include "KORMathDirection.h"

// A line parameterised as O + t V, V not normalised: GetScale() is |V|. The line through two points
// has parameter 0 at the first and 1 at the second. Default: through KORMathO along KORMathI.
class KORMathLine : public KORMathCurve
{
public:
  KORMathLine() = default;
  KORMathLine(const KORMathPoint& iOrigin, const KORMathVector& iVector);
  KORMathLine(const KORMathPoint& iStart, const KORMathPoint& iEnd);

  const char* IsA() const override;
  int IsAKindOf(const char* iName) const override;
  KORMathCurve* Duplicate() const override;

  const KORMathPoint& GetOrigin() const { return _origin; }
  const KORMathDirection& GetDirection() const { return _direction; }
  double GetScale() const { return _scale; }
  KORMathVector GetVector() const { return _scale * _direction; }
  void SetOrigin(const KORMathPoint& iOrigin) { _origin = iOrigin; }
  // The direction of iDirection, keeping the scale.
  void SetDirection(const KORMathVector& iDirection) { _direction = iDirection; }
  // Sets V to iVector (direction and scale).
  void SetVector(const KORMathVector& iVector);
  // Sets the scale, keeping the direction.
  void SetLength(double iLength) { _scale = iLength; }

  KORMathPoint EvalPoint(double iParam) const override;
  int Project(const KORMathPoint& iPoint, double& oParam) const override;
  // Parameter of the foot of iPoint (0 on a null line).
  double GetParam(const KORMathPoint& iPoint) const;
  // 1 when the foot of iPoint lies in [iLow, iHigh] within iTolerance (a length) and iPoint within
  // iTolerance of the line: oParams[0] then holds its parameter, brought into [iLow, iHigh].
  int GetParam(const KORMathPoint& iPoint, double* oParams, double iTolerance, double iLow,
               double iHigh) const override;

  double DistanceTo(const KORMathPoint& iPoint) const;
  // Closest points of two lines: 1 for a single pair (its parameters on this line and on iOther),
  // 2 when the lines are parallel (oThisParam 0 and the foot of this origin on iOther), 0 when
  // either line has a null vector. oDistance, when given, receives the distance of the pair.
  int DistanceTo(const KORMathLine& iOther, double& oThisParam, double& oOtherParam, double* oDistance = nullptr) const;

private:
  KORMathPoint _origin;
  KORMathDirection _direction;
  double _scale = 1.;
};

// Orthogonal projection of a point on a line: the foot, with its parameter.
KORMathPoint Projection(const KORMathPoint& iPoint, const KORMathLine& iLine, double& oParam);

// Crossing of two lines within iTolerance, restricted to parameter ranges [iLow1, iHigh1] and
// [iLow2, iHigh2] (bounds may be +-KORMathInfinite): 1 with the parameters of the crossing, 0 when
// none (parallel lines included).
int Intersect(const KORMathLine& iLine1, const KORMathLine& iLine2, double iLow1, double iHigh1, double iLow2,
              double iHigh2, double iTolerance, double& oParam1, double& oParam2);

#endif
