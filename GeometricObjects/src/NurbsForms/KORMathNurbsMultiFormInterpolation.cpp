#include "KORMathNurbsMultiForm.h"

#include "KORKnotVector.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsInterpolation.h"

#include <memory>
#include <vector>

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const KORMathSetOfPointsND* iPoints, const double* iParameters)
{
  if (!iPoints || iPoints->GetDimension() < 3 || iPoints->GetDimension() % 3 != 0)
    Refuse(__FILE__, __LINE__);
  const long dimension = iPoints->GetDimension();
  const long count = iPoints->GetNumberOfPoints();
  std::vector<double> parameters(static_cast<size_t>(count));
  if (iParameters)
    parameters.assign(iParameters, iParameters + count);
  else
    iPoints->InitializeParameters(parameters.data());
  const KORKnotVector knotVector(iPoints->IsPeriodic() ? 1L : 0L, count, parameters.data(), 2L, 0L);

  // Coordinate-major, as the tangents come.
  std::vector<double> coordinates(static_cast<size_t>(dimension * count));
  for (long point = 0; point < count; ++point)
    for (long c = 0; c < dimension; ++c)
      coordinates[static_cast<size_t>(c * count + point)] = iPoints->GetPoint(point)[c];
  std::vector<double> tangents(static_cast<size_t>(dimension * count));
  iPoints->ComputeTangents(parameters.data(), tangents.data());

  // Pole p of form f is point p x forms + f of the result: the multi-form's own layout.
  const std::unique_ptr<KORMathPoint[]> poles(
    GetHermitInterpolationResult(coordinates.data(), tangents.data(), count, &knotVector, dimension));
  Fill(poles.get(), 0, knotVector, 3, dimension / 3, nullptr);
  if (_knotVector->IsPeriodic())
    RemovePeriodicity();
}
