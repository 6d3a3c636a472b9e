#include "KORPEllipseTOV.h"

#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORPConicCurveTOVMembers.h"
#include "KORAngleWindow.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoThrow.h"
#include "KORImageEllipse.h"
#include "KORMathConstants.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORSurLimits.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "PCurves/KORPCentredRecord.h"
#include "PCurves/KORPConicMoves.h"
#include "PCurves/KORPCurveSupport.h"
#include "TIE_KORPEllipse.h"

#include <atomic>
#include <cmath>

KORImplementTOVClass(KORPEllipseTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPEllipse, KORPEllipseTOV)
KORRegisterTOVType(KORPEllipseTOV)

template class KORPConicCurveTOV<KORPEllipseTOV, KORPEllipseTOVData>;

KORPEllipseTOV::KORPEllipseTOV() { BindInterfaceInPlace<TIEKORPEllipse<KORPEllipseTOV>>(this); }

KORPEllipseTOV::~KORPEllipseTOV() = default;

int KORPEllipseTOV::GetType() const { return KORPEllipseTOVConstants.typeNumber; }

int KORPEllipseTOV::ComputeParams(double iM11, double iM21, double iM12, double iM22, double iE0, double iE1,
                                  double& oR1, double& oR2, double& oTheta, double& oB0, double& oB1, long iCount,
                                  double* ioAngles)
{
  return KORImageEllipse::Compute(iM11, iM21, iM12, iM22, iE0, iE1, oR1, oR2, oTheta, oB0, oB1, iCount, ioAngles);
}

KORPConicArc KORPEllipseTOV::ArcOf(const KORPEllipseTOVData& iData)
{
  const double c = std::cos(iData.axisAngle);
  const double s = std::sin(iData.axisAngle);
  KORPConicArc arc;
  arc.A = iData.major * c;
  arc.G = iData.major * s;
  arc.H = iData.minor * c;
  arc.D = iData.minor * s;
  arc.k = iData.unit / std::sqrt(iData.major * iData.major + iData.minor * iData.minor);
  return arc;
}

// --- Records -----------------------------------------------------------------------------------

void KORPEllipseTOV::CheckRecord(const KORPEllipseTOVData& iData)
{
  if (iData.minor > iData.major)
    KORGeoThrowInputError(0x20008, "Major Axis - Minor Axis", 0.0);
  if (iData.minor <= 0.0)
    KORGeoThrowInputError(0x20008, "Minor Axis and Major Axis", 0.0);
  // The record reader squares the major axis.
  CheckRadius(iData.major, "Major Axis");
  if (iData.axisAngle < 0.0 || iData.axisAngle >= KOR2PI)
    KORGeoThrowInputError(0x20009, "Offset Angle", 0.0, KOR2PI);
  RaiseCheckError(CheckSupport(iData.support, 1));
}

KORPEllipseTOVData KORPEllipseTOV::Transformed(const KORPEllipseTOVData& iData,
                                               const KORMathTransformation2D& iTransformation,
                                               KORMathTransformation1D* oParamMapping)
{
  double ratio = 1.0;
  long orientation = 1;
  if (IsIdentity2D(iTransformation, 1, &ratio, &orientation))
  {
    if (oParamMapping)
      oParamMapping->SetCoef(1.0, 0.0);
    return iData;
  }
  const KORPConicArc arc = ArcOf(iData);
  const KORMathVector2D turned = iTransformation.Apply(KORMathVector2D(1.0, 0.0));
  const double phi = KORPConicArc::TurnResidue(std::atan2(turned.GetY(), turned.GetX()));

  double u = 0.0;
  double v = 0.0;
  KORPCentredRecord::CentreOf(iData).GetParams(u, v);
  const KORMathPoint2D centre = iTransformation.Apply(KORMathPoint2D(u, v));
  KORSurParam centreParam;
  iData.support->CreateParam(centre.GetX(), centre.GetY(), centreParam);
  KORPEllipseTOVData data = iData;
  KORPCentredRecord::StoreCentre(centreParam, data);
  data.major = ratio * iData.major;
  data.minor = ratio * iData.minor;
  data.unit = ratio * iData.unit;
  double shift = 0.0;
  if (orientation > 0)
    data.axisAngle = KORPConicArc::TurnResidue(phi + iData.axisAngle);
  else
  {
    // A mirror runs the eccentric angle backwards: phi -> 2 pi - phi.
    data.axisAngle = KORPConicArc::TurnResidue(phi - iData.axisAngle);
    double start = KOR2PI - arc.k * iData.high;
    double end = KOR2PI - arc.k * iData.low;
    shift = KOR2PI;
    const double turns = start - KORPConicArc::TurnResidue(start);
    start -= turns;
    end -= turns;
    shift -= turns;
    const double scale = std::sqrt(data.major * data.major + data.minor * data.minor) / data.unit;
    data.low = start * scale;
    data.high = end * scale;
    shift *= scale;
  }
  CheckRecord(data);
  if (oParamMapping)
    oParamMapping->SetCoef(static_cast<double>(orientation), shift);
  return data;
}

void KORPEllipseTOV::Commit(const KORPEllipseTOVData& iData)
{
  StoreRecord(iData);
  CalculateBuffer();
  IsModified();
}

// --- Setting -----------------------------------------------------------------------------------

void KORPEllipseTOV::Set(double iMajorAxis, double iMinorAxis, double iAxisAngle, const KORSurParam& iCenter,
                         double iStartAngle, double iEndAngle, KORSurface* iSupport, short iMode)
{
  KORPEllipseTOVData data;
  data.support = KORDebugPassThrough(iSupport);
  data.major = iMajorAxis;
  data.minor = iMinorAxis;
  data.axisAngle = iAxisAngle;
  KORPCentredRecord::StoreCentre(iCenter, data);
  data.unit = 1.0;
  CheckRecord(data);
  const double n = std::sqrt(iMajorAxis * iMajorAxis + iMinorAxis * iMinorAxis);
  data.low = iStartAngle * n;
  data.high = iEndAngle * n;
  StoreRecord(data);
  CalculateBuffer();
  if (iMode)
    IsModified();
}

void KORPEllipseTOV::SetMajorAxis(double iMajorAxis)
{
  if (iMajorAxis == _data.major)
    return;
  KORPEllipseTOVData data = _data;
  data.unit = std::sqrt(iMajorAxis * iMajorAxis + _data.minor * _data.minor) * _arc.k;
  data.major = iMajorAxis;
  Commit(data);
}

void KORPEllipseTOV::SetMinorAxis(double iMinorAxis)
{
  if (iMinorAxis == _data.minor)
    return;
  KORPEllipseTOVData data = _data;
  data.unit = std::sqrt(_data.major * _data.major + iMinorAxis * iMinorAxis) * _arc.k;
  data.minor = iMinorAxis;
  Commit(data);
}

void KORPEllipseTOV::SetOffsetAngle(double iAxisAngle)
{
  if (iAxisAngle == _data.axisAngle)
    return;
  KORPEllipseTOVData data = _data;
  data.axisAngle = iAxisAngle;
  Commit(data);
}

// --- Reading -----------------------------------------------------------------------------------

void KORPEllipseTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  KORSurLimits supportLimits;
  if (_data.support)
    _data.support->GetMaxLimits(supportLimits);
  double u = 0.0;
  double v = 0.0;
  KORPCentredRecord::CentreOf(_data).GetParams(u, v);
  _arc.MaxLimits(supportLimits, u, v, _data.low, _data.high, low, high);
  oLimits = MakeLimits(low, high);
}

// --- Evaluation --------------------------------------------------------------------------------

double KORPEllipseTOV::GetPrecisionUV(const KORCrvLimits&) const
{
  double u = 0.0;
  double v = 0.0;
  KORPCentredRecord::CentreOf(_data).GetParams(u, v);
  return (std::fabs(u) + std::fabs(v) + 3.0 * std::sqrt(3.0) * (_data.major + _data.minor)) * KOREpsilon;
}

// --- Transformations and copies ----------------------------------------------------------------

