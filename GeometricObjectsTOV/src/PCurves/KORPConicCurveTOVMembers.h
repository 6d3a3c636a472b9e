#ifndef KORPConicCurveTOVMembers_h
#define KORPConicCurveTOVMembers_h

// The members of KORPConicCurveTOV, for the curves that instantiate it (after their own class).

#include "KORCrvLimits.h"
#include "KORMathVector2D.h"
#include "KORPConicCurveTOV.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORWriteUneSeuleFois.h"
#include "PCurves/KORClosedFormPCurveCopy.h"
#include "PCurves/KORPCentredRecord.h"
#include "PCurves/KORPConicMoves.h"
#include "PCurves/KORPCurveSupport.h"

#include <atomic>
#include <cmath>
#include <string>

// --- Setting -------------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::SetCenter(const KORSurParam& iCenter)
{
  KORPCentredRecord::StoreCentre(iCenter, _data);
  this->IsModified();
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::SetLimits(const KORCrvLimits& iLimits)
{
  this->StoreLimitsOfArcOne(iLimits);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::SetSurface(KORSurface* iSupport)
{
  KORPConicMoves::SetSurface(Self(), iSupport);
}

// --- Reading -------------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::CentreValues(double& oU, double& oV) const
{
  KORPCentredRecord::CentreOf(_data).GetParams(oU, oV);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::GetCenter(KORSurParam& oCenter) const
{
  oCenter = KORPCentredRecord::CentreOf(_data);
}

template <class Curve, class Data>
KORSurParam KORPConicCurveTOV<Curve, Data>::GetCenter() const
{
  static std::atomic<bool> warned{false};
  static const std::string name = Curve::ClassName();
  static const std::string text = "Warning. Ne plus utiliser KORSurParam " + name + "::GetCenter(). Remplacer par void " +
                                  name + "::GetCenter(KORSurParam &oCenter).";
  KORWriteUneSeuleFois(warned, text.c_str());
  return KORPCentredRecord::CentreOf(_data);
}

template <class Curve, class Data>
unsigned char KORPConicCurveTOV<Curve, Data>::IsClosed() const
{
  if (KORPCurveSupport::IsPlanar(_data.support))
    return 1;
  KORCrvLimits limits;
  this->GetMaxLimits(limits);
  return std::fabs((limits.GetHighParam() - limits.GetLowParam()) * _arc.k - KOR2PI) < KOREpsg ? 1 : 0;
}

// --- Evaluation ----------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                                            KORSurParam* oPoint, KORMathVector2D* oFirstDeriv,
                                            KORMathVector2D* oSecondDeriv, KORMathVector2D* oThirdDeriv) const
{
  _arc.EvalUV(KORPCentredRecord::CentreOf(_data), iParam.GetParam(), iCommand, oPoint, oFirstDeriv, oSecondDeriv,
              oThirdDeriv);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount,
                                            const KORCrvParam* iParams, KORSurParam* oPoints,
                                            KORMathVector2D* oVectors) const
{
  KORPCurveSupport::EvalEach(Self(), iCommand, iCount, iParams, oPoints, oVectors);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::CreateLocalPEquation(long, const KORMathFunctionX*& oU,
                                                          const KORMathFunctionX*& oV) const
{
  double u = 0.0;
  double v = 0.0;
  CentreValues(u, v);
  _arc.CreateEquations(u, v, oU, oV);
}

template <class Curve, class Data>
KORCurve::KORSolutionDiagnostic KORPConicCurveTOV<Curve, Data>::GetParamFromUV(const KORSurParam& iUV,
                                                                               KORCrvParam& oParam) const
{
  const KORMathVector2D fromCentre = iUV - KORPCentredRecord::CentreOf(_data);
  if (Self().IsAtCentre(fromCentre))
    return KORCurve::KORInfiniteSolutions;
  double t = 0.0;
  const KORCurve::KORSolutionDiagnostic diagnostic =
    _arc.ParamOfAngle(_arc.AngleOf(fromCentre), _data.low, _data.high, t);
  oParam = this->MakeParam(t);
  return diagnostic;
}

// --- Transformations and copies ------------------------------------------------------------------

template <class Curve, class Data>
unsigned char KORPConicCurveTOV<Curve, Data>::IsInvariant(const KORMathTransformation& iTransformation,
                                                          KORMathTransformation1D* oParamMapping) const
{
  return this->IsInvariantOnSupport(iTransformation, oParamMapping);
}

template <class Curve, class Data>
unsigned char KORPConicCurveTOV<Curve, Data>::IsInvariantUV(const KORMathTransformation2D& iTransformation,
                                                            KORMathTransformation1D* oParamMapping) const
{
  double u = 0.0;
  double v = 0.0;
  CentreValues(u, v);
  return _arc.IsInvariantUV(iTransformation, u, v, Self().KeepsAxis(), Self().AxisAngle(), oParamMapping);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                                           KORMathTransformation1D* oParamMapping)
{
  KORPConicMoves::ApplyTransformation2D(Self(), iTransformation, oParamMapping);
}

template <class Curve, class Data>
unsigned char KORPConicCurveTOV<Curve, Data>::ApplyAffinity2D(const KORMathTransformation2D& iTransformation,
                                                              KORSurface* iSupport, KORPCurve*& oImage,
                                                              KORMathTransformation1D* oParamMapping,
                                                              KORGeoFactory* iFactory) const
{
  static const std::string where = std::string(Curve::ClassName()) + "::ApplyAffinity2D";
  double u = 0.0;
  double v = 0.0;
  CentreValues(u, v);
  return _arc.AffineImage(iTransformation, u, v, _data.low, _data.high, iSupport, iFactory, where.c_str(), oImage,
                          oParamMapping)
           ? 1
           : 0;
}

template <class Curve, class Data>
KORPCurve::KORCreationDiagnostic KORPConicCurveTOV<Curve, Data>::CreateEquivalentPCurve(
  KORMathTransformation2D* iTransformation, KORSurface* iSurface, KORPCurve*& oPCurve,
  KORMathTransformation1D& oParamMapping) const
{
  return KORPConicMoves::CreateEquivalentPCurve(Self(), iTransformation, iSurface, oPCurve, oParamMapping);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::Move3D(KORTransfoManager& iManager)
{
  KORPConicMoves::Move3D(Self(), iManager);
}

template <class Curve, class Data>
KORGeometry* KORPConicCurveTOV<Curve, Data>::CloneAndMove3D(KORTransfoManager& iManager)
{
  static const std::string where = std::string(Curve::ClassName()) + "::CloneAndMove3D";
  return KORPConicMoves::CloneAndMove3D(Self(), iManager, where.c_str());
}

template <class Curve, class Data>
KORITOVObject* KORPConicCurveTOV<Curve, Data>::Clone(KORCloneManager& iManager) const
{
  KORSurface* support = nullptr;
  Curve* copy = this->template NewCopy<Curve>(iManager, support);
  copy->_data = _data;
  copy->_data.support = support;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

// --- Persistence ---------------------------------------------------------------------------------

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::Dump(KORTOVOutput& oOutput) const
{
  oOutput << Curve::kDumpTitle << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Center is U=" << _data.centrePatchU << "," << _data.centreU << ", V=" << _data.centrePatchV << ","
          << _data.centreV << KORTOVOutput::endl;
  for (const ShapeValue& shape : Curve::kShapeValues)
    oOutput << shape.label << _data.*shape.value << KORTOVOutput::endl;
  oOutput << " Support is " << KORPCurveSupport::ClassName(_data.support) << " "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
  oOutput << " Parametrization unit is " << _data.unit << KORTOVOutput::endl;
}

template <class Curve, class Data>
long KORPConicCurveTOV<Curve, Data>::GetSize() const
{
  return static_cast<long>(sizeof(Curve));
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  ioStream.WriteDouble(_data.centreU);
  ioStream.WriteDouble(_data.centreV);
  ioStream.WriteLong(_data.centrePatchU);
  ioStream.WriteLong(_data.centrePatchV);
  for (const ShapeValue& shape : Curve::kShapeValues)
    ioStream.WriteDouble(_data.*shape.value);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
  ioStream.WriteDouble(_data.unit);
}

template <class Curve, class Data>
void KORPConicCurveTOV<Curve, Data>::UnStream(KORTOVStream& ioStream)
{
  Data data;
  data.support = KORPCurveSupport::ReadLink(ioStream);
  ioStream.ReadDouble(data.centreU);
  ioStream.ReadDouble(data.centreV);
  ioStream.ReadLong(data.centrePatchU);
  ioStream.ReadLong(data.centrePatchV);
  for (const ShapeValue& shape : Curve::kShapeValues)
    ioStream.ReadDouble(data.*shape.value);
  ioStream.ReadDouble(data.low);
  ioStream.ReadDouble(data.high);
  ioStream.ReadDouble(data.unit);
  KORTOVRecordValues::RequireFinite({data.centreU, data.centreV, data.low, data.high, data.unit});
  bool positive = data.unit > 0.0;
  for (const ShapeValue& shape : Curve::kShapeValues)
  {
    KORTOVRecordValues::RequireFinite({data.*shape.value});
    if (!shape.positive)
      continue;
    KORTOVRecordValues::RequireSize(data.*shape.value);
    positive = positive && data.*shape.value > 0.0;
  }
  KORTOVRecordValues::Require(positive);
  KORTOVRecordValues::RequireDivisors({data.unit});
  KORTOVRecordValues::Require(KORPCurveSupport::IsPatchOf(data.support, data.centrePatchU, data.centrePatchV));
  this->StoreRecord(data);
  Self().CalculateBuffer();
}

#endif
