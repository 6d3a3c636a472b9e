#include "KORMathSetOfPointsNDWithVectors.h"

#include "KORClassNameMacros.h"


#include <algorithm>

KORMathSetOfPointsNDWithVectors::KORMathSetOfPointsNDWithVectors(long iDimension, long iCapacity)
  : KORMathSetOfPointsND(iDimension, iCapacity)
{
  if (iCapacity > 0)
    _vectors.reserve(static_cast<std::size_t>(iCapacity * iDimension));
}

KORMathSetOfPointsNDWithVectors::KORMathSetOfPointsNDWithVectors(const KORMathSetOfPointsND& iSet)
  : KORMathSetOfPointsND(iSet.GetDimension())
{
  *this = iSet;
}

KORMathSetOfPointsNDWithVectors& KORMathSetOfPointsNDWithVectors::operator=(const KORMathSetOfPointsND& iSet)
{
  if (&iSet == this)
    return *this;
  KORMathSetOfPointsND::operator=(iSet);
  const auto* withVectors = dynamic_cast<const KORMathSetOfPointsNDWithVectors*>(&iSet);
  if (withVectors)
    _vectors = withVectors->_vectors;
  else
    _vectors.assign(static_cast<std::size_t>(GetNumberOfPoints() * GetDimension()), 0.);
  return *this;
}

KORImplementIsA(KORMathSetOfPointsNDWithVectors, KORMathSetOfPointsND)

void KORMathSetOfPointsNDWithVectors::Reset()
{
  KORMathSetOfPointsND::Reset();
  _vectors.clear();
}

void KORMathSetOfPointsNDWithVectors::AddPoint(const double* iPoint)
{
  KORMathSetOfPointsND::AddPoint(iPoint);
  _vectors.resize(_vectors.size() + static_cast<std::size_t>(GetDimension()), 0.);
}

void KORMathSetOfPointsNDWithVectors::InsertPoint(long iIndex, const double* iPoint)
{
  const std::vector<double> zero(static_cast<std::size_t>(GetDimension()), 0.);
  InsertPointWithVector(iIndex, iPoint, zero.data());
}

void KORMathSetOfPointsNDWithVectors::AddPointWithVector(const double* iPoint, const double* iVector)
{
  KORMathSetOfPointsND::AddPoint(iPoint);
  _vectors.insert(_vectors.end(), iVector, iVector + GetDimension());
}

void KORMathSetOfPointsNDWithVectors::InsertPointWithVector(long iIndex, const double* iPoint, const double* iVector)
{
  const long index = std::clamp(iIndex, 0L, GetNumberOfPoints());
  KORMathSetOfPointsND::InsertPoint(index, iPoint);
  _vectors.insert(_vectors.begin() + index * GetDimension(), iVector, iVector + GetDimension());
}

void KORMathSetOfPointsNDWithVectors::GetVector(long iIndex, double* oVector) const
{
  std::copy(GetVector(iIndex), GetVector(iIndex) + GetDimension(), oVector);
}

void KORMathSetOfPointsNDWithVectors::ReplaceVector(long iIndex, const double* iVector)
{
  std::copy(iVector, iVector + GetDimension(), _vectors.begin() + iIndex * GetDimension());
}

void KORMathSetOfPointsNDWithVectors::AutoInvert()
{
  KORMathSetOfPointsND::AutoInvert();
  for (double& value : _vectors)
    value = -value;
}

void KORMathSetOfPointsNDWithVectors::AddSet(const KORMathSetOfPointsND& iSet, long iFrom)
{
  const long start = GetNumberOfPoints();
  KORMathSetOfPointsND::AddSet(iSet, iFrom);
  const auto* withVectors = dynamic_cast<const KORMathSetOfPointsNDWithVectors*>(&iSet);
  if (!withVectors)
    return;
  for (long i = std::max(iFrom, 0L), k = start; i < iSet.GetNumberOfPoints(); ++i, ++k)
    ReplaceVector(k, withVectors->GetVector(i));
}

void KORMathSetOfPointsNDWithVectors::SelectPoints(const std::vector<long>& iOrder)
{
  std::vector<double> selected;
  selected.reserve(iOrder.size() * static_cast<std::size_t>(GetDimension()));
  for (long index : iOrder)
    selected.insert(selected.end(), GetVector(index), GetVector(index) + GetDimension());
  _vectors.swap(selected);
  KORMathSetOfPointsND::SelectPoints(iOrder);
}
