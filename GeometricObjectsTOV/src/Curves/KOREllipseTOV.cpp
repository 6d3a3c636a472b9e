#include "KOREllipseTOV.h"

#include "Curves/KORConicCurveTOVMembers.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathOutput.h"
#include "KORMathPlane.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KOREllipse.h"

#include <cmath>

KORImplementTOVClass(KOREllipseTOV, KORCanonicalCurveTOV)
KORImplementTIE(KOREllipse, KOREllipseTOV)
KORRegisterTOVType(KOREllipseTOV)

template class KORConicCurveTOV<KOREllipseTOV, KOREllipseTOVData>;

KOREllipseTOV::KOREllipseTOV() { BindInterfaceInPlace<TIEKOREllipse<KOREllipseTOV>>(this); }

KOREllipseTOV::~KOREllipseTOV() = default;

int KOREllipseTOV::GetType() const { return KOREllipseTOVConstants.typeNumber; }

void KOREllipseTOV::CalculateBuffer()
{
  _length = std::sqrt(_data.major * _data.major + _data.minor * _data.minor);
  const double k = _length != 0.0 ? _data.scale / _length : 0.0;
  _buffer.Set(k, _data.major * KORMathVector(_data.U), _data.minor * KORMathVector(_data.V));
}

bool KOREllipseTOV::KeepsAxisU() const { return std::fabs(_data.major - _data.minor) > KOREpsg; }

bool KOREllipseTOV::IsAtCentre(const KORMathVector& iFromCentre) const
{
  return std::fabs(_data.minor * (iFromCentre * _data.U)) < KOREpsg &&
         std::fabs(_data.major * (iFromCentre * _data.V)) < KOREpsg;
}

// --- Setting -----------------------------------------------------------------------------------

void KOREllipseTOV::CheckParameters(double iMajor, double iMinor, double iStart, double iEnd, short iMode) const
{
  if (iMinor > iMajor)
    KORGeoThrowInputError(0x20008, "Major Axis - Minor Axis", 0.0);
  if (iMinor <= 0.0)
    KORGeoThrowInputError(0x20008, "Minor Axis and Major Axis", 0.0);
  RaiseCheckError(CheckCurveLength(iMajor * (iEnd - iStart), iMode));
}

void KOREllipseTOV::Set(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle,
                        double iEndAngle, short iMode)
{
  RaiseCheckError(CheckPoint(iPlane.GetOrigin(), iMode));
  CheckParameters(iMajorAxis, iMinorAxis, iStartAngle, iEndAngle, iMode);
  _data.centre = iPlane.GetOrigin();
  _data.U = iPlane.GetFirstDirection();
  _data.V = iPlane.GetSecondDirection();
  _data.major = iMajorAxis;
  _data.minor = iMinorAxis;
  _data.scale = 1.0;
  CalculateBuffer();
  _data.start = iStartAngle * _length;
  _data.end = iEndAngle * _length;
  if (iMode)
    IsModified();
}

void KOREllipseTOV::SetMajorAxis(double iMajorAxis)
{
  CheckParameters(iMajorAxis, _data.minor, _data.start, _data.end, 1);
  _data.scale = std::sqrt(iMajorAxis * iMajorAxis + _data.minor * _data.minor) * _data.scale / _length;
  _data.major = iMajorAxis;
  CalculateBuffer();
  IsModified();
}

void KOREllipseTOV::SetMinorAxis(double iMinorAxis)
{
  CheckParameters(_data.major, iMinorAxis, _data.start, _data.end, 1);
  _data.scale = std::sqrt(_data.major * _data.major + iMinorAxis * iMinorAxis) * _data.scale / _length;
  _data.minor = iMinorAxis;
  CalculateBuffer();
  IsModified();
}

// --- Reading -----------------------------------------------------------------------------------

double KOREllipseTOV::GetEccentricity() const
{
  const double ratio = _data.minor / _data.major;
  return std::sqrt(1.0 - ratio * ratio);
}

// --- Persistence -------------------------------------------------------------------------------

void KOREllipseTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Ellipse Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Center is " << _data.centre << KORTOVOutput::endl;
  oOutput << " VectorU is " << _data.U << KORTOVOutput::endl;
  oOutput << " VectorV is " << _data.V << KORTOVOutput::endl;
  oOutput << " Parametrization unit is " << _data.scale << KORTOVOutput::endl;
  oOutput << " Major & Minor axis are " << _data.major << " & " << _data.minor << KORTOVOutput::endl;
  oOutput << " Going from " << _data.start << " to " << _data.end << KORTOVOutput::endl;
}

