#include "KORNurbsCurveTOV.h"

#include "Curves/KORCurveSampling.h"
#include "Curves/KORNurbsCurveTOVArcs.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"

#include <cmath>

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
  return KORNurbsArcs::PoleIndex(_data.knots, iFirstVertex, iJ);
}

void KORNurbsCurveTOV::UpdateOptimizationData(long iArc) const { PrepareSlot(SlotOf(iArc), iArc); }

void KORNurbsCurveTOV::PrepareSlot(long iSlot, long iArc) const
{
  _arcs[static_cast<std::size_t>(iSlot)].Update(_data.knots, iArc, iSlot, _data.controlPoints.data(),
                                                _data.isRational ? _data.weights.data() : nullptr);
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
  double low[3];
  double high[3];
  if (!KORNurbsArcs::PoleRange(_data.knots, iArc, 3, _data.controlPoints.data(),
                               _data.isRational ? _data.weights.data() : nullptr, low, high))
    return false;
  oHull.SetToEmpty();
  oHull.AddInside(KORMathPoint(low));
  oHull.AddInside(KORMathPoint(high));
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
