#ifndef KORMathAxis_h
#define KORMathAxis_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"

// A frame of space: an origin and three unit directions (not forced orthogonal); the third is the
// axis proper of cylinders, cones and the like. Default: (KORMathO, KORMathI, KORMathJ, KORMathK).
class KORMathAxis
{
public:
  KORMathAxis() = default;
  KORMathAxis(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond,
              const KORMathVector& iThird);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  const KORMathPoint& GetOrigin() const { return _origin; }
  const KORMathDirection& GetFirstDirection() const { return _first; }
  const KORMathDirection& GetSecondDirection() const { return _second; }
  const KORMathDirection& GetThirdDirection() const { return _third; }
  void GetOrigin(KORMathPoint& oOrigin) const { oOrigin = _origin; }
  void GetDirections(KORMathDirection& oFirst, KORMathDirection& oSecond, KORMathDirection& oThird) const;
  void SetOrigin(const KORMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirections(const KORMathVector& iFirst, const KORMathVector& iSecond, const KORMathVector& iThird);

  // The point of coordinates (x, y, z) in the frame.
  KORMathPoint EvalPoint(double iX, double iY, double iZ) const;

private:
  KORMathPoint _origin;
  KORMathDirection _first = KORMathI;
  KORMathDirection _second = KORMathJ;
  KORMathDirection _third = KORMathK;
};

extern const KORMathAxis KORMathOIJK;

#endif
