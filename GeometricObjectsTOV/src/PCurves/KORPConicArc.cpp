#include "KORPConicArc.h"

#include "Curves/KORCurveServices.h"
#include "KORAngleWindow.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORImageEllipse.h"
#include "KORMathConstants.h"
#include "KORMathEllipseForm.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathTrigonometricX.h"
#include "KORMathVector2D.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// An interval of angles, empty when low > high.
struct ConicArcRange
{
  double low;
  double high;

  ConicArcRange operator+(double iShift) const { return ConicArcRange{low + iShift, high + iShift}; }
  ConicArcRange operator&(const ConicArcRange& iOther) const
  {
    return ConicArcRange{std::max(low, iOther.low), std::min(high, iOther.high)};
  }
};

// An arc that does not exist: the whole curve lies beyond that bound.
constexpr ConicArcRange kConicArcBeyond{-KOR2PI, 0.0};
} // namespace

KORMathEllipseForm<KORMathVector2D> KORPConicArc::Form() const
{
  return KORMathEllipseForm<KORMathVector2D>(KORMathVector2D(A, G), KORMathVector2D(-D, H), k);
}

void KORPConicArc::EvalUV(const KORSurParam& iCentre, double iT, const KORCrvEvalCommand& iCommand,
                          KORSurParam* oPoint, KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                          KORMathVector2D* oThirdDeriv) const
{
  KORCurveServices::EvalEllipseForm(Form(), iCentre, iT, iCommand, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORPConicArc::CreateEquations(double iU, double iV, const KORMathFunctionX*& oU,
                                   const KORMathFunctionX*& oV) const
{
  oU = new KORMathTrigonometricX(A, -D, iU, k);
  oV = new KORMathTrigonometricX(G, H, iV, k);
}

double KORPConicArc::AngleOf(const KORMathVector2D& iFromCentre) const { return Form().AngleOf(iFromCentre); }

KORCurve::KORSolutionDiagnostic KORPConicArc::ParamOfAngle(double iAngle, double iLow, double iHigh,
                                                           double& oParam) const
{
  const double period = KOR2PI / k;
  double start = 0.0;
  double end = 0.0;
  ComputeMaxAngles(iLow, iHigh, period, start, end);
  ComputeAngle(iAngle / k, start, period, oParam);
  const double seam = KOREpsg / k;
  return std::fabs(oParam - start) >= seam && std::fabs(oParam - end) >= seam ? KORCurve::KOROneSolution
                                                                               : KORCurve::KORSolutionOnSeam;
}

// With u - uc = ru cos(a + au) and v - vc = rv sin(a + av), the angles a where each bound of the
// support holds are arcs; the turns that hold every bound are the candidates, joined where they
// touch, and the highest one that holds the current angles is taken.
void KORPConicArc::MaxLimits(const KORSurLimits& iSupportMax, double iU, double iV, double iLow, double iHigh,
                             double& oLow, double& oHigh) const
{
  const auto fullTurn = [&] { ComputeMaxAngles(iLow, iHigh, KOR2PI / k, oLow, oHigh); };
  if (iSupportMax.IsEmpty())
    return fullTurn();
  double umin = 0.0;
  double vmin = 0.0;
  double umax = 0.0;
  double vmax = 0.0;
  iSupportMax.GetExtremities(umin, vmin, umax, vmax);
  const double ru = std::sqrt(A * A + D * D);
  const double au = std::atan2(D, A);
  const double rv = std::sqrt(G * G + H * H);
  const double av = std::atan2(G, H);

  ConicArcRange a1 = kConicArcBeyond;
  ConicArcRange a1Next = kConicArcBeyond;
  const double g = (umax - iU) / ru;
  if (g > -1.0)
  {
    const double alpha = std::acos(std::min(g, 1.0));
    a1 = ConicArcRange{alpha - au, KOR2PI - alpha - au};
    a1Next = a1 + KOR2PI;
  }
  ConicArcRange a2 = kConicArcBeyond;
  const double m = (umin - iU) / ru;
  if (m < 1.0)
  {
    const double beta = std::acos(std::max(m, -1.0));
    a2 = ConicArcRange{KOR2PI - beta - au, KOR2PI + beta - au};
  }
  ConicArcRange a3 = kConicArcBeyond;
  ConicArcRange a3Previous = kConicArcBeyond;
  const double o = (vmax - iV) / rv;
  if (o > -1.0)
  {
    const double gamma = std::asin(std::min(o, 1.0));
    a3 = ConicArcRange{KORPI - gamma - av, KOR2PI + gamma - av};
    a3Previous = a3 + -KOR2PI;
  }
  ConicArcRange a4 = kConicArcBeyond;
  const double q = (vmin - iV) / rv;
  if (q < 1.0)
  {
    const double delta = std::asin(std::max(q, -1.0));
    a4 = ConicArcRange{delta - av, KORPI - delta - av};
  }

  const ConicArcRange ju = a1 & a2;
  const ConicArcRange juNext = a2 & a1Next;
  const ConicArcRange jv = a3 & a4;
  const ConicArcRange jvNext = (a4 & a3Previous) + KOR2PI;
  std::array<ConicArcRange, 7> candidates = {(juNext & jvNext) + -KOR2PI,
                                             (juNext + -KOR2PI) & jv,
                                             ju & jv,
                                             ju & jvNext,
                                             juNext & jvNext,
                                             ((juNext + -KOR2PI) & jv) + KOR2PI,
                                             (ju & jv) + KOR2PI};
  // Candidates that touch are joined: where a bound is inactive the arcs split at angles that are
  // equal only up to rounding.
  for (std::size_t i = 0; i + 1 < candidates.size(); ++i)
    if (candidates[i + 1].low <= candidates[i].high + KOREpsg * (1.0 + std::fabs(candidates[i].high)))
      candidates[i + 1] = ConicArcRange{std::min(candidates[i].low, candidates[i + 1].low),
                                        std::max(candidates[i].high, candidates[i + 1].high)};

  const double angleLow = k * iLow;
  const double angleHigh = k * iHigh;
  for (std::size_t i = candidates.size(); i-- > 0;)
  {
    const ConicArcRange& candidate = candidates[i];
    if (candidate.low > angleLow || candidate.high < angleHigh)
      continue;
    if (candidate.high - candidate.low >= KOR2PI)
      break;
    oLow = candidate.low / k;
    oHigh = candidate.high / k;
    return;
  }
  fullTurn();
}

unsigned char KORPConicArc::IsInvariantUV(const KORMathTransformation2D& iTransformation, double iU, double iV,
                                          bool iAxisMatters, double iAxisAngle,
                                          KORMathTransformation1D* oParamMapping) const
{
  if (!iTransformation.IsIsometry())
    return 0;
  const KORMathPoint2D centre = iTransformation.Apply(KORMathPoint2D(iU, iV));
  const double du = centre.GetX() - iU;
  const double dv = centre.GetY() - iV;
  if (du * du + dv * dv > KORSquareEpsg)
    return 0;
  const KORMathVector2D axis(std::cos(iAxisAngle), std::sin(iAxisAngle));
  const KORMathVector2D image = iTransformation.Apply(axis);
  if (iAxisMatters && !image.IsParallel(axis))
    return 0;
  if (oParamMapping)
    oParamMapping->SetCoef(iTransformation.Determinant() > 0.0 ? 1.0 : -1.0,
                           std::atan2(axis ^ image, axis * image) / k);
  return 1;
}

bool KORPConicArc::AffineImage(const KORMathTransformation2D& iTransformation, double iU, double iV, double iLow,
                               double iHigh, KORSurface* iSupport, KORGeoFactory* iFactory, const char* iMethod,
                               KORPCurve*& oImage, KORMathTransformation1D* oParamMapping) const
{
  // u' = c0 u + c2 v + c4, v' = c1 u + c3 v + c5; the arc's matrix N = [[A, -D], [G, H]].
  double c[6];
  iTransformation.GetCoef(c);
  const double m11 = c[0] * A + c[2] * G;
  const double m12 = -c[0] * D + c[2] * H;
  const double m21 = c[1] * A + c[3] * G;
  const double m22 = -c[1] * D + c[3] * H;
  const double start = k * iLow;
  const double end = k * iHigh;
  double angles[2] = {start, end};
  double major = 0.0;
  double minor = 0.0;
  double axisAngle = 0.0;
  double imageStart = 0.0;
  double imageEnd = 0.0;
  if (KORImageEllipse::Compute(m11, m21, m12, m22, start, end, major, minor, axisAngle, imageStart, imageEnd, 2,
                               angles))
    return false;
  KORGeoFactory* factory = iFactory ? iFactory : (iSupport ? iSupport->GetContainer() : nullptr);
  if (!factory)
    KORGeoThrowInternalError(0x20001, iMethod);
  const KORMathPoint2D centre = iTransformation.Apply(KORMathPoint2D(iU, iV));
  KORSurParam centreParam;
  iSupport->CreateParam(centre.GetX(), centre.GetY(), centreParam);
  KORPCurve* image = nullptr;
  if (major - minor < minor * KOREpsg)
    image = factory->CreatePCircle((major + minor) / 2.0, centreParam, imageStart + axisAngle, imageEnd + axisAngle,
                                   iSupport);
  else
    image = factory->CreatePEllipse(major, minor, axisAngle, centreParam, imageStart, imageEnd, iSupport);
  oImage = image;
  if (oParamMapping && image)
  {
    KORCrvLimits limits;
    image->GetLimits(limits);
    const bool crossed = angles[0] > angles[1];
    *oParamMapping = KORMathTransformation1D(iLow, crossed ? limits.GetHighParam() : limits.GetLowParam(), iHigh,
                                             crossed ? limits.GetLowParam() : limits.GetHighParam());
  }
  return true;
}

double KORPConicArc::TurnResidue(double iAngle)
{
  double angle = 0.0;
  ComputeAngle(iAngle, 0.0, KOR2PI, angle);
  // The window keeps values within its tolerance of an end.
  angle -= KOR2PI * std::floor(angle / KOR2PI);
  return angle >= KOR2PI ? 0.0 : angle;
}
