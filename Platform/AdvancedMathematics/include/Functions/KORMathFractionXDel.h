#ifndef KORMathFractionXDel_h
#define KORMathFractionXDel_h

#include "KORMathFractionX.h"

// The fraction that owns and deletes its numerator and denominator (which must then be distinct).
class KORMathFractionXDel : public KORMathFractionX
{
public:
  KORMathFractionXDel(const KORMathFunctionX* iNumerator, const KORMathFunctionX* iDenominator);
  KORMathFractionXDel(const KORMathFractionXDel&) = delete;
  KORMathFractionXDel& operator=(const KORMathFractionXDel&) = delete;
  ~KORMathFractionXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // A copy that owns copies: sharing would delete the functions twice.
  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;
};

#endif
