#ifndef KORMathDirection_h
#define KORMathDirection_h

#include "KORMathVector.h"

// A unit vector: normalised on construction and on every change of its coordinates. The direction of
// a null vector is the null vector, which IsNull() reports.
class KORMathDirection : public KORMathVector
{
public:
  constexpr KORMathDirection() : KORMathVector(1., 0., 0.) {}
  constexpr KORMathDirection(double iX, double iY, double iZ) : KORMathVector(iX, iY, iZ) { MakeUnit(); }
  constexpr KORMathDirection(const KORMathVector& iVector) : KORMathVector(iVector) { MakeUnit(); }
  explicit KORMathDirection(const double iCoord[3]);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  void SetX(double iX);
  void SetY(double iY);
  void SetZ(double iZ);
  void SetCoord(double iX, double iY, double iZ);
  void SetCoord(const double iCoord[3]);

  constexpr KORMathDirection operator-() const { return KORMathDirection(-GetX(), -GetY(), -GetZ()); }

  // Scaling or adding would break the unit length: build a KORMathVector for that.
  KORMathVector& operator+=(const KORMathVector&) = delete;
  KORMathVector& operator-=(const KORMathVector&) = delete;
  KORMathVector& operator*=(double) = delete;
  KORMathVector& operator/=(double) = delete;

private:
  // Exactly unit (or null) vectors skip the square root, which keeps the constants constexpr.
  constexpr void MakeUnit()
  {
    const double squareNorm = SquareNorm();
    if (squareNorm != 1. && squareNorm != 0.)
      Normalize();
  }
};

inline constexpr KORMathDirection KORMathI(1., 0., 0.);
inline constexpr KORMathDirection KORMathJ(0., 1., 0.);
inline constexpr KORMathDirection KORMathK(0., 0., 1.);

#endif
