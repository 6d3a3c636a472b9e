#ifndef KORConicCurveTOVMembers_h
#define KORConicCurveTOVMembers_h

// The members of KORConicCurveTOV, for the curves that instantiate it (after their own class).

#include "Curves/KORCurveServices.h"
#include "KORAngleWindow.h"
#include "KORCloneManager.h"
#include "KORConicCurveTOV.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoThrow.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>
#include <iterator>
#include <string>

// The name "<curve class>::<iMethod>" of a member, for messages.
template <class Curve>
std::string KORConicMemberName(const char* iMethod)
{
  return std::string(Curve::ClassName()) + "::" + iMethod;
}

// --- Reading -------------------------------------------------------------------------------------

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::GetSupport(KORMathPlane& oPlane) const
{
  oPlane.SetOrigin(_data.centre);
  oPlane.SetDirections(_data.U, _data.V);
}

template <class Curve, class Data>
KORMathPlane KORConicCurveTOV<Curve, Data>::GetAxis() const
{
  static std::atomic<bool> warned{false};
  static const std::string text = "Warning. Ne plus utiliser KORMathPlane " + KORConicMemberName<Curve>("GetAxis()") +
                                  ". Remplacer par void " +
                                  KORConicMemberName<Curve>("GetSupport(KORMathPlane &oSupport).");
  KORWriteUneSeuleFois(warned, text.c_str());
  KORMathPlane plane;
  GetSupport(plane);
  return plane;
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  ComputeMaxAngles(_data.start, _data.end, Period(), low, high);
  oLimits = this->MakeLimits(low, high);
}

template <class Curve, class Data>
unsigned char KORConicCurveTOV<Curve, Data>::IsClosed() const
{
  return 1;
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::CreateParam(double iGlobalValue, KORCrvParam& oParam) const
{
  double low = 0.0;
  double high = 0.0;
  ComputeMaxAngles(_data.start, _data.end, Period(), low, high);
  double value = iGlobalValue;
  // A value inside the limits stays as it is; the window's shift (and its checks) for the others.
  if (!(value >= low && value <= high))
    ComputeAngle(value, low, high - low, value);
  oParam = this->MakeParam(value);
}

template <class Curve, class Data>
KORCurve::KORSolutionDiagnostic KORConicCurveTOV<Curve, Data>::GetParam(const KORMathPoint& iPoint,
                                                                        KORCrvParam& oParam) const
{
  const KORMathVector fromCentre = iPoint - _data.centre;
  if (Self().IsAtCentre(fromCentre))
    return KORCurve::KORInfiniteSolutions;
  return this->ParamOfAngle(_buffer.form.AngleOf(fromCentre), _buffer.k, oParam);
}

template <class Curve, class Data>
KORCurve::KORSolutionDiagnostic KORConicCurveTOV<Curve, Data>::GetParam(const KORMathPoint& iPoint,
                                                                        KORCrvParam& oParam,
                                                                        const KORCrvLimits& iLimits) const
{
  return this->ParamInLimits(iPoint, oParam, iLimits, _buffer.k);
}

// --- Setting -------------------------------------------------------------------------------------

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::SetOrigin(const KORMathPoint& iCentre)
{
  this->CheckPoint(iCentre, 1);
  _data.centre = iCentre;
  this->IsModified();
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::SetLimits(const KORCrvLimits& iLimits)
{
  Data data = _data;
  this->GetArcOneExtremities(iLimits, data.start, data.end);
  Self().CheckShape(data);
  _data.start = data.start;
  _data.end = data.end;
  this->IsTrimmed();
}

// --- Evaluation ----------------------------------------------------------------------------------

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                                         KORMathPoint* oPoint, KORMathVector* oFirstDeriv,
                                         KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  KORCurveServices::EvalEllipseForm(_buffer.form, _data.centre, this->GlobalOf(iParam), iCommand, oPoint, oFirstDeriv,
                                    oSecondDeriv, oThirdDeriv);
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::CreateLocalEquation(long, const KORMathFunctionX*& oX,
                                                        const KORMathFunctionX*& oY,
                                                        const KORMathFunctionX*& oZ) const
{
  _buffer.CreateEquations(_data.centre, oX, oY, oZ);
}

// --- Transformation and copies -------------------------------------------------------------------

template <class Curve, class Data>
unsigned char KORConicCurveTOV<Curve, Data>::IsInvariant(const KORMathTransformation& iTransformation,
                                                         KORMathTransformation1D* oParamMapping) const
{
  return _buffer.IsInvariant(_data.centre, _data.U, _data.V, Self().KeepsAxisU(), iTransformation, oParamMapping);
}

template <class Curve, class Data>
Data KORConicCurveTOV<Curve, Data>::Moved(const Data& iData, const KORMathTransformation& iTransformation,
                                          double iRatio)
{
  Data data = iData;
  data.centre = iTransformation.Apply(iData.centre);
  data.U = KORMathDirection(iTransformation.Apply(KORMathVector(iData.U)));
  data.V = KORMathDirection(iTransformation.Apply(KORMathVector(iData.V)));
  Curve::ScaleShape(data, iRatio);
  data.scale = iRatio * iData.scale;
  return data;
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  double ratio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&ratio))
  {
    static const std::string where = KORConicMemberName<Curve>("Move3D");
    KORGeoThrowInternalError(0x20008, where.c_str());
  }
  const Data data = Moved(_data, *transformation, ratio);
  this->CheckPoint(data.centre, 1);
  Self().CheckShape(data);
  _data = data;
  Self().CalculateBuffer();
  this->IsModified();
}

template <class Curve, class Data>
KORGeometry* KORConicCurveTOV<Curve, Data>::CloneAndMove3D(KORTransfoManager& iManager)
{
  static const std::string where = KORConicMemberName<Curve>("CloneAndMove3D");
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, where.c_str());
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
    return KORCurveServices::CloneAndMoveConic(iManager, this->GetCurveInterface(), _data.centre,
                                               _buffer.form.GetA(), _buffer.form.GetB(), _data.start, _data.end,
                                               _buffer.k, where.c_str());

  const Data data = iManager.IsIdentity() ? _data : Moved(_data, *transformation, ratio);
  KORGeoFactory* target = iManager.GetFactory();
  Curve* image = KORCurveServices::NewCheckedInFactory<Curve>(target, [&](Curve& ioImage) {
    ioImage.CheckPoint(data.centre, 1);
    ioImage.CheckShape(data);
  });
  image->_data = data;
  image->CalculateBuffer();
  image->IsModified();
  return static_cast<KORGeometry*>(image->GetInterface());
}

template <class Curve, class Data>
KORITOVObject* KORConicCurveTOV<Curve, Data>::Clone(KORCloneManager& iManager) const
{
  Curve* copy = KORCurveServices::NewInFactory<Curve>(iManager.GetFactory());
  copy->_data = _data;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

template <class Curve, class Data>
KORCurve::KORProjectionDiagnostic KORConicCurveTOV<Curve, Data>::CreateProjection(KORPlane* iPlane,
                                                                                  KORPCurve*& oPCurve,
                                                                                  KORSetOfCrvParams* iParams,
                                                                                  KORSetOfCrvParams* oImageParams) const
{
  return _buffer.CreateProjection(_data.centre, _data.start, _data.end, iPlane, oPCurve, iParams, oImageParams);
}

// --- Persistence ---------------------------------------------------------------------------------

template <class Curve, class Data>
long KORConicCurveTOV<Curve, Data>::GetSize() const
{
  return static_cast<long>(sizeof(Curve));
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  this->StreamData(ioStream, _data.centre);
  this->StreamData(ioStream, static_cast<const KORMathVector&>(_data.U));
  this->StreamData(ioStream, static_cast<const KORMathVector&>(_data.V));
  for (double Data::*size : Curve::kShapeValues)
    ioStream.WriteDouble(_data.*size);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
  ioStream.WriteDouble(_data.scale);
}

template <class Curve, class Data>
void KORConicCurveTOV<Curve, Data>::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // Centre, U, V, the sizes, start, end and scale: one section.
  constexpr int kSizes = static_cast<int>(std::size(Curve::kShapeValues));
  double values[12 + kSizes];
  ioStream.ReadDoubles(values, 12 + kSizes);
  KORTOVRecordValues::RequireFinite(values, 12 + kSizes);
  Data data;
  data.centre = KORMathPoint(values[0], values[1], values[2]);
  const KORMathVector u(values[3], values[4], values[5]);
  const KORMathVector v(values[6], values[7], values[8]);
  for (int i = 0; i < kSizes; ++i)
    data.*Curve::kShapeValues[i] = values[9 + i];
  data.start = values[9 + kSizes];
  data.end = values[10 + kSizes];
  data.scale = values[11 + kSizes];
  KORTOVRecordValues::Require(Curve::IsValidShape(data));
  for (double Data::*size : Curve::kShapeValues)
    KORTOVRecordValues::RequireSize(data.*size);
  KORTOVRecordValues::RequireDivisors({data.scale});
  data.U = KORTOVRecordValues::Direction(u);
  data.V = KORTOVRecordValues::Direction(v);
  _data = data;
  Self().CalculateBuffer();
}

#endif
