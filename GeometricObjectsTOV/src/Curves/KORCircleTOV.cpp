#include "KORCircleTOV.h"

#include "Curves/KORConicCurveTOVMembers.h"
#include "KORAngleWindow.h"
#include "KORGeoThrow.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathOutput.h"
#include "KORMathPlane.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCircle.h"

#include <algorithm>
#include <cmath>

KORImplementTOVClass(KORCircleTOV, KORCanonicalCurveTOV)
KORImplementTIE(KORCircle, KORCircleTOV)
KORRegisterTOVType(KORCircleTOV)

template class KORConicCurveTOV<KORCircleTOV, KORCircleTOVData>;

namespace
{
// The start angle brought into [0, 2 pi) by whole turns, the end angle moved with it and cut to at
// most one turn above it. Angles that are not finite are refused.
void NormaliseAngles(double& ioStart, double& ioEnd)
{
  if (!std::isfinite(ioEnd))
    KORGeoThrowInputError(0x20009, "angle", -KORdoubleMax, KORdoubleMax);
  double start = 0.0;
  ComputeAngle(ioStart, 0.0, KOR2PI, start);
  // The window keeps values within its tolerance of an end; a start must lie in [0, 2 pi), and a start
  // just below 0 rounds to 2 pi when a turn is added.
  start -= KOR2PI * std::floor(start / KOR2PI);
  if (start >= KOR2PI)
    start = 0.0;
  const double span = ioEnd - ioStart;
  ioStart = start;
  ioEnd = start + std::min(span, KOR2PI);
}
} // namespace

KORCircleTOV::KORCircleTOV() { BindInterfaceInPlace<TIEKORCircle<KORCircleTOV>>(this); }

KORCircleTOV::~KORCircleTOV() = default;

int KORCircleTOV::GetType() const { return KORCircleTOVConstants.typeNumber; }

void KORCircleTOV::CalculateBuffer()
{
  _buffer.Set(_data.radius != 0.0 ? _data.scale / _data.radius : 0.0, _data.radius * KORMathVector(_data.U),
              _data.radius * KORMathVector(_data.V));
}

void KORCircleTOV::CheckShape(const KORCircleTOVData& iData) const
{
  CheckCurveLength((iData.end - iData.start) * iData.scale, 1);
}

bool KORCircleTOV::IsAtCentre(const KORMathVector& iFromCentre) const
{
  return std::fabs(iFromCentre * _data.U) < KOREpsg && std::fabs(iFromCentre * _data.V) < KOREpsg;
}

// --- Setting -----------------------------------------------------------------------------------

void KORCircleTOV::Set(double iRadius, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle, short iMode)
{
  double startAngle = iStartAngle;
  double endAngle = iEndAngle;
  NormaliseAngles(startAngle, endAngle);
  // A radius that is not positive is refused like a zero length, whatever the angular range: a negative
  // radius over reversed angles would give a positive product.
  const double length = (endAngle - startAngle) * iRadius;
  RaiseCheckError(CheckCurveLength(iRadius > 0.0 ? length : -std::fabs(length), iMode));
  _data.centre = iPlane.GetOrigin();
  _data.U = iPlane.GetFirstDirection();
  _data.V = iPlane.GetSecondDirection();
  _data.radius = iRadius;
  _data.start = startAngle * iRadius;
  _data.end = endAngle * iRadius;
  _data.scale = 1.0;
  CalculateBuffer();
  if (iMode)
    IsModified();
}

void KORCircleTOV::SetRadius(double iRadius)
{
  const double scale = iRadius * _data.scale / _data.radius;
  CheckCurveLength((_data.end - _data.start) * scale, 1);
  _data.scale = scale;
  _data.radius = iRadius;
  CalculateBuffer();
  IsModified();
}

// --- Reading -----------------------------------------------------------------------------------

unsigned char KORCircleTOV::HasMathCurve() const { return 1; }

KORMathCurve* KORCircleTOV::GetMathCurve() const
{
  return new KORMathCircle(_data.centre, _data.U, _data.V, _data.radius, _buffer.k, 0.0);
}

// --- Persistence -------------------------------------------------------------------------------

void KORCircleTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Circle values :" << KORTOVOutput::endl;
  oOutput << " ____________________" << KORTOVOutput::endl;
  oOutput << " Center is  " << _data.centre << KORTOVOutput::endl;
  oOutput << " VectorU is " << _data.U << KORTOVOutput::endl;
  oOutput << " VectorV is " << _data.V << KORTOVOutput::endl;
  oOutput << " Parametrization unit is " << _data.scale << KORTOVOutput::endl;
  oOutput << " Radius is  " << _data.radius << KORTOVOutput::endl;
  oOutput << " Angle Going from " << _data.start << " to " << _data.end << KORTOVOutput::endl;
}

