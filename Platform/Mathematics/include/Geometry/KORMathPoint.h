#ifndef KORMathPoint_h
#define KORMathPoint_h

#include "KORMathVector.h"

class KORMathPointf;

// A point of 3-D space. Differences of points are vectors; sums and scalar multiples of points are
// allowed for affine combinations such as (P0 + P1) / 2.
class KORMathPoint
{
public:
  constexpr KORMathPoint() = default;
  constexpr KORMathPoint(double iX, double iY, double iZ) : _x(iX), _y(iY), _z(iZ) {}
  explicit KORMathPoint(const double iCoord[3]);
  explicit KORMathPoint(const KORMathPointf& iPoint);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  constexpr double GetX() const { return _x; }
  constexpr double GetY() const { return _y; }
  constexpr double GetZ() const { return _z; }
  void SetX(double iX) { _x = iX; }
  void SetY(double iY) { _y = iY; }
  void SetZ(double iZ) { _z = iZ; }
  void GetCoord(double& oX, double& oY, double& oZ) const;
  void GetCoord(double oCoord[3]) const;
  void SetCoord(double iX, double iY, double iZ);
  void SetCoord(const double iCoord[3]);

  double DistanceTo(const KORMathPoint& iOther) const;
  double SquareDistanceTo(const KORMathPoint& iOther) const;

  KORMathPoint& operator+=(const KORMathVector& iV);
  KORMathPoint& operator-=(const KORMathVector& iV);
  constexpr bool operator==(const KORMathPoint& iOther) const = default;

private:
  double _x = 0.;
  double _y = 0.;
  double _z = 0.;
};

inline KORMathVector operator-(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return KORMathVector(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY(), iA.GetZ() - iB.GetZ());
}
inline KORMathPoint operator+(const KORMathPoint& iP, const KORMathVector& iV)
{
  return KORMathPoint(iP.GetX() + iV.GetX(), iP.GetY() + iV.GetY(), iP.GetZ() + iV.GetZ());
}
inline KORMathPoint operator-(const KORMathPoint& iP, const KORMathVector& iV)
{
  return KORMathPoint(iP.GetX() - iV.GetX(), iP.GetY() - iV.GetY(), iP.GetZ() - iV.GetZ());
}
inline KORMathPoint operator+(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return KORMathPoint(iA.GetX() + iB.GetX(), iA.GetY() + iB.GetY(), iA.GetZ() + iB.GetZ());
}
inline KORMathPoint operator*(double iFactor, const KORMathPoint& iP)
{
  return KORMathPoint(iFactor * iP.GetX(), iFactor * iP.GetY(), iFactor * iP.GetZ());
}
inline KORMathPoint operator*(const KORMathPoint& iP, double iFactor) { return iFactor * iP; }
inline KORMathPoint operator/(const KORMathPoint& iP, double iDivisor)
{
  return KORMathPoint(iP.GetX() / iDivisor, iP.GetY() / iDivisor, iP.GetZ() / iDivisor);
}

inline constexpr KORMathPoint KORMathO(0., 0., 0.);

#endif
