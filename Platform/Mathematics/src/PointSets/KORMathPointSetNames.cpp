#include "Geometry/KORMathInternal.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfVectors.h"

int KORMathSetOfVectors::IsAKindOf(const char* iName) const
{
  return KORMathSameName(iName, "KORMathSetOfVectors") ? 1 : 0;
}

int KORMathGridOfPoints::IsAKindOf(const char* iName) const
{
  return KORMathSameName(iName, "KORMathGridOfPoints") ? 1 : 0;
}

int KORMathGridOfVectors::IsAKindOf(const char* iName) const
{
  return KORMathSameName(iName, "KORMathGridOfVectors") ? 1 : 0;
}

int KORMathSetOfLongs::IsAKindOf(const char* iName) const
{
  return KORMathSameName(iName, "KORMathSetOfLongs") ? 1 : 0;
}
