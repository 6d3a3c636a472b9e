#include "KORNurbsCurveTOV.h"

#include "Curves/KORCurveSampling.h"
#include "Curves/KORNurbsCurveTOVArcs.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Arc functions, evaluation and boxes of the NURBS curve.

// --- Arc functions -----------------------------------------------------------------------------

long KORNurbsCurveTOV::SlotOf(long iArc) const
{
  const long offset = _data.knots.GetIndexOffset();
  const long slot = _data.knots.VirtualToReal(iArc + offset - 1);
  if (slot < 0 || slot >= static_cast<long>(_arcs.size()))
    CheckArcNumberBetween(iArc, static_cast<int>(1 - offset), static_cast<int>(_arcs.size()) - static_cast<int>(offset));
  return slot;
}

long KORNurbsCurveTOV::PoleIndex(long iFirstVertex, long iJ) const
{
  return _data.knots.VirtualToRealVertex(iFirstVertex - 1 + iJ);
}

void KORNurbsCurveTOV::UpdateOptimizationData(long iArc) const { PrepareSlot(SlotOf(iArc), iArc); }

namespace
{
// ioSum += iFactor x iBasis, both of iSize coefficients.
void AddScaled(double iFactor, const double* iBasis, std::vector<double>& ioSum)
{
  for (std::size_t q = 0; q < ioSum.size(); ++q)
    ioSum[q] += iFactor * iBasis[q];
}
} // namespace

void KORNurbsCurveTOV::PrepareSlot(long iSlot, long iArc) const
{
  ArcFunctions& arc = _arcs[static_cast<std::size_t>(iSlot)];
  if (arc.computed)
    return;
  const int degree = _data.knots.GetDegree();
  const std::size_t size = static_cast<std::size_t>(degree + 1);
  const KORMathPolynomX* const* basis = _data.knots.GetPolynomialBasisForOneArc(iArc);
  long firstVertex = 0;
  _data.knots.FirstVertexForOneArc(iArc, firstVertex);

  std::vector<double> sums[4] = {std::vector<double>(size, 0.0), std::vector<double>(size, 0.0),
                                 std::vector<double>(size, 0.0), std::vector<double>(size, 0.0)};
  double lowestWeight = std::numeric_limits<double>::infinity();
  double highestWeight = -std::numeric_limits<double>::infinity();
  for (int j = 0; j <= degree; ++j)
  {
    const long pole = PoleIndex(firstVertex, j);
    const double* point = &_data.controlPoints[static_cast<std::size_t>(3 * pole)];
    const double weight = _data.isRational ? _data.weights[static_cast<std::size_t>(pole)] : 1.0;
    const double* coefficients = basis[j]->GetCoefficients();
    for (int c = 0; c < 3; ++c)
      AddScaled(weight * point[c], coefficients, sums[c]);
    AddScaled(weight, coefficients, sums[3]);
    lowestWeight = std::min(lowestWeight, weight);
    highestWeight = std::max(highestWeight, weight);
  }

  if (!_data.isRational)
  {
    for (int c = 0; c < 3; ++c)
    {
      if (!arc.coordinates[c])
        arc.coordinates[c] = std::make_unique<KORMathPolynomX>(degree, sums[c].data());
      else
        static_cast<KORMathPolynomX&>(*arc.coordinates[c]).SetCoefficients(degree, sums[c].data());
    }
    arc.computed = 1;
    return;
  }

  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  // The polynomials run in the arc's local parameter: the weights' range holds over [0, length].
  const KORMathInterval definition(0.0, knots[iSlot + 1] - knots[iSlot]);
  const KORMathInterval image(lowestWeight, highestWeight);
  if (!arc.denominator)
  {
    auto* denominator = new KORDenominatorPolynomX(degree, sums[3].data(), definition, image);
    if (!denominator)
      KORGeoThrowInternalError(0x20002, "KORDenominatorPolynomX");
    arc.denominator.reset(denominator);
  }
  else
  {
    arc.denominator->SetCoefficients(degree, sums[3].data());
    arc.denominator->SetRanges(definition, image);
  }
  if (!arc.memory)
    arc.memory = std::make_unique<KORMathSingleMemoryX>(arc.denominator.get(), -1.0);
  arc.memory->Reset();
  for (int c = 0; c < 3; ++c)
  {
    if (!arc.numerators[c])
      arc.numerators[c] = std::make_unique<KORMathPolynomX>(degree, sums[c].data());
    else
      arc.numerators[c]->SetCoefficients(degree, sums[c].data());
    if (!arc.coordinates[c])
      arc.coordinates[c] = std::make_unique<KORMathFractionX>(arc.numerators[c].get(), arc.memory.get());
  }
  arc.computed = 1;
}

void KORNurbsCurveTOV::GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oOffsetIndex = _data.knots.GetIndexOffset();
  oMaxCount = _data.knots.GetNumberOfArcs();
  oFunctionsSize = 0;
}

void KORNurbsCurveTOV::CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                           const KORMathFunctionX*& oZ) const
{
  const long slot = SlotOf(iArc);
  PrepareSlot(slot, iArc);
  const ArcFunctions& arc = _arcs[static_cast<std::size_t>(slot)];
  oX = arc.coordinates[0].get();
  oY = arc.coordinates[1].get();
  oZ = arc.coordinates[2].get();
}

void KORNurbsCurveTOV::DeleteEquations() {}

// --- Evaluation --------------------------------------------------------------------------------

void KORNurbsCurveTOV::LocalData(const KORCrvParam& iParam, long& oSlot, double& oLocal) const
{
  oSlot = SlotOf(iParam.GetArcNumber());
  oLocal = iParam.GetLocalParam();
}

void KORNurbsCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  long slot = 0;
  double t = 0.0;
  LocalData(iParam, slot, t);
  PrepareSlot(slot, iParam.GetArcNumber());
  const ArcFunctions& arc = _arcs[static_cast<std::size_t>(slot)];
  double values[3][4] = {};
  for (int c = 0; c < 3; ++c)
  {
    const KORMathFunctionX& function = *arc.coordinates[c];
    function.Eval(t, mask & 7, &values[c][0], &values[c][1], &values[c][2]);
    if (mask & KORCrvEvalCommand::ThirdDerivFlag)
      values[c][3] = function.EvalThirdDeriv(t);
  }
  KORCurveSampling::StoreValues(mask, values, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORNurbsCurveTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                            KORCrvEvalResult& oResult) const
{
  KORCurveSampling::IntoResult(iLimits, iNbPoints, iCommand, oResult, KORCurveSampling::SingleEvalOf(*this));
}

void KORNurbsCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                            KORCrvEvalLocal& oResult) const
{
  KORCurveSampling::IntoLocal(iParam, iCommand, oResult, KORCurveSampling::SingleEvalOf(*this));
}

void KORNurbsCurveTOV::Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
                            KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  const long count = CheckEvalPointsCount(iCommand, oPoints, oFirstDerivs, oSecondDerivs);
  KORCurveSampling::IntoSets(iLimits, iCommand, count, oPoints, oFirstDerivs, oSecondDerivs,
                             [this](long iOrder, int iCount, const KORCrvParam* iParams, double* oValues) {
                               EvalXYZ(iOrder, iCount, iParams, oValues);
                             });
}

void KORNurbsCurveTOV::EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams,
                               double* oValues) const
{
  KORCurveSampling::EvalXYZOneByOne(*this, iCommand, iCount, iParams, oValues);
}

// --- Boxes -------------------------------------------------------------------------------------

bool KORNurbsCurveTOV::PoleHullOfArc(long iArc, KORMathBox& oHull) const
{
  long firstVertex = 0;
  _data.knots.FirstVertexForOneArc(iArc, firstVertex);
  oHull.SetToEmpty();
  for (int j = 0; j <= _data.knots.GetDegree(); ++j)
  {
    const long pole = PoleIndex(firstVertex, j);
    // The hull holds the arc only while its weights are positive.
    if (_data.isRational && !(_data.weights[static_cast<std::size_t>(pole)] > 0.0))
      return false;
    oHull.AddInside(PoleAt(pole));
  }
  double low[3];
  double high[3];
  oHull.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  double size = 0.0;
  for (int c = 0; c < 3; ++c)
    size += std::fabs(low[c]) + std::fabs(high[c]);
  oHull.Inflate(static_cast<double>(1e-6f) * size);
  return true;
}

void KORNurbsCurveTOV::ComputeBoxes() const
{
  KORCurveTOV::ComputeBoxes();
  KORMathBox* boxes = GetBoxesCache();
  const KORMathBox current = boxes[0];
  boxes[0].SetToEmpty();
  const long offset = _data.knots.GetIndexOffset();
  const long arcs = _data.knots.GetNumberOfArcs();
  for (long arc = 1 - offset; arc <= arcs - offset; ++arc)
  {
    KORMathBox& arcBox = boxes[offset + arc];
    KORMathBox hull;
    if (PoleHullOfArc(arc, hull))
      arcBox.SetToIntersection(hull);
    boxes[0].AddInside(arcBox);
  }
  boxes[0].SetToIntersection(current);
}
