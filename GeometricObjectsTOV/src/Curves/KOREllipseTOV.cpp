#include "KOREllipseTOV.h"

#include "KORAngleWindow.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCurveServices.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathOutput.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KOREllipse.h"

#include <atomic>
#include <cmath>

KORImplementTOVClass(KOREllipseTOV, KORCanonicalCurveTOV)
KORImplementTIE(KOREllipse, KOREllipseTOV)
KORRegisterTOVType(KOREllipseTOV)

KOREllipseTOV::KOREllipseTOV() { BindInterfaceInPlace<TIEKOREllipse<KOREllipseTOV>>(this); }

KOREllipseTOV::~KOREllipseTOV() = default;

long KOREllipseTOV::GetSize() const { return static_cast<long>(sizeof(KOREllipseTOV)); }

int KOREllipseTOV::GetType() const { return KOREllipseTOVConstants.typeNumber; }

void KOREllipseTOV::CalculateBuffer()
{
  _length = std::sqrt(_data.major * _data.major + _data.minor * _data.minor);
  const double k = _length != 0.0 ? _data.scale / _length : 0.0;
  const KORMathVector majorU = _data.major * KORMathVector(_data.U);
  const KORMathVector minorV = _data.minor * KORMathVector(_data.V);
  _buffer.Set(k, majorU, minorV, k * majorU, k * minorV);
}

double KOREllipseTOV::Period() const { return KOR2PI / _buffer.k; }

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

void KOREllipseTOV::SetOrigin(const KORMathPoint& iCentre)
{
  CheckPoint(iCentre, 1);
  _data.centre = iCentre;
  IsModified();
}

void KOREllipseTOV::SetLimits(const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  GetArcOneExtremities(iLimits, low, high);
  CheckParameters(_data.major, _data.minor, low, high, 1);
  _data.start = low;
  _data.end = high;
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

double KOREllipseTOV::GetEccentricity() const
{
  const double ratio = _data.minor / _data.major;
  return std::sqrt(1.0 - ratio * ratio);
}

void KOREllipseTOV::GetSupport(KORMathPlane& oPlane) const
{
  oPlane.SetOrigin(_data.centre);
  oPlane.SetDirections(_data.U, _data.V);
}

KORMathPlane KOREllipseTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPlane KOREllipseTOV::GetAxis(). Remplacer par void "
                               "KOREllipseTOV::GetSupport(KORMathPlane &oSupport).");
  KORMathPlane plane;
  GetSupport(plane);
  return plane;
}

void KOREllipseTOV::GetStartLimit(KORCrvParam& oParam) const { oParam = MakeParam(_data.start); }

KORCrvParam KOREllipseTOV::GetStartLimit() const { return MakeParam(_data.start); }

void KOREllipseTOV::GetEndLimit(KORCrvParam& oParam) const { oParam = MakeParam(_data.end); }

KORCrvParam KOREllipseTOV::GetEndLimit() const { return MakeParam(_data.end); }

void KOREllipseTOV::GetLimits(KORCrvLimits& oLimits) const { oLimits = MakeLimits(_data.start, _data.end); }

KORCrvLimits KOREllipseTOV::GetLimits() const { return MakeLimits(_data.start, _data.end); }

void KOREllipseTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  ComputeMaxAngles(_data.start, _data.end, Period(), low, high);
  oLimits = MakeLimits(low, high);
}

KORCrvLimits KOREllipseTOV::GetMaxLimits() const
{
  KORCrvLimits limits;
  GetMaxLimits(limits);
  return limits;
}

unsigned char KOREllipseTOV::IsClosed() const { return 1; }

KORCurve::KORSolutionDiagnostic KOREllipseTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  const KORMathVector d = iPoint - _data.centre;
  const double x = _data.minor * (d * _data.U);
  const double y = _data.major * (d * _data.V);
  if (std::fabs(x) < KOREpsg && std::fabs(y) < KOREpsg)
    return KORCurve::KORInfiniteSolutions;
  return ParamOfAngle(std::atan2(y, x), _buffer.k, oParam);
}

KORCurve::KORSolutionDiagnostic KOREllipseTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                        const KORCrvLimits& iLimits) const
{
  return ParamInLimits(iPoint, oParam, iLimits, _buffer.k);
}

// --- Evaluation --------------------------------------------------------------------------------

void KOREllipseTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                         KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  _buffer.Eval(_data.centre, iParam.GetParam(), iCommand, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KOREllipseTOV::CreateLocalEquation(long, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                        const KORMathFunctionX*& oZ) const
{
  _buffer.CreateEquations(_data.centre, oX, oY, oZ);
}

// --- Transformation and copies -----------------------------------------------------------------

unsigned char KOREllipseTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                         KORMathTransformation1D* oParamMapping) const
{
  // The major axis must map onto itself, unless the ellipse is a circle.
  const bool keepMajorAxis = std::fabs(_data.major - _data.minor) > KOREpsg;
  return _buffer.IsInvariant(_data.centre, _data.U, _data.V, keepMajorAxis, iTransformation, oParamMapping);
}

void KOREllipseTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  double ratio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KOREllipseTOV::Move3D");
  KOREllipseTOVData data = _data;
  data.centre = transformation->Apply(_data.centre);
  CheckPoint(data.centre, 1);
  data.U = KORMathDirection(transformation->Apply(KORMathVector(_data.U)));
  data.V = KORMathDirection(transformation->Apply(KORMathVector(_data.V)));
  data.major = ratio * _data.major;
  data.minor = ratio * _data.minor;
  data.scale = ratio * _data.scale;
  CheckParameters(data.major, data.minor, data.start, data.end, 1);
  _data = data;
  CalculateBuffer();
  IsModified();
}

KORGeometry* KOREllipseTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KOREllipseTOV::CloneAndMove3D");
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
    return KORCurveServices::CloneAndMoveConic(iManager, GetCurveInterface(), _data.centre, _buffer.a, _buffer.b,
                                               _data.start, _data.end, _buffer.k, "KOREllipseTOV::CloneAndMove3D");

  KOREllipseTOVData data = _data;
  if (!iManager.IsIdentity())
  {
    data.centre = transformation->Apply(_data.centre);
    data.U = KORMathDirection(transformation->Apply(KORMathVector(_data.U)));
    data.V = KORMathDirection(transformation->Apply(KORMathVector(_data.V)));
    data.major = ratio * _data.major;
    data.minor = ratio * _data.minor;
    data.scale = ratio * _data.scale;
  }
  KORGeoFactory* target = iManager.GetFactory();
  KOREllipseTOV* image = KORCurveServices::NewInFactory<KOREllipseTOV>(target);
  try
  {
    image->CheckPoint(data.centre, 1);
    image->CheckParameters(data.major, data.minor, data.start, data.end, 1);
  }
  catch (...)
  {
    KORCurveServices::Discard(target, image->GetInterface());
    throw;
  }
  image->_data = data;
  image->CalculateBuffer();
  image->IsModified();
  return static_cast<KORGeometry*>(image->GetInterface());
}

KORITOVObject* KOREllipseTOV::Clone(KORCloneManager& iManager) const
{
  KOREllipseTOV* copy = KORCurveServices::NewInFactory<KOREllipseTOV>(iManager.GetFactory());
  copy->_data = _data;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORCurve::KORProjectionDiagnostic KOREllipseTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                                  KORSetOfCrvParams* iParams,
                                                                  KORSetOfCrvParams* oImageParams) const
{
  return _buffer.CreateProjection(_data.centre, _data.start, _data.end, iPlane, oPCurve, iParams, oImageParams);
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

void KOREllipseTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.centre);
  StreamData(ioStream, static_cast<const KORMathVector&>(_data.U));
  StreamData(ioStream, static_cast<const KORMathVector&>(_data.V));
  ioStream.WriteDouble(_data.major);
  ioStream.WriteDouble(_data.minor);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
  ioStream.WriteDouble(_data.scale);
}

void KOREllipseTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KOREllipseTOVData data;
  KORMathVector u;
  KORMathVector v;
  UnStreamData(ioStream, data.centre);
  UnStreamData(ioStream, u);
  UnStreamData(ioStream, v);
  ioStream.ReadDouble(data.major);
  ioStream.ReadDouble(data.minor);
  ioStream.ReadDouble(data.start);
  ioStream.ReadDouble(data.end);
  ioStream.ReadDouble(data.scale);
  KORCurveServices::CheckStreamedValues({data.centre.GetX(), data.centre.GetY(), data.centre.GetZ(), u.GetX(), u.GetY(),
                                         u.GetZ(), v.GetX(), v.GetY(), v.GetZ(), data.major, data.minor, data.start,
                                         data.end, data.scale});
  KORCurveServices::CheckStreamedValue(data.minor > 0.0 && data.minor <= data.major && data.scale != 0.0);
  data.U = KORCurveServices::StreamedDirection(u);
  data.V = KORCurveServices::StreamedDirection(v);
  _data = data;
  CalculateBuffer();
}
