#ifndef KORMathVector_h
#define KORMathVector_h

#include "KORMathConstants.h"

// A free vector of 3-D space. Angular predicates compare sin(angle) on normalised vectors with a
// tolerance (KORSqrtEpsg by default); a null vector is parallel and orthogonal to every vector.
class KORMathVector
{
public:
  constexpr KORMathVector() = default;
  constexpr KORMathVector(double iX, double iY, double iZ) : _x(iX), _y(iY), _z(iZ) {}
  explicit KORMathVector(const double iCoord[3]);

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

  constexpr double SquareNorm() const { return _x * _x + _y * _y + _z * _z; }
  double Norm() const;
  // Makes the vector unit and returns its former norm; a null vector stays null.
  double Normalize();
  bool IsNull() const { return _x == 0. && _y == 0. && _z == 0.; }

  // Splits the vector into its component along iAxis and the rest, orthogonal to iAxis.
  void OrthoComponents(const KORMathVector& iAxis, KORMathVector& oAlong, KORMathVector& oOrthogonal) const;

  bool IsParallel(const KORMathVector& iOther, double iTolerance = KORSqrtEpsg) const;
  bool IsOrthogonal(const KORMathVector& iOther, double iTolerance = KORSqrtEpsg) const;

  // Radians: unoriented in [0, pi]; oriented about iReference (counterclockwise seen from its tip) in [0, 2 pi).
  double GetAngleTo(const KORMathVector& iOther) const;
  double GetAngleTo(const KORMathVector& iOther, const KORMathVector& iReference) const;
  // Degrees: unoriented in [0, 180]; oriented about iReference in (-180, 180].
  double AngleTo(const KORMathVector& iOther) const;
  double AngleTo(const KORMathVector& iOther, const KORMathVector& iReference) const;

  KORMathVector& operator+=(const KORMathVector& iOther);
  KORMathVector& operator-=(const KORMathVector& iOther);
  KORMathVector& operator*=(double iFactor);
  KORMathVector& operator/=(double iDivisor);
  constexpr KORMathVector operator-() const { return KORMathVector(-_x, -_y, -_z); }
  constexpr bool operator==(const KORMathVector& iOther) const = default;

private:
  double _x = 0.;
  double _y = 0.;
  double _z = 0.;
};

inline KORMathVector operator+(const KORMathVector& iA, const KORMathVector& iB)
{
  return KORMathVector(iA.GetX() + iB.GetX(), iA.GetY() + iB.GetY(), iA.GetZ() + iB.GetZ());
}
inline KORMathVector operator-(const KORMathVector& iA, const KORMathVector& iB)
{
  return KORMathVector(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY(), iA.GetZ() - iB.GetZ());
}
inline KORMathVector operator*(double iFactor, const KORMathVector& iV)
{
  return KORMathVector(iFactor * iV.GetX(), iFactor * iV.GetY(), iFactor * iV.GetZ());
}
inline KORMathVector operator*(const KORMathVector& iV, double iFactor) { return iFactor * iV; }
inline KORMathVector operator/(const KORMathVector& iV, double iDivisor)
{
  return KORMathVector(iV.GetX() / iDivisor, iV.GetY() / iDivisor, iV.GetZ() / iDivisor);
}
// Scalar product.
inline constexpr double operator*(const KORMathVector& iA, const KORMathVector& iB)
{
  return iA.GetX() * iB.GetX() + iA.GetY() * iB.GetY() + iA.GetZ() * iB.GetZ();
}
// Vector product.
inline constexpr KORMathVector operator^(const KORMathVector& iA, const KORMathVector& iB)
{
  return KORMathVector(iA.GetY() * iB.GetZ() - iA.GetZ() * iB.GetY(), iA.GetZ() * iB.GetX() - iA.GetX() * iB.GetZ(),
                       iA.GetX() * iB.GetY() - iA.GetY() * iB.GetX());
}

// Euclidean length of a 3-vector.
double KORVectorNorm3D(const double iVector[3]);
double KORVectorNorm3D(const KORMathVector& iVector);

#endif
