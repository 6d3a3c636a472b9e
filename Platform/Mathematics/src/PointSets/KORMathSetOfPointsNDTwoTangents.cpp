#include "KORMathSetOfPointsNDTwoTangents.h"

#include "KORClassNameMacros.h"


KORMathSetOfPointsNDTwoTangents::KORMathSetOfPointsNDTwoTangents(long iDimension, long iCapacity)
  : KORMathSetOfPointsND(iDimension, iCapacity)
{
}

KORMathSetOfPointsNDTwoTangents::KORMathSetOfPointsNDTwoTangents(const KORMathSetOfPointsND& iSet)
  : KORMathSetOfPointsND(iSet.GetDimension())
{
  *this = iSet;
}

KORMathSetOfPointsNDTwoTangents& KORMathSetOfPointsNDTwoTangents::operator=(const KORMathSetOfPointsND& iSet)
{
  if (&iSet == this)
    return *this;
  KORMathSetOfPointsND::operator=(iSet);
  const auto* twoTangents = dynamic_cast<const KORMathSetOfPointsNDTwoTangents*>(&iSet);
  _first = twoTangents ? twoTangents->_first : std::vector<double>();
  _last = twoTangents ? twoTangents->_last : std::vector<double>();
  return *this;
}

KORImplementIsA(KORMathSetOfPointsNDTwoTangents, KORMathSetOfPointsND)

void KORMathSetOfPointsNDTwoTangents::Reset()
{
  KORMathSetOfPointsND::Reset();
  _first.clear();
  _last.clear();
}

void KORMathSetOfPointsNDTwoTangents::SetFirstTangent(const double* iTangent)
{
  _first.assign(iTangent, iTangent + GetDimension());
}

void KORMathSetOfPointsNDTwoTangents::SetLastTangent(const double* iTangent)
{
  _last.assign(iTangent, iTangent + GetDimension());
}

void KORMathSetOfPointsNDTwoTangents::AutoInvert()
{
  KORMathSetOfPointsND::AutoInvert();
  _first.swap(_last);
  for (double& value : _first)
    value = -value;
  for (double& value : _last)
    value = -value;
}
