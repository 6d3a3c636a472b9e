#ifndef KORMathLine2D_h
#define KORMathLine2D_h

#include "KORMathDirection2D.h"
#include "KORMathPoint2D.h"

// A line of the plane parameterised as origin + t * length * direction: the line through two points
// has parameter 0 at the first and 1 at the second.
class KORMathLine2D
{
public:
  KORMathLine2D() = default;
  KORMathLine2D(const KORMathPoint2D& iOrigin, const KORMathVector2D& iDirection, double iLength);
  KORMathLine2D(const KORMathPoint2D& iStart, const KORMathPoint2D& iEnd);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  const KORMathPoint2D& GetOrigin() const { return _origin; }
  const KORMathDirection2D& GetDirection() const { return _direction; }
  double GetLength() const { return _length; }
  KORMathVector2D GetVector() const { return _length * _direction; }
  void SetOrigin(const KORMathPoint2D& iOrigin) { _origin = iOrigin; }
  void SetDirection(const KORMathVector2D& iDirection) { _direction = iDirection; }
  void SetLength(double iLength) { _length = iLength; }

  KORMathPoint2D EvalPoint(double iParam) const;
  // Parameter of the foot of iPoint on the line (0 on a line of null length).
  double GetParam(const KORMathPoint2D& iPoint) const;

private:
  KORMathPoint2D _origin;
  KORMathDirection2D _direction{1., 0.};
  double _length = 1.;
};

#endif
