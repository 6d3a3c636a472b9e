#ifndef KORMathPoint2D_h
#define KORMathPoint2D_h

#include "KORMathVector2D.h"

// A point of the plane (parameter planes, sketches).
class KORMathPoint2D
{
public:
  constexpr KORMathPoint2D() = default;
  constexpr KORMathPoint2D(double iX, double iY) : _x(iX), _y(iY) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  constexpr double GetX() const { return _x; }
  constexpr double GetY() const { return _y; }
  void SetX(double iX) { _x = iX; }
  void SetY(double iY) { _y = iY; }
  void GetCoord(double& oX, double& oY) const;
  void SetCoord(double iX, double iY);

  double DistanceTo(const KORMathPoint2D& iOther) const;
  double SquareDistanceTo(const KORMathPoint2D& iOther) const;

  KORMathPoint2D& operator+=(const KORMathVector2D& iV);
  KORMathPoint2D& operator-=(const KORMathVector2D& iV);
  constexpr bool operator==(const KORMathPoint2D& iOther) const = default;

private:
  double _x = 0.;
  double _y = 0.;
};

inline KORMathVector2D operator-(const KORMathPoint2D& iA, const KORMathPoint2D& iB)
{
  return KORMathVector2D(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY());
}
inline KORMathPoint2D operator+(const KORMathPoint2D& iP, const KORMathVector2D& iV)
{
  return KORMathPoint2D(iP.GetX() + iV.GetX(), iP.GetY() + iV.GetY());
}
inline KORMathPoint2D operator-(const KORMathPoint2D& iP, const KORMathVector2D& iV)
{
  return KORMathPoint2D(iP.GetX() - iV.GetX(), iP.GetY() - iV.GetY());
}
inline KORMathPoint2D operator+(const KORMathPoint2D& iA, const KORMathPoint2D& iB)
{
  return KORMathPoint2D(iA.GetX() + iB.GetX(), iA.GetY() + iB.GetY());
}
inline KORMathPoint2D operator*(double iFactor, const KORMathPoint2D& iP)
{
  return KORMathPoint2D(iFactor * iP.GetX(), iFactor * iP.GetY());
}
inline KORMathPoint2D operator*(const KORMathPoint2D& iP, double iFactor) { return iFactor * iP; }
inline KORMathPoint2D operator/(const KORMathPoint2D& iP, double iDivisor)
{
  return KORMathPoint2D(iP.GetX() / iDivisor, iP.GetY() / iDivisor);
}

#endif
