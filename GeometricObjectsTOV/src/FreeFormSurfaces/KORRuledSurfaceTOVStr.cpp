#include "KORRuledSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORRuledSurfaceServices.h"
#include "KORSplineCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORVerificationMode.h"

#include <utility>

// Profiles, iso-parametric curves, copies, moves, dump and record of the ruled surface.

namespace
{
// A curve's limits set to [iStart, iEnd] (global values).
void RuledLimitCurve(KORCurve* iCurve, double iStart, double iEnd)
{
  KORCrvParam start;
  KORCrvParam end;
  iCurve->CreateParam(iStart, start);
  iCurve->CreateParam(iEnd, end);
  iCurve->SetLimits(KORCrvLimits(start, end, KORNoVerification));
}
} // namespace

void KORRuledSurfaceTOV::CreateProfiles(KORGeoFactory* iFactory, KORCurve*& oFirstProfile, double& oFirstValue,
                                        KORCurve*& oSecondProfile, double& oSecondValue) const
{
  oFirstProfile = oSecondProfile = nullptr;
  oFirstValue = _data.v1;
  oSecondValue = _data.v2;
  if (!iFactory)
    return;
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  KORCurve** profiles[2] = {&oFirstProfile, &oSecondProfile};
  for (long profile = 0; profile < 2; ++profile)
  {
    KORMathSetOfPointsND set(3, n);
    for (long i = 0; i < n; ++i)
    {
      const double point[3] = {At(_data.points, 3 * profile, i), At(_data.points, 3 * profile + 1, i),
                               At(_data.points, 3 * profile + 2, i)};
      set.AddPoint(point);
    }
    set.SetPeriodic(_data.closed != 0);
    KORCurve* curve = iFactory->CreateSplineCurve(&set, 0, 1, 2, knots);
    *profiles[profile] = curve;
    if (curve)
      RuledLimitCurve(curve, _data.startU, _data.endU);
  }
}

KORCurve* KORRuledSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                        KORGeoFactory* iFactory) const
{
  if (!iFactory)
    return nullptr;
  if (iIso == 1)
  {
    const double u = iParam.GetParamU();
    KORSurParam start;
    KORSurParam end;
    CreateParam(u, _data.startV, start);
    CreateParam(u, _data.endV, end);
    KORMathPoint first;
    KORMathPoint second;
    EvalPoint(start, first);
    EvalPoint(end, second);
    return iFactory->CreateLine(first, second);
  }
  const double w = (iParam.GetParamV() - _data.v1) / (_data.v2 - _data.v1);
  const long n = _data.pointCount;
  KORMathSetOfPointsNDWithVectors set(3, n);
  for (long i = 0; i < n; ++i)
  {
    double point[3];
    double vector[3];
    for (long c = 0; c < 3; ++c)
    {
      point[c] = At(_data.points, c, i) + w * (At(_data.points, c + 3, i) - At(_data.points, c, i));
      vector[c] = At(_data.tangents, c, i) + w * (At(_data.tangents, c + 3, i) - At(_data.tangents, c, i));
    }
    set.AddPointWithVector(point, vector);
  }
  set.SetPeriodic(_data.closed != 0);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  KORCurve* curve = iFactory->CreateSplineCurve(&set, knots);
  if (curve)
    RuledLimitCurve(curve, _data.startU, _data.endU);
  return curve;
}

// --- Copies ------------------------------------------------------------------------------------

KORITOVObject* KORRuledSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORRuledSurfaceTOV>(iManager.GetFactory());
  copy->_data = _data;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

namespace
{
// The images of the n triples of each profile stored in blocks of n values.
template <class Value>
std::vector<double> RuledTransformed(const KORMathTransformation& iTransformation, const std::vector<double>& iBlocks,
                                     long iCount)
{
  std::vector<double> images(iBlocks.size());
  for (long profile = 0; profile < 2; ++profile)
    for (long i = 0; i < iCount; ++i)
    {
      const std::size_t x = static_cast<std::size_t>(3 * profile * iCount + i);
      const std::size_t y = x + static_cast<std::size_t>(iCount);
      const std::size_t z = y + static_cast<std::size_t>(iCount);
      if (z >= iBlocks.size())
        return images;
      const Value image = iTransformation.Apply(Value(iBlocks[x], iBlocks[y], iBlocks[z]));
      image.GetCoord(images[x], images[y], images[z]);
    }
  return images;
}
} // namespace

void KORRuledSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORRuledSurfaceTOV::Move3D");
  std::vector<double> points = RuledTransformed<KORMathPoint>(*transformation, _data.points, _data.pointCount);
  std::vector<double> tangents = RuledTransformed<KORMathVector>(*transformation, _data.tangents, _data.pointCount);
  _data.points.swap(points);
  _data.tangents.swap(tangents);
  IsModified();
}

// --- Persistence -------------------------------------------------------------------------------

long KORRuledSurfaceTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORRuledSurfaceTOV)) + 12 * static_cast<long>(sizeof(double)) * _data.pointCount;
}

int KORRuledSurfaceTOV::GetType() const { return KORRuledSurfaceTOVConstants.typeNumber; }

void KORRuledSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORKnotVector& knots = _data.knots;
  const long knotCount = knots.GetNumberOfKnots();
  const long offset = knots.GetIndexOffset();
  oOutput << "  Dump RuledSurface values : " << "\n";
  oOutput << "  ------------------  " << "\n";
  oOutput << " U  = [ " << _data.startU << " , " << _data.endU << " ]" << "\n";
  oOutput << " V  = [ " << _data.startV << " , " << _data.endV << " ]" << "\n";
  oOutput << " IsClosedU   = " << static_cast<int>(_data.closed) << "\n";
  oOutput << " Original V  = [ " << _data.v1 << " , " << _data.v2 << " ]" << "\n";
  oOutput << "  Dump U Nodal Vector values : " << "\n";
  oOutput << "  -------------------------- : " << "\n";
  oOutput << "        Number of Knots  = " << knotCount << "\n";
  oOutput << "        Degree           = " << knots.GetDegree() << "\n";
  oOutput << "        IsPeriodic       = " << static_cast<int>(knots.IsPeriodic()) << "\n";
  oOutput << "        IsUniform        = " << static_cast<int>(knots.IsUniform()) << "\n";
  oOutput << " Knot Vector defines " << knotCount - 1 << " Arc(s)  ranked from " << 1 - offset << "  to  "
          << knotCount - 1 - offset << "\n";
  const double* values = nullptr;
  knots.GetKnots(values);
  for (long rank = 1; rank <= knotCount; ++rank)
    oOutput << " Knot:  " << rank << " Value= " << values[rank - 1] << "Mult=  " << knots.GetKnotMultiplicity(rank)
            << "\n";
  const long n = _data.pointCount;
  oOutput << " Number of definition  points = " << n << "\n";
  oOutput << " Spline points" << "\n";
  const auto triple = [&](const char* iLabel, const std::vector<double>& iArray, long iFirst, long iIndex) {
    oOutput << iLabel << At(iArray, iFirst, iIndex) << " , " << At(iArray, iFirst + 1, iIndex) << " , "
            << At(iArray, iFirst + 2, iIndex) << " ] " << "\n";
  };
  for (long i = 0; i < n; ++i)
  {
    oOutput << " ---- Point number " << i + 1 << "\n";
    triple("     Start Point = [ ", _data.points, 0, i);
    triple("     End   Point = [ ", _data.points, 3, i);
    triple("     Start Tangent = [ ", _data.tangents, 0, i);
    triple("     End   Tangent = [ ", _data.tangents, 3, i);
  }
}

void KORRuledSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.knots);
  ioStream.WriteShort(_data.pointCount);
  ioStream.WriteLong(_data.closed);
  for (double value : _data.points)
    ioStream.WriteDouble(value);
  for (double value : _data.tangents)
    ioStream.WriteDouble(value);
  for (double value : {_data.startU, _data.endU, _data.startV, _data.endV, _data.v1, _data.v2})
    ioStream.WriteDouble(value);
}

void KORRuledSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORRuledSurfaceTOVData data;
  UnStreamData(ioStream, data.knots);
  ioStream.ReadShort(data.pointCount);
  // One profile point per knot, and at least one arc.
  KORTOVRecordValues::Require(data.pointCount >= 2 && data.pointCount == data.knots.GetNumberOfKnots());
  long closed = 0;
  ioStream.ReadLong(closed);
  data.closed = static_cast<unsigned char>(closed & 0xff);
  const long values = 6 * static_cast<long>(data.pointCount);
  data.points = KORTOVRecordValues::ReadFinite(ioStream, values);
  data.tangents = KORTOVRecordValues::ReadFinite(ioStream, values);
  double* limits[6] = {&data.startU, &data.endU, &data.startV, &data.endV, &data.v1, &data.v2};
  for (double* value : limits)
    ioStream.ReadDouble(*value);
  KORTOVRecordValues::RequireFinite({data.startU, data.endU, data.startV, data.endV, data.v1, data.v2});
  data.knots.SetIndexOffset(0);
  Install(std::move(data), 0);
}
