#include "Connect/Marching/KORConnectMarchingUtilities.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>
#include <optional>

namespace
{
// The speeds of a section at one sample: how the two contact points move along the section's normal
// (q, r) and, when the section turns faster than its chord, its rotated speed k.
struct KORSectionSpeeds
{
  double q = 0.0;
  double r = 0.0;
  bool rotation = false;
  double k = 0.0;
};

KORMathVector VectorAt(const double* iValues, long iIndex)
{
  return KORMathVector(iValues[iIndex], iValues[iIndex + 1], iValues[iIndex + 2]);
}

std::optional<KORSectionSpeeds> SectionSpeeds(const double* iSample, const double* iDerivative, long iA, long iB,
                                              long iC, long iAngle, double iMinChord)
{
  const KORMathVector c = VectorAt(iSample, iC);
  const KORMathVector a = VectorAt(iSample, iA) - c;
  const KORMathVector b = VectorAt(iSample, iB) - c;
  const KORMathVector cSpeed = VectorAt(iDerivative, iC);
  const KORMathVector aSpeed = VectorAt(iDerivative, iA) - cSpeed;
  const KORMathVector bSpeed = VectorAt(iDerivative, iB) - cSpeed;
  const KORMathVector n = a ^ b;
  const double nNorm = n.Norm();
  if ((a - b).Norm() < iMinChord || nNorm < KOREpsg)
    return std::nullopt;
  KORMathVector e = ((aSpeed ^ b) + (a ^ bSpeed)) / nNorm;
  const KORMathVector f = n / nNorm;
  const double g = cSpeed * f;
  KORSectionSpeeds speeds;
  speeds.q = g - e * a;
  speeds.r = g - e * b;
  const double limit = (std::abs(g) + 1.0) * KOREpsg;
  if (std::abs(speeds.q) < limit)
    speeds.q = 0.0;
  if (std::abs(speeds.r) < limit)
    speeds.r = 0.0;
  const KORMathVector m = a / a.Norm();
  const KORMathVector w = f ^ m;
  if (g < 0.0)
    e = -1.0 * e;
  const double s = e * m;
  const double o = e * w;
  speeds.rotation = s > std::cos(iSample[iAngle]) + KOREpsg && o > KOREpsg;
  if (speeds.rotation)
  {
    const double t = (e - (f * e) * f).Norm() * a.Norm();
    speeds.k = g >= 0.0 ? g - t : g + t;
    if (std::abs(speeds.k) < limit)
      speeds.k = 0.0;
  }
  return speeds;
}

long SignOf(double iValue)
{
  if (iValue > KOREpsilon)
    return 1;
  return iValue < -KOREpsilon ? -1 : 0;
}

// Where q (else r) changes sign between two samples, by linear interpolation of the parameters.
std::optional<double> Crossing(const std::optional<KORSectionSpeeds>& iBefore, const std::optional<KORSectionSpeeds>& iAt,
                               double iTBefore, double iTAt)
{
  if (!iBefore || !iAt)
    return std::nullopt;
  auto cross = [&](double iPrevious, double iCurrent) -> std::optional<double> {
    if (iPrevious * iCurrent < -KOREpsilon)
      return (iCurrent * iTBefore - iPrevious * iTAt) / (iCurrent - iPrevious);
    return std::nullopt;
  };
  if (std::optional<double> t = cross(iBefore->q, iAt->q))
    return t;
  return cross(iBefore->r, iAt->r);
}
} // namespace

void KORExtendIntervalToPoint(KORMathIntervalND& ioBox, const double* iPoint)
{
  for (long i = 0; i < ioBox.GetDimension(); ++i)
  {
    if (ioBox.GetMin(i) > iPoint[i])
      ioBox.SetMin(i, iPoint[i]);
    else if (iPoint[i] > ioBox.GetMax(i))
      ioBox.SetMax(i, iPoint[i]);
  }
}

void KORAddMarchedPart(KORMathSetOfPointsNDWithVectors& ioTrack, KORMathSetOfPointsNDWithVectors& ioMore,
                       bool iAtStart)
{
  if (!iAtStart)
  {
    ioTrack.AddSet(ioMore, 1);
    return;
  }
  ioMore.AutoInvert();
  ioMore.AddSet(ioTrack, 1);
  ioTrack = ioMore;
}

void KORTrackEndAndOutward(const KORMathSetOfPointsNDWithVectors& iTrack, bool iAtStart, double* oPoint,
                           double* oDirection)
{
  const long at = iAtStart ? 0 : iTrack.GetNumberOfPoints() - 1;
  iTrack.GetPoint(at, oPoint);
  iTrack.GetVector(at, oDirection);
  if (!iAtStart)
    return;
  for (long k = 0; k < iTrack.GetDimension(); ++k)
    oDirection[k] = -oDirection[k];
}

void KORSurSurPointFromLineStart(const KORPCurve& iLine, const double* iFound, int iCarrier, double* oPoint)
{
  KORCrvParam w;
  iLine.CreateParam(iFound[2], w);
  KORSurParam onLine;
  iLine.EvalUV(w, KORCrvEvalCommand::EvalPoint, &onLine, nullptr, nullptr, nullptr);
  const int other = 1 - iCarrier;
  oPoint[2 * other] = iFound[0];
  oPoint[2 * other + 1] = iFound[1];
  oPoint[2 * iCarrier] = onLine.GetParamU();
  oPoint[2 * iCarrier + 1] = onLine.GetParamV();
}

KORSurLimits KORSurfaceMaxLimits(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  return limits;
}

void KORSetIntervalFromLimits(const KORSurLimits& iLimits, long iFirst, KORMathIntervalND& ioBox)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  ioBox.SetMin(iFirst, uMin);
  ioBox.SetMax(iFirst, uMax);
  ioBox.SetMin(iFirst + 1, vMin);
  ioBox.SetMax(iFirst + 1, vMax);
}

KORMathIntervalND KORDomainWithMaxLimits(const KORMathIntervalND& iDomain, int iCount, KORSurface* const* iSurfaces,
                                         const unsigned char* iExtrapolation)
{
  KORMathIntervalND widened(iDomain);
  for (int i = 0; i < iCount; ++i)
    if (iExtrapolation[i])
      KORSetIntervalFromLimits(KORSurfaceMaxLimits(iSurfaces[i]), 2 * i, widened);
  return widened;
}

long KORTwistAtSample(const double* iSample, const double* iDerivative, long iA, long iB, long iC, long iAngle,
                      short& ioSign, double iMinChord)
{
  const std::optional<KORSectionSpeeds> speeds = SectionSpeeds(iSample, iDerivative, iA, iB, iC, iAngle, iMinChord);
  if (!speeds)
    return 0;
  const long c = SignOf(speeds->q);
  const long d = SignOf(speeds->r);
  if (c * d < 0)
    return 5;
  const long f = c != 0 ? c : d;
  long code = 0;
  if (speeds->rotation)
  {
    const long k = SignOf(speeds->k);
    code = (k * c < 0 || k * d < 0) ? 3 : 0;
  }
  else
    code = ioSign * f < 0 ? 5 : 0;
  if (ioSign == 0)
    ioSign = static_cast<short>(f);
  return code;
}

bool KORFindTwistedZones(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iDerivatives,
                         const KORMathSetOfPointsND& iParameters, long iA, long iB, long iC, long iAngle,
                         KORMathSetOfPointsND*& oZoneParameters, KORMathSetOfLongs*& oZoneIndices,
                         KORMathSetOfLongs*& oZoneCodes, double iMinChord)
{
  const long n = iPoints.GetNumberOfPoints();
  auto speedsAt = [&](long i) {
    return SectionSpeeds(iPoints.GetPoint(i), iDerivatives.GetPoint(i), iA, iB, iC, iAngle, iMinChord);
  };
  auto parameterAt = [&](long i) { return iParameters.GetPoint(i)[0]; };
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfLongs indices;
  KORMathSetOfLongs codes;
  short sign = 0;
  long last = -1;
  for (long i = 0; i < n; ++i)
  {
    const long code = KORTwistAtSample(iPoints.GetPoint(i), iDerivatives.GetPoint(i), iA, iB, iC, iAngle, sign,
                                       iMinChord);
    double t = parameterAt(i);
    if (code != 0)
    {
      // A zone begins: its start lies between the previous sample and this one.
      if (i - last > 1 && i > 0 && code == 5)
        t = Crossing(speedsAt(i - 1), speedsAt(i), parameterAt(i - 1), t).value_or(t);
      parameters.AddPoint(&t);
      indices.AddLong(i);
      codes.AddLong(code);
      last = i;
    }
    else if (i - last == 1 && i > 0 && codes.GetNumberOfLongs() > 0 && codes[codes.GetNumberOfLongs() - 1] == 5)
    {
      // A zone ends between the last twisted sample and this one.
      const double end = Crossing(speedsAt(i - 1), speedsAt(i), parameterAt(i - 1), t).value_or(t);
      parameters.SetPoint(parameters.GetNumberOfPoints() - 1, &end);
    }
  }
  if (parameters.GetNumberOfPoints() == 0)
    return false;
  oZoneParameters = new KORMathSetOfPointsND(parameters);
  oZoneIndices = new KORMathSetOfLongs(indices);
  oZoneCodes = new KORMathSetOfLongs(codes);
  return true;
}

long KORCompareSupportCurvatures(const double* iPoint, const double* iDirection, KORSurface* iSurface1,
                                 KORSurface* iSurface2, long iOrientation1, long iOrientation2)
{
  KORSurface* surfaces[2] = {iSurface1, iSurface2};
  double curvatures[2] = {0.0, 0.0};
  for (int i = 0; i < 2; ++i)
  {
    KORSurParam param;
    surfaces[i]->CreateParam(iPoint[2 * i], iPoint[2 * i + 1], param);
    KORMathVector su;
    KORMathVector sv;
    KORMathVector suu;
    KORMathVector suv;
    KORMathVector svv;
    surfaces[i]->EvalFirstDeriv(param, su, sv);
    surfaces[i]->EvalSecondDeriv(param, suu, suv, svv);
    if (!NormalCurvature(su, sv, suu, suv, svv, iDirection[2 * i], iDirection[2 * i + 1], curvatures[i]))
      return 0;
  }
  return iOrientation2 * curvatures[1] >= iOrientation1 * curvatures[0] ? 2 : 1;
}
