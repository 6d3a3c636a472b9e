#ifndef KORMathSharedAngleX_h
#define KORMathSharedAngleX_h

#include <cstddef>

class KORMathFunctionX;
class KORMathTrigonometricX;

// The coordinate functions of one curve when every one is a trigonometric function of one frequency
// (a circle's, an ellipse's): their values and first and second derivatives at t from one cosine and
// sine of the angle, each output bit for bit what the function gives alone (KORMathTrigonometricX::
// Eval). Recognised once at construction; the functions are borrowed. Nothing is allocated.
class KORMathSharedAngleX
{
public:
  KORMathSharedAngleX() = default;
  KORMathSharedAngleX(const KORMathFunctionX* const* iFunctions, std::size_t iCount);

  bool IsShared() const { return _count > 0; }

  // Function i's value into oX[i] (bit 1 of iOrders), first derivative into oX1[i] (bit 2) and second
  // into oX2[i] (bit 4); false, with nothing set, when the angle is not shared.
  bool Eval(double iT, unsigned iOrders, double* oX, double* oX1, double* oX2) const;

private:
  // Up to four coordinates (a curve's); more are read one by one.
  static constexpr std::size_t kMaxCount = 4;
  const KORMathTrigonometricX* _functions[kMaxCount] = {};
  std::size_t _count = 0;
};

#endif
