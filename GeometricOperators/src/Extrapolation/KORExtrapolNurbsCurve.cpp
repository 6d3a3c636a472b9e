#include "KORExtrapolNurbsCurve.h"

#include "Extrapolation/KORExtrapolNurbsCrvData.h"
#include "KORGeoOpeThrow.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

KORExtrapolNurbsCurve::KORExtrapolNurbsCurve(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, double iLength,
                                             const KORCrvParam&)
    : _factory(iFactory), _curve(iCurve), _length(iLength)
{
}

KORExtrapolNurbsCurve::KORExtrapolNurbsCurve(KORGeoFactory* iFactory, KORPNurbs* iCurve, double iLength,
                                             const KORCrvParam&)
    : _factory(iFactory), _pcurve(iCurve), _length(iLength)
{
}

KORExtrapolNurbsCurve::~KORExtrapolNurbsCurve() = default;

void KORExtrapolNurbsCurve::Run() { KORGeoOpeThrowInternalError(0x20005, "KORExtrapolNurbsCurve::Run"); }

double KORExtrapolNurbsCurve::GetQuinticLength(int iSide) const
{
  return iSide == 1 || iSide == 2 ? _pieceLengths[static_cast<size_t>(iSide - 1)][0] : 0.0;
}

double KORExtrapolNurbsCurve::GetStraightEnd(int iSide) const
{
  return iSide == 1 || iSide == 2 ? _pieceLengths[static_cast<size_t>(iSide - 1)][1] : 0.0;
}

KORExtrapolNurbsCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, const double& iLength,
                                           const KORCrvParam& iEnd)
{
  auto extrapolation = std::make_unique<KORExtrapolNurbsCurve>(iFactory, iCurve, iLength, iEnd);
  extrapolation->Run();
  return extrapolation.release();
}

KORExtrapolNurbsCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORPNurbs* iCurve, const double& iLength,
                                           const KORCrvParam& iEnd)
{
  auto extrapolation = std::make_unique<KORExtrapolNurbsCurve>(iFactory, iCurve, iLength, iEnd);
  extrapolation->Run();
  return extrapolation.release();
}

void Remove(KORExtrapolNurbsCurve* iOperator) { delete iOperator; }
