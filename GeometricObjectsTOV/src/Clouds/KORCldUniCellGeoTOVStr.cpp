#include "KORCldUniCellGeoTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldSetOfPoints.h"
#include "KORCloneManager.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathBox.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

// Links, transformation, copy and the positions of the record of the single-cell geometries.

void KORCldUniCellGeoTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                      KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(GetSetOfPoints(), 0, "Support", oLinks, oTypes, oNames);
}

unsigned char KORCldUniCellGeoTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORCldServices::RaiseMethodCall("KORCldUniCellGeoTOV::IsDeepConfused");
}

void KORCldUniCellGeoTOV::Move3D(KORTransfoManager& iManager)
{
  if (!MoveSet(iManager, "KORCldUniCellGeoTOV::Move3D"))
    return;
  if (HasBox())
    ComputeBoundingBox();
  IsModified();
}

void KORCldUniCellGeoTOV::CopyInto(KORCldUniCellGeoTOV& ioCopy, KORCloneManager& iManager) const
{
  ioCopy._indexes = _indexes;
  if (const KORMathBox* box = CachedBox())
    ioCopy.SetBox(std::make_unique<KORMathBox>(*box));
  ioCopy.AttachSet(SetImage(iManager));
}

void KORCldUniCellGeoTOV::StreamIndexes(KORTOVStream& ioStream) const
{
  KORCldServices::ChunkWriter writer(ioStream);
  writer.PutLong(_indexes.Size());
  for (int num = 1; num <= _indexes.Size(); ++num)
    writer.PutLong(_indexes.Place(num));
  writer.Flush();
}

KORCldBlockArray<int> KORCldUniCellGeoTOV::UnStreamIndexes(KORTOVStream& ioStream, const KORCldSetOfPoints* iSet)
{
  KORCldBlockArray<int> indexes(10, 100, 100);
  const long points = iSet ? iSet->GetNbPoints() : 0;
  const long count = KORCldServices::ReadCount(ioStream, 4);
  for (long i = 0; i < count; ++i)
  {
    long index = 0;
    ioStream.ReadLong(index);
    if (index < 0 || index > points || indexes.Append(static_cast<int>(index)) == 0)
      KORCldServices::RaiseBadRecord();
  }
  return indexes;
}
