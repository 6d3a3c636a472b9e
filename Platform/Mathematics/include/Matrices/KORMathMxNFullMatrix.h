#ifndef KORMathMxNFullMatrix_h
#define KORMathMxNFullMatrix_h

#include "KORMathMxNMatrix.h"

// The m x n matrix with every coefficient stored.
class KORMathMxNFullMatrix : public KORMathMxNMatrix
{
public:
  using KORMathMxNMatrix::KORMathMxNMatrix;
  KORMathMxNFullMatrix(const KORMathMxNMatrix& iOther) : KORMathMxNMatrix(iOther) {}

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
};

#endif
