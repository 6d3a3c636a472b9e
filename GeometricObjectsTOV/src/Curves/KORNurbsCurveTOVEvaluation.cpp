#include "KORNurbsCurveTOV.h"

#include "Curves/KORCurveSampling.h"
#include "Curves/KORNurbsFormTOVMembers.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"

#include <cmath>

// Arc functions, evaluation and boxes of the NURBS curve.

// --- Arc functions -----------------------------------------------------------------------------

long KORNurbsCurveTOV::SlotOf(long iArc) const
{
  const long inRange = SlotInRange(iArc);
  if (inRange >= 0)
    return inRange;
  const long offset = _data.knots.GetIndexOffset();
  const long slot = _data.knots.VirtualToReal(iArc + offset - 1);
  const long arcs = _data.knots.GetNumberOfArcs();
  if (slot < 0 || slot >= arcs)
    CheckArcNumberBetween(iArc, static_cast<int>(1 - offset), static_cast<int>(arcs - offset));
  return slot;
}

void KORNurbsCurveTOV::UpdateOptimizationData(long iArc) const
{
  const KORMathFunctionX* functions[3] = {};
  ArcEquations(SlotOf(iArc), iArc, functions);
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
  const KORMathFunctionX* functions[3] = {};
  ArcEquations(SlotOf(iArc), iArc, functions);
  oX = functions[0];
  oY = functions[1];
  oZ = functions[2];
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
  if (mask == KORCrvEvalCommand::PointFlag)
  {
    double point[4];
    ArcPoint(slot, iParam.GetArcNumber(), t, point);
    if (oPoint)
      *oPoint = KORMathPoint(point[0], point[1], point[2]);
    return;
  }
  double values[4][4];
  ArcValues(slot, iParam.GetArcNumber(), mask, t, values);
  if (oPoint && (mask & KORCrvEvalCommand::PointFlag))
    *oPoint = KORMathPoint(values[0][0], values[0][1], values[0][2]);
  KORMathVector* const derivatives[4] = {nullptr, oFirstDeriv, oSecondDeriv, oThirdDeriv};
  for (int order = 1; order <= 3; ++order)
    if (derivatives[order] && (mask & (1L << order)))
      *derivatives[order] = KORMathVector(values[order][0], values[order][1], values[order][2]);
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

const KORMathBox* KORNurbsCurveTOV::GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const
{
  const long offset = _data.knots.GetIndexOffset();
  oFirstArc = 1 - offset;
  oLastArc = GetNumberOfComponent() - offset;
  if (!GetBoxesCache())
    ComputeBoxes();
  return GetBoxesCache() + 1;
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
