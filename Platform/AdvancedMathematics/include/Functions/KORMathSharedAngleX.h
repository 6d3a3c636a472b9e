#ifndef KORMathSharedAngleX_h
#define KORMathSharedAngleX_h

#include <cstddef>
#include <vector>

class KORMathFunctionX;
class KORMathTrigonometricX;

// The coordinate functions of one curve when every one is a trigonometric function of one frequency
// (a circle's, an ellipse's): their values and first and second derivatives at t from one cosine and
// sine of the angle, each output bit for bit what the function gives alone (KORMathTrigonometricX::
// Eval). Recognised once at construction; the functions are borrowed. Evaluating allocates nothing.
class KORMathSharedAngleX
{
public:
  KORMathSharedAngleX() = default;
  KORMathSharedAngleX(const KORMathFunctionX* const* iFunctions, std::size_t iCount);

  bool IsShared() const { return !_functions.empty(); }

  // Function i's value into oX[i] (bit 1 of iOrders), first derivative into oX1[i] (bit 2) and second
  // into oX2[i] (bit 4); false, with nothing set, when the angle is not shared.
  bool Eval(double iT, unsigned iOrders, double* oX, double* oX1, double* oX2) const;

private:
  std::vector<const KORMathTrigonometricX*> _functions;
};

#endif
