#include "KORSegmentSurfaceMk2.h"

#include "KORBreakNurbsSurface2Mk2.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLiss.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORSegmentSurfaceRows.h"
#include "KORSurParam.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <limits>

namespace
{
// Samples per span of the knots on which the rows that are not plain poles are fitted, and the most
// inner knots tried.
constexpr long kSegmentSamplesPerSpan = 4;
constexpr long kSegmentMaxKnotsAlong = 64;
// Rows per span of the first fit across.
constexpr long kSegmentRowsPerSpan = 8;
// More rows than this would only spend time.
constexpr long kSegmentMaxRows = 2000;

[[noreturn]] void SegmentNotCrossing(int iLine)
{
  KORFrFRaise(0x20003, __FILE__, iLine, "KORBreakSurface", "PCurve non traversante ");
}

// The parameter-plane box of a chain; a curve end that is not finite is refused.
struct SegmentBox
{
  double lowU = std::numeric_limits<double>::infinity(), lowV = lowU;
  double highU = -lowU, highV = -lowU;
};

void SegmentCurveEnd(const KORPCurve& iCurve, double iT, double& oU, double& oV)
{
  KORCrvParam at;
  at.SetParam(iT, iCurve.GetParamReference());
  KORSurParam uv;
  iCurve.EvalUV(at, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  oU = uv.GetParamU();
  oV = uv.GetParamV();
  if (!std::isfinite(oU) || !std::isfinite(oV))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "PCurve");
}

// Every end of every curve, with the box they span.
SegmentBox SegmentChainBox(const std::vector<KORPCurve*>& iCurves, std::vector<double>& oEndsU,
                           std::vector<double>& oEndsV)
{
  SegmentBox box;
  for (const KORPCurve* curve : iCurves)
  {
    KORCrvLimits limits;
    curve->GetLimits(limits);
    for (double t : {limits.GetLowParam(), limits.GetHighParam()})
    {
      double u = 0, v = 0;
      SegmentCurveEnd(*curve, t, u, v);
      oEndsU.push_back(u);
      oEndsV.push_back(v);
      box.lowU = std::min(box.lowU, u);
      box.highU = std::max(box.highU, u);
      box.lowV = std::min(box.lowV, v);
      box.highV = std::max(box.highV, v);
    }
  }
  return box;
}

// Whether every curve lies within 1e-8 of the iso line at iAlong of the surface.
bool SegmentOnIso(const KORSegmentSurfaceRows& iRows, const std::vector<KORPCurve*>& iCurves, bool iAcrossU,
                  double iAlong)
{
  for (const KORPCurve* curve : iCurves)
  {
    KORCrvLimits limits;
    curve->GetLimits(limits);
    for (int k = 0; k <= 50; ++k)
    {
      double u = 0, v = 0;
      SegmentCurveEnd(*curve, limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * k / 50.0, u, v);
      const double across = iAcrossU ? u : v, along = iAcrossU ? v : u;
      if (iRows.Point(across, along).DistanceTo(iRows.Point(across, iAlong)) >= 1e-8)
        return false;
    }
  }
  return true;
}

// The number of rows: ten per pole-like unit of every curve, at the degree across, plus the inner knots.
long SegmentRowCount(const std::vector<KORPCurve*>& iCurves, long iDegreeAcross, long iDelta, long iInnerKnots)
{
  long count = 0;
  for (const KORPCurve* curve : iCurves)
  {
    const KORKnotVector* knots = curve->GetKnotVector();
    const long k = knots ? knots->GetNumberOfKnots() : 2;
    const long p = std::max<long>(knots ? knots->GetDegree() : 1, iDegreeAcross);
    count += 10 * (p + (k - 2) * std::max(0L, p + iDelta - 2) + iDelta + 1);
  }
  return std::clamp(count + iInnerKnots, 4L, kSegmentMaxRows);
}

struct SegmentLissDeleter
{
  void operator()(KORLiss* iLiss) const { Remove(iLiss); }
};

// The point sets smoothed as the forms of one multiform on one knot vector.
std::unique_ptr<KORFrFNurbsMultiForm> SegmentSmooth(KORGeoFactory* iFactory,
                                                    std::vector<KORMathSetOfPointsNDTwoTangents>& ioSets,
                                                    long iDegree, double iTolerance, std::vector<double>* iParams,
                                                    std::vector<long> iSoftRows, std::vector<long> iContinuities,
                                                    bool iTwin, double& oDeviation)
{
  double tolerance = iTolerance;
  std::unique_ptr<KORLiss, SegmentLissDeleter> liss(CreateLiss(iFactory, &ioSets.front(), tolerance, ADVANCED));
  long mode = 0;
  for (size_t s = 1; s < ioSets.size(); ++s)
    liss->AddForm(&ioSets[s], mode);
  long degree = iDegree;
  liss->SetDegree(degree);
  if (iParams)
    liss->SetImposedParametrization(iParams->data());
  if (!iSoftRows.empty())
  {
    long count = static_cast<long>(iSoftRows.size());
    liss->SetSoftContinuity(count, iSoftRows.data(), iContinuities.data());
  }
  if (iTwin)
    liss->SetTwinOption();
  liss->Run();
  std::unique_ptr<KORFrFNurbsMultiForm> result(liss->GetMultiForm());
  oDeviation = liss->GetMaxDeviation();
  if (!result)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSegmentSurfaceMk2");
  return result;
}

std::vector<KORMathPoint> SegmentPoles(const KORFrFNurbsMultiForm& iForm)
{
  std::vector<KORMathPoint> poles;
  for (long j = 1; j <= iForm.GetNumberOfCPsByForm(); ++j)
    poles.push_back(iForm.GetOneControlPoint(j, 1));
  return poles;
}
} // namespace

KORSegmentSurfaceMk2::KORSegmentSurfaceMk2(KORGeoFactory* iFactory, std::vector<KORPCurve*> iCurves)
  : KORBreakSurfaceMk2(iFactory), _curves(std::move(iCurves)),
    _tolerance(iFactory->GetResolution(KORResolutionC0) * 33.333333333333336)
{
}

void KORSegmentSurfaceMk2::SetTolerance(const double& iTolerance)
{
  RequireTolerance(iTolerance);
  if (iTolerance > 0.0)
    _tolerance = 2.0 * iTolerance;
}

// One side as a surface form: its rows (poles of the pieces, or smoothed samples of them) smoothed
// across, with the cross tangents at the first and last rows when the rows are poles.
struct KORSegmentSurfaceMk2::Side
{
  std::vector<std::vector<KORMathPoint>> rows;
  std::unique_ptr<KORKnotVector> knotsAlong;
  std::vector<KORMathVector> firstTangents, lastTangents;
};

bool KORSegmentSurfaceMk2::PoleRows(const KORSegmentSurfaceRows& iRows, int iSide, Side& oSide) const
{
  const long degree = iRows.DegreeAlong();
  for (long k = 0; k < iRows.Count(); ++k)
  {
    oSide.rows.push_back(SegmentPoles(*iRows.RowPiece(k, iSide)));
    // A crossing on the end knot of the row may leave a piece of another shape.
    if (static_cast<long>(oSide.rows.back().size()) != degree + 1)
    {
      oSide.rows.clear();
      return false;
    }
  }
  oSide.knotsAlong = std::make_unique<KORKnotVector>(degree);
  // Derivatives across of every pole at both ends, by differences of second order, except the
  // crossing's, which is the image tangent of the chain there.
  const std::vector<double>& x = iRows.Params();
  const double h = 1e-4 * (x.back() - x.front());
  const auto difference = [&](double iX, double iStep, std::vector<KORMathVector>& oTangents)
  {
    const std::vector<KORMathPoint> p0 = SegmentPoles(*iRows.Piece(iX, iSide));
    const std::vector<KORMathPoint> p1 = SegmentPoles(*iRows.Piece(iX + iStep, iSide));
    const std::vector<KORMathPoint> p2 = SegmentPoles(*iRows.Piece(iX + 2.0 * iStep, iSide));
    for (size_t j = 0; j < p0.size(); ++j)
      oTangents.push_back((1.0 / (2.0 * iStep)) * (4.0 * (p1[j] - p0[j]) - (p2[j] - p0[j])));
  };
  difference(x.front(), h, oSide.firstTangents);
  difference(x.back(), -h, oSide.lastTangents);
  const size_t crossing = iSide == 1 ? oSide.firstTangents.size() - 1 : 0;
  KORMathVector first, last;
  if (!iRows.CrossingDerivative(0, first) || !iRows.CrossingDerivative(iRows.Count() - 1, last))
  {
    oSide.firstTangents.clear();
    oSide.lastTangents.clear();
    return true;
  }
  oSide.firstTangents[crossing] = first;
  oSide.lastTangents[crossing] = last;
  // The smoothing takes no null direction: the ends are then left free.
  for (const std::vector<KORMathVector>* tangents : {&oSide.firstTangents, &oSide.lastTangents})
    for (const KORMathVector& tangent : *tangents)
      if (!(tangent.Norm() > 1e-12))
      {
        oSide.firstTangents.clear();
        oSide.lastTangents.clear();
        return true;
      }
  return true;
}

void KORSegmentSurfaceMk2::SampledRows(const KORSegmentSurfaceRows& iRows, int iSide, Side& oSide) const
{
  // Every row is sampled at the same fractions of its piece and fitted on the same knots at the same
  // parameters, so that the poles of the rows vary as smoothly across as the rows do; the knots are
  // refined until the fit holds the tolerance.
  const KORKnotVector* along = iRows.KnotsAlong();
  const long arcs = std::max<long>(1, along->GetNumberOfKnots() - 1);
  std::unique_ptr<KORFrFNurbsMultiForm> smoothed;
  for (long knots = 2 * arcs;; knots *= 2)
  {
    const long samples = kSegmentSamplesPerSpan * (knots + 1) + 1;
    std::vector<double> fractions;
    for (long i = 0; i < samples; ++i)
      fractions.push_back(static_cast<double>(i) / static_cast<double>(samples - 1));
    std::vector<long> knotRanks;
    for (long i = 1; i <= knots; ++i)
      knotRanks.push_back(kSegmentSamplesPerSpan * i + 1);
    std::vector<KORMathSetOfPointsNDTwoTangents> sets;
    for (long k = 0; k < iRows.Count(); ++k)
    {
      double a = 0, b = 0;
      iRows.PieceEnds(k, iSide, a, b);
      KORMathSetOfPointsNDTwoTangents& set = sets.emplace_back(3, samples);
      for (double fraction : fractions)
      {
        const KORMathPoint point = iRows.Point(iRows.Params()[static_cast<size_t>(k)], a + (b - a) * fraction);
        const double coords[3] = {point.GetX(), point.GetY(), point.GetZ()};
        set.AddPoint(coords);
      }
    }
    double deviation = 0.0;
    const long degree = std::max(3L, iRows.DegreeAlong());
    smoothed = SegmentSmooth(_factory, sets, degree, _tolerance, &fractions, knotRanks,
                             std::vector<long>(knotRanks.size(), degree - 1), true, deviation);
    if (deviation <= 0.5 * _tolerance || knots >= kSegmentMaxKnotsAlong)
      break;
  }
  const long poles = smoothed->GetNumberOfCPsByForm();
  for (long k = 1; k <= iRows.Count(); ++k)
  {
    std::vector<KORMathPoint>& row = oSide.rows.emplace_back();
    for (long j = 1; j <= poles; ++j)
      row.push_back(smoothed->GetOneControlPoint(j, k));
  }
  oSide.knotsAlong = std::make_unique<KORKnotVector>(*smoothed->GetKnotVector());
}

std::unique_ptr<KORMathNurbsBipar> KORSegmentSurfaceMk2::Across(const KORSegmentSurfaceRows& iRows, bool iAcrossU,
                                                                Side& ioSide, double& oDeviation) const
{
  const size_t columns = ioSide.rows.front().size();
  const bool withTangents = !ioSide.firstTangents.empty();
  std::vector<KORMathSetOfPointsNDTwoTangents> sets;
  for (size_t j = 0; j < columns; ++j)
  {
    KORMathSetOfPointsNDTwoTangents& set = sets.emplace_back(3, iRows.Count());
    for (const std::vector<KORMathPoint>& row : ioSide.rows)
    {
      const double coords[3] = {row[j].GetX(), row[j].GetY(), row[j].GetZ()};
      set.AddPoint(coords);
    }
    if (!withTangents)
      continue;
    const double first[3] = {ioSide.firstTangents[j].GetX(), ioSide.firstTangents[j].GetY(),
                             ioSide.firstTangents[j].GetZ()};
    const double last[3] = {ioSide.lastTangents[j].GetX(), ioSide.lastTangents[j].GetY(),
                            ioSide.lastTangents[j].GetZ()};
    set.SetFirstTangent(first);
    set.SetLastTangent(last);
  }
  const long base = iRows.KnotsAcross().GetDegree();
  std::vector<double> params = iRows.Params();
  // Fitted on the knots of the soft rows and on simple knots every few rows between them, the rows
  // per span dropping until the fit holds the tolerance; then, when allowed, in higher degrees.
  const auto smooth = [&](long iDegree, long iStep, double& oDeviation)
  {
    const long degree = std::max(3L, iDegree);
    std::vector<std::pair<long, long>> knots;
    const std::vector<long>& soft = iRows.SoftRows();
    for (size_t k = 0; k < soft.size(); ++k)
      knots.emplace_back(soft[k], std::min(degree - 1, iRows.SoftContinuities()[k]));
    for (long rank = 1 + iStep; rank + iStep / 2 < iRows.Count(); rank += iStep)
    {
      bool clear = true;
      for (long s : soft)
        clear = clear && std::labs(s - rank) > iStep / 2;
      if (clear)
        knots.emplace_back(rank, degree - 1);
    }
    std::sort(knots.begin(), knots.end());
    std::vector<long> ranks, continuities;
    for (const auto& knot : knots)
    {
      ranks.push_back(knot.first);
      continuities.push_back(knot.second);
    }
    return SegmentSmooth(_factory, sets, degree, _tolerance, &params, ranks, continuities, true, oDeviation);
  };
  double deviation = 0.0;
  long step = kSegmentRowsPerSpan;
  std::unique_ptr<KORFrFNurbsMultiForm> across = smooth(base, step, deviation);
  while (deviation > 0.5 * _tolerance && step > 2)
  {
    step /= 2;
    across = smooth(base, step, deviation);
  }
  for (long degree = std::max(3L, base) + 1; deviation > _tolerance && degree < 11 && degree <= base + _delta; ++degree)
    across = smooth(degree, step, deviation);
  oDeviation = deviation;

  const long polesAcross = across->GetNumberOfCPsByForm();
  const long polesAlong = static_cast<long>(columns);
  const long nu = iAcrossU ? polesAcross : polesAlong, nv = iAcrossU ? polesAlong : polesAcross;
  KORMathSetOfPoints grid(nu * nv);
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
      grid.SetPoint(iAcrossU ? across->GetOneControlPoint(i, j) : across->GetOneControlPoint(j, i),
                    (i - 1) * nv + (j - 1));
  const KORKnotVector* knotsAcross = across->GetKnotVector();
  const KORKnotVector* knotsU = iAcrossU ? knotsAcross : ioSide.knotsAlong.get();
  const KORKnotVector* knotsV = iAcrossU ? ioSide.knotsAlong.get() : knotsAcross;
  auto form = std::make_unique<KORFrFNurbsBipar>(&grid, 0, knotsU, knotsV, nu, nv, nullptr);
  form->NormalReparametrisationForC1(1, 1);
  return form;
}

void KORSegmentSurfaceMk2::Run()
{
  const auto* surface = dynamic_cast<const KORNurbsSurface*>(_curves.front()->GetSurface());
  if (!surface || !surface->GetKnotVectorU() || !surface->GetKnotVectorV())
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBreakSurface", "KORNurbsSurface");
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurfaceRange(*surface, uL, vL, uH, vH);
  std::vector<double> endsU, endsV;
  const SegmentBox box = SegmentChainBox(_curves, endsU, endsV);
  // Rows at constant u when the chain runs further along u, relative to the surface's ranges.
  const bool acrossU = (box.highV - box.lowV) / (vH - vL) <= (box.highU - box.lowU) / (uH - uL);
  const double acrossLow = acrossU ? box.lowU : box.lowV, acrossHigh = acrossU ? box.highU : box.highV;
  const double alongLow = acrossU ? vL : uL, alongHigh = acrossU ? vH : uH;
  for (double along : acrossU ? endsV : endsU)
    if (!(along > alongLow && along < alongHigh))
      SegmentNotCrossing(__LINE__);
  // A chain of no extent across, or reaching beyond the surface, crosses no row of it.
  const double margin = 1e-9 * (1.0 + std::fabs(acrossLow) + std::fabs(acrossHigh));
  if (!(acrossHigh - acrossLow > margin) || acrossLow < (acrossU ? uL : vL) - margin ||
      acrossHigh > (acrossU ? uH : vH) + margin)
    SegmentNotCrossing(__LINE__);

  KORGeoFactory* work = _factory->GetImplicitGeoFactory() ? _factory->GetImplicitGeoFactory() : _factory;
  KORSegmentSurfaceRows rows(*surface, _curves, acrossU, work);
  const double chainAlongLow = acrossU ? box.lowV : box.lowU, chainAlongHigh = acrossU ? box.highV : box.highU;
  if (chainAlongHigh - chainAlongLow < 1e-8 && SegmentOnIso(rows, _curves, acrossU, chainAlongLow))
  {
    std::vector<std::unique_ptr<KORMathNurbsBipar>> halves =
      KORBreakNurbsSurface2Mk2::Halves(*surface, acrossU ? 2 : 1, chainAlongLow);
    if (_keptSide != 0)
      halves.erase(halves.begin() + (_keptSide == 1 ? 1 : 0));
    HoldPieces(std::move(halves));
    return;
  }

  const KORKnotVector& knotsAcross = rows.KnotsAcross();
  const double* knotValues = nullptr;
  knotsAcross.GetKnots(knotValues);
  long inner = 0;
  for (long k = 1; k + 1 < knotsAcross.GetNumberOfKnots(); ++k)
    inner += knotValues[k] > acrossLow && knotValues[k] < acrossHigh ? 1 : 0;
  long count = SegmentRowCount(_curves, knotsAcross.GetDegree(), _delta, inner);
  std::vector<std::unique_ptr<KORMathNurbsBipar>> pieces;
  // Where the sides vary faster than the rows can follow, the rows are doubled.
  for (bool within = false; !within;)
  {
    rows.Spread(acrossLow, acrossHigh, count, _factory->GetResolution(KORResolutionC0));
    pieces.clear();
    within = true;
    for (int side = 1; side <= 2; ++side)
    {
      if (_keptSide != 0 && _keptSide != side)
        continue;
      Side made;
      // Rows of a rational surface or across inner knots along are no plain poles of one arc.
      if (surface->IsRational() || rows.SideHoldsKnots(side) || !PoleRows(rows, side, made))
        SampledRows(rows, side, made);
      double deviation = 0.0;
      pieces.push_back(Across(rows, acrossU, made, deviation));
      within = within && deviation <= _tolerance;
    }
    if (2 * count > kSegmentMaxRows)
      break;
    count *= 2;
  }
  HoldPieces(std::move(pieces));
}
