#include "Analysis/KORExtractSameTangentTARVE.h"

#include "Analysis/KORCurveAffineSupportMk2.h"
#include "Analysis/KOREquationExtractSameTangent.h"
#include "Analysis/KOREquationUse.h"
#include "Distances/KORCurveEndArcs.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORError.h"
#include "KORExtractSameTangentResult.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "Results/KORResultCursor.h"

#include <new>

KORExtractSameTangentTARVE::KORExtractSameTangentTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       const KORMathDirection& iDirection)
  : KORExtractSameTangent(iFactory), _curve(iCurve), _direction(iDirection), _roots(1)
{
  iCurve->GetStartLimit(_start);
  iCurve->GetEndLimit(_end);
}

KORExtractSameTangentTARVE::~KORExtractSameTangentTARVE() { ClearResults(); }

void KORExtractSameTangentTARVE::ClearResults()
{
  Destroy(_head);
  _head = _tail = _cursor = nullptr;
  _count = 0;
  _stored = false;
}

void KORExtractSameTangentTARVE::SetLimits(const KORCrvLimits& iLimits)
{
  ClearResults();
  iLimits.GetExtremities(_start, _end);
}

KORMathVector KORExtractSameTangentTARVE::TangentAtStart() const
{
  KORMathVector tangent;
  _curve->Eval(_start, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  return tangent;
}

KORMathVector KORExtractSameTangentTARVE::PlaneNormal() const
{
  if (const KORPCurve* pcurve = KORAsPCurve(_curve))
  {
    const KORSurface* representation = KORRepresentationOf(pcurve->GetSurface());
    if (representation->IsATypeOf(KORSurfaceTypeCode::Plane))
    {
      if (_curve->IsATypeOf(KORCurveTypeCode::PLine) &&
          TangentAtStart().IsParallel(KORMathVector(_direction)))
        KORGeoOpeThrowInputError(0x20005, "KORExtractSameTangent", "KORPline");
      KORMathPlane plane;
      static_cast<const KORPlane*>(representation)->GetAxis(plane);
      return KORMathVector(plane.GetNormal());
    }
  }
  KORCurveAffineSupportMk2 support(GetFactory(), _curve);
  support.Run();
  if (support.GetAffineSpace() != KORCurveAffineSupport::AffinePlane)
    KORGeoOpeThrowInputError(0x20005, "KORExtractSameTangent", "KORCurve");
  KORMathPlane plane;
  support.GetMathPlane(plane);
  return KORMathVector(plane.GetNormal());
}

int KORExtractSameTangentTARVE::Run()
{
  // A second run starts empty rather than appending to the results of the first.
  ClearResults();
  _tolerance = GetFactory()->GetResolution(KORResolutionC0);
  const KORMathVector normal = PlaneNormal();
  const KORMathVector w = normal ^ KORMathVector(_direction);
  if (normal.IsParallel(KORMathVector(_direction)))
    KORGeoOpeThrowInputError(0x20005, "KORExtractSameTangent", "KORMathDirection");
  const KOREquationUse<KORCurve> use(_curve);
  for (long arc = _start.GetArcNumber(); arc <= _end.GetArcNumber(); ++arc)
    SolveArc(arc, w);
  BeginningPoint();
  return 0;
}

void KORExtractSameTangentTARVE::SolveArc(long iArc, const KORMathVector& iW)
{
  KORCrvLimits limits;
  _curve->GetInternalLimits(iArc, limits);
  if (limits.IsEmpty())
    return;
  double low = 0.0;
  double high = 0.0;
  if (!KORArcRangeWithin(iArc, limits, _start, _end, low, high))
    return;
  const KORArcEquation equation(_curve, iArc);
  const KOREquationExtractSameTangent function(equation.x, equation.y, equation.z, iW);
  _roots.Reset();
  function.Solve(KORMathInterval(low, high), _roots);
  const bool lastArc = iArc == _end.GetArcNumber();
  const bool closed = _curve->IsClosed() != 0;
  const double tolerance2 = _tolerance * _tolerance;
  KORCrvParam param;
  for (long k = 0; k < _roots.GetNumberOfPoints(); ++k)
  {
    _curve->CreateParam(_roots.GetPoint(k)[0], iArc, param);
    const KORMathPoint point = KORPointAt(_curve, param);
    // A root where arcs meet is found on both; the closing point of a closed curve repeats its start.
    if (_stored && (point - _lastPoint).SquareNorm() <= tolerance2)
      continue;
    if (_stored && closed && lastArc && (point - _firstPoint).SquareNorm() <= tolerance2)
      continue;
    Store(param, point);
  }
}

void KORExtractSameTangentTARVE::Store(const KORCrvParam& iParam, const KORMathPoint& iPoint)
{
  auto* node = new (std::nothrow) KORExtractSameTangentResult(iParam);
  if (!node)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  if (_tail)
    _tail->Add(node);
  else
  {
    _head = node;
    _firstPoint = iPoint;
  }
  _tail = node;
  _lastPoint = iPoint;
  _stored = true;
  ++_count;
}

unsigned char KORExtractSameTangentTARVE::NextPoint() { return KORAdvanceResultCursor(_cursor, _head); }

const KORCrvParam& KORExtractSameTangentTARVE::Current(const char* iFirst, const char* iAccessor) const
{
  if (!_cursor)
    KORGeoOpeThrowInputError(0x20005, iFirst, iAccessor);
  return _cursor->GetParam();
}

KORCrvParam KORExtractSameTangentTARVE::GetCrvParam() const { return Current("NextPoint", "GetParam"); }

KORPointOnCurve* KORExtractSameTangentTARVE::GetPointOnCurve()
{
  return GetFactory()->CreatePointOnCurve(Current("PointOnCurve", "GetPointOnCurve"), _curve);
}

KORCartesianPoint* KORExtractSameTangentTARVE::GetCartesianPoint()
{
  return GetFactory()->CreateCartesianPoint(KORPointAt(_curve, Current("CartesianPoint", "GetCartesianPoint")));
}
