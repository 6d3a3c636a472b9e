#include "KORCircularSweepTOV.h"

#include "KORSectionSweep.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

// The circular sweep's copies, moves, dump and record.

namespace
{
using CircularSweepData = KORCircularSweepTOVData;

void CircularSweepDumpTriple(KORTOVOutput& oOutput, const char* iLabel, double iX, double iY, double iZ)
{
  oOutput << iLabel << iX << " , " << iY << " , " << iZ << " ] "
          << "\n";
}

// A point set read from the record, refused unless it has iCount points of
// dimension iDimension.
KORMathSetOfPointsND CircularSweepReadSet(KORTOVStream& ioStream, long iDimension, long iCount)
{
  KORMathSetOfPointsND* read = nullptr;
  KORGeometryTOV::UnStreamData(ioStream, read);
  const std::unique_ptr<KORMathSetOfPointsND> set(read);
  KORTOVRecordValues::Require(set && set->GetDimension() == iDimension && set->GetNumberOfPoints() == iCount);
  KORTOVRecordValues::RequireWithinModel(set->GetPoints(), static_cast<std::size_t>(iDimension * iCount));
  return KORMathSetOfPointsND(*set);
}
} // namespace

KORITOVObject* KORCircularSweepTOV::Clone(KORCloneManager& iManager) const
{
  KORCircularSweepTOV* copy = KORCurveServices::NewInFactory<KORCircularSweepTOV>(iManager.GetFactory());
  // Plain point sets: the end tangents are already in the tangent table.
  copy->_data = _data;
  copy->_data.sections = KORMathSetOfPointsND(_data.sections);
  copy->_data.sectors = KORMathSetOfPointsND(_data.sectors);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCircularSweepTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORCircularSweepTOV::Move3D");
  const long n = _data.count;
  for (long i = 0; i < n; ++i)
  {
    double section[CircularSweepData::Dimension];
    _data.sections.GetPoint(i, section);
    const KORMathPoint centre = transformation->Apply(KORMathPoint(section[0], section[1], section[2]));
    centre.GetCoord(section[0], section[1], section[2]);
    for (int axis : {3, 6})
    {
      const KORMathVector image =
        transformation->Apply(KORMathVector(section[axis], section[axis + 1], section[axis + 2]));
      image.GetCoord(section[axis], section[axis + 1], section[axis + 2]);
    }
    _data.sections.SetPoint(i, section);
    for (int block : {0, 3, 6})
    {
      double* x = &_data.tangents[static_cast<std::size_t>(block * n + i)];
      double* y = &_data.tangents[static_cast<std::size_t>((block + 1) * n + i)];
      double* z = &_data.tangents[static_cast<std::size_t>((block + 2) * n + i)];
      const KORMathVector image = transformation->Apply(KORMathVector(*x, *y, *z));
      image.GetCoord(*x, *y, *z);
    }
  }
  IsModified();
}

// --- Persistence ----------------------------------------------------------------------------------

long KORCircularSweepTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCircularSweepTOV)) + 9 * _data.count * static_cast<long>(sizeof(double));
}

int KORCircularSweepTOV::GetType() const { return KORCircularSweepTOVConstants.typeNumber; }

void KORCircularSweepTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump CircularSweep values : "
          << "\n";
  oOutput << "  ------------------  "
          << "\n";
  oOutput << " U  = [ " << _data.startU << " , " << _data.endU << " ]"
          << "\n";
  oOutput << " V  = [ " << _data.startV << " , " << _data.endV << " ]"
          << "\n";
  oOutput << " IsEnlarged   = " << _data.isEnlarged << "\n";
  Sweep().DumpKnots(oOutput);
  for (long i = 0; i < _data.count; ++i)
  {
    const double* s = _data.sections.GetPoint(i);
    auto t = [&](long iComponent) { return _data.Tangent(iComponent, i); };
    oOutput << " ---- Point number " << i + 1 << "\n";
    CircularSweepDumpTriple(oOutput, "    Points Center = [ ", s[0], s[1], s[2]);
    CircularSweepDumpTriple(oOutput, "           A1     = [ ", s[3], s[4], s[5]);
    CircularSweepDumpTriple(oOutput, "           A2     = [ ", s[6], s[7], s[8]);
    oOutput << "    SectorU       = " << _data.sectors.GetPoint(i)[0]
            << "  dSectorU = " << _data.sectorTangents[static_cast<std::size_t>(i)] << "\n";
    CircularSweepDumpTriple(oOutput, "    Tangents Center = [ ", t(0), t(1), t(2));
    CircularSweepDumpTriple(oOutput, "             A1     = [ ", t(3), t(4), t(5));
    CircularSweepDumpTriple(oOutput, "             A2     = [ ", t(6), t(7), t(8));
    oOutput << "\n";
  }
}

void KORCircularSweepTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteLong(static_cast<int32_t>(_data.count));
  ioStream.WriteLong(static_cast<int32_t>(_data.dimension));
  StreamData(ioStream, _data.sections);
  StreamData(ioStream, _data.sectors);
  StreamData(ioStream, _data.knots);
  for (double value : _data.tangents)
    ioStream.WriteDouble(value);
  for (double value : _data.sectorTangents)
    ioStream.WriteDouble(value);
  for (double value : {_data.startU, _data.endU, _data.startV, _data.endV})
    ioStream.WriteDouble(value);
  ioStream.WriteShort(_data.isEnlarged);
}

void KORCircularSweepTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  CircularSweepData data;
  long count = 0;
  long dimension = 0;
  ioStream.ReadLong(count);
  ioStream.ReadLong(dimension);
  // Every evaluation reads sections of nine components, one per knot.
  KORTOVRecordValues::Require(count >= 2 && dimension == CircularSweepData::Dimension);
  data.count = count;
  data.sections = CircularSweepReadSet(ioStream, CircularSweepData::Dimension, count);
  data.sectors = CircularSweepReadSet(ioStream, 1, count);
  UnStreamData(ioStream, data.knots);
  KORTOVRecordValues::Require(count == data.knots.GetNumberOfKnots());
  data.tangents = KORTOVRecordValues::ReadWithinModel(ioStream, CircularSweepData::Dimension * count);
  data.sectorTangents = KORTOVRecordValues::ReadWithinModel(ioStream, count);
  for (double* value : {&data.startU, &data.endU, &data.startV, &data.endV})
    ioStream.ReadDouble(*value);
  KORTOVRecordValues::RequireWithinModel({data.startU, data.endU, data.startV, data.endV});
  ioStream.ReadShort(data.isEnlarged);
  Install(std::move(data));
}
