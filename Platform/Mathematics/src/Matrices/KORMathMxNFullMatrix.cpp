#include "KORMathMxNFullMatrix.h"

#include <cstring>

const char* KORMathMxNFullMatrix::IsA() const
{
  return "KORMathMxNFullMatrix";
}

int KORMathMxNFullMatrix::IsAKindOf(const char* iClassName) const
{
  return (iClassName && std::strcmp(iClassName, "KORMathMxNFullMatrix") == 0) ||
         KORMathMxNMatrix::IsAKindOf(iClassName);
}
