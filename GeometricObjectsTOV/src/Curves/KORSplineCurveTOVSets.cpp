#include "Curves/KORSplineCurveTOVSets.h"

#include "KORGeoThrow.h"
#include "KORMathSetOfPointsND.h"

#include <utility>

KORSplineCurveTOVSets::KORSplineCurveTOVSets(const KORMathSetOfPointsND* iParameters,
                                             const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivs,
                                             const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY, long iZ)
  : KORSplineCurveTOVSets(iParameters, iPoints, iFirstDerivs, iSecondDerivs, {iX, iY, iZ}, "KORSplineCurveTOV")
{
}

KORSplineCurveTOVSets::KORSplineCurveTOVSets(const KORMathSetOfPointsND* iParameters,
                                             const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivs,
                                             const KORMathSetOfPointsND* iSecondDerivs,
                                             std::vector<long> iCoordinates, const char* iClassName)
  : _parameters(iParameters), _sets{iPoints, iFirstDerivs, iSecondDerivs}, _coordinates(std::move(iCoordinates)),
    _count(0)
{
  const char* const names[4] = {"iParameters", "iPoints", "iFirstDerivs", "iSecondDerivs"};
  const KORMathSetOfPointsND* all[4] = {iParameters, iPoints, iFirstDerivs, iSecondDerivs};
  for (int i = 0; i < 4; ++i)
    if (!all[i])
      KORGeoThrowInputError(0x20001, names[i]);
  _count = iParameters->GetNumberOfPoints();
  for (const KORMathSetOfPointsND* set : _sets)
  {
    if (set->GetNumberOfPoints() != _count)
      KORGeoThrowInternalError(0x20002, iClassName);
    for (long coordinate : _coordinates)
      if (coordinate < 0 || coordinate >= set->GetDimension())
        KORGeoThrowInputError(0x20006, "Coordinate index", 0, set->GetDimension() - 1);
  }
}

std::vector<double> KORSplineCurveTOVSets::Parameters() const
{
  std::vector<double> values(static_cast<std::size_t>(_count));
  for (long i = 0; i < _count; ++i)
    values[static_cast<std::size_t>(i)] = _parameters->GetPoint(i)[0];
  return values;
}

void KORSplineCurveTOVSets::Read(long iPoint, long iBlock, long iIndex, double* oPoints, double* oFirstDerivs,
                                 double* oSecondDerivs) const
{
  double* outputs[3] = {oPoints, oFirstDerivs, oSecondDerivs};
  const long count = static_cast<long>(_coordinates.size());
  for (int s = 0; s < (oSecondDerivs ? 3 : 2); ++s)
  {
    const double* values = _sets[s]->GetPoint(iPoint);
    for (long c = 0; c < count; ++c)
      outputs[s][c * iBlock + iIndex] = values[_coordinates[static_cast<std::size_t>(c)]];
  }
}
