#include "KORCldBodyTOV.h"

#include "Clouds/KORCldCellEntries.h"
#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldCell.h"
#include "KORCldSetOfPoints.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathBox.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <new>
#include <vector>

// Type, size, links, copy, transformation, dump and record of the cloud body.

void KORCldBodyTOV::Clear()
{
  KORCldEntryQueries::Clear(_entries, [this](KORCldCell* iCell) { SubscribeTo(nullptr, iCell, KORUseCountOnly); });
  _itrCell = 0;
  KORCldGenEntityTOV::Clear();
}

int KORCldBodyTOV::GetType() const { return KORCldBodyTOVConstants.typeNumber; }

long KORCldBodyTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldBodyTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         8L * _entries.Size();
}

void KORCldBodyTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(GetSetOfPoints(), 0, "Support", oLinks, oTypes, oNames);
  for (int i = 1; i <= _entries.Size(); ++i)
    AddLink(_entries.Place(i).cell, 0, "Support", oLinks, oTypes, oNames);
}

unsigned char KORCldBodyTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORCldServices::RaiseMethodCall("KORCldBodyTOV::IsDeepConfused");
}

KORITOVObject* KORCldBodyTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldBodyTOV>(iManager.GetFactory());
  if (const KORMathBox* box = CachedBox())
    copy->SetBox(std::make_unique<KORMathBox>(*box));
  copy->_distance = _distance;
  for (int i = 1; i <= _entries.Size(); ++i)
  {
    const KORCldCellEntry& entry = _entries.Place(i);
    if (!entry.cell)
      continue;
    auto* image = dynamic_cast<KORCldCell*>(iManager.ComputeImage(entry.cell));
    if (!image)
      KORGeoThrowInternalError(0x20002, IsA());
    copy->AppendEntry(entry.flag, image);
  }
  copy->AttachSet(SetImage(iManager));
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldBodyTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORCldServices::RaiseMethodCall("KORCldBodyTOV::Move3D");
  for (int i = 1; i <= _entries.Size(); ++i)
    MoveLink(iManager, _entries.Place(i).cell);
  MoveSet(iManager, "KORCldBodyTOV::Move3D");
  if (HasBox())
    ComputeBoundingBox();
  IsModified();
}

void KORCldBodyTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldBody :" << KORTOVOutput::endl;
  oOutput << "  _______________" << KORTOVOutput::endl;
  oOutput << " Characteristic Distance : " << _distance << KORTOVOutput::endl;
}

void KORCldBodyTOV::Stream(KORTOVStream& ioStream) const
{
  KORCldEntryQueries::StreamLinks(ioStream, _entries, GetSetOfPoints());
  ioStream.WriteDouble(_distance);
  KORCldEntryQueries::StreamFlags(ioStream, _entries);
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldBodyTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  const std::vector<KORCldCell*> cells = KORCldEntryQueries::UnStreamCells(ioStream, links, KORCldServices::CellCode);
  const double distance = KORTOVRecordValues::ReadFinite(ioStream);
  const std::vector<unsigned int> words = KORCldEntryQueries::UnStreamFlagWords(ioStream, cells.size());
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);

  _distance = distance;
  SetBox(std::move(box));
  AttachSet(set);
  for (std::size_t i = 0; i < cells.size(); ++i)
  {
    KORCldFlgCell flag;
    flag.UIntToFlag(words[i]);
    AppendEntry(flag, cells[i]);
  }
}
