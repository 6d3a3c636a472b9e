#include "KORGenericFilletTOV.h"

#include "KORSectionSweep.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <cstdint>
#include <utility>

// The generic fillet's copies, moves, dump and record.

namespace
{
using Data = KORGenericFilletTOVData;

// The images of the three triples of every row: as points (positions) or as vectors (derivatives).
template <class Value>
void GenericFilletTransformRows(const KORMathTransformation& iTransformation, std::vector<double>& ioRows,
                                long iCount)
{
  for (long k = 0; k < iCount; ++k)
    for (long place : {Data::Trace1, Data::Trace2, Data::Centre})
    {
      double* xyz = ioRows.data() + k * Data::RowSize + place;
      const Value image = iTransformation.Apply(Value(xyz[0], xyz[1], xyz[2]));
      image.GetCoord(xyz[0], xyz[1], xyz[2]);
    }
}

void GenericFilletDumpTriple(KORTOVOutput& oOutput, const char* iLabel, const double* iXYZ)
{
  oOutput << iLabel << iXYZ[0] << ", " << iXYZ[1] << ", " << iXYZ[2] << "]" << "\n";
}
} // namespace

KORITOVObject* KORGenericFilletTOV::Clone(KORCloneManager& iManager) const
{
  KORGenericFilletTOV* copy = KORCurveServices::NewInFactory<KORGenericFilletTOV>(iManager.GetFactory());
  // The vectors give the clone its own arrays.
  copy->_data = _data;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORGenericFilletTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORGenericFilletTOV::Move3D");
  long change = 1;
  iManager.GetOrientationChange(change);
  _data.orientation *= change < 0 ? -1 : 1;
  GenericFilletTransformRows<KORMathPoint>(*transformation, _data.values, _data.count);
  GenericFilletTransformRows<KORMathVector>(*transformation, _data.firstDerivs, _data.count);
  GenericFilletTransformRows<KORMathVector>(*transformation, _data.secondDerivs, _data.count);
  IsModified();
}

// --- Persistence -------------------------------------------------------------------------------

long KORGenericFilletTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORGenericFilletTOV)) + 30 * _data.count * static_cast<long>(sizeof(double));
}

int KORGenericFilletTOV::GetType() const { return KORGenericFilletTOVConstants.typeNumber; }

void KORGenericFilletTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump GenericFillet values : " << "\n";
  oOutput << "  ------------------  " << "\n";
  oOutput << " U  = [ " << _data.startU << " , " << _data.endU << " ]" << "\n";
  oOutput << " V  = [ " << _data.startV << " , " << _data.endV << " ]" << "\n";
  oOutput << "   MeanRadius =  " << _data.meanRadius << "\n";
  oOutput << "   Orientation =  " << _data.orientation << "\n";
  oOutput << "   MinV =  " << _data.minV << "\n";
  oOutput << "   MaxV =  " << _data.maxV << "\n";
  Sweep().DumpKnots(oOutput);
  for (long j = 0; j < _data.count; ++j)
  {
    const double* row = _data.Row(_data.values, j);
    const double* first = _data.Row(_data.firstDerivs, j);
    const double* second = _data.Row(_data.secondDerivs, j);
    oOutput << " ---- Point number " << j + 1 << "\n";
    GenericFilletDumpTriple(oOutput, "Trace1 ---> [ ", row + Data::Trace1);
    GenericFilletDumpTriple(oOutput, "Trace2 ---> [ ", row + Data::Trace2);
    GenericFilletDumpTriple(oOutput, "Center ---> [ ", row + Data::Centre);
    GenericFilletDumpTriple(oOutput, "dTrace1 --> [ ", first + Data::Trace1);
    GenericFilletDumpTriple(oOutput, "dTrace2 --> [ ", first + Data::Trace2);
    GenericFilletDumpTriple(oOutput, "dCenter --> [ ", first + Data::Centre);
    GenericFilletDumpTriple(oOutput, "d2Trace1 -> [ ", second + Data::Trace1);
    GenericFilletDumpTriple(oOutput, "d2Trace2 -> [ ", second + Data::Trace2);
    GenericFilletDumpTriple(oOutput, "d2Center -> [ ", second + Data::Centre);
    oOutput << "SectorU --> " << row[Data::Sector] << "\n";
    oOutput << "dSectorU -> " << first[Data::Sector] << "\n";
    oOutput << "d2SectorU > " << second[Data::Sector] << "\n";
  }
}

void KORGenericFilletTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteLong(static_cast<int32_t>(_data.count));
  StreamData(ioStream, _data.knots);
  for (const std::vector<double>* array : {&_data.values, &_data.firstDerivs, &_data.secondDerivs})
    for (double value : *array)
      ioStream.WriteDouble(value);
  for (double value : {_data.startU, _data.endU, _data.startV, _data.endV, _data.meanRadius})
    ioStream.WriteDouble(value);
  ioStream.WriteLong(static_cast<int32_t>(_data.orientation));
  ioStream.WriteDouble(_data.minV);
  ioStream.WriteDouble(_data.maxV);
}

void KORGenericFilletTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  Data data;
  long count = 0;
  ioStream.ReadLong(count);
  UnStreamData(ioStream, data.knots);
  // One row per knot: the arcs join consecutive rows.
  KORTOVRecordValues::Require(count >= 2 && count == data.knots.GetNumberOfKnots());
  data.count = count;
  data.values = KORTOVRecordValues::ReadWithinModel(ioStream, Data::RowSize * count);
  data.firstDerivs = KORTOVRecordValues::ReadWithinModel(ioStream, Data::RowSize * count);
  data.secondDerivs = KORTOVRecordValues::ReadWithinModel(ioStream, Data::RowSize * count);
  for (double* value : {&data.startU, &data.endU, &data.startV, &data.endV, &data.meanRadius})
    ioStream.ReadDouble(*value);
  KORTOVRecordValues::RequireWithinModel({data.startU, data.endU, data.startV, data.endV, data.meanRadius});
  // Evaluations divide by the mean radius.
  KORTOVRecordValues::Require(data.meanRadius >= KOREpsilon);
  // Earlier records end here: the orientation is then computed on first need.
  if (ioStream.GetNumberOfBytesToRead() > 0)
  {
    long orientation = 0;
    ioStream.ReadLong(orientation);
    KORTOVRecordValues::Require(orientation >= -1 && orientation <= 1);
    data.orientation = orientation;
  }
  if (ioStream.GetNumberOfBytesToRead() > 0)
  {
    ioStream.ReadDouble(data.minV);
    ioStream.ReadDouble(data.maxV);
    KORTOVRecordValues::RequireWithinModel({data.minV, data.maxV});
  }
  else
  {
    data.minV = data.startV < 0.0 ? data.startV : 0.0;
    data.maxV = data.endV > data.meanRadius ? data.endV : data.meanRadius;
  }
  Install(std::move(data));
}
