#ifndef KORMathVector2D_h
#define KORMathVector2D_h

#include "KORMathConstants.h"

// A free vector of the plane (parameter planes, sketches). Angular predicates as for KORMathVector.
class KORMathVector2D
{
public:
  constexpr KORMathVector2D() = default;
  constexpr KORMathVector2D(double iX, double iY) : _x(iX), _y(iY) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  constexpr double GetX() const { return _x; }
  constexpr double GetY() const { return _y; }
  void SetX(double iX) { _x = iX; }
  void SetY(double iY) { _y = iY; }
  void GetCoord(double& oX, double& oY) const;
  void SetCoord(double iX, double iY);

  constexpr double SquareNorm() const { return _x * _x + _y * _y; }
  double Norm() const;
  // Makes the vector unit and returns its former norm; a null vector stays null.
  double Normalize();
  bool IsNull() const { return _x == 0. && _y == 0.; }

  bool IsParallel(const KORMathVector2D& iOther, double iTolerance = KORSqrtEpsg) const;
  bool IsOrthogonal(const KORMathVector2D& iOther, double iTolerance = KORSqrtEpsg) const;

  // Counterclockwise angle from this vector to iOther: radians in [0, 2 pi), degrees in (-180, 180].
  double GetAngleTo(const KORMathVector2D& iOther) const;
  double AngleTo(const KORMathVector2D& iOther) const;

  KORMathVector2D& operator+=(const KORMathVector2D& iOther);
  KORMathVector2D& operator-=(const KORMathVector2D& iOther);
  KORMathVector2D& operator*=(double iFactor);
  KORMathVector2D& operator/=(double iDivisor);
  constexpr KORMathVector2D operator-() const { return KORMathVector2D(-_x, -_y); }
  constexpr bool operator==(const KORMathVector2D& iOther) const = default;

private:
  double _x = 0.;
  double _y = 0.;
};

inline KORMathVector2D operator+(const KORMathVector2D& iA, const KORMathVector2D& iB)
{
  return KORMathVector2D(iA.GetX() + iB.GetX(), iA.GetY() + iB.GetY());
}
inline KORMathVector2D operator-(const KORMathVector2D& iA, const KORMathVector2D& iB)
{
  return KORMathVector2D(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY());
}
inline KORMathVector2D operator*(double iFactor, const KORMathVector2D& iV)
{
  return KORMathVector2D(iFactor * iV.GetX(), iFactor * iV.GetY());
}
inline KORMathVector2D operator*(const KORMathVector2D& iV, double iFactor) { return iFactor * iV; }
inline KORMathVector2D operator/(const KORMathVector2D& iV, double iDivisor)
{
  return KORMathVector2D(iV.GetX() / iDivisor, iV.GetY() / iDivisor);
}
// Scalar product.
inline constexpr double operator*(const KORMathVector2D& iA, const KORMathVector2D& iB)
{
  return iA.GetX() * iB.GetX() + iA.GetY() * iB.GetY();
}
// The z component of the vector product.
inline constexpr double operator^(const KORMathVector2D& iA, const KORMathVector2D& iB)
{
  return iA.GetX() * iB.GetY() - iA.GetY() * iB.GetX();
}

#endif
