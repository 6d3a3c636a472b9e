#ifndef KORMathSumXYsDel_h
#define KORMathSumXYsDel_h

#include "KORMathSumXYs.h"

// The sum that owns and deletes its two functions.
class KORMathSumXYsDel : public KORMathSumXYs
{
public:
  KORMathSumXYsDel(const KORMathFunctionX* iF, const KORMathFunctionX* iG);
  KORMathSumXYsDel(const KORMathSumXYsDel&) = delete;
  KORMathSumXYsDel& operator=(const KORMathSumXYsDel&) = delete;
  ~KORMathSumXYsDel() override;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;
  int GetSize() const override;
};

#endif
