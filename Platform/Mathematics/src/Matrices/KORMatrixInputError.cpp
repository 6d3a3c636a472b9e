#include "KORMatrixInputError.h"

#include "KORMathInputError.h"

void KORRaiseMatrixInputError(const char* iOperation)
{
  KORMathInputError error("InvalidMatrixDimension", "KORMathematics");
  error.SetParameters(1, iOperation);
  error.Throw(__FILE__, __LINE__);
}
