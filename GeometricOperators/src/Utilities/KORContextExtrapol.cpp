#include "KORContextExtrapol.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector2D.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Utilities/KORContextExtrapolWith.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A march reaching a border of its support (within KOREpsg): the support grows by this factor of what
// the march has left on the other support.
constexpr double kExtrapolMargin = 1.2;
// The growth stays between this part of the support's working span and the whole span.
constexpr double kExtrapolLeast = 0.1;

struct KORDomain
{
  explicit KORDomain(const KORSurLimits& iLimits) { iLimits.GetExtremities(uMin, vMin, uMax, vMax); }
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
};

// 0 inside, -1 outside, 2 at uMin, 3 at uMax, 4 at vMin, 5 at vMax, 6 at uMin and vMin, 7 at uMin and
// vMax, 8 at uMax and vMin, 9 at uMax and vMax (the u borders tested first).
int SurfacePosition(double iU, double iV, const KORDomain& iDomain)
{
  const double e = KOREpsg;
  if (iU < iDomain.uMin - e || iU > iDomain.uMax + e || iV < iDomain.vMin - e || iV > iDomain.vMax + e)
    return -1;
  const int u = std::fabs(iU - iDomain.uMin) <= e ? 1 : std::fabs(iU - iDomain.uMax) <= e ? 2 : 0;
  const int v = std::fabs(iV - iDomain.vMin) <= e ? 1 : std::fabs(iV - iDomain.vMax) <= e ? 2 : 0;
  constexpr int codes[3][3] = {{0, 4, 5}, {2, 6, 7}, {3, 8, 9}};
  return codes[u][v];
}

// 0 inside, -1 outside, 10 at tMin, 11 at tMax (tMin tested first).
int CurvePosition(double iT, const KORCrvLimits& iLimits)
{
  const double low = iLimits.GetLowParam();
  const double high = iLimits.GetHighParam();
  if (iT < low - KOREpsg || iT > high + KOREpsg)
    return -1;
  if (std::fabs(iT - low) <= KOREpsg)
    return 10;
  return std::fabs(iT - high) <= KOREpsg ? 11 : 0;
}

// The parameter-space distance from (u, v) along (du, dv) to the border of the domain.
double ExitLength(double iU, double iV, double iDu, double iDv, const KORDomain& iDomain)
{
  if (std::fabs(iDu) <= KOREpsg)
    return iDv > 0. ? iDomain.vMax - iV : iV - iDomain.vMin;
  if (std::fabs(iDv) <= KOREpsg)
    return iDu > 0. ? iDomain.uMax - iU : iU - iDomain.uMin;
  const double toU = iDu > 0. ? iDomain.uMax - iU : iU - iDomain.uMin;
  const double toV = iDv > 0. ? iDomain.vMax - iV : iV - iDomain.vMin;
  const double r = iDv / iDu;
  if (toU / std::fabs(iDu) < toV / std::fabs(iDv))
    return toU * std::sqrt(1. + r * r);
  return toV * std::sqrt(1. + 1. / (r * r));
}

// The side a surface position lies on (0 for none) and whether (du, dv) leaves the domain there.
KORExtrapolSurface::KORSurfaceSide SideOf(int iPosition)
{
  switch (iPosition)
  {
    case 2:
    case 6:
    case 7:
      return KORExtrapolSurface::LowU;
    case 3:
    case 9:
      return KORExtrapolSurface::HighU;
    case 4:
    case 8:
      return KORExtrapolSurface::LowV;
    case 5:
      return KORExtrapolSurface::HighV;
    default:
      return static_cast<KORExtrapolSurface::KORSurfaceSide>(0);
  }
}

bool Outward(KORExtrapolSurface::KORSurfaceSide iSide, double iDu, double iDv)
{
  switch (iSide)
  {
    case KORExtrapolSurface::LowU:
      return iDu < KOREpsg;
    case KORExtrapolSurface::HighU:
      return iDu > -KOREpsg;
    case KORExtrapolSurface::LowV:
      return iDv < KOREpsg;
    default:
      return iDv > -KOREpsg;
  }
}

double Clamped(double iExtension, double iSpan)
{
  return std::min(std::max(iExtension, kExtrapolLeast * iSpan), iSpan);
}

// The growth of the chosen surface for a march of length iLength in its (du, dv), kept between a tenth
// of its working span and the span, signed for its side.
KORMathVector2D ExtensionOf(KORExtrapolSurface::KORSurfaceSide iSide, double iDu, double iDv, double iLength,
                            const KORDomain& iWorking)
{
  const double norm = std::hypot(iDu, iDv);
  double eu = iLength;
  double ev = iLength;
  if (norm > KOREpsg)
  {
    eu = std::fabs(iDu) * iLength / norm;
    ev = std::fabs(iDv) * iLength / norm;
  }
  eu = Clamped(eu, iWorking.uMax - iWorking.uMin);
  ev = Clamped(ev, iWorking.vMax - iWorking.vMin);
  const double s = iDu * iDv < 0. ? -1. : 1.;
  switch (iSide)
  {
    case KORExtrapolSurface::LowU:
      return KORMathVector2D(-eu, s * ev);
    case KORExtrapolSurface::HighU:
      return KORMathVector2D(eu, s * ev);
    case KORExtrapolSurface::LowV:
      return KORMathVector2D(s * eu, -ev);
    default:
      return KORMathVector2D(s * eu, ev);
  }
}

// Runs an extrapolation; an error of the KORError family raised by its run means it failed.
template <class Operator>
bool RunExtrapolation(Operator* iOperator)
{
  const KOROwnedOperator<Operator> extrapolation(iOperator);
  try
  {
    extrapolation->Run();
  }
  catch (const KORError&)
  {
    return false;
  }
  return true;
}

bool ExtendSurface(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory, KORSurface* iSurface, double iU, double iV,
                   KORExtrapolSurface::KORSurfaceSide iSide, const KORMathVector2D& iExtension)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return RunExtrapolation(iMaker.CreateExtrapolation(iFactory, iSurface, &param, iSide, iExtension));
}

// One support of a march: its surface, limits, and its point and direction in the march.
struct KORMarchSupport
{
  KORSurface* surface;
  const KORSurLimits* working;
  const KORSurLimits* maximal;
  double u;
  double v;
  double du;
  double dv;
};

// Two surfaces on copies of their point and direction; oReversed tells whether the direction must turn.
KORContextExtrapolDiagnostic ExtrapolPair(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                          const KORMarchSupport& iFirst, const KORMarchSupport& iSecond,
                                          bool& oReversed)
{
  oReversed = false;
  const KORDomain working[2] = {KORDomain(*iFirst.working), KORDomain(*iSecond.working)};
  const KORDomain maximal[2] = {KORDomain(*iFirst.maximal), KORDomain(*iSecond.maximal)};
  const KORMarchSupport* supports[2] = {&iFirst, &iSecond};
  int a[2];
  int b[2];
  for (int k = 0; k < 2; ++k)
  {
    a[k] = SurfacePosition(supports[k]->u, supports[k]->v, working[k]);
    b[k] = SurfacePosition(supports[k]->u, supports[k]->v, maximal[k]);
  }
  int chosen = -1;
  if (a[0] == 0 && b[1] != 0)
    chosen = 1;
  else if (a[1] == 0 && b[0] != 0)
    chosen = 0;
  else if (a[0] == 0 && a[1] == 0 && b[0] == 0 && b[1] == 0)
    return KORContextExtrapolNothing;
  else
    return KORContextExtrapolFailed;
  const KORMarchSupport& grown = *supports[chosen];
  const KORMarchSupport& other = *supports[1 - chosen];
  const KORExtrapolSurface::KORSurfaceSide side = SideOf(b[chosen]);
  if (!side)
    return KORContextExtrapolFailed;
  oReversed = !Outward(side, grown.du, grown.dv);
  const double norm = std::hypot(grown.du, grown.dv);
  const double otherNorm = std::hypot(other.du, other.dv);
  double length = ExitLength(other.u, other.v, other.du, other.dv, working[1 - chosen]);
  if (otherNorm > KOREpsg)
    length *= norm / otherNorm;
  const KORMathVector2D extension =
    ExtensionOf(side, grown.du, grown.dv, kExtrapolMargin * length, working[chosen]);
  if (!ExtendSurface(iMaker, iFactory, grown.surface, grown.u, grown.v, side, extension))
    return KORContextExtrapolFailed;
  return chosen == 0 ? KORContextExtrapolSurface1 : KORContextExtrapolSurface2;
}

void Reverse(double* ioDirection, int iCount)
{
  for (int k = 0; k < iCount; ++k)
    ioDirection[k] = -ioDirection[k];
}
} // namespace

KORContextExtrapolDiagnostic KORContextExtrapol(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                                KORSurface* iSurface1, const KORSurLimits& iWorking1,
                                                const KORSurLimits& iMaximal1, KORSurface* iSurface2,
                                                const KORSurLimits& iWorking2, const KORSurLimits& iMaximal2,
                                                const double* iPoint, double* ioDirection)
{
  const KORMarchSupport first{iSurface1,      &iWorking1,     &iMaximal1,     iPoint[0],
                              iPoint[1],      ioDirection[0], ioDirection[1]};
  const KORMarchSupport second{iSurface2,      &iWorking2,     &iMaximal2,     iPoint[2],
                               iPoint[3],      ioDirection[2], ioDirection[3]};
  bool reversed = false;
  const KORContextExtrapolDiagnostic result = ExtrapolPair(iMaker, iFactory, first, second, reversed);
  if (reversed)
    Reverse(ioDirection, 4);
  return result;
}

KORContextExtrapolDiagnostic KORContextExtrapol(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                                KORSurface* iSurface1, const KORSurLimits& iWorking1,
                                                const KORSurLimits& iMaximal1, KORSurface* iSurface2,
                                                const KORSurLimits& iWorking2, const KORSurLimits& iMaximal2,
                                                KORSurface* iSurface3, const KORSurLimits& iWorking3,
                                                const KORSurLimits& iMaximal3, const double* iPoint,
                                                double* ioDirection)
{
  const KORMarchSupport supports[3] = {
    {iSurface1, &iWorking1, &iMaximal1, iPoint[0], iPoint[1], ioDirection[0], ioDirection[1]},
    {iSurface2, &iWorking2, &iMaximal2, iPoint[2], iPoint[3], ioDirection[2], ioDirection[3]},
    {iSurface3, &iWorking3, &iMaximal3, iPoint[4], iPoint[5], ioDirection[4], ioDirection[5]}};
  bool reversed = false;
  // Each pair works on its own copies; a pair that turns its copy and counts turns the whole direction.
  auto pair = [&](int iFirst, int iSecond) {
    bool turned = false;
    const KORContextExtrapolDiagnostic result =
      ExtrapolPair(iMaker, iFactory, supports[iFirst], supports[iSecond], turned);
    reversed = reversed || turned;
    return result;
  };
  KORContextExtrapolDiagnostic result = KORContextExtrapolFailed;
  const KORContextExtrapolDiagnostic r12 = pair(0, 1);
  if (r12 == KORContextExtrapolFailed)
  {
    // Here the direction follows the pair (S2, S3) alone.
    bool ignored = false;
    const KORContextExtrapolDiagnostic r13 = ExtrapolPair(iMaker, iFactory, supports[0], supports[2], ignored);
    reversed = false;
    const KORContextExtrapolDiagnostic r23 = pair(1, 2);
    if (r13 == KORContextExtrapolSurface1 && r23 == KORContextExtrapolSurface1)
      result = KORContextExtrapolSurfaces12;
    else if (r13 == KORContextExtrapolSurface1 && r23 == KORContextExtrapolFailed)
      result = KORContextExtrapolSurface1;
    else if (r13 == KORContextExtrapolFailed && r23 == KORContextExtrapolSurface1)
      result = KORContextExtrapolSurface2;
    else if (r13 == KORContextExtrapolFailed && r23 == KORContextExtrapolSurface2)
      result = KORContextExtrapolSurface3;
  }
  else if (r12 == KORContextExtrapolSurface1)
  {
    const KORContextExtrapolDiagnostic r23 = pair(1, 2);
    if (r23 == KORContextExtrapolFailed || r23 == KORContextExtrapolNothing)
      result = KORContextExtrapolSurface1;
    else if (r23 == KORContextExtrapolSurface2)
      result = KORContextExtrapolSurfaces13;
  }
  else if (r12 == KORContextExtrapolSurface2)
  {
    const KORContextExtrapolDiagnostic r13 = pair(0, 2);
    if (r13 == KORContextExtrapolFailed || r13 == KORContextExtrapolNothing)
      result = KORContextExtrapolSurface2;
    else if (r13 == KORContextExtrapolSurface2)
      result = KORContextExtrapolSurfaces23;
  }
  else if (pair(0, 2) == KORContextExtrapolSurface2)
    result = KORContextExtrapolSurface3;
  if (reversed)
    Reverse(ioDirection, 7);
  return result;
}

KORContextExtrapolDiagnostic KORContextExtrapol(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                                KORSurface* iSurface, const KORSurLimits& iWorking,
                                                const KORSurLimits& iMaximal, KORCurve* iCurve,
                                                const KORCrvLimits& iCurveWorking, const KORCrvLimits& iCurveMaximal,
                                                const double* iPoint, double* ioDirection)
{
  const double t = iPoint[0];
  const double u = iPoint[1];
  const double v = iPoint[2];
  const double dt = ioDirection[0];
  const double du = ioDirection[1];
  const double dv = ioDirection[2];
  const KORDomain working(iWorking);
  const int a = SurfacePosition(u, v, working);
  const int b = SurfacePosition(u, v, KORDomain(iMaximal));
  const int ac = CurvePosition(t, iCurveWorking);
  const int bc = CurvePosition(t, iCurveMaximal);
  const double surfaceNorm = std::hypot(du, dv);
  if (a == 0 && bc != 0)
  {
    if (bc != 10 && bc != 11)
      return KORContextExtrapolFailed;
    if (!(bc == 10 ? dt < KOREpsg : dt > -KOREpsg))
      Reverse(ioDirection, 3);
    double length = ExitLength(u, v, du, dv, working);
    if (surfaceNorm > KOREpsg)
      length *= std::fabs(dt) / surfaceNorm;
    const double span = iCurveWorking.GetHighParam() - iCurveWorking.GetLowParam();
    KORCrvParam end;
    iCurve->CreateParam(t, end);
    if (!RunExtrapolation(iMaker.CreateExtrapolation(iFactory, iCurve, end, Clamped(kExtrapolMargin * length, span))))
      return KORContextExtrapolFailed;
    KORCrvLimits grown;
    iCurve->GetMaxLimits(grown);
    return iCurveMaximal.IsContaining(grown, KOREpsg) ? KORContextExtrapolFailed : KORContextExtrapolCurve;
  }
  if (ac == 0 && b != 0)
  {
    const KORExtrapolSurface::KORSurfaceSide side = SideOf(b);
    if (!side)
      return KORContextExtrapolFailed;
    if (!Outward(side, du, dv))
      Reverse(ioDirection, 3);
    double length = dt > 0. ? iCurveWorking.GetHighParam() - t : t - iCurveWorking.GetLowParam();
    if (std::fabs(dt) > KOREpsg)
      length *= surfaceNorm / std::fabs(dt);
    const KORMathVector2D extension = ExtensionOf(side, du, dv, kExtrapolMargin * length, working);
    return ExtendSurface(iMaker, iFactory, iSurface, u, v, side, extension) ? KORContextExtrapolCurveSurface
                                                                             : KORContextExtrapolFailed;
  }
  return a == 0 && b == 0 && ac == 0 && bc == 0 ? KORContextExtrapolNothing : KORContextExtrapolFailed;
}

KORContextExtrapolDiagnostic KORContextExtrapol(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                const KORSurLimits& iWorking1, const KORSurLimits& iMaximal1,
                                                KORSurface* iSurface2, const KORSurLimits& iWorking2,
                                                const KORSurLimits& iMaximal2, const double* iPoint,
                                                double* ioDirection)
{
  return KORContextExtrapol(KOROperatorMaker::Standard(), iFactory, iSurface1, iWorking1, iMaximal1, iSurface2,
                            iWorking2, iMaximal2, iPoint, ioDirection);
}

KORContextExtrapolDiagnostic KORContextExtrapol(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                const KORSurLimits& iWorking1, const KORSurLimits& iMaximal1,
                                                KORSurface* iSurface2, const KORSurLimits& iWorking2,
                                                const KORSurLimits& iMaximal2, KORSurface* iSurface3,
                                                const KORSurLimits& iWorking3, const KORSurLimits& iMaximal3,
                                                const double* iPoint, double* ioDirection)
{
  return KORContextExtrapol(KOROperatorMaker::Standard(), iFactory, iSurface1, iWorking1, iMaximal1, iSurface2,
                            iWorking2, iMaximal2, iSurface3, iWorking3, iMaximal3, iPoint, ioDirection);
}

KORContextExtrapolDiagnostic KORContextExtrapol(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                const KORSurLimits& iWorking, const KORSurLimits& iMaximal,
                                                KORCurve* iCurve, const KORCrvLimits& iCurveWorking,
                                                const KORCrvLimits& iCurveMaximal, const double* iPoint,
                                                double* ioDirection)
{
  return KORContextExtrapol(KOROperatorMaker::Standard(), iFactory, iSurface, iWorking, iMaximal, iCurve,
                            iCurveWorking, iCurveMaximal, iPoint, ioDirection);
}

double GetExtrapolSurfaceHeuristicRatio(const KORSurface* iSurface, KORSurLimits& iLimits, KORCurve* iCurve,
                                        KORCrvLimits* iCurveLimits, KORSurParam& iParam, KORSurParam& oNewParam)
{
  KORMathPoint p;
  KORMathVector su;
  KORMathVector sv;
  iSurface->EvalPoint(iParam, p);
  iSurface->EvalFirstDeriv(iParam, su, sv);
  KORCrvLimits curveLimits;
  if (iCurveLimits)
    curveLimits = *iCurveLimits;
  else
    iCurve->GetLimits(curveLimits);
  KORCrvParam low;
  KORCrvParam high;
  curveLimits.GetLow(low);
  curveLimits.GetHigh(high);
  const KORMathPoint start = KORPointAt(iCurve, low);
  const KORMathVector w = KORPointAt(iCurve, high) - start;
  if (w.SquareNorm() < KOREpsg)
    return 0.;
  const KORMathVector normal = su ^ sv;
  const double along = w * normal;
  if (normal.SquareNorm() == 0. || along * along < KOREpsg * w.SquareNorm() * normal.SquareNorm())
    return 0.;
  // The meeting point in the basis (Su, Sv) of the tangent plane: a first-order parameter step.
  const KORMathVector x = start + (((p - start) * normal) / along) * w - p;
  const double uu = su * su;
  const double uv = su * sv;
  const double vv = sv * sv;
  const double det = uu * vv - uv * uv;
  const double a = ((x * su) * vv - (x * sv) * uv) / det;
  const double b = ((x * sv) * uu - (x * su) * uv) / det;
  const double u = iParam.GetParamU() + a;
  const double v = iParam.GetParamV() + b;
  iSurface->CreateParam(u, v, oNewParam);
  const KORDomain domain(iLimits);
  auto ratio = [](double iX, double iMin, double iMax) {
    if (iX >= iMin && iX <= iMax)
      return 1.;
    const double reach = iX < iMin ? iMax - iX : iX - iMin;
    return iMax > iMin ? reach * kExtrapolMargin / (iMax - iMin) : KORMathInfinite;
  };
  constexpr double kMostRatio = 100.;
  return std::min(std::max(ratio(u, domain.uMin, domain.uMax), ratio(v, domain.vMin, domain.vMax)), kMostRatio);
}

void GetSurfaceValidMaxBox(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory, KORSurface* iSurface,
                           KORSurParam& iParam, KORSurLimits& oBox)
{
  iSurface->GetMaxLimits(oBox);
  const KORSurface* rep = iSurface->GetGeometricRep();
  if (!rep || !rep->IsATypeOf(KORSurfaceTypeCode::Revolution))
    return;
  const auto* revolution = dynamic_cast<const KORRevolutionSurface*>(rep);
  if (!revolution)
    return;
  KORMathTransformation1D toProfile;
  rep->GetMappingU(toProfile);
  KORMathTransformation1D toSurface;
  if (std::fabs(toProfile.GetMatrix1D()) <= KOREpsg || !toProfile.Inverse(toSurface))
    return;
  KORMathAxis axis;
  revolution->GetAxis(axis);
  KORCurve* profile = revolution->GetProfile();
  KORLine* line = iFactory->CreateLine(axis.GetOrigin(), axis.GetThirdDirection());
  std::vector<double> crossings;
  {
    KORCrvLimits profileLimits;
    profile->GetMaxLimits(profileLimits);
    const KOROwnedOperator<KORIntersectionCrvCrv> intersection(iMaker.CreateIntersection(iFactory, profile, line));
    intersection->UseLimits(&profileLimits, nullptr);
    intersection->Run();
    crossings.push_back(profileLimits.GetLowParam());
    intersection->BeginningPoint();
    while (intersection->NextPoint())
    {
      KORCrvParam crossing;
      intersection->GetCurveParam(profile, crossing);
      crossings.push_back(crossing.GetParam());
    }
    // The crossings come in the order found; the pieces between them need them along the profile.
    std::sort(crossings.begin() + 1, crossings.end());
    crossings.push_back(profileLimits.GetHighParam());
  }
  iFactory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
  const double t0 = toProfile.Apply(iParam.GetParamU());
  for (size_t k = 0; k + 1 < crossings.size(); ++k)
  {
    if (!(crossings[k] <= t0 && t0 < crossings[k + 1]))
      continue;
    const double first = toSurface.Apply(crossings[k]);
    const double second = toSurface.Apply(crossings[k + 1]);
    const KORDomain box(oBox);
    oBox.SetExtremities(std::max(box.uMin, std::min(first, second)), box.vMin,
                        std::min(box.uMax, std::max(first, second)), box.vMax, oBox.GetReference());
    return;
  }
}

void GetSurfaceValidMaxBox(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam& iParam, KORSurLimits& oBox)
{
  GetSurfaceValidMaxBox(KOROperatorMaker::Standard(), iFactory, iSurface, iParam, oBox);
}
