#include "KORIsClassName.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfVectors.h"

int KORMathSetOfVectors::IsAKindOf(const char* iName) const
{
  return KORIsClassName(iName, "KORMathSetOfVectors") ? 1 : 0;
}

int KORMathGridOfPoints::IsAKindOf(const char* iName) const
{
  return KORIsClassName(iName, "KORMathGridOfPoints") ? 1 : 0;
}

int KORMathGridOfVectors::IsAKindOf(const char* iName) const
{
  return KORIsClassName(iName, "KORMathGridOfVectors") ? 1 : 0;
}

int KORMathSetOfLongs::IsAKindOf(const char* iName) const
{
  return KORIsClassName(iName, "KORMathSetOfLongs") ? 1 : 0;
}
