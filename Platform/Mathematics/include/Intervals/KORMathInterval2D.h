#ifndef KORMathInterval2D_h
#define KORMathInterval2D_h

#include "KORMathInterval.h"

// A box X x Y of the plane: the domain of the two-variable solvers and minimisers.
class KORMathInterval2D
{
public:
  KORMathInterval2D() = default;
  KORMathInterval2D(const KORMathInterval& iX, const KORMathInterval& iY) : _x(iX), _y(iY) {}
  KORMathInterval2D(double iXMin, double iXMax, double iYMin, double iYMax) : _x(iXMin, iXMax), _y(iYMin, iYMax) {}

  bool operator==(const KORMathInterval2D& iOther) const = default;

  const KORMathInterval& GetIntervalX() const { return _x; }
  const KORMathInterval& GetIntervalY() const { return _y; }
  void SetIntervalX(const KORMathInterval& iX) { _x = iX; }
  void SetIntervalY(const KORMathInterval& iY) { _y = iY; }

  bool IsEmpty() const { return _x.IsEmpty() || _y.IsEmpty(); }
  // The larger of the two widths.
  double Width() const;
  void GetMiddle(double& oX, double& oY) const;
  bool IsContaining(double iX, double iY, double iTolerance = 0.0) const;
  bool IsIncludedIn(const KORMathInterval2D& iOther) const;
  KORMathInterval2D Intersection(const KORMathInterval2D& iOther) const;
  void ExtendToPoint(double iX, double iY);

private:
  KORMathInterval _x;
  KORMathInterval _y;
};

#endif
