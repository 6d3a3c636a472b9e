#ifndef KORMathSharedAngleCombinationX_h
#define KORMathSharedAngleCombinationX_h

#include "KORMathSharedAngleX.h"

#include <cstddef>

class KORMathFunctionX;
class KORMathLinearX;

// The coordinate functions of one curve when every one is a combination of linear functions and
// trigonometric functions of one frequency (a helix's): their values at t from one cosine and sine
// of the angle, each bit for bit what the combination gives alone (KORMathCombinationX::Eval).
// Recognised once at construction; the functions are borrowed. Nothing is allocated.
class KORMathSharedAngleCombinationX
{
public:
  KORMathSharedAngleCombinationX() = default;
  KORMathSharedAngleCombinationX(const KORMathFunctionX* const* iFunctions, std::size_t iCount);

  bool IsShared() const { return _count > 0; }

  // Function i's value into oX[i]; false, with nothing set, when the angle is not shared.
  bool Eval(double iT, double* oX) const;

private:
  // Up to four coordinates (a curve's) of up to four terms each.
  static constexpr std::size_t kMaxCount = 4;
  static constexpr std::size_t kMaxTerms = 4;
  struct Term
  {
    double coefficient = 0.0;
    // Null for a trigonometric term, read from the shared angle.
    const KORMathLinearX* linear = nullptr;
    std::size_t angle = 0;
  };
  struct Coordinate
  {
    double constant = 0.0;
    Term terms[kMaxTerms];
    std::size_t termCount = 0;
  };
  Coordinate _coordinates[kMaxCount];
  std::size_t _count = 0;
  KORMathSharedAngleX _angle;
};

#endif
