#include "KORPSplineTOV.h"

#include "Curves/KORSplineFormTOVMembers.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <utility>

// Dump, record, size and copies of the spline p-curve.

long KORPSplineTOV::GetSize() const
{
  const std::size_t values = _data.points.size() + _data.tangents.size() + _data.secondDerivatives.size();
  return static_cast<long>(sizeof(KORPSplineTOV) + values * sizeof(double)) + _data.knots.GetSize();
}

KORITOVObject* KORPSplineTOV::Clone(KORCloneManager& iManager) const
{
  auto* supportImage = _data.support ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_data.support)) : nullptr;
  KORPSplineTOV* copy = KORCurveServices::NewInFactory<KORPSplineTOV>(iManager.GetFactory());
  try
  {
    KORPSplineTOVData data = _data;
    data.support = nullptr;
    copy->_data = std::move(data);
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

void KORPSplineTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  StreamData(ioStream, _data.knots);
  ioStream.WriteShort(_data.pointCount);
  ioStream.WriteShort(_data.indexOffset);
  StreamArrays(ioStream);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
}

void KORPSplineTOV::UnStream(KORTOVStream& ioStream)
{
  KORPSplineTOVData data;
  data.support = UnStreamFreeSupport(ioStream, _data.support);
  UnStreamData(ioStream, data.knots);
  ioStream.ReadShort(data.pointCount);
  ioStream.ReadShort(data.indexOffset);
  const long n = data.pointCount;
  KORTOVRecordValues::Require(n >= 2 && n == data.knots.GetNumberOfKnots() &&
                                       data.indexOffset == data.knots.GetIndexOffset());
  UnStreamArrays(ioStream, data);
  KORTOVRecordValues::RequireRoom(ioStream, 2 * 8);
  ioStream.ReadDouble(data.start);
  ioStream.ReadDouble(data.end);
  KORTOVRecordValues::RequireWithinModel({data.start, data.end});
  ClearCaches();
  _data = std::move(data);
}

void KORPSplineTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORKnotVector& knots = _data.knots;
  const long knotCount = knots.GetNumberOfKnots();
  const long offset = knots.GetIndexOffset();
  const long n = _data.pointCount;
  const bool quintic = _data.IsQuintic();
  oOutput << " Dump PSpline values :" << "\n";
  oOutput << " -------------------- " << "\n";
  oOutput << "  Is on Surface = " << (_data.support ? _data.support->GetPersistentTag() : 0UL) << "\n";
  oOutput << "  Dump Nodal Vector values : " << "\n";
  oOutput << "  ------------------------ : " << "\n";
  oOutput << "        Nombre de Knots  = " << knotCount << "\n";
  oOutput << (quintic ? "        Interpolation Degree           = 5" : "        Interpolation Degree           = 3")
          << "\n";
  oOutput << "        Degree           = " << static_cast<long>(knots.GetDegree()) << "\n";
  oOutput << "        IsPeriodic       = " << static_cast<int>(knots.IsPeriodic()) << "\n";
  oOutput << "        IsUniform        = " << static_cast<int>(knots.IsUniform()) << "\n";
  oOutput << " Knot Vector defines " << knotCount - 1 << " Arc(s)  ranked from " << 1 - offset << "  to  "
          << knotCount - 1 - offset << "\n";
  const double* values = nullptr;
  knots.GetKnots(values);
  for (long rank = 1; rank <= knotCount; ++rank)
    oOutput << " Knot:  " << rank << " Value= " << values[rank - 1] << "Mult=  " << knots.GetKnotMultiplicity(rank)
            << "\n";
  oOutput << " Number of definition points = " << n << "\n";
  oOutput << " Spline points" << "\n";
  for (long i = 0; i < n; ++i)
  {
    const std::size_t u = static_cast<std::size_t>(i);
    const std::size_t v = static_cast<std::size_t>(n + i);
    oOutput << " ---- Point number " << i + 1 << "\n";
    oOutput << "      u = " << _data.points[u] << "\n";
    oOutput << "      v = " << _data.points[v] << "\n";
    oOutput << "      du = " << _data.tangents[u] << "\n";
    oOutput << "      dv = " << _data.tangents[v] << "\n";
    if (quintic)
    {
      oOutput << "      d2u = " << _data.secondDerivatives[u] << "\n";
      oOutput << "      d2v = " << _data.secondDerivatives[v] << "\n";
    }
  }
  oOutput << " Start  = " << _data.start << " End    = " << _data.end << "\n";
}
