#include "KORCurveTestSupport.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalResult.h"
#include "KORError.h"
#include "KORMathLinearX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORTOVTestGeometry.h"
#include "TIE_KORCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

KORImplementClass(KORTestPolylineTOV, DataExtension, KORCurveTOV, GeometricObjectsTOV)
KORImplementTIE(KORCurve, KORTestPolylineTOV)

// --- Polyline ----------------------------------------------------------------------------------

KORTestPolylineTOV::KORTestPolylineTOV(std::vector<KORMathPoint> iVertices, bool iClosed)
  : _vertices(std::move(iVertices)),
    _knots(1, iClosed ? 1 : 0, static_cast<long>(_vertices.size()) - (iClosed ? 0 : 1), 0.0, 1.0),
    _reference(this), _start(0.0), _end(static_cast<double>(_knots.GetNumberOfArcs()))
{
  SetInterface(CreateTIEKORCurveKORTestPolylineTOV(this));
}

KORTestPolylineTOV::~KORTestPolylineTOV() = default;

KORCrvLimits KORPolylineMaxLimits(const KORKnotVector& iKnots, const KORCrvParamReference* iReference)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  return KORCrvLimits(knots[0], knots[iKnots.GetNumberOfKnots() - 1], iReference);
}

void KORPolylineExtrapolKnots(KORKnotVector& ioKnots, long iAdded, bool iBefore)
{
  const double* knots = nullptr;
  ioKnots.GetKnots(knots);
  std::vector<double> newKnots;
  for (long i = 1; i <= iAdded; ++i)
    newKnots.push_back(iBefore ? knots[0] - static_cast<double>(iAdded - i + 1)
                               : knots[ioKnots.GetNumberOfKnots() - 1] + static_cast<double>(i));
  ioKnots.Extrapol(iAdded, newKnots.data());
}

void KORTestPolylineTOV::Ends(long iArc, KORMathPoint& oStart, KORMathPoint& oEnd) const
{
  KORPolylineArcEnds(_knots, _vertices, iArc, oStart, oEnd);
}

void KORTestPolylineTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                              KORMathVector* oFirst, KORMathVector* oSecond, KORMathVector* oThird) const
{
  KORParamData data;
  _reference.ComputeLocalPosition(iParam.GetParam(), data);
  KORMathPoint start;
  KORMathPoint end;
  Ends(data.arcNumber, start, end);
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = start + data.localParam * (end - start);
  if (oFirst && iCommand.IsSetToEvalFirstDeriv())
    *oFirst = end - start;
  if (oSecond && iCommand.IsSetToEvalSecondDeriv())
    *oSecond = KORMathVector();
  if (oThird && iCommand.IsSetToEvalThirdDeriv())
    *oThird = KORMathVector();
}

void KORTestPolylineTOV::Eval(const KORCrvLimits& iLimits, long iCount, const KORCrvEvalCommand& iCommand,
                              KORCrvEvalResult& oResult) const
{
  oResult.SetNumberOfPoints(iCount);
  oResult.SetCommand(iCommand);
  for (long i = 0; i < iCount; ++i)
  {
    const KORCrvParam param(iCount == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(iCount - 1), iLimits);
    KORMathPoint point;
    KORMathVector first;
    Eval(param, KORCrvEvalCommand(3), &point, &first, nullptr, nullptr);
    if (iCommand.IsSetToEvalPoint())
      oResult.GetPoints().SetPoint(point, i);
    if (iCommand.IsSetToEvalFirstDeriv())
      oResult.GetFirstDeriv().SetVector(first, i);
  }
}

KORCrvLimits KORTestPolylineTOV::GetLimits() const { return KORCrvLimits(_start, _end, &_reference); }

KORCrvLimits KORTestPolylineTOV::GetMaxLimits() const { return KORPolylineMaxLimits(_knots, &_reference); }

KORCrvLimits KORTestPolylineTOV::GetInternalMaxLimits(long iArc) const
{
  return KORCrvLimits(KORParamData{0.0, iArc}, KORParamData{1.0, iArc}, &_reference, KORNoVerification);
}

KORCrvParam KORTestPolylineTOV::GetStartLimit() const { return GetLimits().GetStartParam(); }

KORCrvParam KORTestPolylineTOV::GetEndLimit() const { return GetLimits().GetEndParam(); }

void KORTestPolylineTOV::SetLimits(const KORCrvLimits& iLimits)
{
  iLimits.GetExtremities(_start, _end);
  IsTrimmed();
}

void KORTestPolylineTOV::GetEquationsSize(int& oOffset, int& oMaxCount, int& oFunctions) const
{
  oOffset = _knots.GetIndexOffset();
  oMaxCount = _knots.GetNumberOfArcs();
  oFunctions = 0;
}

void KORTestPolylineTOV::CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                             const KORMathFunctionX*& oZ) const
{
  KORMathPoint start;
  KORMathPoint end;
  Ends(iArc, start, end);
  oX = new KORMathLinearX(start.GetX(), end.GetX() - start.GetX());
  oY = new KORMathLinearX(start.GetY(), end.GetY() - start.GetY());
  oZ = new KORMathLinearX(start.GetZ(), end.GetZ() - start.GetZ());
  ++const_cast<KORTestPolylineTOV*>(this)->_equationsBuilt;
}

void KORTestPolylineTOV::AddArcs(const std::vector<KORMathPoint>& iVertices, bool iBefore)
{
  const long oldCount = GetNumberOfComponent();
  KORPolylineAddVertices(_knots, _vertices, iVertices, iBefore);
  UpdateDataForExtrapol(oldCount, iBefore ? static_cast<long>(iVertices.size()) : 0);
}

// --- Fixture -----------------------------------------------------------------------------------

KORTestPolylineTOV* KORCurveTest::NewPolyline(std::vector<KORMathPoint> iVertices, bool iClosed)
{
  auto* polyline = new KORTestPolylineTOV(std::move(iVertices), iClosed);
  KORTOVAddToContainer(_working, polyline, KORTOVExplicit);
  return polyline;
}

long KORCurveTest::ObjectCount() const { return _working->GetObjectsCount(); }

// --- Helpers -----------------------------------------------------------------------------------

KORCurveSample KOREvalAt(const KORCurve* iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve->CreateParam(iGlobal, param);
  KORCurveSample sample;
  iCurve->Eval(param, KORCrvEvalCommand(15), &sample.point, &sample.d1, &sample.d2, &sample.d3);
  return sample;
}

void KORExpectConsistentDerivatives(const KORCurve* iCurve, double iGlobal, double iStep, double iTolerance)
{
  const KORCurveSample before = KOREvalAt(iCurve, iGlobal - iStep);
  const KORCurveSample at = KOREvalAt(iCurve, iGlobal);
  const KORCurveSample after = KOREvalAt(iCurve, iGlobal + iStep);
  const KORMathVector differences[3] = {(after.point - before.point) / (2.0 * iStep),
                                        (after.d1 - before.d1) / (2.0 * iStep), (after.d2 - before.d2) / (2.0 * iStep)};
  const KORMathVector derivatives[3] = {at.d1, at.d2, at.d3};
  for (int order = 0; order < 3; ++order)
  {
    const double size = std::max(derivatives[order].Norm(), differences[order].Norm()) + 1.0;
    EXPECT_LT((derivatives[order] - differences[order]).Norm(), iTolerance * size)
      << "derivative " << order + 1 << " at " << iGlobal;
  }
}

double KORArcLength(const KORCurve* iCurve, double iLow, double iHigh, int iIntervals)
{
  const double h = (iHigh - iLow) / iIntervals;
  double sum = 0.0;
  for (int i = 0; i <= iIntervals; ++i)
  {
    const double weight = (i == 0 || i == iIntervals) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    sum += weight * KOREvalAt(iCurve, iLow + i * h).d1.Norm();
  }
  return sum * h / 3.0;
}

KORRaised KORRaisedBy(const std::function<void()>& iCall)
{
  KORRaised raised;
  try
  {
    iCall();
  }
  catch (const KORError& error)
  {
    raised.id = error.GetId();
    raised.key = error.GetMsgId();
    if (const char* text = error.GetStringParameter(1))
      raised.text = text;
  }
  return raised;
}
