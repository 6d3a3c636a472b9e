#include "KORCldUniCellTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldSetOfPoints.h"
#include "KORCldUniCellGeo.h"
#include "KORCldUniCellGeoTOV.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathBox.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <new>

// Links, transformation, copy and the common record of the single cells.

void KORCldUniCellTOV::Clear()
{
  SubscribeTo(nullptr, _geometry, KORUseCountOnly);
  _geometry = nullptr;
  _geoImpl = nullptr;
  KORCldCellTOV::Clear();
}

void KORCldUniCellTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                   KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(GetSetOfPoints(), 0, "Support", oLinks, oTypes, oNames);
  AddLink(_geometry, 0, "Support", oLinks, oTypes, oNames);
}

unsigned char KORCldUniCellTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORCldServices::RaiseMethodCall("KORCldUniCellTOV::IsDeepConfused");
}

void KORCldUniCellTOV::Move3D(KORTransfoManager& iManager)
{
  if (!MoveSet(iManager, "KORCldUniCellTOV::Move3D"))
    return;
  KORCldUniCellGeo* image = static_cast<KORCldUniCellGeo*>(MovedImage(iManager, _geometry));
  if (image != _geometry)
  {
    _geometry = image;
    _geoImpl = static_cast<KORCldUniCellGeoTOV*>(GetImpl(image));
  }
  if (HasBox())
    ComputeBoundingBox();
  IsModified();
}

void KORCldUniCellTOV::CopyInto(KORCldUniCellTOV& ioCopy, KORCloneManager& iManager) const
{
  ioCopy._protected = _protected;
  ioCopy._flags = _flags;
  if (const KORMathBox* box = CachedBox())
    ioCopy.SetBox(std::make_unique<KORMathBox>(*box));
  if (_geometry)
  {
    auto* image = dynamic_cast<KORCldUniCellGeo*>(iManager.ComputeImage(_geometry));
    if (!image)
      KORGeoThrowInternalError(0x20002, IsA());
    ioCopy.SubscribeTo(image, nullptr, KORUseCountOnly);
    ioCopy._geometry = image;
    ioCopy._geoImpl = static_cast<KORCldUniCellGeoTOV*>(GetImpl(image));
  }
  ioCopy.AttachSet(SetImage(iManager));
}

void KORCldUniCellTOV::StreamFlags(KORTOVStream& ioStream) const
{
  KORCldServices::ChunkWriter writer(ioStream);
  writer.PutLong(_flags.Size());
  for (int num = 1; num <= _flags.Size(); ++num)
  {
    unsigned char bytes[4];
    _flags.Place(num).FlagToUChars(bytes);
    writer.PutBytes(bytes, 4);
  }
  writer.Flush();
}

void KORCldUniCellTOV::StreamCell(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(GetSetOfPoints());
  ioStream.WriteObject(_geometry);
  ioStream.WriteUChar(_protected);
  StreamFlags(ioStream);
  KORCldServices::StreamBox(ioStream, CachedBox());
}

KORCldBlockArray<KORCldFlgPoint> KORCldUniCellTOV::UnStreamFlags(KORTOVStream& ioStream)
{
  KORCldBlockArray<KORCldFlgPoint> flags(10, 100, 100);
  const long count = KORCldServices::ReadCount(ioStream, 4);
  for (long i = 0; i < count; ++i)
  {
    KORCldFlgPoint flag;
    flag.UIntToFlag(KORCldServices::UnStreamFlagWord(ioStream));
    if (flags.Append(flag) == 0)
      throw std::bad_alloc();
  }
  return flags;
}

void KORCldUniCellTOV::UnStreamCell(KORTOVStream& ioStream, unsigned int iTypeCode)
{
  KORCldServices::RequireLinkCount(ioStream, 2);
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  auto* geometry = dynamic_cast<KORCldUniCellGeo*>(link);
  if (!geometry || !geometry->IsATypeOf(iTypeCode) || !GetImpl(geometry))
    KORCldServices::RaiseBadRecord();
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::RequireRoom(ioStream, 1);
  unsigned char protection = 0;
  ioStream.ReadUChar(protection);
  KORCldBlockArray<KORCldFlgPoint> flags = UnStreamFlags(ioStream);
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);

  _protected = protection;
  _flags.Swap(flags);
  SetBox(std::move(box));
  AttachSet(set);
  SubscribeTo(geometry, _geometry, KORUseCountOnly);
  _geometry = geometry;
  _geoImpl = static_cast<KORCldUniCellGeoTOV*>(GetImpl(geometry));
}
