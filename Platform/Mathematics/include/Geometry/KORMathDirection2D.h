#ifndef KORMathDirection2D_h
#define KORMathDirection2D_h

#include "KORMathVector2D.h"

// A unit vector of the plane, normalised on construction and on every change of its coordinates;
// the direction of a null vector is the null vector (IsNull()).
class KORMathDirection2D : public KORMathVector2D
{
public:
  constexpr KORMathDirection2D() : KORMathVector2D(1., 0.) {}
  constexpr KORMathDirection2D(double iX, double iY) : KORMathVector2D(iX, iY) { MakeUnit(); }
  constexpr KORMathDirection2D(const KORMathVector2D& iVector) : KORMathVector2D(iVector) { MakeUnit(); }

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  void SetX(double iX);
  void SetY(double iY);
  void SetCoord(double iX, double iY);

  constexpr KORMathDirection2D operator-() const { return KORMathDirection2D(-GetX(), -GetY()); }

  KORMathVector2D& operator+=(const KORMathVector2D&) = delete;
  KORMathVector2D& operator-=(const KORMathVector2D&) = delete;
  KORMathVector2D& operator*=(double) = delete;
  KORMathVector2D& operator/=(double) = delete;

private:
  constexpr void MakeUnit()
  {
    const double squareNorm = SquareNorm();
    if (squareNorm != 1. && squareNorm != 0.)
      Normalize();
  }
};

#endif
