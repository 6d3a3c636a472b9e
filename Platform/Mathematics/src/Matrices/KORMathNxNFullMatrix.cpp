#include "KORMathNxNFullMatrix.h"

#include <cstring>

const char* KORMathNxNFullMatrix::IsA() const
{
  return "KORMathNxNFullMatrix";
}

int KORMathNxNFullMatrix::IsAKindOf(const char* iClassName) const
{
  return (iClassName && std::strcmp(iClassName, "KORMathNxNFullMatrix") == 0) ||
         KORMathNxNMatrix::IsAKindOf(iClassName);
}
