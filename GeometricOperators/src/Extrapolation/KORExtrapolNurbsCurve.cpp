#include "KORExtrapolNurbsCurve.h"

#include "Extrapolation/KORExtrapolC2Rules.h"
#include "Extrapolation/KORExtrapolNurbsCrvData.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr const char* kExtrapolNurbsCurveName = "KORExtrapolNurbsCurve";
} // namespace

KORExtrapolNurbsCurve::KORExtrapolNurbsCurve(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, double iLength,
                                             const KORCrvParam& iEnd)
    : _curve(iCurve)
{
  KORCheckInput(iCurve, kExtrapolNurbsCurveName, "KORNurbsCurve");
  _isRational = iCurve->IsRational();
  Initialize(iFactory, iLength, iEnd);
}

KORExtrapolNurbsCurve::KORExtrapolNurbsCurve(KORGeoFactory* iFactory, KORPNurbs* iCurve, double iLength,
                                             const KORCrvParam& iEnd)
    : _pcurve(iCurve)
{
  KORCheckInput(iCurve, kExtrapolNurbsCurveName, "KORPNurbs");
  _isRational = iCurve->IsRational();
  Initialize(iFactory, iLength, iEnd);
}

KORExtrapolNurbsCurve::~KORExtrapolNurbsCurve() = default;

void KORExtrapolNurbsCurve::Initialize(KORGeoFactory* iFactory, double iLength, const KORCrvParam& iEnd)
{
  KORCheckInput(iFactory, kExtrapolNurbsCurveName, "KORGeoFactory");
  // A length that is not a number passes the resolution test and is then capped to the model size.
  KORCheckFinite({iLength}, "Length", "CreateExtrapolation", kExtrapolNurbsCurveName);
  _factory = iFactory;
  const KORCurve* curve = _curve ? static_cast<const KORCurve*>(_curve) : _pcurve;
  _knots = std::make_unique<KORKnotVector>(*curve->GetKnotVector());
  KORCrvLimits limits;
  curve->GetMaxLimits(limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  const double end = iEnd.GetParam();
  _side = std::fabs(high - end) < std::fabs(low - end) ? 2 : 1;

  const double minimum = KORExtrapolMinimumResolutions * iFactory->GetResolution();
  _length = std::max(iLength, minimum);
  if (!KORExtrapolCapToModelSize(std::fabs(high - low), iFactory->GetModelSize(), minimum, _length))
    _side = 0;
  _targetDegree = _knots->GetDegree();
  if (_side && _targetDegree < KORExtrapolQuinticDegree)
    _targetDegree = KORExtrapolQuinticDegree;
}

void KORExtrapolNurbsCurve::Run()
{
  if (!_side)
    return;
  ReadCurvePiece();
  FunctionsExtrapolation();
  JoinAndGiveBack();
}

double KORExtrapolNurbsCurve::GetQuinticLength(int iSide) const
{
  return iSide == 1 || iSide == 2 ? _pieceLengths[static_cast<size_t>(iSide - 1)][0] : 0.0;
}

double KORExtrapolNurbsCurve::GetStraightEnd(int iSide) const
{
  return iSide == 1 || iSide == 2 ? _pieceLengths[static_cast<size_t>(iSide - 1)][1] : 0.0;
}

void KORExtrapolNurbsCurve::ReadCurvePiece()
{
  const KORCurve* curve = _curve ? static_cast<const KORCurve*>(_curve) : _pcurve;
  const KORMathNurbsMultiForm form(curve, nullptr);
  auto& piece = _pieces[static_cast<size_t>(CurveSlot())];
  piece = std::make_unique<KORExtrapolNurbsCrvData>();
  piece->Set(form.GetControlPoints(), _isRational, form.GetKnotVector(), form.GetWeights(), 1);
  piece->ElevateDegree(_targetDegree - static_cast<int>(piece->GetDegree()));
  // The working knot vector keeps the curve's index offset.
  const long offset = _knots->GetIndexOffset();
  _knots = std::make_unique<KORKnotVector>(*piece->GetKnotVector());
  _knots->SetIndexOffset(offset);
}

void KORExtrapolNurbsCurve::C2BezPoints(double iQuinticLength, double iStraightLength)
{
  const double d = iQuinticLength;
  const Row& p0 = _workPoles[0];
  const Row& p1 = _workPoles[1];
  const Row& p2 = _workPoles[2];
  // The homogeneous curve is continued, so the rational curve is C2 at the junction and the knot can
  // be removed exactly; from P2 on the weight stays P2's, which keeps the straight part straight.
  const KORMathPoint c0 = KORExtrapolCartesian(p0.data());
  const KORMathPoint c1 = KORExtrapolCartesian(p1.data());
  const KORMathPoint c2 = KORExtrapolCartesian(p2.data());
  const double s = c0.DistanceTo(c1) + c1.DistanceTo(c2);
  const double step = std::max((d - s) / 3.0, s / 2.0);
  KORMathVector leg = c2 - c1;
  const double legNorm = leg.Norm();
  // A vanishing last leg (no second derivative) leaves along the first derivative.
  if (legNorm * legNorm <= KORSquareEpsg)
    leg = c1 - c0;
  const double norm = leg.Norm();
  const KORMathVector a = norm > 0.0 ? (step / norm) * leg : leg;
  const double w = p2[3];
  const double steps[4] = {1.0, 2.0, 3.0, 3.0 + 5.0 * iStraightLength / d};
  for (size_t k = 0; k < 4; ++k)
  {
    const KORMathPoint point = c2 + steps[k] * a;
    _workPoles[3 + k] = {w * point.GetX(), w * point.GetY(), w * point.GetZ(), w};
  }
}

void KORExtrapolNurbsCurve::C2BezPointsOnSide(int iSide)
{
  const KORExtrapolNurbsCrvData& piece = *_pieces[static_cast<size_t>(CurveSlot())];
  const long count = piece.GetNumberOfPoles();
  const KORMathPoint* poles = piece.GetPoles();
  const double* weights = piece.GetWeights();
  Row end[3];
  for (long k = 0; k < 3; ++k)
  {
    const long index = iSide == 2 ? count - 1 - k : k;
    const double w = weights ? weights[index] : 1.0;
    end[k] = {w * poles[index].GetX(), w * poles[index].GetY(), w * poles[index].GetZ(), w};
  }
  double triple[3] = {0.0, 0.0, 0.0};
  KORExtrapolKnotTriple(*_knots, iSide == 2, triple);
  const double d = KORExtrapolPositiveQuinticLength(_targetDegree, triple, std::fabs(triple[1] - triple[0]) / 2.0,
                                                    end[0].data(), end[1].data(), end[2].data());
  _pieceLengths[static_cast<size_t>(iSide - 1)] = {d, d + _length};
  _workPoles[0] = end[0];
  KORExtrapolQuinticStart(_targetDegree, triple, d, end[0].data(), end[1].data(), end[2].data(), _workPoles[1].data(),
                          _workPoles[2].data());
  C2BezPoints(d, _length);
}

void KORExtrapolNurbsCurve::FillArrayOfNurbs(const KORKnotVector& iKnots, int iFirstPole, bool iReversed, int iSlot)
{
  const long count = iKnots.GetNumberOfControlPoints();
  std::array<KORMathPoint, 7> poles;
  std::array<double, 7> weights{};
  for (long k = 0; k < count; ++k)
  {
    const Row& row = _workPoles[static_cast<size_t>(iReversed ? iFirstPole + count - 1 - k : iFirstPole + k)];
    poles[static_cast<size_t>(k)] = KORExtrapolCartesian(row.data());
    weights[static_cast<size_t>(k)] = row[3];
  }
  auto& piece = _pieces[static_cast<size_t>(iSlot)];
  piece = std::make_unique<KORExtrapolNurbsCrvData>();
  piece->Set(poles.data(), _isRational, &iKnots, weights.data(), 1);
  piece->ElevateDegree(_targetDegree - static_cast<int>(iKnots.GetDegree()));
}

void KORExtrapolNurbsCurve::FunctionsExtrapolation()
{
  C2BezPointsOnSide(_side);
  const auto& lengths = _pieceLengths[static_cast<size_t>(_side - 1)];
  const double d = lengths[0];
  const double straight = lengths[1] - d;
  const bool reversed = _side == 1;
  const double quinticKnots[2] = {0.0, d};
  const long quinticMultiplicities[2] = {KORExtrapolQuinticDegree + 1, KORExtrapolQuinticDegree + 1};
  const KORKnotVector quintic(KORExtrapolQuinticDegree, 0, 2, quinticKnots, quinticMultiplicities);
  FillArrayOfNurbs(quintic, 0, reversed, 1);
  const double straightKnots[2] = {0.0, straight};
  const long straightMultiplicities[2] = {2, 2};
  const KORKnotVector line(1, 0, 2, straightKnots, straightMultiplicities);
  FillArrayOfNurbs(line, 5, reversed, _side == 2 ? 2 : 0);
}

void KORExtrapolNurbsCurve::JoinAndGiveBack()
{
  const long p = _targetDegree;
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  const long total = _pieces[static_cast<size_t>(CurveSlot())]->GetNumberOfPoles() + 2 * p;
  poles.reserve(static_cast<size_t>(total));
  weights.reserve(static_cast<size_t>(total));
  for (size_t slot = 0; slot < 3; ++slot)
  {
    const KORExtrapolNurbsCrvData& piece = *_pieces[slot];
    const KORMathPoint* piecePoles = piece.GetPoles();
    const double* pieceWeights = piece.GetWeights();
    // Each piece starts on the last pole of the previous one.
    for (long k = slot == 0 ? 0 : 1; k < piece.GetNumberOfPoles(); ++k)
    {
      poles.push_back(piecePoles[k]);
      weights.push_back(pieceWeights ? pieceWeights[k] : 1.0);
    }
  }

  const auto& lengths = _pieceLengths[static_cast<size_t>(_side - 1)];
  const double d = lengths[0];
  const double straight = lengths[1] - d;
  const double* knots = nullptr;
  _knots->GetKnots(knots);
  const long continuities[2] = {0, 0};
  double junctions[2] = {0.0, 0.0};
  if (_side == 1)
  {
    const double first = knots[0];
    const double added[2] = {first - d - straight, first - d};
    _knots->Extrapol(2, added, continuities);
    junctions[0] = first - d;
    junctions[1] = first;
  }
  else
  {
    const double last = knots[_knots->GetNumberOfKnots() - 1];
    const double added[2] = {last + d, last + d + straight};
    _knots->Extrapol(2, added, continuities);
    junctions[0] = last;
    junctions[1] = last + d;
  }

  KORExtrapolNurbsCrvData joined;
  joined.Set(poles.data(), _isRational, _knots.get(), weights.data(), 1);
  joined.RemoveKnot(junctions[0], 2);
  joined.RemoveKnot(junctions[1], 2);

  KORKnotVector result(*joined.GetKnotVector());
  result.SetIndexOffset(_knots->GetIndexOffset());
  const long count = joined.GetNumberOfPoles();
  const KORMathPoint* joinedPoles = joined.GetPoles();
  const double* joinedWeights = joined.GetWeights();
  if (_curve)
  {
    const KORMathSetOfPoints points(count, joinedPoles);
    _curve->Extrapol(result, _isRational, points, joinedWeights);
    return;
  }
  std::vector<double> pairs(static_cast<size_t>(2 * count));
  for (long k = 0; k < count; ++k)
  {
    pairs[static_cast<size_t>(2 * k)] = joinedPoles[k].GetX();
    pairs[static_cast<size_t>(2 * k + 1)] = joinedPoles[k].GetY();
  }
  _pcurve->Extrapol(result, _isRational, pairs.data(), joinedWeights);
}

KORExtrapolNurbsCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, const double& iLength,
                                           const KORCrvParam& iEnd)
{
  return KORRunAndReturn<KORExtrapolNurbsCurve>(
    KORNewOperator<KORExtrapolNurbsCurve>(iFactory, iCurve, iLength, iEnd), BASIC, "KORExtrapolNurbsCurve");
}

KORExtrapolNurbsCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORPNurbs* iCurve, const double& iLength,
                                           const KORCrvParam& iEnd)
{
  return KORRunAndReturn<KORExtrapolNurbsCurve>(
    KORNewOperator<KORExtrapolNurbsCurve>(iFactory, iCurve, iLength, iEnd), BASIC, "KORExtrapolNurbsCurve");
}

void Remove(KORExtrapolNurbsCurve* iOperator) { delete iOperator; }
