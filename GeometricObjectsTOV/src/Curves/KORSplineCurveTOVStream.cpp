#include "KORSplineCurveTOV.h"

#include "Curves/KORSplineFormTOVMembers.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathTransformation.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <utility>
#include <vector>

// Copies, moves and persistence of the spline curve.

KORITOVObject* KORSplineCurveTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = new KORSplineCurveTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  KORBaseUnknown* copyInterface = copy->GetInterface();
  try
  {
    copy->_data = _data;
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

namespace
{
// The images of the n triples stored in three blocks of n values.
template <class Value>
std::vector<double> Transformed(const KORMathTransformation& iTransformation, const std::vector<double>& iValues,
                                long iCount)
{
  std::vector<double> images(iValues.size());
  for (long i = 0; i < iCount && !iValues.empty(); ++i)
  {
    const std::size_t x = static_cast<std::size_t>(i);
    const std::size_t y = static_cast<std::size_t>(iCount + i);
    const std::size_t z = static_cast<std::size_t>(2 * iCount + i);
    const Value image = iTransformation.Apply(Value(iValues[x], iValues[y], iValues[z]));
    image.GetCoord(images[x], images[y], images[z]);
  }
  return images;
}
} // namespace

void KORSplineCurveTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORSplineCurveTOV::Move3D");
  const long n = _data.pointCount;
  ClearStaleCaches();
  std::vector<double> points = Transformed<KORMathPoint>(*transformation, _data.points, n);
  std::vector<double> tangents = Transformed<KORMathVector>(*transformation, _data.tangents, n);
  std::vector<double> second = Transformed<KORMathVector>(*transformation, _data.secondDerivatives, n);
  _data.points.swap(points);
  _data.tangents.swap(tangents);
  _data.secondDerivatives.swap(second);
  IsModified();
}

// --- Persistence -------------------------------------------------------------------------------

void KORSplineCurveTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORKnotVector& knots = _data.knots;
  const long knotCount = knots.GetNumberOfKnots();
  const long offset = knots.GetIndexOffset();
  const bool quintic = _data.IsQuintic();
  oOutput << " Dump Spline values :" << "\n";
  oOutput << " -------------------- " << "\n";
  oOutput << " Start  = " << _data.start << " End    = " << _data.end << "\n";
  oOutput << "  Dump Nodal Vector values : " << "\n";
  oOutput << "  ------------------------ : " << "\n";
  oOutput << "        Nombre de Knots  = " << knotCount << "\n";
  oOutput << (quintic ? "        Interpolation Degree           = 5" : "        Interpolation Degree           = 3")
          << "\n";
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
  for (long i = 0; i < n; ++i)
  {
    const std::size_t x = static_cast<std::size_t>(i);
    const std::size_t y = static_cast<std::size_t>(n + i);
    const std::size_t z = static_cast<std::size_t>(2 * n + i);
    oOutput << " ---- Point number " << i + 1 << "\n";
    oOutput << "     Point = [ " << _data.points[x] << " , " << _data.points[y] << " , " << _data.points[z] << " ] "
            << "\n";
    oOutput << "     Tangent = [ " << _data.tangents[x] << " , " << _data.tangents[y] << " , " << _data.tangents[z]
            << " ] " << "\n";
    if (quintic)
      oOutput << "     d2     = [ " << _data.secondDerivatives[x] << " , " << _data.secondDerivatives[y] << " , "
              << _data.secondDerivatives[z] << " ] " << "\n";
  }
}

void KORSplineCurveTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.knots);
  ioStream.WriteShort(_data.pointCount);
  StreamArrays(ioStream);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
}

void KORSplineCurveTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORSplineCurveTOVData data;
  UnStreamData(ioStream, data.knots);
  ioStream.ReadShort(data.pointCount);
  // One point per knot: the arcs join consecutive points.
  KORTOVRecordValues::Require(data.pointCount == data.knots.GetNumberOfKnots());
  data.pointOffset = data.knots.GetIndexOffset();
  UnStreamArrays(ioStream, data);
  ioStream.ReadDouble(data.start);
  ioStream.ReadDouble(data.end);
  KORTOVRecordValues::RequireWithinModel({data.start, data.end});
  Install(std::move(data));
}
