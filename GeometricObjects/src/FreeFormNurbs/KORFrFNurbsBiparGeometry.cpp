#include "KORFrFNurbsBipar.h"

#include "KORCartesianPoint.h"
#include "KORFrFDisplay.h"
#include "KORFrFFormTools.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNurbsMultiForm.h"
#include "KORNurbsSurface.h"

#include <algorithm>
#include <memory>

namespace
{
// The mean polygon length of a grid's rows or columns along a direction, summed in the order of the
// multi-form taken along it (pole after pole, each form in turn), so that it is that form's length.
double MeanPolygonLengthAlong(const KORMathPoint* iGrid, long iNbU, long iNbV, bool iAlongU)
{
  const long nbPoles = iAlongU ? iNbU : iNbV;
  const long nbForms = iAlongU ? iNbV : iNbU;
  if (nbForms < 1)
    return 0.0;
  auto at = [&](long iPole, long iForm) -> const KORMathPoint& {
    return iGrid[iAlongU ? iPole * iNbV + iForm : iForm * iNbV + iPole];
  };
  double total = 0.0;
  for (long pole = 1; pole < nbPoles; ++pole)
    for (long form = 0; form < nbForms; ++form)
      total += at(pole, form).DistanceTo(at(pole - 1, form));
  return total / static_cast<double>(nbForms);
}

// The inner knots (0-based indices) where a direction is not C2.
std::vector<long> C2CutIndices(const KORKnotVector& iKnotVector)
{
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(iKnotVector);
  std::vector<long> cuts;
  for (size_t k = 1; k + 1 < knots.values.size(); ++k)
    if (knots.multiplicities[k] > knots.degree - 2)
      cuts.push_back(static_cast<long>(k));
  return cuts;
}

std::vector<double> ValuesAt(const KORKnotVector& iKnotVector, const std::vector<long>& iIndices)
{
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(iKnotVector);
  std::vector<double> values;
  for (const long index : iIndices)
    values.push_back(knots.values[static_cast<size_t>(index)]);
  return values;
}

// Pieces of an explosion, owned; the form itself when there is no cut.
std::vector<std::unique_ptr<KORMathNurbsBipar>> Pieces(const KORMathNurbsBipar& iForm,
                                                       const std::vector<double>& iCuts, long iDirection)
{
  std::vector<std::unique_ptr<KORMathNurbsBipar>> pieces;
  if (iCuts.empty())
  {
    pieces.push_back(std::make_unique<KORMathNurbsBipar>(iForm));
    return pieces;
  }
  KORMathNurbsBipar work(iForm);
  std::unique_ptr<KORMathNurbsBipar*[]> raw(
    work.Explode(iCuts.data(), static_cast<long>(iCuts.size()), iDirection));
  for (size_t k = 0; k < iCuts.size() + 2 && raw[k]; ++k)
    pieces.emplace_back(raw[k]);
  return pieces;
}
} // namespace

void KORFrFNurbsBipar::ExtrapolANurbsSurface(KORNurbsSurface* ioSurface)
{
  if (!ioSurface || !_knotVectorU || !_knotVectorV)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  KORMathGridOfPoints grid(_nbPolesU, _nbPolesV);
  for (long i = 0; i < _nbPolesU; ++i)
    for (long j = 0; j < _nbPolesV; ++j)
      grid.SetPoint(_poles[static_cast<size_t>(i * _nbPolesV + j)], i, j);
  ioSurface->Extrapol(KORFrFFormTools::WithIndexOffset(*_knotVectorU, _indexOffsetU),
                      KORFrFFormTools::WithIndexOffset(*_knotVectorV, _indexOffsetV), _isRational, grid, GetWeights());
}

KORNurbsSurface** KORFrFNurbsBipar::ConvertToC2NurbsSurfaces(KORGeoFactory* iFactory, long& oCount)
{
  oCount = 0;
  if (_isLimitedU == 2 || _isLimitedV == 2)
    return nullptr;
  if (!iFactory || !_knotVectorU || !_knotVectorV)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const std::vector<double> cutsU = ValuesAt(*_knotVectorU, C2CutIndices(*_knotVectorU));
  const std::vector<double> cutsV = ValuesAt(*_knotVectorV, C2CutIndices(*_knotVectorV));
  const size_t size = (cutsU.size() + 1) * (cutsV.size() + 1);
  std::vector<KORNurbsSurface*> surfaces;
  if (cutsU.empty() && cutsV.empty())
  {
    if (KORNurbsSurface* surface = ConvertToNurbsSurface(iFactory))
      surfaces.push_back(surface);
  }
  else
    for (const auto& pieceU : Pieces(*this, cutsU, 1))
      for (const auto& piece : Pieces(*pieceU, cutsV, 2))
        if (piece->IsLimitedU() != 2 && piece->IsLimitedV() != 2)
          if (KORNurbsSurface* surface = piece->ConvertToNurbsSurface(iFactory))
            surfaces.push_back(surface);
  auto result = new KORNurbsSurface*[size]();
  std::copy(surfaces.begin(), surfaces.end(), result);
  oCount = static_cast<long>(surfaces.size());
  return result;
}

KORNurbsSurface** KORFrFNurbsBipar::ConvertToC2NurbsSurfaces(KORGeoFactory* iFactory, long& oCountU, long& oCountV,
                                                             KORParameterizationOption iOption, long* oCutIndicesU,
                                                             long* oCutIndicesV)
{
  oCountU = 0;
  oCountV = 0;
  if (!_knotVectorU || !_knotVectorV)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const std::vector<long> cutsU = C2CutIndices(*_knotVectorU);
  const std::vector<long> cutsV = C2CutIndices(*_knotVectorV);
  if (oCutIndicesU)
    std::copy(cutsU.begin(), cutsU.end(), oCutIndicesU);
  if (oCutIndicesV)
    std::copy(cutsV.begin(), cutsV.end(), oCutIndicesV);
  if (_isLimitedU == 2 || _isLimitedV == 2)
    return nullptr;
  oCountU = static_cast<long>(cutsU.size()) + 1;
  oCountV = static_cast<long>(cutsV.size()) + 1;
  if (iOption == KORParameterizationPolygonLength)
  {
    PolygonLengthParameterisation(1, ValuesAt(*_knotVectorU, cutsU));
    PolygonLengthParameterisation(2, ValuesAt(*_knotVectorV, cutsV));
  }
  long count = 0;
  return ConvertToC2NurbsSurfaces(iFactory, count);
}

void KORFrFNurbsBipar::PolygonLengthParameterisation(long iDirection, const std::vector<double>& iCuts)
{
  const long degree = iDirection == 1 ? GetDegreeU() : GetDegreeV();
  if (!iCuts.empty())
  {
    const std::vector<long> multiplicities(iCuts.size(), degree);
    MultipleKnotInsertion(iCuts.data(), multiplicities.data(), static_cast<long>(iCuts.size()), iDirection);
  }
  // The form along the direction refuses what it cannot take; it is made only to measure pieces.
  if ((iDirection != 1 && iDirection != 2) || !GetKnotVectorU() || !GetKnotVectorV())
    (void)KORMathNurbsMultiForm(this, iDirection);
  std::unique_ptr<const KORMathNurbsMultiForm> multiForm;
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(iDirection == 1 ? *GetKnotVectorU() : *GetKnotVectorV());
  const std::vector<double>& old = knots.values;
  std::vector<size_t> bounds = {0};
  for (const double cut : iCuts)
    bounds.push_back(static_cast<size_t>(KORFrFFormTools::FindKnot(old, cut)));
  bounds.push_back(old.size() - 1);

  // Each piece, laid from the end of the previous one, gets the length of its control polygon.
  const double minimumGap = 2.0 * KORSqrtEpsg;
  std::vector<double> values(old.size());
  values[0] = old[0];
  for (size_t piece = 0; piece + 1 < bounds.size(); ++piece)
  {
    const size_t first = bounds[piece];
    const size_t last = bounds[piece + 1];
    const double span = old[last] - old[first];
    // A piece over the whole knot range is the form itself: no split copy to measure.
    const bool whole = first == 0 && last + 1 == old.size();
    // The whole form's length is read on the grid; a piece is measured on the form along the direction.
    if (!whole && !multiForm)
      multiForm = std::make_unique<const KORMathNurbsMultiForm>(this, iDirection);
    double length = whole ? MeanPolygonLengthAlong(GetControlPoints(), GetNumberOfCPsU(), GetNumberOfCPsV(),
                                                   iDirection == 1)
                          : multiForm->Get3DPolygonLength(old[first], old[last], nullptr);
    if (!(length > 0.0))
      length = span;
    double scale = length / span;
    double smallest = span;
    for (size_t k = first + 1; k <= last; ++k)
      smallest = std::min(smallest, old[k] - old[k - 1]);
    // Gaps too small for the knot vector are stretched, the piece keeping its proportions.
    if (smallest * scale < minimumGap)
      scale = minimumGap / smallest;
    for (size_t k = first + 1; k <= last; ++k)
      values[k] = values[first] + (old[k] - old[first]) * scale;
  }

  std::unique_ptr<KORKnotVector>& knotVector = iDirection == 1 ? _knotVectorU : _knotVectorV;
  long& limited = iDirection == 1 ? _isLimitedU : _isLimitedV;
  double* limits = iDirection == 1 ? _limitsU : _limitsV;
  // Validated aside first: a refused vector leaves the form as it was.
  KORKnotVector reset(knots.degree, knots.isPeriodic, static_cast<long>(values.size()), values.data(),
                      knots.multiplicities.data(), 0);
  *knotVector = std::move(reset);
  if (limited == 1)
    for (int k = 0; k < 2; ++k)
      limits[k] = KORFrFFormTools::MapThroughKnots(old, values, limits[k]);
}

void KORFrFNurbsBipar::VisuPoles(KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  for (const KORMathPoint& pole : _poles)
    iFactory->CreateCartesianPoint(pole);
}

void KORFrFNurbsBipar::VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioCount) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  KORFrFDisplay::RemoveObjects(iFactory, ioPoints, ioCount);
  ioPoints = new KORCartesianPoint*[_poles.size() + 1]();
  for (size_t k = 0; k < _poles.size(); ++k)
    ioPoints[k] = iFactory->CreateCartesianPoint(_poles[k]);
  ioCount = static_cast<long>(_poles.size());
}

void KORFrFNurbsBipar::VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioPointCount,
                                 KORLine**& ioLines, long& ioLineCount) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  KORFrFDisplay::RemoveObjects(iFactory, ioLines, ioLineCount);
  VisuPoles(iFactory, ioPoints, ioPointCount);
  const long size = std::max(2 * _nbPolesU * _nbPolesV - _nbPolesU - _nbPolesV, 0L);
  ioLines = new KORLine*[static_cast<size_t>(size) + 1]();
  const double resolution = iFactory->GetResolution();
  auto addLine = [&](long iFrom, long iTo) {
    KORLine* line = nullptr;
    const bool apart = _poles[static_cast<size_t>(iFrom)].DistanceTo(_poles[static_cast<size_t>(iTo)]) >= resolution;
    if (apart && ioPoints[iFrom] && ioPoints[iTo])
      line = iFactory->CreateLine(ioPoints[iFrom], ioPoints[iTo]);
    ioLines[ioLineCount++] = line;
  };
  for (long i = 0; i < _nbPolesU; ++i)
    for (long j = 1; j < _nbPolesV; ++j)
      addLine(i * _nbPolesV + j - 1, i * _nbPolesV + j);
  for (long j = 0; j < _nbPolesV; ++j)
    for (long i = 1; i < _nbPolesU; ++i)
      addLine((i - 1) * _nbPolesV + j, i * _nbPolesV + j);
}

void KORFrFNurbsBipar::VisuPoles(KORGeoFactory* iFactory, long iIndexU, long iIndexV) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  iFactory->CreateCartesianPoint(*GetOneControlPoint(iIndexU, iIndexV));
}

void KORFrFNurbsBipar::VisuPoles(KORGeoFactory* iFactory, KORCartesianPoint**& ioPoints, long& ioCount,
                                 long iIndexU, long iIndexV) const
{
  if (!iFactory)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  // The rank is checked before anything of the previous call is removed.
  const KORMathPoint pole = *GetOneControlPoint(iIndexU, iIndexV);
  KORFrFDisplay::RemoveObjects(iFactory, ioPoints, ioCount);
  ioPoints = new KORCartesianPoint*[1]();
  ioPoints[0] = iFactory->CreateCartesianPoint(pole);
  ioCount = 1;
}
