#include "KORTorusTOV.h"

#include "KORComputeSurfaceBox.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathInterval.h"
#include "KORMathScalarFunctions.h"
#include "KORMathTorusForm.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"
#include "KORWriteUneSeuleFois.h"
#include "Surfaces/KORQuadricServices.h"

#include <algorithm>
#include <atomic>
#include <cmath>

// The torus's point inversion, exact boxes, invariance, confusion and offset.

namespace
{
// Distance to the surface within which an inverted point is accepted, in resolutions.
constexpr double kTorusInversionResolutions = 100.0;

// The components of a vector in the frame (I, J, K).
KORMathVector TorusLocal(const KORMathAxis& iAxis, const KORMathVector& iVector)
{
  return KORMathVector(iVector * iAxis.GetFirstDirection(), iVector * iAxis.GetSecondDirection(),
                       iVector * iAxis.GetThirdDirection());
}

// Whether an angle lies in the range [iStart, iEnd] modulo 2 pi.
bool TorusInRange(double iStart, double iEnd, double iAngle)
{
  return KORMathInterval(iStart, iEnd).InPeriodicTrim(iAngle, KOR2PI, 0.0);
}

// The end of the range nearer to an angle modulo 2 pi, shifted by whole turns next to it.
double TorusClosestEnd(double iStart, double iEnd, double iAngle)
{
  return KORMathInterval(iStart, iEnd).ClosestPeriodicEndpoint(iAngle, KOR2PI);
}
} // namespace

// --- Angles ------------------------------------------------------------------------------------

void KORTorusTOV::GetAngles(const KORMathVector& iVector, double& oAzimuth, double& oElevation)
{
  if (iVector.Norm() < KOREpsg)
    KORGeoThrowInputError(0x20008, "vector norm", "0.0");
  const double fromAxis = KORMathVector(0.0, 0.0, 1.0).GetAngleTo(iVector);
  oAzimuth = 0.0;
  if (fromAxis < KOREpsg)
  {
    oElevation = KORPIBY2;
    return;
  }
  if (fromAxis > (1.0 - KOREpsg) * KORPI)
  {
    oElevation = -KORPIBY2;
    return;
  }
  oElevation = KORPIBY2 - fromAxis;
  oAzimuth = std::atan2(iVector.GetY(), iVector.GetX());
  if (oAzimuth < 0.0)
    oAzimuth += KOR2PI;
}

// --- Inversion ---------------------------------------------------------------------------------

KORSurface::KORSolutionDiagnostic KORTorusTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  const bool spindle = _data.minorRadius > _data.majorRadius;
  double rawTheta = 0.0;
  double rawPhi = 0.0;
  const KORMathTorusForm::Place place = Form().Invert(iPoint, rawTheta, rawPhi);
  const KORMathInterval maxMinor(_data.maxMinorStart, _data.maxMinorEnd);
  const KORMathInterval residue = spindle ? KORMathInterval(-KORPI, KORPI) : maxMinor;
  const auto param = [this](double iTheta, double iPhi)
  { return MakeParam(_data.uScale * iTheta, (iPhi - _data.shift) * _data.vScale); };

  // On the axis every major angle is a solution.
  if (place == KORMathTorusForm::Place::OnAxis)
  {
    const double phi = residue.PeriodicResidue(rawPhi, KOR2PI);
    if (spindle && !maxMinor.InPeriodicTrim(phi, KOR2PI, 0.0))
      return KORSurface::KORNoSolution;
    oParam = param(0.5 * (_data.majorStart + _data.majorEnd), phi);
    return KORSurface::KORInfiniteSolutions;
  }
  const KORMathInterval maxMajor(_data.maxMajorStart, _data.maxMajorEnd);
  const double theta = maxMajor.PeriodicResidue(rawTheta, KOR2PI);
  // On the circle of centres every minor angle is a solution.
  if (place == KORMathTorusForm::Place::OnCentres)
  {
    oParam = param(theta, 0.5 * (_data.minorStart + _data.minorEnd));
    return KORSurface::KORInfiniteSolutions;
  }
  const double phi = residue.PeriodicResidue(rawPhi, KOR2PI);
  oParam = param(theta, phi);
  KORMathPoint found;
  EvalPoint(oParam, found);
  const double tolerance = kTorusInversionResolutions * GetResolution(KORResolutionC0);
  if ((found - iPoint).SquareNorm() > tolerance * tolerance)
    return KORSurface::KORNoSolution;
  const auto atEnd = [](double iValue, double iStart, double iEnd)
  { return std::fabs(iValue - iStart) < KOREpsilon || std::fabs(iValue - iEnd) < KOREpsilon; };
  if (atEnd(theta, _data.maxMajorStart, _data.maxMajorEnd) || atEnd(phi, _data.maxMinorStart, _data.maxMinorEnd))
    return KORSurface::KORSolutionOnSeam;
  return KORSurface::KOROneSolution;
}

namespace
{
// How many ends of a seam direction are admissible: a value at neither end of the maximal range
// [iMaxLow, iMaxHigh] counts once when it lies in [iLow, iHigh]; a value on the seam counts each end of
// the range that the limits reach, and ioValue is put on the last one.
int TorusSeamCount(double& ioValue, double iLow, double iHigh, double iMaxLow, double iMaxHigh)
{
  // Relative tolerances, with an absolute floor so that a seam at 0 is found too.
  const double lowTolerance = (std::fabs(iMaxLow) + 1.0) * KOREpsilon;
  const double highTolerance = (std::fabs(iMaxHigh) + 1.0) * KOREpsilon;
  if (std::fabs(ioValue - iMaxLow) >= lowTolerance && std::fabs(ioValue - iMaxHigh) >= highTolerance)
    return iLow <= ioValue && ioValue <= iHigh ? 1 : 0;
  int count = 0;
  if (std::fabs(iLow - iMaxLow) < lowTolerance)
  {
    ioValue = iMaxLow;
    ++count;
  }
  if (std::fabs(iHigh - iMaxHigh) < highTolerance)
  {
    ioValue = iMaxHigh;
    ++count;
  }
  return count;
}

// A value within (|bound| + 1) KOREpsg of a bound is put on it.
double TorusSnapped(double iValue, double iLow, double iHigh)
{
  if (std::fabs(iValue - iLow) < (std::fabs(iLow) + 1.0) * KOREpsg)
    return iLow;
  if (std::fabs(iValue - iHigh) < (std::fabs(iHigh) + 1.0) * KOREpsg)
    return iHigh;
  return iValue;
}
} // namespace

KORSurface::KORSolutionDiagnostic KORTorusTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                        const KORSurLimits& iLimits) const
{
  const KORSurface::KORSolutionDiagnostic found = GetParam(iPoint, oParam);
  KORMathPoint point;
  EvalPoint(oParam, point);
  const double tolerance = kTorusInversionResolutions * GetResolution(KORResolutionC0);
  if ((point - iPoint).SquareNorm() > tolerance * tolerance)
    return KORSurface::KORNoSolution;
  double u = 0.0;
  double v = 0.0;
  oParam.GetParams(u, v);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  const auto inside = [](double iValue, double iLow, double iHigh) { return iLow <= iValue && iValue <= iHigh; };
  switch (found)
  {
  case KORSurface::KOROneSolution:
    return inside(TorusSnapped(u, uLow, uHigh), uLow, uHigh) && inside(TorusSnapped(v, vLow, vHigh), vLow, vHigh)
             ? KORSurface::KOROneSolution
             : KORSurface::KORNoSolution;
  case KORSurface::KORSolutionOnSeam:
  {
    const int countU = TorusSeamCount(u, uLow, uHigh, _data.uScale * _data.maxMajorStart,
                                      _data.uScale * _data.maxMajorEnd);
    int countV = 0;
    if (_data.minorRadius >= _data.majorRadius)
      countV = inside(v, vLow, vHigh) ? 1 : 0;
    else
      countV = TorusSeamCount(v, vLow, vHigh, (_data.maxMinorStart - _data.shift) * _data.vScale,
                              (_data.maxMinorEnd - _data.shift) * _data.vScale);
    oParam = MakeParam(u, v);
    const int count = countU * countV;
    if (count == 0)
      return KORSurface::KORNoSolution;
    return count == 1 ? KORSurface::KOROneSolution : KORSurface::KORSolutionOnSeam;
  }
  case KORSurface::KORInfiniteSolutions:
  {
    const KORMathVector D = iPoint - _data.axis.GetOrigin();
    const bool onCircleOfCentres =
      std::fabs(D * _data.axis.GetSecondDirection()) + std::fabs(D * _data.axis.GetFirstDirection()) >= KOREpsilon;
    // On the circle of centres v is free; on the axis, u.
    double& free = onCircleOfCentres ? v : u;
    const double fixed = onCircleOfCentres ? u : v;
    const double freeLow = onCircleOfCentres ? vLow : uLow;
    const double freeHigh = onCircleOfCentres ? vHigh : uHigh;
    if (!(onCircleOfCentres ? inside(fixed, uLow, uHigh) : inside(fixed, vLow, vHigh)))
      return KORSurface::KORNoSolution;
    const bool single = freeLow == freeHigh;
    free = single ? freeLow : 0.5 * (freeLow + freeHigh);
    oParam = MakeParam(u, v);
    return single ? KORSurface::KOROneSolution : KORSurface::KORInfiniteSolutions;
  }
  default:
    return KORSurface::KORNoSolution;
  }
}

// --- Boxes -------------------------------------------------------------------------------------

// The largest value of w . (X - O) over the trimmed torus, w the unit direction of azimuth iAzimuth
// and elevation iElevation in the torus frame.
double KORTorusTOV::PassOffset(double iAzimuth, double iElevation, double iMajorStart, double iMajorEnd,
                               double iMinorStart, double iMinorEnd) const
{
  const double R = _data.majorRadius;
  const double r = _data.minorRadius;
  if (TorusInRange(iMajorStart, iMajorEnd, iAzimuth))
  {
    if (TorusInRange(iMinorStart, iMinorEnd, iElevation))
      return R * std::cos(iElevation) + r;
    const double end = TorusClosestEnd(iMinorStart, iMinorEnd, iElevation);
    return R * std::cos(iElevation) + r * std::cos(end - iElevation);
  }
  // Beyond the major range the extreme lies on the nearer end meridian, at the minor angle of the
  // direction seen in that meridian's plane.
  const double t = TorusClosestEnd(iMajorStart, iMajorEnd, iAzimuth);
  const double delta = t - iAzimuth;
  const KORMathVector direction(std::cos(iElevation) * std::cos(iAzimuth), std::cos(iElevation) * std::sin(iAzimuth),
                                std::sin(iElevation));
  const KORMathVector across(std::sin(t), -std::cos(t), 0.0);
  const KORMathVector projection = direction - (direction * across) * across;
  if (projection.Norm() < KOREpsg)
    return 0.0;
  double azimuth = 0.0;
  double elevation = 0.0;
  GetAngles(projection, azimuth, elevation);
  // Pointing towards the axis rather than away from it: the minor angle is measured from the
  // outward direction.
  if (std::fabs(std::remainder(azimuth - t, KOR2PI)) > KOREpsg)
    elevation = -KORPI - elevation;
  if (!TorusInRange(iMinorStart, iMinorEnd, elevation))
    elevation = TorusClosestEnd(iMinorStart, iMinorEnd, elevation);
  return r * std::sin(iElevation) * std::sin(elevation) +
         (R + r * std::cos(elevation)) * std::cos(iElevation) * std::cos(delta);
}

void KORTorusTOV::AxisOffsets(const KORMathVector& iAxis, double iMajorStart, double iMajorEnd, double iMinorStart,
                              double iMinorEnd, double& oLower, double& oUpper) const
{
  double azimuth = 0.0;
  double elevation = 0.0;
  GetAngles(iAxis, azimuth, elevation);
  if (std::fabs(std::fabs(elevation) - KORPIBY2) >= KOREpsilon)
  {
    oUpper = PassOffset(azimuth, elevation, iMajorStart, iMajorEnd, iMinorStart, iMinorEnd);
    oLower = PassOffset(azimuth + KORPI, -elevation, iMajorStart, iMajorEnd, iMinorStart, iMinorEnd);
    return;
  }
  // Along the axis of the torus: the height of the tube.
  const double r = _data.minorRadius;
  const auto height = [&](double iAngle)
  {
    if (TorusInRange(iMinorStart, iMinorEnd, iAngle))
      return r;
    return r * std::cos(TorusClosestEnd(iMinorStart, iMinorEnd, iAngle) - iAngle);
  };
  oUpper = height(elevation);
  oLower = height(elevation + KORPI);
}

void KORTorusTOV::ComputeBoxes(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double majorStart = _data.majorStart;
  double majorEnd = _data.majorEnd;
  double minorStart = _data.minorStart;
  double minorEnd = _data.minorEnd;
  KORSurLimits current;
  GetLimits(current);
  if (iLimits != current)
  {
    double uLow = 0.0;
    double vLow = 0.0;
    double uHigh = 0.0;
    double vHigh = 0.0;
    iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
    majorStart = uLow / _data.uScale;
    majorEnd = uHigh / _data.uScale;
    minorStart = vLow / _data.vScale + _data.shift;
    minorEnd = vHigh / _data.vScale + _data.shift;
  }
  const KORMathVector worldAxes[3] = {KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                                      KORMathVector(0.0, 0.0, 1.0)};
  const KORMathPoint& origin = _data.axis.GetOrigin();
  const double centre[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
  double low[3];
  double high[3];
  for (int k = 0; k < 3; ++k)
  {
    double lower = 0.0;
    double upper = 0.0;
    AxisOffsets(TorusLocal(_data.axis, worldAxes[k]), majorStart, majorEnd, minorStart, minorEnd, lower, upper);
    low[k] = centre[k] - lower;
    high[k] = centre[k] + upper;
    const double margin = KORBoxMargin(low[k], high[k]);
    low[k] -= margin;
    high[k] += margin;
  }
  oBox = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORTorusTOV::ComputeBoxes() const
{
  auto box = std::make_unique<KORMathBox>();
  KORSurLimits limits;
  GetLimits(limits);
  ComputeBoxes(limits, *box);
  _box = std::move(box);
}

void KORTorusTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const { ComputeBoxes(iLimits, oBox); }

void KORTorusTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!_box)
    ComputeBoxes();
  oBox = *_box;
}

KORMathBox KORTorusTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORTorusTOV::GetBoundingBox(...). Remplacer par "
                               "void KORTorusTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORTorusTOV::GetInternalBoundingBox(long, long, KORMathBox& oBox) const { GetBoundingBox(oBox); }

KORMathBox KORTorusTOV::GetInternalBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORTorusTOV::GetInternalBoundingBox(...). "
                               "Remplacer par void KORTorusTOV::GetInternalBoundingBox(...).");
  KORMathBox box;
  GetInternalBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORTorusTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  ComputeBoxes(limits, oBox);
}

KORMathBox KORTorusTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORTorusTOV::GetInternalMaxBoundingBox(...). "
                               "Remplacer par void KORTorusTOV::GetInternalMaxBoundingBox(...).");
  KORMathBox box;
  GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORTorusTOV::GetInternalDirBox(long, long, KORMathDirBox& oBox) const { GetDirBox(oBox); }

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORTorusTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                       KORMathTransformation2D* oMapping) const
{
  if (!iTransformation.IsIsometry())
    return 0;
  const KORMathPoint& origin = _data.axis.GetOrigin();
  if (!KORAreConfused(iTransformation.Apply(origin), origin))
    return 0;
  const KORMathVector I = _data.axis.GetFirstDirection();
  const KORMathVector J = _data.axis.GetSecondDirection();
  const KORMathVector K = _data.axis.GetThirdDirection();
  const KORMathVector imageK = iTransformation.Apply(K);
  if (!imageK.IsParallel(K))
    return 0;
  if (oMapping)
  {
    const KORMathVector imageI = iTransformation.Apply(I);
    const KORMathVector imageJ = iTransformation.Apply(J);
    *oMapping = KORMathTransformation2D(KORMathSign((I ^ J) * (imageI ^ imageJ)), 0.0, 0.0, KORMathSign(K * imageK),
                                        _data.uScale * std::atan2(J * imageI, I * imageI), 0.0);
  }
  return 1;
}

unsigned char KORTorusTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                      KORMathTransformation2D* oMapping) const
{
  const KORSurface* rep = iOther ? iOther->GetGeometricRep() : nullptr;
  const auto* other = dynamic_cast<const KORTorus*>(rep);
  if (!other || !rep->IsATypeOf(KORTorusTOVConstants.typeCode))
    return KORCanonicalSurfaceTOV::IsConfused(iTransformation, iOther, oMapping);
  double ratio = 1.0;
  if (!iTransformation.IsSimilitude(ratio))
    return 0;
  ratio = std::fabs(ratio);
  KORMathPoint otherOrigin;
  KORMathVector otherI;
  KORMathVector otherJ;
  KORMathVector otherK;
  other->GetAxis(otherOrigin, otherI, otherJ, otherK);
  const KORMathVector imageK = iTransformation.Apply(KORMathVector(_data.axis.GetThirdDirection()));
  if (!KORAreConfused(iTransformation.Apply(_data.axis.GetOrigin()), otherOrigin) || !otherK.IsParallel(imageK) ||
      std::fabs(ratio * _data.majorRadius - other->GetMajorRadius()) > ratio * KOREpsg ||
      std::fabs(ratio * _data.minorRadius - other->GetMinorRadius()) > ratio * KOREpsg)
    return 0;
  if (oMapping)
  {
    const KORMathVector imageI = iTransformation.Apply(KORMathVector(_data.axis.GetFirstDirection()));
    const KORMathVector imageJ = iTransformation.Apply(KORMathVector(_data.axis.GetSecondDirection()));
    const double otherUScale = other->GetUScale();
    *oMapping = KORMathTransformation2D(otherUScale / _data.uScale * KORMathSign((otherI ^ otherJ) * (imageI ^ imageJ)),
                                        0.0, 0.0, other->GetVScale() / _data.vScale * KORMathSign(otherK * imageK),
                                        otherUScale * std::atan2(otherJ * imageI, otherI * imageI), 0.0);
  }
  return 1;
}

// --- Offset ------------------------------------------------------------------------------------

KORSurface* KORTorusTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                      KORMathTransformation2D*& oMapping) const
{
  oMapping = nullptr;
  KORSurLimits maxLimits;
  GetMaxLimits(maxLimits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  if (!maxLimits.IsContaining(iLimits, ((uMax - uMin) + (vMax - vMin) + 1.0) * KOREpsg))
    KORGeoThrowIntError(13, "GeoObIntBadGeometry", "(CreateOffset)");
  KORSurLimits limits;
  limits.SetToIntersection(iLimits, maxLimits);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  limits.GetExtremities(uLow, vLow, uHigh, vHigh);
  // The offset follows the normal, which points into the tube on a left-handed axis.
  const double minorRadius = _data.minorRadius + Handedness() * iOffset;
  KORTorus* offset = iFactory->CreateTorus(_data.axis, _data.majorRadius, _data.majorStart, _data.majorEnd,
                                           minorRadius, vLow / _data.vScale, vHigh / _data.vScale);
  auto* torus = dynamic_cast<KORTorusTOV*>(KORTOVObject::GetImpl(offset));
  if (torus && !torus->IsSpindle())
  {
    torus->_data.maxMinorStart = _data.maxMinorStart;
    torus->_data.maxMinorEnd = _data.maxMinorEnd;
  }
  offset->SetUScale(_data.uScale);
  offset->SetVScale(_data.vScale);
  KORSurLimits newLimits;
  newLimits.SetExtremities(uMin, vLow, uMax, vHigh, offset->GetParamReference());
  offset->SetLimits(newLimits);
  return offset;
}
