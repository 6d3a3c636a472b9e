#include "KORFrFNurbsMultiForm.h"

#include "KORFrFFormTools.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsInterpolation.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "NurbsNumerics/KORNurbsArcInverses.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A pole array of the conversions, freed with the array delete.
using PoleArray = std::unique_ptr<KORMathPoint[]>;

// The cross poles (row q holding pole j of every row at q x P + j) as a grid.
KORMathGridOfPoints GridOf(const KORMathPoint* iPoles, long iRows, long iColumns)
{
  KORMathGridOfPoints grid(iRows, iColumns);
  for (long q = 0; q < iRows; ++q)
    for (long j = 0; j < iColumns; ++j)
      grid.SetPoint(iPoles[q * iColumns + j], q, j);
  return grid;
}

KORNurbsSurface* MakeSurface(KORGeoFactory* iFactory, KORNurbsSurface* ioSurface, const KORKnotVector& iKnotsU,
                             const KORKnotVector& iKnotsV, long iIsRational, const KORMathGridOfPoints& iGrid,
                             const std::vector<double>& iWeights)
{
  const double* weights = iIsRational ? iWeights.data() : nullptr;
  if (ioSurface)
  {
    ioSurface->Set(iKnotsU, iKnotsV, iIsRational, iGrid, weights);
    return ioSurface;
  }
  return iFactory->CreateNurbsSurface(iKnotsU, iKnotsV, iIsRational, iGrid, weights, KORParameterizationAsGiven);
}

// One row of iCount values per form, read in the set's order.
std::vector<std::vector<double>> QuinticRows(KORMathSetOfPointsND& ioSet, size_t iForms, size_t iCount)
{
  std::vector<std::vector<double>> rows;
  ioSet.Beginning();
  while (rows.size() < iForms && ioSet.Next())
    rows.emplace_back(ioSet.GetPoint(), ioSet.GetPoint() + iCount);
  if (rows.size() != iForms)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  return rows;
}

// The tangents of the C2 cubic spline through the sections at the parameters, one row per section.
std::vector<std::vector<double>> SplineTangentRows(const KORMathSetOfPointsND& iSections,
                                                   const std::vector<double>& iParameters)
{
  const size_t forms = iParameters.size();
  const size_t count = static_cast<size_t>(iSections.GetDimension());
  std::vector<double> tangents(forms * count);
  iSections.ComputeTangents(iParameters.data(), tangents.data());
  std::vector<std::vector<double>> rows(forms, std::vector<double>(count));
  for (size_t k = 0; k < forms; ++k)
    for (size_t c = 0; c < count; ++c)
      rows[k][c] = tangents[c * forms + k];
  return rows;
}

// The second derivatives at the sections of the cubic arcs through the values and first derivatives: the
// mean of the two arcs' inside, the one arc's at the ends. A cubic across the sections is kept exactly.
std::vector<std::vector<double>> HermiteSecondDerivatives(const KORMathSetOfPointsND& iSections,
                                                          const std::vector<double>& iParameters,
                                                          const std::vector<std::vector<double>>& iFirst)
{
  const size_t forms = iParameters.size();
  const size_t count = static_cast<size_t>(iSections.GetDimension());
  std::vector<std::vector<double>> rows(forms, std::vector<double>(count, 0.0));
  std::vector<int> sides(forms, 0);
  for (size_t k = 0; k + 1 < forms; ++k)
  {
    const double h = iParameters[k + 1] - iParameters[k];
    const double* p0 = iSections.GetPoint(static_cast<long>(k));
    const double* p1 = iSections.GetPoint(static_cast<long>(k + 1));
    for (size_t c = 0; c < count; ++c)
    {
      const double chord = 6.0 * (p1[c] - p0[c]) / (h * h);
      rows[k][c] += chord - (4.0 * iFirst[k][c] + 2.0 * iFirst[k + 1][c]) / h;
      rows[k + 1][c] += -chord + (2.0 * iFirst[k][c] + 4.0 * iFirst[k + 1][c]) / h;
    }
    ++sides[k];
    ++sides[k + 1];
  }
  for (size_t k = 0; k < forms; ++k)
    for (double& value : rows[k])
      value /= sides[k];
  return rows;
}

bool IsZeroRow(const double* iRow, long iDimension)
{
  return std::all_of(iRow, iRow + iDimension, [](double iValue) { return iValue == 0.0; });
}
} // namespace

KORNurbsSurface* KORFrFNurbsMultiForm::InterpolToNurbsSurface(KORGeoFactory* iFactory, KORKnotVector* iCrossKnots,
                                                              KORNurbsSurface* ioSurface)
{
  const long nbPoles = GetNumberOfCPsByForm();
  KORMathSetOfPointsND zeroTangents(3 * std::max(nbPoles, 1L));
  const std::vector<double> zero(static_cast<size_t>(zeroTangents.GetDimension()), 0.0);
  zeroTangents.AddPoint(zero.data());
  zeroTangents.AddPoint(zero.data());
  return InterpolToNurbsSurface(iFactory, iCrossKnots, &zeroTangents, ioSurface);
}

KORNurbsSurface* KORFrFNurbsMultiForm::InterpolToNurbsSurface(KORGeoFactory* iFactory, KORKnotVector* iCrossKnots,
                                                              KORMathSetOfPointsND* iCrossTangents,
                                                              KORNurbsSurface* ioSurface)
{
  const long nbForms = _nbForms;
  const long nbPoles = GetNumberOfCPsByForm();
  const long dimension = 3 * nbPoles;
  if (!_knotVector || nbForms < 2 || (!iFactory && !ioSurface) || !iCrossTangents ||
      iCrossTangents->GetDimension() != dimension || iCrossTangents->GetNumberOfPoints() < 2)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  if (iCrossKnots && iCrossKnots->GetNumberOfKnots() != nbForms)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  // Each form is one point of dimension 3P; the interpolation reads the values coordinate-major.
  KORMathSetOfPointsNDTwoTangents sections(dimension, nbForms);
  const size_t width = static_cast<size_t>(nbForms);
  std::vector<double> values(static_cast<size_t>(dimension) * width);
  std::vector<double> point(static_cast<size_t>(dimension));
  for (size_t k = 0; k < width; ++k)
  {
    for (size_t j = 0; j < static_cast<size_t>(nbPoles); ++j)
    {
      const KORMathPoint& pole = _poles[j * width + k];
      const double coordinates[3] = {pole.GetX(), pole.GetY(), pole.GetZ()};
      for (size_t c = 0; c < 3; ++c)
      {
        point[3 * j + c] = coordinates[c];
        values[(3 * j + c) * width + k] = coordinates[c];
      }
    }
    sections.AddPoint(point.data());
  }

  std::unique_ptr<KORKnotVector> computed;
  std::vector<double> parameters(width);
  if (iCrossKnots)
  {
    const double* knots = nullptr;
    iCrossKnots->GetKnots(knots);
    parameters.assign(knots, knots + nbForms);
  }
  else
  {
    sections.InitializeParameters(parameters.data());
    computed = std::make_unique<KORKnotVector>(0, nbForms, parameters.data(), 2, 0);
  }
  const KORKnotVector& crossKnots = iCrossKnots ? *iCrossKnots : *computed;

  // A zero row leaves its end free: imposing it would stop the surface across its first or last section.
  if (!IsZeroRow(iCrossTangents->GetPoint(0), dimension))
    sections.SetFirstTangent(iCrossTangents->GetPoint(0));
  if (!IsZeroRow(iCrossTangents->GetPoint(1), dimension))
    sections.SetLastTangent(iCrossTangents->GetPoint(1));
  std::vector<double> derivatives(values.size());
  sections.ComputeTangents(parameters.data(), derivatives.data());

  const PoleArray crossPoles(
    ComputeHermitInterpolation(values.data(), derivatives.data(), nbForms, &crossKnots, dimension));
  const long nbRows = crossKnots.GetNumberOfControlPoints();
  const KORMathGridOfPoints grid = GridOf(crossPoles.get(), nbRows, nbPoles);
  // The weights are not interpolated: every row takes those of the first form.
  std::vector<double> weights;
  if (_isRational)
    for (long q = 0; q < nbRows; ++q)
      for (size_t j = 0; j < static_cast<size_t>(nbPoles); ++j)
        weights.push_back(_weights[j * width]);
  return MakeSurface(iFactory, ioSurface, crossKnots, *_knotVector, _isRational, grid, weights);
}

KORNurbsSurface* KORFrFNurbsMultiForm::QuinticInterpolToNurbsSurface(KORGeoFactory* iFactory,
                                                                     KORMathSetOfPointsND*& iParameters,
                                                                     KORMathSetOfPointsND*& iFirstDerivatives,
                                                                     KORMathSetOfPointsND*& iSecondDerivatives,
                                                                     KORNurbsSurface* ioSurface, int iDimension)
{
  const long nbForms = _nbForms;
  const long nbPoles = GetNumberOfCPsByForm();
  const long perPole = iDimension;
  const long nbValues = nbPoles * perPole;
  // A set given must hold one point per form of the right dimension: the loops read all of them.
  auto fits = [&](const KORMathSetOfPointsND* iSet, long iDimensionWanted) {
    return !iSet || (iSet->GetNumberOfPoints() == nbForms && iSet->GetDimension() >= iDimensionWanted);
  };
  if (!_knotVector || !iFactory || nbForms < 2 || (perPole != 3 && perPole != 4) || !fits(iParameters, 1) ||
      !fits(iFirstDerivatives, nbValues) || !fits(iSecondDerivatives, nbValues))
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  const size_t width = static_cast<size_t>(nbForms);
  const size_t count = static_cast<size_t>(nbValues);
  // Value c of form k: coordinate c % perPole of pole c / perPole, the weight as fourth one.
  auto valueOf = [&](size_t iForm, size_t iValue) {
    const size_t pole = iValue / static_cast<size_t>(perPole);
    const size_t component = iValue % static_cast<size_t>(perPole);
    const size_t index = pole * width + iForm;
    if (component == 3)
      return _isRational ? _weights[index] : 1.0;
    const KORMathPoint& point = _poles[index];
    return component == 0 ? point.GetX() : component == 1 ? point.GetY() : point.GetZ();
  };
  KORMathSetOfPointsND sections(nbValues, nbForms);
  {
    std::vector<double> point(count);
    for (size_t k = 0; k < width; ++k)
    {
      for (size_t c = 0; c < count; ++c)
        point[c] = valueOf(k, c);
      sections.AddPoint(point.data());
    }
  }

  // Missing sets come from the sections: chord-length parameters, the tangents of the cubic spline through
  // them, and the second derivatives of the cubic arcs through the values and first derivatives.
  std::vector<double> parameters(width);
  if (iParameters)
    for (size_t k = 0; k < width; ++k)
      parameters[k] = iParameters->GetPoint(static_cast<long>(k))[0];
  else
    sections.InitializeParameters(parameters.data());
  for (size_t k = 1; k < width; ++k)
    if (!(parameters[k] > parameters[k - 1]))
      KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const std::vector<std::vector<double>> first =
    iFirstDerivatives ? QuinticRows(*iFirstDerivatives, width, count) : SplineTangentRows(sections, parameters);
  const std::vector<std::vector<double>> second =
    iSecondDerivatives ? QuinticRows(*iSecondDerivatives, width, count)
                       : HermiteSecondDerivatives(sections, parameters, first);

  std::vector<long> multiplicities(width, 3);
  multiplicities.front() = multiplicities.back() = 6;
  const KORKnotVector crossKnots(5, 0, nbForms, parameters.data(), multiplicities.data(), 0);

  // Parameters scaled about unit gaps keep the quintic conversion well conditioned.
  double smallest = parameters[1] - parameters[0];
  double largest = smallest;
  for (size_t k = 2; k < width; ++k)
  {
    smallest = std::min(smallest, parameters[k] - parameters[k - 1]);
    largest = std::max(largest, parameters[k] - parameters[k - 1]);
  }
  const double scale =
    std::pow(10.0, -std::floor((std::log(smallest) + std::log(largest)) / (2.0 * std::log(10.0))));
  const KORKnotVector scaledKnots(crossKnots, scale, 0.0);

  // Per arc and value the six coefficients, laid out for the conversion: the coordinates of all poles
  // together, and the weights pole by pole.
  const size_t arcs = width - 1;
  const size_t nbCoordinates = static_cast<size_t>(3 * nbPoles);
  std::vector<double> coordinates(arcs * nbCoordinates * 6);
  std::vector<std::vector<double>> weightCoefficients(perPole == 4 ? static_cast<size_t>(nbPoles) : 0,
                                                      std::vector<double>(arcs * 6));
  double largestStep = 0.0;
  double coefficients[6];
  for (size_t arc = 0; arc < arcs; ++arc)
  {
    const double length = (parameters[arc + 1] - parameters[arc]) * scale;
    for (size_t c = 0; c < static_cast<size_t>(nbValues); ++c)
    {
      const double start = valueOf(arc, c);
      const double end = valueOf(arc + 1, c);
      largestStep = std::max(largestStep, std::fabs(end - start));
      KORMathHermiteQuintic(start, first[arc][c] / scale, second[arc][c] / (scale * scale), end,
                            first[arc + 1][c] / scale, second[arc + 1][c] / (scale * scale), length, coefficients);
      const size_t pole = c / static_cast<size_t>(perPole);
      const size_t component = c % static_cast<size_t>(perPole);
      double* target = component == 3 ? weightCoefficients[pole].data() + arc * 6
                                      : coordinates.data() + (arc * nbCoordinates + 3 * pole + component) * 6;
      std::copy(coefficients, coefficients + 6, target);
    }
  }
  // All sections in one place make no surface.
  if (largestStep <= 0.1 * iFactory->GetResolution())
    return nullptr;

  const long nbRows = crossKnots.GetNumberOfControlPoints();
  // The coordinates and each pole's weights are converted on one vector: its arcs are inverted once.
  const KORNurbsArcInverses inverses(scaledKnots);
  const PoleArray crossPoles(inverses.Convert(static_cast<long>(nbCoordinates), coordinates.data()));
  const KORMathGridOfPoints grid = GridOf(crossPoles.get(), nbRows, nbPoles);
  const long isRational = perPole == 4 ? 1 : _isRational;
  std::vector<double> weights;
  if (perPole == 4)
  {
    weights.assign(static_cast<size_t>(nbRows * nbPoles), 1.0);
    for (size_t pole = 0; pole < static_cast<size_t>(nbPoles); ++pole)
    {
      const PoleArray converted(inverses.Convert(1, weightCoefficients[pole].data()));
      for (size_t q = 0; q < static_cast<size_t>(nbRows); ++q)
        weights[q * static_cast<size_t>(nbPoles) + pole] = converted[q].GetX();
    }
  }
  else if (isRational)
    for (long q = 0; q < nbRows; ++q)
      for (size_t j = 0; j < static_cast<size_t>(nbPoles); ++j)
        weights.push_back(_weights[j * width]);
  return MakeSurface(iFactory, ioSurface, crossKnots, *_knotVector, isRational, grid, weights);
}
