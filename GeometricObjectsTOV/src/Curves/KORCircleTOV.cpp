#include "KORCircleTOV.h"

#include "KORAngleWindow.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCurveServices.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathOutput.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCircle.h"

#include <algorithm>
#include <atomic>
#include <cmath>

KORImplementTOVClass(KORCircleTOV, KORCanonicalCurveTOV)
KORImplementTIE(KORCircle, KORCircleTOV)
KORRegisterTOVType(KORCircleTOV)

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

long KORCircleTOV::GetSize() const { return static_cast<long>(sizeof(KORCircleTOV)); }

int KORCircleTOV::GetType() const { return KORCircleTOVConstants.typeNumber; }

void KORCircleTOV::CalculateBuffer()
{
  const KORMathVector u(_data.U);
  const KORMathVector v(_data.V);
  _buffer.Set(_data.radius != 0.0 ? _data.scale / _data.radius : 0.0, _data.radius * u, _data.radius * v,
              _data.scale * u, _data.scale * v);
}

double KORCircleTOV::Period() const { return KOR2PI / _buffer.k; }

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

void KORCircleTOV::SetOrigin(const KORMathPoint& iCentre)
{
  CheckPoint(iCentre, 1);
  _data.centre = iCentre;
  IsModified();
}

void KORCircleTOV::SetLimits(const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  GetArcOneExtremities(iLimits, low, high);
  CheckCurveLength((high - low) * _data.scale, 1);
  _data.start = low;
  _data.end = high;
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

void KORCircleTOV::GetSupport(KORMathPlane& oPlane) const
{
  oPlane.SetOrigin(_data.centre);
  oPlane.SetDirections(_data.U, _data.V);
}

KORMathPlane KORCircleTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPlane KORCircleTOV::GetAxis(). Remplacer par void "
                               "KORCircleTOV::GetSupport(KORMathPlane &oSupport).");
  KORMathPlane plane;
  GetSupport(plane);
  return plane;
}

void KORCircleTOV::GetStartLimit(KORCrvParam& oParam) const { oParam = MakeParam(_data.start); }

KORCrvParam KORCircleTOV::GetStartLimit() const { return MakeParam(_data.start); }

void KORCircleTOV::GetEndLimit(KORCrvParam& oParam) const { oParam = MakeParam(_data.end); }

KORCrvParam KORCircleTOV::GetEndLimit() const { return MakeParam(_data.end); }

void KORCircleTOV::GetLimits(KORCrvLimits& oLimits) const { oLimits = MakeLimits(_data.start, _data.end); }

KORCrvLimits KORCircleTOV::GetLimits() const { return MakeLimits(_data.start, _data.end); }

void KORCircleTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  ComputeMaxAngles(_data.start, _data.end, Period(), low, high);
  oLimits = MakeLimits(low, high);
}

KORCrvLimits KORCircleTOV::GetMaxLimits() const
{
  KORCrvLimits limits;
  GetMaxLimits(limits);
  return limits;
}

unsigned char KORCircleTOV::IsClosed() const { return 1; }

unsigned char KORCircleTOV::HasMathCurve() const { return 1; }

KORMathCurve* KORCircleTOV::GetMathCurve() const
{
  return new KORMathCircle(_data.centre, _data.U, _data.V, _data.radius, _buffer.k, 0.0);
}

KORCurve::KORSolutionDiagnostic KORCircleTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  const KORMathVector d = iPoint - _data.centre;
  const double x = d * _data.U;
  const double y = d * _data.V;
  if (std::fabs(x) < KOREpsg && std::fabs(y) < KOREpsg)
    return KORCurve::KORInfiniteSolutions;
  return ParamOfAngle(std::atan2(y, x), _buffer.k, oParam);
}

KORCurve::KORSolutionDiagnostic KORCircleTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                       const KORCrvLimits& iLimits) const
{
  return ParamInLimits(iPoint, oParam, iLimits, _buffer.k);
}

// --- Evaluation --------------------------------------------------------------------------------

void KORCircleTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                        KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  _buffer.Eval(_data.centre, iParam.GetParam(), iCommand, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORCircleTOV::CreateLocalEquation(long, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                       const KORMathFunctionX*& oZ) const
{
  _buffer.CreateEquations(_data.centre, oX, oY, oZ);
}

// --- Transformation and copies -----------------------------------------------------------------

unsigned char KORCircleTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                        KORMathTransformation1D* oParamMapping) const
{
  return _buffer.IsInvariant(_data.centre, _data.U, _data.V, false, iTransformation, oParamMapping);
}

void KORCircleTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  double ratio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KORCircleTOV::Move3D");
  const KORMathPoint centre = transformation->Apply(_data.centre);
  const double scale = ratio * _data.scale;
  CheckPoint(centre, 1);
  CheckCurveLength((_data.end - _data.start) * scale, 1);
  _data.radius *= ratio;
  _data.centre = centre;
  _data.scale = scale;
  _data.U = KORMathDirection(transformation->Apply(KORMathVector(_data.U)));
  _data.V = KORMathDirection(transformation->Apply(KORMathVector(_data.V)));
  CalculateBuffer();
  IsModified();
}

KORGeometry* KORCircleTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORCircleTOV::CloneAndMove3D");
  KORGeoFactory* target = iManager.GetFactory();
  double ratio = 1.0;
  if (iManager.IsSimilitude(&ratio))
  {
    KORCircleTOVData data = _data;
    if (!iManager.IsIdentity())
    {
      data.centre = transformation->Apply(_data.centre);
      data.radius = ratio * _data.radius;
      data.scale = ratio * _data.scale;
      data.U = KORMathDirection(transformation->Apply(KORMathVector(_data.U)));
      data.V = KORMathDirection(transformation->Apply(KORMathVector(_data.V)));
    }
    KORCircleTOV* image = KORCurveServices::NewInFactory<KORCircleTOV>(target);
    try
    {
      image->CheckPoint(data.centre, 1);
      image->CheckCurveLength((data.end - data.start) * data.scale, 1);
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

  return KORCurveServices::CloneAndMoveConic(iManager, GetCurveInterface(), _data.centre, _buffer.a, _buffer.b,
                                             _data.start, _data.end, _buffer.k, "KORCircleTOV::CloneAndMove3D");
}

KORITOVObject* KORCircleTOV::Clone(KORCloneManager& iManager) const
{
  KORCircleTOV* copy = KORCurveServices::NewInFactory<KORCircleTOV>(iManager.GetFactory());
  copy->_data = _data;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORCurve::KORProjectionDiagnostic KORCircleTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                                 KORSetOfCrvParams* iParams,
                                                                 KORSetOfCrvParams* oImageParams) const
{
  return _buffer.CreateProjection(_data.centre, _data.start, _data.end, iPlane, oPCurve, iParams, oImageParams);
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

void KORCircleTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.centre);
  StreamData(ioStream, static_cast<const KORMathVector&>(_data.U));
  StreamData(ioStream, static_cast<const KORMathVector&>(_data.V));
  ioStream.WriteDouble(_data.radius);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
  ioStream.WriteDouble(_data.scale);
}

void KORCircleTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // Centre, U, V, radius, start, end and scale: one section.
  double values[13];
  ioStream.ReadDoubles(values, 13);
  KORCircleTOVData data;
  data.centre = KORMathPoint(values[0], values[1], values[2]);
  const KORMathVector u(values[3], values[4], values[5]);
  const KORMathVector v(values[6], values[7], values[8]);
  data.radius = values[9];
  data.start = values[10];
  data.end = values[11];
  data.scale = values[12];
  KORCurveServices::CheckStreamedValues({data.centre.GetX(), data.centre.GetY(), data.centre.GetZ(), u.GetX(), u.GetY(),
                                         u.GetZ(), v.GetX(), v.GetY(), v.GetZ(), data.radius, data.start, data.end,
                                         data.scale});
  KORCurveServices::CheckStreamedValue(data.radius != 0.0 && data.scale != 0.0);
  data.U = KORCurveServices::StreamedDirection(u);
  data.V = KORCurveServices::StreamedDirection(v);
  _data = data;
  CalculateBuffer();
}
