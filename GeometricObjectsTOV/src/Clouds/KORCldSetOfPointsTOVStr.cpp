#include "KORCldSetOfPointsTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeometry.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <vector>

// Type, size, links, copy, transformation, dump and record of the set of points.

int KORCldSetOfPointsTOV::GetType() const { return KORCldSetOfPointsTOVConstants.typeNumber; }

long KORCldSetOfPointsTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldSetOfPointsTOV)) + (_box ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         12L * _records.Size();
}

void KORCldSetOfPointsTOV::GetLinksTOV(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*,
                                       KORListValKORString*) const
{
}

unsigned char KORCldSetOfPointsTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORCldServices::RaiseMethodCall("KORCldSetOfPointsTOV::IsDeepConfused");
}

KORITOVObject* KORCldSetOfPointsTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldSetOfPointsTOV>(iManager.GetFactory());
  copy->_indexes = _indexes;
  copy->_records = _records;
  if (_box)
    copy->_box = std::make_unique<KORMathBox>(*_box);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORGeometry* KORCldSetOfPointsTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return KORTOVObject::CloneAndMove3D(iManager);
}

void KORCldSetOfPointsTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORCldServices::RaiseMethodCall("KORCldSetOfPointsTOV::Move3D");
  double c[12];
  transformation->GetCoef(c);
  // Every image is checked before the first point moves: a point beyond the coordinates a record
  // holds would make the set unreadable.
  for (int i = 1; i <= _records.Size(); ++i)
  {
    const KORCldPntCell& record = _records.Place(i);
    for (int k = 0; k < 3; ++k)
      if (!KORCldServices::IsCoordinate(c[k] * record.x + c[k + 3] * record.y + c[k + 6] * record.z + c[k + 9]))
        KORGeoThrowInputError(0x2000d, "Point");
  }
  for (int i = 1; i <= _records.Size(); ++i)
  {
    KORCldPntCell& record = _records.Place(i);
    const double x = record.x;
    const double y = record.y;
    const double z = record.z;
    record.x = static_cast<float>(c[0] * x + c[3] * y + c[6] * z + c[9]);
    record.y = static_cast<float>(c[1] * x + c[4] * y + c[7] * z + c[10]);
    record.z = static_cast<float>(c[2] * x + c[5] * y + c[8] * z + c[11]);
  }
  if (_box)
    ComputeBoundingBox();
  IsModified();
}

void KORCldSetOfPointsTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldSetOfpoints :" << KORTOVOutput::endl;
  oOutput << "  _______________" << KORTOVOutput::endl;
  oOutput << " Number of points : " << _records.Size() << KORTOVOutput::endl;
}

void KORCldSetOfPointsTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  KORCldServices::ChunkWriter writer(ioStream);
  writer.PutLong(_indexes.Size());
  for (int i = 1; i <= _indexes.Size(); ++i)
    writer.PutLong(_indexes.Place(i));
  writer.PutLong(_records.Size());
  for (int i = 1; i <= _records.Size(); ++i)
  {
    const KORCldPntCell& record = _records.Place(i);
    writer.PutFloat(record.x);
    writer.PutFloat(record.y);
    writer.PutFloat(record.z);
  }
  writer.Flush();
  KORCldServices::StreamBox(ioStream, _box && !_box->IsEmpty() ? _box.get() : nullptr);
}

void KORCldSetOfPointsTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();

  // Everything is read and checked before the set takes it: a refused record leaves it empty.
  const long nbIndexes = KORCldServices::ReadCount(ioStream, 4);
  std::vector<int> indexes(static_cast<std::size_t>(nbIndexes));
  for (int& index : indexes)
  {
    long value = 0;
    ioStream.ReadLong(value);
    index = static_cast<int>(value);
  }
  const long nbRecords = KORCldServices::ReadCount(ioStream, 12);
  for (int index : indexes)
    if (index < 1 || index > nbRecords)
      KORCldServices::RaiseBadRecord();
  KORCldBlockArray<KORCldPntCell> records(10, 100, 100);
  for (long i = 0; i < nbRecords; ++i)
  {
    KORCldPntCell record{0.f, 0.f, 0.f, 0u};
    ioStream.ReadFloat(record.x);
    ioStream.ReadFloat(record.y);
    ioStream.ReadFloat(record.z);
    const float xyz[3] = {record.x, record.y, record.z};
    KORCldServices::RequireCoordinates(xyz, 3);
    if (records.Append(record) == 0)
      KORCldServices::RaiseBadRecord();
  }
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);

  KORCldBlockArray<int> table(10, 100, 100);
  for (int index : indexes)
    if (table.Append(index) == 0)
      KORCldServices::RaiseBadRecord();
  _indexes.Swap(table);
  _records.Swap(records);
  _box = std::move(box);
}
