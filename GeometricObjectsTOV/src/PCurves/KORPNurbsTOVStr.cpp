#include "KORPNurbsTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORMK_CHECKUP.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPlaneTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORFreePCurves.h"
#include "Curves/KORNurbsFormTOVMembers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

// Dump, record, size, copies, conversion to space and check-up of the NURBS p-curve.

long KORPNurbsTOV::GetSize() const
{
  const long arrays = static_cast<long>((_data.poles.size() + _data.weights.size()) * sizeof(double));
  return static_cast<long>(sizeof(KORPNurbsTOV)) + arrays + _data.knots.GetSize();
}

KORITOVObject* KORPNurbsTOV::Clone(KORCloneManager& iManager) const
{
  auto* supportImage = _data.support ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_data.support)) : nullptr;
  KORPNurbsTOV* copy = KORCurveServices::NewInFactory<KORPNurbsTOV>(iManager.GetFactory());
  try
  {
    KORPNurbsTOVData data = _data;
    data.support = nullptr;
    copy->_data = std::move(data);
    copy->ResetArcs();
    copy->SubscribeTo(supportImage, nullptr, KORFullSubscription);
    copy->_data.support = supportImage;
  }
  catch (...)
  {
    KORCurveServices::Discard(iManager.GetFactory(), copy->GetInterface());
    throw;
  }
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORCurve* KORPNurbsTOV::Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                                      KORSetOfCrvParams* oImageParams) const
{
  if (!iFactory || !_data.support || !_data.support->IsATypeOf(KORPlaneTOVConstants.typeCode))
    return nullptr;
  const long poles = _data.GetPoleCount();
  KORMathSetOfPoints points;
  for (long i = 0; i < poles; ++i)
  {
    KORMathPoint point;
    _data.support->EvalPoint(KORFreePCurves::UVParam(_data.support, _data.poles[static_cast<std::size_t>(2 * i)],
                                                     _data.poles[static_cast<std::size_t>(2 * i + 1)]),
                             point);
    points.AddPoint(point);
  }
  KORNurbsCurve* curve = iFactory->CreateNurbsCurve(_data.knots, _data.isRational, points, _data.Weights(),
                                                    KORParameterizationPolygonLength);
  if (!curve)
    return nullptr;
  double scale = 1.0;
  double shift = 0.0;
  curve->GetOriginalParametrisationDATA(scale, shift);
  KORCrvLimits limits;
  GetLimits(limits);
  const double start = limits.GetLowParam();
  const double end = limits.GetHighParam();
  curve->SetLimits(KORCrvLimits(scale * start + shift, scale * end + shift, curve->GetParamReference()));
  if (!iParams || !oImageParams)
    return curve;
  KORCrvLimits imageLimits;
  curve->GetLimits(imageLimits);
  const long count = iParams->GetNumberOfPoints();
  oImageParams->SetNumberOfPoints(count);
  oImageParams->SetReference(curve->GetParamReference());
  for (long i = 0; i < count; ++i)
    oImageParams->SetPoint(i, KORCrvParam((iParams->GetPoint(i) - start) / (end - start), imageLimits));
  return curve;
}

// --- Record --------------------------------------------------------------------------------------

void KORPNurbsTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  ioStream.WriteShort(_data.isRational);
  StreamData(ioStream, _data.knots);
  StreamPoles(ioStream);
  StreamEnds(ioStream);
}

void KORPNurbsTOV::UnStream(KORTOVStream& ioStream)
{
  KORPNurbsTOVData data;
  data.support = UnStreamFreeSupport(ioStream, _data.support);
  ioStream.ReadShort(data.isRational);
  KORTOVRecordValues::Require(data.isRational == 0 || data.isRational == 1);
  UnStreamData(ioStream, data.knots);
  data.KeepBezierWhenEmpty();
  UnStreamPoles(ioStream, data);
  UnStreamEnds(ioStream, data, data.scale, data.offset);
  ClearCaches();
  _data = std::move(data);
  ResetArcs();
}

// --- Dump ----------------------------------------------------------------------------------------

void KORPNurbsTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORKnotVector& knots = _data.knots;
  const long knotCount = knots.GetNumberOfKnots();
  const long offset = knots.GetIndexOffset();
  oOutput << "  Dump PNurbs values : " << "\n";
  oOutput << "  ------------------  " << "\n";
  oOutput << "  Pointe sur Surface = " << (_data.support ? _data.support->GetPersistentTag() : 0UL) << "\n";
  oOutput << "  Dump Nodal Vector values : " << "\n";
  oOutput << "  ------------------------ : " << "\n";
  oOutput << "        Knots Number     = " << knotCount << "\n";
  oOutput << "        Degree           = " << static_cast<long>(knots.GetDegree()) << "\n";
  oOutput << "        IsPeriodic       = " << static_cast<int>(knots.IsPeriodic()) << "\n";
  oOutput << "        IsUniform        = " << static_cast<int>(knots.IsUniform()) << "\n";
  oOutput << "        Defines " << knotCount - 1 << " Arc(s)  ranked from " << 1 - offset << "  to  "
          << knotCount - 1 - offset << "\n";
  const double* values = nullptr;
  knots.GetKnots(values);
  for (long rank = 1; rank <= knotCount; ++rank)
    oOutput << " Knot  " << rank << " = " << values[rank - 1] << "Mult=  " << knots.GetKnotMultiplicity(rank) << "\n";
  oOutput << " IsRational       = " << _data.isRational << "\n";
  oOutput << " Vertices Number = " << _data.GetPoleCount() << "\n";
  oOutput << " StartRank  = " << _data.startArc << " Start   = " << _data.startLocal << "\n";
  oOutput << " EndRank    = " << _data.endArc << " End     = " << _data.endLocal << "\n";
  for (long i = 0; i < _data.GetPoleCount(); ++i)
    oOutput << " Vertex  " << i + 1 << " U= " << _data.poles[static_cast<std::size_t>(2 * i)]
            << "V=  " << _data.poles[static_cast<std::size_t>(2 * i + 1)] << "\n";
}

// --- Check-up ------------------------------------------------------------------------------------

void KORPNurbsTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  if (HasBeenCheckup() || !iRun || !_data.support)
    return;
  KORSurLimits supportMax;
  _data.support->GetMaxLimits(supportMax);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  supportMax.GetExtremities(uMin, vMin, uMax, vMax);
  const double tolerance = std::max(std::fabs(uMax - uMin) * std::max(std::fabs(uMax), 1.0) * KORSqrtEpsg,
                                    std::fabs(vMax - vMin) * std::max(std::fabs(vMax), 1.0) * KORSqrtEpsg);
  const KORTOVObject* supportImpl = GetImpl(_data.support);
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  const KORCrvParam ends[2] = {maxLimits.GetStartParam(), maxLimits.GetEndParam()};
  const char* details[2] = {"MaxLimitsStart", "MaxLimitsEnd"};
  for (int e = 0; e < 2; ++e)
  {
    KORSurParam uv;
    EvalUV(ends[e], KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    double u = 0.0;
    double v = 0.0;
    uv.GetParams(u, v);
    const auto inside = [&](double iMargin) {
      return u >= uMin - iMargin && u <= uMax + iMargin && v >= vMin - iMargin && v <= vMax + iMargin;
    };
    if (inside(0.0))
      continue;
    const KORString texts[6] = {KORCurveServices::Number(u),    KORCurveServices::Number(v),
                                KORCurveServices::Number(uMin), KORCurveServices::Number(uMax),
                                KORCurveServices::Number(vMin), KORCurveServices::Number(vMax)};
    const KORTOVObject* others[1] = {supportImpl};
    if (inside(tolerance))
      iRun->Warning(this, "EvalUV", details[e], 1, others, 0, nullptr, 6, texts);
    else
      iRun->PotDeVin(KORTOVCheck::Incoherent, this, "EvalUV", details[e], 1, others, 0, nullptr, 6, texts);
  }
}
