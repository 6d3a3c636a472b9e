#ifndef KORMathCombinationXDel_h
#define KORMathCombinationXDel_h

#include "KORMathCombinationX.h"

// The combination that owns and deletes its functions (which must then be distinct).
class KORMathCombinationXDel : public KORMathCombinationX
{
public:
  KORMathCombinationXDel(long iCount, const KORMathFunctionX* const* iFunctions, const double* iCoefficients,
                         double iConstant);
  KORMathCombinationXDel(const KORMathCombinationXDel&) = delete;
  KORMathCombinationXDel& operator=(const KORMathCombinationXDel&) = delete;
  ~KORMathCombinationXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;
};

#endif
