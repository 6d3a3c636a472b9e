#ifndef KORMathAxis2D_h
#define KORMathAxis2D_h

#include "KORMathDirection2D.h"
#include "KORMathPoint2D.h"

// A frame of the plane: an origin and two unit directions (not forced orthogonal). Default: the
// canonical frame.
class KORMathAxis2D
{
public:
  KORMathAxis2D() = default;
  KORMathAxis2D(const KORMathPoint2D& iOrigin, const KORMathVector2D& iFirst, const KORMathVector2D& iSecond);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  const KORMathPoint2D& GetOrigin() const { return _origin; }
  const KORMathDirection2D& GetFirstDirection() const { return _first; }
  const KORMathDirection2D& GetSecondDirection() const { return _second; }
  void GetDirections(KORMathDirection2D& oFirst, KORMathDirection2D& oSecond) const;
  void SetOrigin(const KORMathPoint2D& iOrigin) { _origin = iOrigin; }
  void SetDirections(const KORMathVector2D& iFirst, const KORMathVector2D& iSecond);

  // The point of coordinates (x, y) in the frame.
  KORMathPoint2D EvalPoint(double iX, double iY) const;

private:
  KORMathPoint2D _origin;
  KORMathDirection2D _first{1., 0.};
  KORMathDirection2D _second{0., 1.};
};

#endif
