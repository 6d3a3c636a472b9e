#include "KORGenericRuledSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <utility>

// Copies, moves, extrapolation, dump and record of the generic ruled surface.

// --- Extrapolation -----------------------------------------------------------------------------

void KORGenericRuledSurfaceTOV::Extrapolation(const KORMathSetOfPointsND* iParameters,
                                              const KORMathSetOfPointsND* iPoints,
                                              const KORMathSetOfPointsND* iFirstDerivs,
                                              const KORMathSetOfPointsND* iSecondDerivs, long iFirst, long iSecond)
{
  // The new samples are checked as Set checks them: rows are read from every set at every index.
  const KORGenericRuledSurfaceTOVData added =
    DataFromSamples(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iFirst, iSecond);
  const long m = added.sampleCount;
  const long n = _data.sampleCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double* newKnots = nullptr;
  added.knots.GetKnots(newKnots);
  const double tolerance = (knots[n - 1] - knots[0] + 1.0) * KOREpsg;
  bool before = false;
  if (std::fabs(newKnots[m - 1] - knots[0]) <= tolerance)
    before = true;
  else if (!(std::fabs(newKnots[0] - knots[n - 1]) <= tolerance))
    KORGeoThrowInternalError(0x20008, "KORGenericRuledSurface::Extrapolation");

  KORGenericRuledSurfaceTOVData data = _data;
  std::vector<long> continuities(static_cast<std::size_t>(m - 1), 2);
  data.knots.Extrapol(m - 1, before ? newKnots : newKnots + 1, continuities.data());
  data.sampleCount = n + m - 1;
  const std::size_t size = static_cast<std::size_t>(6 * data.sampleCount);
  const auto join = [&](const std::vector<double>& iOld, const std::vector<double>& iNew) {
    std::vector<double> joined(size);
    // The shared sample keeps the surface's old values: the old rows are written last.
    const std::size_t oldStart = before ? static_cast<std::size_t>(6 * (m - 1)) : 0;
    const std::size_t newStart = before ? 0 : static_cast<std::size_t>(6 * (n - 1));
    std::copy(iNew.begin(), iNew.end(), joined.begin() + static_cast<std::ptrdiff_t>(newStart));
    std::copy(iOld.begin(), iOld.end(), joined.begin() + static_cast<std::ptrdiff_t>(oldStart));
    return joined;
  };
  data.points = join(_data.points, added.points);
  data.firstDerivatives = join(_data.firstDerivatives, added.firstDerivatives);
  data.secondDerivatives = join(_data.secondDerivatives, added.secondDerivatives);
  _data = std::move(data);
  UpdateDataForExtrapol(n - 1, 1, before ? m - 1 : 0, 0);
}

// --- Copies ------------------------------------------------------------------------------------

KORITOVObject* KORGenericRuledSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORGenericRuledSurfaceTOV>(iManager.GetFactory());
  copy->_data = _data;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

namespace
{
// The images of the two triples of each six-value row.
template <class Value>
std::vector<double> GenericRuledTransformed(const KORMathTransformation& iTransformation,
                                            const std::vector<double>& iRows)
{
  std::vector<double> images(iRows.size());
  for (std::size_t start = 0; start + 3 <= iRows.size(); start += 3)
  {
    const Value image = iTransformation.Apply(Value(iRows[start], iRows[start + 1], iRows[start + 2]));
    image.GetCoord(images[start], images[start + 1], images[start + 2]);
  }
  return images;
}
} // namespace

void KORGenericRuledSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORGenericRuledSurfaceTOV::Move3D");
  std::vector<double> points = GenericRuledTransformed<KORMathPoint>(*transformation, _data.points);
  std::vector<double> first = GenericRuledTransformed<KORMathVector>(*transformation, _data.firstDerivatives);
  std::vector<double> second = GenericRuledTransformed<KORMathVector>(*transformation, _data.secondDerivatives);
  _data.points.swap(points);
  _data.firstDerivatives.swap(first);
  _data.secondDerivatives.swap(second);
  IsModified();
}

// --- Persistence -------------------------------------------------------------------------------

long KORGenericRuledSurfaceTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORGenericRuledSurfaceTOV)) +
         18 * static_cast<long>(sizeof(double)) * _data.sampleCount;
}

int KORGenericRuledSurfaceTOV::GetType() const { return KORGenericRuledSurfaceTOVConstants.typeNumber; }

namespace
{
void GenericRuledDumpTriple(KORTOVOutput& oOutput, const char* iLabel, const double* iValues)
{
  oOutput << iLabel << iValues[0] << " , " << iValues[1] << " , " << iValues[2] << " ] " << "\n";
}
} // namespace

void KORGenericRuledSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORKnotVector& knots = _data.knots;
  const long knotCount = knots.GetNumberOfKnots();
  const long offset = knots.GetIndexOffset();
  oOutput << "  Dump GenericRuledSurface values : " << "\n";
  oOutput << "  ------------------  " << "\n";
  oOutput << " U  = [ " << _data.startU << " , " << _data.endU << " ]" << "\n";
  oOutput << " V  = [ " << _data.startV << " , " << _data.endV << " ]" << "\n";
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
  oOutput << " Number of definition  points = " << _data.sampleCount << "\n";
  oOutput << " Spline points" << "\n";
  for (long i = 0; i < _data.sampleCount; ++i)
  {
    const std::size_t row = static_cast<std::size_t>(6 * i);
    oOutput << " ---- Point number " << i + 1 << "\n";
    GenericRuledDumpTriple(oOutput, "    Point T1  = [ ", &_data.points[row]);
    GenericRuledDumpTriple(oOutput, "    Point T2  = [ ", &_data.points[row + 3]);
    GenericRuledDumpTriple(oOutput, "    Tangent T1  = [ ", &_data.firstDerivatives[row]);
    GenericRuledDumpTriple(oOutput, "    Tangent T2  = [ ", &_data.firstDerivatives[row + 3]);
    GenericRuledDumpTriple(oOutput, "    d2 T1  = [ ", &_data.secondDerivatives[row]);
    GenericRuledDumpTriple(oOutput, "    d2 T2  = [ ", &_data.secondDerivatives[row + 3]);
  }
}

void KORGenericRuledSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteLong(_data.sampleCount);
  StreamData(ioStream, _data.knots);
  for (double value : _data.points)
    ioStream.WriteDouble(value);
  for (double value : _data.firstDerivatives)
    ioStream.WriteDouble(value);
  for (double value : _data.secondDerivatives)
    ioStream.WriteDouble(value);
  ioStream.WriteDouble(_data.startU);
  ioStream.WriteDouble(_data.endU);
  ioStream.WriteDouble(_data.startV);
  ioStream.WriteDouble(_data.endV);
  ioStream.WriteDouble(_data.v1);
  ioStream.WriteDouble(_data.v2);
}

void KORGenericRuledSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORGenericRuledSurfaceTOVData data;
  ioStream.ReadLong(data.sampleCount);
  // One sample per knot, and at least one arc.
  KORTOVRecordValues::Require(data.sampleCount >= 2);
  UnStreamData(ioStream, data.knots);
  KORTOVRecordValues::Require(data.sampleCount == data.knots.GetNumberOfKnots());
  const long values = 6 * data.sampleCount;
  data.points = KORTOVRecordValues::ReadFinite(ioStream, values);
  data.firstDerivatives = KORTOVRecordValues::ReadFinite(ioStream, values);
  data.secondDerivatives = KORTOVRecordValues::ReadFinite(ioStream, values);
  ioStream.ReadDouble(data.startU);
  ioStream.ReadDouble(data.endU);
  ioStream.ReadDouble(data.startV);
  ioStream.ReadDouble(data.endV);
  // Records written before the parametric space was kept end here.
  if (ioStream.GetNumberOfBytesToRead() >= 2 * sizeof(double))
  {
    ioStream.ReadDouble(data.v1);
    ioStream.ReadDouble(data.v2);
  }
  else
  {
    data.v1 = 0.0;
    data.v2 = 1.0;
  }
  RequireRecord(data);
  _data = std::move(data);
}
