#ifndef KORMathNxNFullMatrix_h
#define KORMathNxNFullMatrix_h

#include "KORMathNxNMatrix.h"

// The square matrix with every coefficient stored.
class KORMathNxNFullMatrix : public KORMathNxNMatrix
{
public:
  using KORMathNxNMatrix::KORMathNxNMatrix;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
};

#endif
