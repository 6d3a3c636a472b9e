#include "KORExtrapolNurbsSurface.h"

#include "Extrapolation/KORExtrapolC2Rules.h"
#include "Extrapolation/KORExtrapolNurbsSurData.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>

namespace
{
// Internal sides, in the order of the extrapolation data.
constexpr int kExtrapolSideLowV = 0;
constexpr int kExtrapolSideHighU = 1;
constexpr int kExtrapolSideHighV = 2;
constexpr int kExtrapolSideLowU = 3;
// Poles that a side adds to the work grid: P1 ... P6.
constexpr long kExtrapolWorkMargin = 6;

int ExtrapolSideOf(int iDirection, bool iHigh)
{
  if (iDirection == 1)
    return iHigh ? kExtrapolSideHighU : kExtrapolSideLowU;
  return iHigh ? kExtrapolSideHighV : kExtrapolSideLowV;
}

// Multiplicity iMultiplicity at both ends of [0, iLength].
KORKnotVector ExtrapolBezierKnots(long iDegree, double iLength)
{
  const double knots[2] = {0.0, iLength};
  const long multiplicities[2] = {iDegree + 1, iDegree + 1};
  return KORKnotVector(iDegree, 0, 2, knots, multiplicities);
}

// The knot vector with the distinct knots of a side's quintic and straight pieces added around it.
void ExtrapolAddPieceKnots(KORKnotVector& ioKnots, const double iLow[2], const double iHigh[2])
{
  const double* knots = nullptr;
  ioKnots.GetKnots(knots);
  const double first = knots[0];
  const double last = knots[ioKnots.GetNumberOfKnots() - 1];
  const long continuities[2] = {0, 0};
  const double before[2] = {first - iLow[1], first - iLow[0]};
  const double after[2] = {last + iHigh[0], last + iHigh[1]};
  ioKnots.Extrapol(2, before, continuities);
  ioKnots.Extrapol(2, after, continuities);
}
} // namespace

KORExtrapolNurbsSurface::KORExtrapolNurbsSurface(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                 const KORMathVector2D& iLengths, const KORSurParam& iParam)
    : _factory(iFactory), _surface(iSurface)
{
  const KORKnotVector& knotsU = *iSurface->GetKnotVectorU();
  const KORKnotVector& knotsV = *iSurface->GetKnotVectorV();
  _isRational = iSurface->IsRational();
  _indexOffsetU = knotsU.GetIndexOffset();
  _indexOffsetV = knotsV.GetIndexOffset();
  iSurface->GetExtrapolationData(_quinticLengths.data(), _straightEnds.data());
  // A direction extended before has its index offset moved.
  const bool extendedU = _indexOffsetU != 0;
  const bool extendedV = _indexOffsetV != 0;

  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  const double rangeU = std::fabs(highU - lowU);
  const double rangeV = std::fabs(highV - lowV);
  const double resolution = iFactory->GetResolution();
  const double minimum = KORExtrapolMinimumResolutions * resolution;
  const double modelSize = iFactory->GetModelSize();
  const double u = std::fabs(iLengths.GetX());
  const double v = std::fabs(iLengths.GetY());

  if (!extendedU || !extendedV)
  {
    double length = std::max({u, v, minimum});
    if (!KORExtrapolCapToModelSize(std::max(rangeU, rangeV), modelSize, minimum, length))
      return;
    _extendU = _extendV = true;
    _lengthU = _lengthV = length;
    _targetDegreeU = std::max<int>(knotsU.GetDegree(), KORExtrapolQuinticDegree);
    _targetDegreeV = std::max<int>(knotsV.GetDegree(), KORExtrapolQuinticDegree);
    for (int direction = 1; direction <= 2; ++direction)
    {
      if (direction == 1 ? extendedU : extendedV)
        continue;
      for (bool high : {false, true})
      {
        double triple[3] = {0.0, 0.0, 0.0};
        KORExtrapolKnotTriple(direction == 1 ? knotsU : knotsV, high, triple);
        const int side = ExtrapolSideOf(direction, high);
        _quinticLengths[static_cast<size_t>(side)] = std::fabs(triple[1] - triple[0]) / 2.0;
        _straightEnds[static_cast<size_t>(side)] = _quinticLengths[static_cast<size_t>(side)] + length;
      }
    }
    return;
  }

  // A surface extended in both directions only has the straight strips at the parameter lengthened.
  _targetDegreeU = knotsU.GetDegree();
  _targetDegreeV = knotsV.GetDegree();
  auto capped = [&](double iLength, double iRange) {
    double length = iLength;
    if (!KORExtrapolCapToModelSize(iRange, modelSize, minimum, length))
      return 0.0;
    return length > KOREpsg && length < minimum ? minimum : length;
  };
  _lengthU = capped(u, rangeU);
  _lengthV = capped(v, rangeV);
  const double paramU = iParam.GetParamU();
  const double paramV = iParam.GetParamV();
  if (_lengthV >= resolution && std::fabs(paramV - lowV) <= resolution)
    _sidesToLengthen |= LowV;
  if (_lengthU >= resolution && std::fabs(paramU - highU) <= resolution)
    _sidesToLengthen |= HighU;
  if (_lengthV >= resolution && std::fabs(paramV - highV) <= resolution)
    _sidesToLengthen |= HighV;
  if (_lengthU >= resolution && std::fabs(paramU - lowU) <= resolution)
    _sidesToLengthen |= LowU;
}

KORExtrapolNurbsSurface::~KORExtrapolNurbsSurface() = default;

void KORExtrapolNurbsSurface::Run()
{
  if (_extendU && _extendV)
  {
    FunctionsExtrapolation();
    JoinAndGiveBack();
    return;
  }
  if (_sidesToLengthen)
    ReExtrapolation();
}

long KORExtrapolNurbsSurface::ZoneStart(int iDirection, int iZone) const
{
  const long count = iDirection == 1 ? _patches[12]->GetCountU() : _patches[12]->GetCountV();
  const long starts[5] = {0, 1, kExtrapolWorkMargin, kExtrapolWorkMargin + count - 1, kExtrapolWorkMargin + count + 4};
  return starts[iZone];
}

KORKnotVector KORExtrapolNurbsSurface::ZoneKnots(int iDirection, int iZone) const
{
  if (iZone == 2)
    return iDirection == 1 ? *_patches[12]->GetKnotVectorU() : *_patches[12]->GetKnotVectorV();
  const size_t side = static_cast<size_t>(ExtrapolSideOf(iDirection, iZone > 2));
  if (iZone == 1 || iZone == 3)
    return ExtrapolBezierKnots(KORExtrapolQuinticDegree, _quinticLengths[side]);
  return ExtrapolBezierKnots(1, _straightEnds[side] - _quinticLengths[side]);
}

void KORExtrapolNurbsSurface::FunctionsExtrapolation()
{
  auto surface = std::make_unique<KORExtrapolNurbsSurData>();
  surface->Set(KORMathNurbsBipar(_surface, nullptr));
  surface->ElevateDegreeU(_targetDegreeU - static_cast<int>(surface->GetKnotVectorU()->GetDegree()));
  surface->ElevateDegreeV(_targetDegreeV - static_cast<int>(surface->GetKnotVectorV()->GetDegree()));
  const long countU = surface->GetCountU();
  const long countV = surface->GetCountV();
  _workCountU = countU + 2 * kExtrapolWorkMargin;
  _workCountV = countV + 2 * kExtrapolWorkMargin;
  _work.assign(static_cast<size_t>(4 * _workCountU * _workCountV), 0.0);
  const KORMathPoint* poles = surface->GetPoles();
  const double* weights = surface->GetWeights();
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      const long index = i * countV + j;
      const double w = weights ? weights[index] : 1.0;
      double* work = WorkPole(kExtrapolWorkMargin + i, kExtrapolWorkMargin + j);
      poles[index].GetCoord(work);
      for (int c = 0; c < 3; ++c)
        work[c] *= w;
      work[3] = w;
    }
  _patches[12] = std::move(surface);

  // The U sides continue the surface's rows, the V sides every column of the grid so far, corners
  // included: each step is linear in the homogeneous poles, so both directions stay C2 everywhere.
  for (int side : {kExtrapolSideLowU, kExtrapolSideHighU, kExtrapolSideLowV, kExtrapolSideHighV})
    C2BezPointsOnSide(side);
  for (int zoneU = 0; zoneU < 5; ++zoneU)
    for (int zoneV = 0; zoneV < 5; ++zoneV)
      if (zoneU != 2 || zoneV != 2)
        FillArrayOfNurbs(zoneU, zoneV);
}

void KORExtrapolNurbsSurface::C2BezPointsOnSide(int iSide)
{
  const int direction = iSide == kExtrapolSideHighU || iSide == kExtrapolSideLowU ? 1 : 2;
  const bool high = iSide == kExtrapolSideHighU || iSide == kExtrapolSideHighV;
  const KORExtrapolNurbsSurData& surface = *_patches[12];
  const KORKnotVector& knots = direction == 1 ? *surface.GetKnotVectorU() : *surface.GetKnotVectorV();
  const long count = knots.GetNumberOfControlPoints();
  double triple[3] = {0.0, 0.0, 0.0};
  KORExtrapolKnotTriple(knots, high, triple);
  const double d = _quinticLengths[static_cast<size_t>(iSide)];
  const double straight = _straightEnds[static_cast<size_t>(iSide)] - d;
  const long degree = knots.GetDegree();
  // Strands across a U side: the surface's rows; across a V side: every column of the grid.
  const long firstStrand = direction == 1 ? kExtrapolWorkMargin : 0;
  const long endStrand = direction == 1 ? kExtrapolWorkMargin + _patches[12]->GetCountV() : _workCountU;
  const long border = high ? kExtrapolWorkMargin + count - 1 : kExtrapolWorkMargin;
  const long outwards = high ? 1 : -1;
  for (long strand = firstStrand; strand < endStrand; ++strand)
  {
    auto pole = [&](long iAlong) { return direction == 1 ? WorkPole(iAlong, strand) : WorkPole(strand, iAlong); };
    double* p[7];
    for (long k = 0; k < 7; ++k)
      p[k] = pole(border + outwards * k);
    KORExtrapolQuinticStart(degree, triple, d, p[0], pole(border - outwards), pole(border - 2 * outwards), p[1], p[2]);
    // The strand leaves along its last leg at the weight of P2, and the straight strip goes on with
    // the same first derivative.
    double leg[3];
    for (int c = 0; c < 3; ++c)
      leg[c] = p[2][c] - p[1][c];
    const double steps[4] = {1.0, 2.0, 3.0, 3.0 + 5.0 * straight / d};
    for (int k = 0; k < 4; ++k)
    {
      for (int c = 0; c < 3; ++c)
        p[3 + k][c] = p[2][c] + steps[k] * leg[c];
      p[3 + k][3] = p[2][3];
    }
  }
}

void KORExtrapolNurbsSurface::FillArrayOfNurbs(int iZoneU, int iZoneV)
{
  const KORKnotVector knotsU = ZoneKnots(1, iZoneU);
  const KORKnotVector knotsV = ZoneKnots(2, iZoneV);
  const long countU = knotsU.GetNumberOfControlPoints();
  const long countV = knotsV.GetNumberOfControlPoints();
  const long startU = ZoneStart(1, iZoneU);
  const long startV = ZoneStart(2, iZoneV);
  std::vector<KORMathPoint> poles(static_cast<size_t>(countU * countV));
  std::vector<double> weights(poles.size());
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      const double* work = WorkPole(startU + i, startV + j);
      const size_t index = static_cast<size_t>(i * countV + j);
      poles[index] = KORMathPoint(work[0] / work[3], work[1] / work[3], work[2] / work[3]);
      weights[index] = work[3];
    }
  auto patch = std::make_unique<KORExtrapolNurbsSurData>();
  patch->Set(poles.data(), _isRational, &knotsU, &knotsV, weights.data());
  patch->ElevateDegreeU(_targetDegreeU - static_cast<int>(knotsU.GetDegree()));
  patch->ElevateDegreeV(_targetDegreeV - static_cast<int>(knotsV.GetDegree()));
  _patches[static_cast<size_t>(iZoneU * 5 + iZoneV)] = std::move(patch);
}

void KORExtrapolNurbsSurface::JoinAndGiveBack()
{
  const KORExtrapolNurbsSurData& surface = *_patches[12];
  const long pU = _targetDegreeU;
  const long pV = _targetDegreeV;
  const long nU = surface.GetCountU();
  const long nV = surface.GetCountV();
  const long startsU[5] = {0, pU, 2 * pU, 2 * pU + nU - 1, 3 * pU + nU - 1};
  const long startsV[5] = {0, pV, 2 * pV, 2 * pV + nV - 1, 3 * pV + nV - 1};
  const long countU = nU + 4 * pU;
  const long countV = nV + 4 * pV;
  std::vector<KORMathPoint> poles(static_cast<size_t>(countU * countV));
  std::vector<double> weights(poles.size(), 1.0);
  for (int zoneU = 0; zoneU < 5; ++zoneU)
    for (int zoneV = 0; zoneV < 5; ++zoneV)
    {
      const KORExtrapolNurbsSurData& patch = *_patches[static_cast<size_t>(zoneU * 5 + zoneV)];
      const KORMathPoint* patchPoles = patch.GetPoles();
      const double* patchWeights = patch.GetWeights();
      for (long i = 0; i < patch.GetCountU(); ++i)
        for (long j = 0; j < patch.GetCountV(); ++j)
        {
          const long from = i * patch.GetCountV() + j;
          const size_t to = static_cast<size_t>((startsU[zoneU] + i) * countV + startsV[zoneV] + j);
          poles[to] = patchPoles[from];
          if (patchWeights)
            weights[to] = patchWeights[from];
        }
    }

  auto pieceLengths = [&](int iSide) {
    return std::array<double, 2>{_quinticLengths[static_cast<size_t>(iSide)],
                                 _straightEnds[static_cast<size_t>(iSide)]};
  };
  KORKnotVector knotsU(*surface.GetKnotVectorU());
  KORKnotVector knotsV(*surface.GetKnotVectorV());
  const double* knots = nullptr;
  knotsU.GetKnots(knots);
  const double junctionsU[4] = {knots[0] - _quinticLengths[kExtrapolSideLowU], knots[0],
                                knots[knotsU.GetNumberOfKnots() - 1],
                                knots[knotsU.GetNumberOfKnots() - 1] + _quinticLengths[kExtrapolSideHighU]};
  knotsV.GetKnots(knots);
  const double junctionsV[4] = {knots[0] - _quinticLengths[kExtrapolSideLowV], knots[0],
                                knots[knotsV.GetNumberOfKnots() - 1],
                                knots[knotsV.GetNumberOfKnots() - 1] + _quinticLengths[kExtrapolSideHighV]};
  ExtrapolAddPieceKnots(knotsU, pieceLengths(kExtrapolSideLowU).data(), pieceLengths(kExtrapolSideHighU).data());
  ExtrapolAddPieceKnots(knotsV, pieceLengths(kExtrapolSideLowV).data(), pieceLengths(kExtrapolSideHighV).data());

  KORExtrapolNurbsSurData joined;
  joined.Set(poles.data(), _isRational, &knotsU, &knotsV, weights.data());
  joined.RemoveKnots(1, junctionsU, 4, 2);
  joined.RemoveKnots(2, junctionsV, 4, 2);

  // Two arcs more before each direction's first: arc-indexed parameters keep their place.
  KORKnotVector resultU(*joined.GetKnotVectorU());
  KORKnotVector resultV(*joined.GetKnotVectorV());
  resultU.SetIndexOffset(_indexOffsetU + 2);
  resultV.SetIndexOffset(_indexOffsetV + 2);
  KORMathGridOfPoints grid(joined.GetCountU(), joined.GetCountV());
  const KORMathPoint* joinedPoles = joined.GetPoles();
  for (long i = 0; i < joined.GetCountU(); ++i)
    for (long j = 0; j < joined.GetCountV(); ++j)
      grid.SetPoint(joinedPoles[i * joined.GetCountV() + j], i, j);
  _surface->Extrapol(resultU, resultV, _isRational, grid, joined.GetWeights());
  _surface->SetExtrapolationData(_quinticLengths.data(), _straightEnds.data(), 1, 1);
}

namespace
{
// The strands of a multi-form continued beyond one end by a straight Bezier piece of parameter length
// iLength with the end's first derivative, the junction left C2.
KORMathNurbsMultiForm ExtrapolLengthenStrands(const KORMathNurbsMultiForm& iStrands, bool iHigh, double iLength)
{
  const KORKnotVector& knotVector = *iStrands.GetKnotVector();
  const long degree = knotVector.GetDegree();
  const long count = iStrands.GetNumberOfCPsByForm();
  const long forms = iStrands.GetNumberOfForms();
  const double* knots = nullptr;
  knotVector.GetKnots(knots);
  const long m = knotVector.GetNumberOfKnots();
  const double end = iHigh ? knots[m - 1] : knots[0];
  const double span = iHigh ? knots[m - 1] - knots[m - 2] : knots[1] - knots[0];
  const KORMathPoint* poles = iStrands.GetControlPoints();
  const double* weights = iStrands.GetWeights();

  const long total = count + degree;
  std::vector<KORMathPoint> newPoles(static_cast<size_t>(total * forms));
  std::vector<double> newWeights(newPoles.size(), 1.0);
  const long shift = iHigh ? 0 : degree;
  for (long k = 0; k < count * forms; ++k)
  {
    newPoles[static_cast<size_t>(k + shift * forms)] = poles[k];
    if (weights)
      newWeights[static_cast<size_t>(k + shift * forms)] = weights[k];
  }
  const long endPole = iHigh ? count - 1 : 0;
  const long innerPole = iHigh ? count - 2 : 1;
  for (long f = 0; f < forms; ++f)
  {
    const KORMathPoint& last = poles[endPole * forms + f];
    const KORMathVector step = (iLength / span) * (last - poles[innerPole * forms + f]);
    const double w = weights ? weights[endPole * forms + f] : 1.0;
    for (long j = 1; j <= degree; ++j)
    {
      const long index = iHigh ? count - 1 + j : degree - j;
      newPoles[static_cast<size_t>(index * forms + f)] = last + static_cast<double>(j) * step;
      newWeights[static_cast<size_t>(index * forms + f)] = w;
    }
  }
  KORKnotVector newKnots(knotVector);
  const double added = iHigh ? end + iLength : end - iLength;
  const long continuity = 0;
  newKnots.Extrapol(1, &added, &continuity);
  KORMathNurbsMultiForm lengthened;
  lengthened.Set(newPoles.data(), iStrands.IsRational(), &newKnots, 3, forms,
                 iStrands.IsRational() ? newWeights.data() : nullptr);
  lengthened.SetIndexOffset(0);
  lengthened.NaturalKnotRemoval(end, 2);
  return lengthened;
}
} // namespace

void KORExtrapolNurbsSurface::ReExtrapolation()
{
  KORMathNurbsBipar form(_surface, nullptr);
  long offsetU = _indexOffsetU;
  long offsetV = _indexOffsetV;
  const int order[4] = {kExtrapolSideLowV, kExtrapolSideHighU, kExtrapolSideHighV, kExtrapolSideLowU};
  const int bits[4] = {LowV, HighU, HighV, LowU};
  for (int k = 0; k < 4; ++k)
  {
    if (!(_sidesToLengthen & bits[k]))
      continue;
    const int side = order[k];
    const int direction = side == kExtrapolSideHighU || side == kExtrapolSideLowU ? 1 : 2;
    const bool high = side == kExtrapolSideHighU || side == kExtrapolSideHighV;
    const KORMathNurbsMultiForm strands(&form, direction);
    const KORMathNurbsMultiForm lengthened =
      ExtrapolLengthenStrands(strands, high, direction == 1 ? _lengthU : _lengthV);
    form.SetGlobal(&lengthened, direction);
    // Each direction's offset grows with its own low side, so arc-indexed parameters stay in place.
    if (!high)
      ++(direction == 1 ? offsetU : offsetV);
  }
  KORKnotVector knotsU(*form.GetKnotVectorU());
  KORKnotVector knotsV(*form.GetKnotVectorV());
  knotsU.SetIndexOffset(offsetU);
  knotsV.SetIndexOffset(offsetV);
  KORMathGridOfPoints grid(form.GetNumberOfCPsU(), form.GetNumberOfCPsV());
  for (long i = 1; i <= form.GetNumberOfCPsU(); ++i)
    for (long j = 1; j <= form.GetNumberOfCPsV(); ++j)
      grid.SetPoint(*form.GetOneControlPoint(i, j), i - 1, j - 1);
  _surface->Extrapol(knotsU, knotsV, _isRational, grid, form.GetWeights());
}

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector2D& iLengths, const KORSurParam& iParam)
{
  auto extrapolation = std::make_unique<KORExtrapolNurbsSurface>(iFactory, iSurface, iLengths, iParam);
  extrapolation->Run();
  return extrapolation.release();
}

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector& iVector, const KORSurParam& iParam)
{
  KORMathVector du;
  KORMathVector dv;
  iSurface->EvalFirstDeriv(iParam, du, dv);
  const double normU = du.Norm();
  const double normV = dv.Norm();
  const KORMathVector2D lengths(normU > 0.0 ? iVector * du / normU : 0.0, normV > 0.0 ? iVector * dv / normV : 0.0);
  return CreateExtrapolation(iFactory, iSurface, lengths, iParam);
}

void Remove(KORExtrapolNurbsSurface* iOperator) { delete iOperator; }
