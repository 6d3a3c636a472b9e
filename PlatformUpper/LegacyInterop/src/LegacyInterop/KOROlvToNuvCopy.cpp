#include "KOROlvToNuvCopy.h"

#include "KOROlvCurrentModelScope.h"
#include "KOROlvTransfertCurve.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "KORPlane.h"

#include <cmath>
#include <new>

namespace
{
// Clouds larger than this are refused rather than read.
constexpr int kMaxCloudPoints = 1 << 22;

bool Finite(const double* iValues, size_t iCount)
{
  for (size_t i = 0; i < iCount; ++i)
  {
    if (!std::isfinite(iValues[i]))
      return false;
  }
  return true;
}

void CopyPoint(KORGeoFactory& iFactory, int iModel, int iElement, ListOfKORGeometry& ioCopies)
{
  double xyz[3] = {0, 0, 0};
  int count = 3, code = 0;
  girmat(iModel, iElement, count, xyz, code);
  if (code || count != 3 || !Finite(xyz, 3))
    return;
  ioCopies.Append(iFactory.CreateCartesianPoint(xyz[0], xyz[1], xyz[2]));
}

void CopyCloud(KORGeoFactory& iFactory, int iElement, ListOfKORGeometry& ioCopies)
{
  int points = 0, seconds = 0, code = 0;
  iwgdnb(iElement, points, seconds, code);
  if (code || points < 0 || seconds < 0 || points > kMaxCloudPoints || seconds > kMaxCloudPoints)
    return;
  std::vector<double> values(3 * static_cast<size_t>(points)), second(3 * static_cast<size_t>(seconds));
  iwgdou(iElement, values.data(), second.data(), code);
  if (code || !Finite(values.data(), values.size()))
    return;
  for (int i = 0; i < points; ++i)
    ioCopies.Append(iFactory.CreateCartesianPoint(values[3 * i], values[3 * i + 1], values[3 * i + 2]));
}

void CopyPlane(KORGeoFactory& iFactory, int iModel, int iElement, ListOfKORGeometry& ioCopies)
{
  // Origin, first direction, second direction.
  double values[9] = {};
  int count = 9, code = 0;
  girmat(iModel, iElement, count, values, code);
  if (code || count != 9 || !Finite(values, 9))
    return;
  const KORMathVector first(values[3], values[4], values[5]), second(values[6], values[7], values[8]);
  if (!((first ^ second).Norm() > 0.0))
    return;
  const KORMathPlane plane(KORMathPoint(values[0], values[1], values[2]), first, second);
  ioCopies.Append(iFactory.CreatePlane(plane));
}

void CopyElement(KORGeoFactory& iFactory, int iModel, int iElement, ListOfKORGeometry& ioCopies)
{
  int type = 0, subtype = 0, third = 0, code = 0;
  girtps(iModel, iElement, type, subtype, third, code);
  if (code)
    return;
  switch (type)
  {
  case 1:
    return CopyPoint(iFactory, iModel, iElement, ioCopies);
  case 11:
    return CopyCloud(iFactory, iElement, ioCopies);
  case 4:
    return CopyPlane(iFactory, iModel, iElement, ioCopies);
  default:
    if (KORCurve* curve = KOROlvTransfertCurve(&iFactory, iModel, {iElement})[1])
      ioCopies.Append(curve);
  }
}
} // namespace

ListOfKORGeometry KOROlvToNuvCopy(int iModel, const std::vector<int>& iElements, KORGeoFactory* iFactory)
{
  ListOfKORGeometry copies;
  const KOROlvCurrentModelScope current(iModel);
  if (!iFactory || !current.Valid())
    return copies;
  for (int element : iElements)
  {
    // An element the modeler refuses part of gives nothing: what it made so far is taken back.
    ListOfKORGeometry made;
    try
    {
      CopyElement(*iFactory, iModel, element, made);
    }
    catch (const KORError&)
    {
      for (int i = 0; i < made.Size(); ++i)
        iFactory->Remove(made[i], KORITOVContainer::KORRemoveObjectOnly);
      continue;
    }
    catch (const std::bad_alloc&)
    {
      for (int i = 0; i < made.Size(); ++i)
        iFactory->Remove(made[i], KORITOVContainer::KORRemoveObjectOnly);
      continue;
    }
    for (int i = 0; i < made.Size(); ++i)
    {
      if (made[i])
        copies.Append(made[i]);
    }
  }
  return copies;
}
