#ifndef KORPOpenConicTOVMembers_h
#define KORPOpenConicTOVMembers_h

// The members of KORPOpenConicTOV, for the curves that instantiate it (after their own class).

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORMathOutput.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector2D.h"
#include "KORPConicFrame.h"
#include "KORPOpenConicTOV.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORClosedFormPCurveCopy.h"
#include "PCurves/KORPCurveSupport.h"

// --- Setting -------------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::SetRecord(Data& ioData, const double* iExtremities, short iMode)
{
  ioData.support = KORDebugPassThrough(ioData.support);
  Self().CheckParameters(ioData.support, ioData);
  if (iExtremities)
  {
    for (int i = 0; i < 2; ++i)
    {
      double x = 0.0;
      double y = 0.0;
      Curve::FrameValues(ioData, iExtremities[i], x, y);
      if (!ioData.frame.IsInside(ioData.support, x, y))
        KORGeoThrowInputError(0x2000d, Curve::kName);
    }
    ioData.low = Curve::InternalParamOf(ioData, iExtremities[0], this->GetResolution());
    ioData.high = Curve::InternalParamOf(ioData, iExtremities[1], this->GetResolution());
  }
  else
  {
    ioData.low = -this->GetInfinite();
    ioData.high = this->GetInfinite();
  }
  this->StoreRecord(ioData);
  if (iMode)
    this->IsModified();
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::SetReferenceAxis(const KORMathAxis2D& iAxis)
{
  _data.frame = KORPConicFrame::Of(iAxis);
  this->IsModified();
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::SetExtremities(const double& iStart, const double& iEnd)
{
  _data.low = ComputeInternalParam(iStart);
  _data.high = ComputeInternalParam(iEnd);
  this->IsTrimmed();
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::SetLimits(const KORCrvLimits& iLimits)
{
  this->StoreLimits(iLimits);
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::SetSurface(KORSurface* iSupport)
{
  this->KeepUVOnSupport(KORDebugPassThrough(iSupport));
}

// --- Reading -------------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::GetReferenceAxis(KORMathAxis2D& oAxis) const
{
  oAxis = _data.frame.Axis();
}

template <class Curve, class Data>
double KORPOpenConicTOV<Curve, Data>::ComputeInternalParam(double iExternal) const
{
  return Curve::InternalParamOf(_data, iExternal, this->GetResolution());
}

template <class Curve, class Data>
double KORPOpenConicTOV<Curve, Data>::ComputeExternalParam(double iParam) const
{
  return Curve::ExternalParamOf(_data, iParam);
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::GetExtremities(double& oStart, double& oEnd) const
{
  oStart = ComputeExternalParam(_data.low);
  oEnd = ComputeExternalParam(_data.high);
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::GetMaxLimits(KORCrvLimits& oLimits) const
{
  oLimits = this->MakeLimits(-this->GetInfinite(), this->GetInfinite());
}

// --- Evaluation ----------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                                           KORSurParam* oPoint, KORMathVector2D* oFirstDeriv,
                                           KORMathVector2D* oSecondDeriv, KORMathVector2D* oThirdDeriv) const
{
  if (!iCommand.GetMask())
    return;
  const bool third = iCommand.IsSetToEvalThirdDeriv() && oThirdDeriv;
  double values[2][4] = {};
  Self().CoordinateValues(iParam.GetParam(), third, values);
  if (iCommand.IsSetToEvalPoint() && oPoint)
    *oPoint = _data.frame.Point(_data.support, values[0][0], values[1][0]);
  if (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv)
    *oFirstDeriv = _data.frame.Vector(values[0][1], values[1][1]);
  if (iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv)
    *oSecondDeriv = _data.frame.Vector(values[0][2], values[1][2]);
  if (third)
    *oThirdDeriv = _data.frame.Vector(values[0][3], values[1][3]);
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount,
                                           const KORCrvParam* iParams, KORSurParam* oPoints,
                                           KORMathVector2D* oVectors) const
{
  KORPCurveSupport::EvalEach(Self(), iCommand, iCount, iParams, oPoints, oVectors);
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::CreateLocalPEquation(long, const KORMathFunctionX*& oU,
                                                         const KORMathFunctionX*& oV) const
{
  _data.frame.Equations(Self().NewAbscissa(), Self().NewOrdinate(), Self().NewAbscissa(), Self().NewOrdinate(), oU,
                        oV);
}

// --- Transformations and copies ------------------------------------------------------------------

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                                          KORMathTransformation1D* oParamMapping)
{
  const KORPConicFrame frame = _data.frame.Transformed(iTransformation);
  Self().CheckParameters(_data.support, _data);
  _data.frame = frame;
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  this->IsModified();
}

template <class Curve, class Data>
KORITOVObject* KORPOpenConicTOV<Curve, Data>::Clone(KORCloneManager& iManager) const
{
  KORSurface* support = nullptr;
  Curve* copy = this->template NewCopy<Curve>(iManager, support);
  copy->_data = _data;
  copy->_data.support = support;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

// --- Persistence ---------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::Dump(KORTOVOutput& oOutput) const
{
  oOutput << Curve::kDumpTitle << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << Curve::kDumpOrigin << _data.frame.u << ", V = " << _data.frame.v << KORTOVOutput::endl;
  oOutput << " FirstAxis is " << _data.frame.first << KORTOVOutput::endl;
  oOutput << " SecondAxis is " << _data.frame.second << KORTOVOutput::endl;
  for (const ShapeValue& shape : Curve::kShapeValues)
    oOutput << shape.label << _data.*shape.value << KORTOVOutput::endl;
  oOutput << " Support is " << KORPCurveSupport::ClassName(_data.support) << " "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
}

template <class Curve, class Data>
long KORPOpenConicTOV<Curve, Data>::GetSize() const
{
  return static_cast<long>(sizeof(Curve));
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  _data.frame.Write(ioStream);
  for (const ShapeValue& shape : Curve::kShapeValues)
    ioStream.WriteDouble(_data.*shape.value);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
}

template <class Curve, class Data>
void KORPOpenConicTOV<Curve, Data>::UnStream(KORTOVStream& ioStream)
{
  Data data;
  data.support = KORPCurveSupport::ReadLink(ioStream);
  data.frame = KORPConicFrame::Read(ioStream);
  for (const ShapeValue& shape : Curve::kShapeValues)
    ioStream.ReadDouble(data.*shape.value);
  ioStream.ReadDouble(data.low);
  ioStream.ReadDouble(data.high);
  KORTOVRecordValues::RequireWithinModel({data.low, data.high});
  for (const ShapeValue& shape : Curve::kShapeValues)
  {
    KORTOVRecordValues::Require(data.*shape.value > 0.0);
    KORTOVRecordValues::RequireScales({data.*shape.value});
  }
  this->StoreRecord(data);
}

#endif
