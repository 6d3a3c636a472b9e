#include "KORNurbsCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "Curves/KORNurbsFormTOVMembers.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathTransformation.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORSetOfCrvParams.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <vector>

// Copies, moves, projection and persistence of the NURBS curve.

KORITOVObject* KORNurbsCurveTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = new KORNurbsCurveTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  KORBaseUnknown* copyInterface = copy->GetInterface();
  try
  {
    copy->_data = _data;
    copy->ResetArcs();
    if (KORGeoFactory* target = iManager.GetFactory())
      target->Drop(copyInterface);
  }
  catch (...)
  {
    KORCurveServices::Discard(nullptr, copyInterface);
    throw;
  }
  return static_cast<KORITOVObject*>(copyInterface);
}

void KORNurbsCurveTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORNurbsCurveTOV::Move3D");
  ClearEquations();
  // Each pole is read whole before it is written over.
  for (std::size_t i = 0; i < _data.controlPoints.size(); i += 3)
    transformation->Apply(KORMathPoint(&_data.controlPoints[i])).GetCoord(&_data.controlPoints[i]);
  InvalidateArcs();
  IsModified();
}

KORCurve::KORProjectionDiagnostic KORNurbsCurveTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                                     KORSetOfCrvParams* iParams,
                                                                     KORSetOfCrvParams* oImageParams) const
{
  const long poles = _data.GetPoleCount();
  std::vector<double> uv(static_cast<std::size_t>(2 * poles));
  for (long i = 0; i < poles; ++i)
  {
    KORSurParam param;
    KORCurveServices::PlaneParamOf(*iPlane, PoleAt(i), param);
    param.GetParams(uv[static_cast<std::size_t>(2 * i)], uv[static_cast<std::size_t>(2 * i + 1)]);
  }
  KORKnotVector knots(_data.knots);
  KORPNurbs* pnurbs = iPlane->GetContainer()->CreatePNurbs(
    knots, _data.isRational, uv.data(), _data.isRational ? _data.weights.data() : nullptr, iPlane,
    KORParameterizationAsGiven);
  oPCurve = pnurbs;
  KORCrvLimits limits;
  GetLimits(limits);
  pnurbs->SetLimits(limits);
  if (!iParams || !oImageParams)
    return KORCurve::KORProjectionDone;
  KORCrvLimits imageLimits;
  pnurbs->GetLimits(imageLimits);
  const double start = limits.GetLowParam();
  const double end = limits.GetHighParam();
  const long count = iParams->GetNumberOfPoints();
  oImageParams->SetNumberOfPoints(count);
  oImageParams->SetReference(pnurbs->GetParamReference());
  for (long i = 0; i < count; ++i)
    oImageParams->SetPoint(i, KORCrvParam((iParams->GetPoint(i) - start) / (end - start), imageLimits));
  return KORCurve::KORProjectionDone;
}

// --- Persistence -------------------------------------------------------------------------------

void KORNurbsCurveTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORKnotVector& knots = _data.knots;
  const long knotCount = knots.GetNumberOfKnots();
  const long offset = knots.GetIndexOffset();
  oOutput << "  Dump NurbsCurve values : " << "\n";
  oOutput << " IsRational = " << _data.isRational << "\n";
  oOutput << "   Start     =  " << _data.startLocal << ",  End =  " << _data.endLocal << "\n";
  oOutput << "   StartRank =  " << _data.startArc << ",  EndRank =  " << _data.endArc << "\n";
  oOutput << "   Coefficient  =  " << _data.coefficient << "\n";
  oOutput << "   Shift        =  " << _data.shift << "\n";
  oOutput << " Knot Vector : Knots Number  = " << knotCount << "\n";
  oOutput << " Knot Vector : Degree          = " << knots.GetDegree() << "\n";
  oOutput << " Knot Vector : IsPeriodic      = " << static_cast<int>(knots.IsPeriodic()) << "\n";
  oOutput << " Knot Vector : IsUniform       = " << static_cast<int>(knots.IsUniform()) << "\n";
  oOutput << " Knot Vector : Vertices Number = " << knots.GetNumberOfControlPoints() << "\n";
  oOutput << " Knot Vector defines " << knotCount - 1 << " Arc(s)  ranked from " << 1 - offset << "  to  "
          << knotCount - 1 - offset << "\n";
  const double* values = nullptr;
  knots.GetKnots(values);
  for (long rank = 1; rank <= knotCount; ++rank)
    oOutput << "Knot  ( " << rank << " )= " << values[rank - 1] << "Multiplicity =  " << knots.GetKnotMultiplicity(rank)
            << "\n";
  oOutput << " StartRank  = " << _data.startArc << " Start   = " << _data.startLocal << "\n";
  oOutput << " EndRank    = " << _data.endArc << " End     = " << _data.endLocal << "\n";
  for (long i = 0; i < _data.GetPoleCount(); ++i)
  {
    const double* pole = &_data.controlPoints[static_cast<std::size_t>(3 * i)];
    oOutput << " Vertex[" << i + 1 << "] = " << pole[0] << " , " << pole[1] << " , " << pole[2];
    if (_data.isRational)
      oOutput << " weight= " << _data.weights[static_cast<std::size_t>(i)];
    oOutput << "\n";
  }
}

void KORNurbsCurveTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.knots);
  ioStream.WriteShort(_data.isRational);
  StreamPoles(ioStream);
  StreamEnds(ioStream);
}

void KORNurbsCurveTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  if (_data.knots.GetNumberOfKnots() != 0)
  {
    KORNurbsCurveTOVData data;
    ReadRecord(ioStream, data);
    Install(std::move(data));
    return;
  }
  // A curve never set (a container's reader has just made it) has nothing to keep: the record is read
  // in place, and a refused one leaves the curve unset again.
  try
  {
    ReadRecord(ioStream, _data);
    // A new curve has no caches and no lock to clear (its equations have nothing of their own).
    if (GetEquationsManager() || GetBoxesCache() || GetLockCount() != 0)
    {
      ClearEquations();
      ClearBoxes();
    }
  }
  catch (...)
  {
    _data = KORNurbsCurveTOVData();
    throw;
  }
  ResetArcs();
}

void KORNurbsCurveTOV::ReadRecord(KORTOVStream& ioStream, KORNurbsCurveTOVData& ioData)
{
  UnStreamData(ioStream, ioData.knots);
  ioData.KeepBezierWhenEmpty();
  ioStream.ReadShort(ioData.isRational);
  UnStreamPoles(ioStream, ioData);
  UnStreamEnds(ioStream, ioData, ioData.coefficient, ioData.shift);
}
