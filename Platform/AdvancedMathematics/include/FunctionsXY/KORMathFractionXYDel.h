#ifndef KORMathFractionXYDel_h
#define KORMathFractionXYDel_h

#include "KORMathFractionXY.h"

// The fraction that owns and deletes its numerator and denominator.
class KORMathFractionXYDel : public KORMathFractionXY
{
public:
  KORMathFractionXYDel(const KORMathFunctionXY* iNumerator, const KORMathFunctionXY* iDenominator);
  KORMathFractionXYDel(const KORMathFractionXYDel&) = delete;
  KORMathFractionXYDel& operator=(const KORMathFractionXYDel&) = delete;
  ~KORMathFractionXYDel() override;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;
  int GetSize() const override;
};

#endif
