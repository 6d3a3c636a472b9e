#include "KORTessClayTOV.h"

#include "Clouds/KORCldActivityWords.h"
#include "Clouds/KORCldServices.h"
#include "KORClay.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>

KORImplementTOVMetaClass(KORTessClayTOV, KORGeometryTOV)

KORTessClayTOV::KORTessClayTOV() : _activity(1, 0xFFFFFFFFu) {}

KORTessClayTOV::~KORTessClayTOV() = default;

void KORTessClayTOV::CheckPrimitive(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _m)
    KORGeoThrowInputError(0x20006, 0L, _m - 1);
}

namespace
{
// The vertices of m primitives, each a point of a clay of iPoints points.
bool TessVerticesValid(const long* iPrimitives, long iNbPrimitives, long iPoints)
{
  for (long k = 0; k < 3 * iNbPrimitives; ++k)
    if (iPrimitives[k] < 0 || iPrimitives[k] >= iPoints)
      return false;
  return true;
}
} // namespace

void KORTessClayTOV::Set(KORClay* iReference, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
                         const unsigned long* iActivity)
{
  if (!iReference)
    KORGeoThrowInputError(0x20003, "iReference");
  if (iNbPrimitives < 0 || iNbPrimitives > KORCldServices::MaxRecordCount ||
      (iNbPrimitives > 0 && (!iPrimitives || !iNeighbours)))
    KORGeoThrowInputError(0x20006, 0L, KORCldServices::MaxRecordCount);
  const long points = iReference->GetNumberOfPoints();
  if (!TessVerticesValid(iPrimitives, iNbPrimitives, points))
    KORGeoThrowInputError(0x20006, 0L, points - 1);
  SubscribeTo(iReference, _reference, KORFullSubscription);
  _reference = iReference;
  _m = iNbPrimitives;
  _capacity = iNbPrimitives;
  _primitives.assign(iPrimitives, iPrimitives + 3 * iNbPrimitives);
  _neighbours.assign(iNeighbours, iNeighbours + 3 * iNbPrimitives);
  _activity = KORCldActivityWords::Make(iNbPrimitives, iActivity);
}

// --- Primitives and activity -----------------------------------------------------------------------------------

long KORTessClayTOV::GetNumberOfActivePrimitives() const { return KORCldActivityWords::CountActive(_activity, _m); }

long* KORTessClayTOV::GetActivePrimitives(long& oNbActivePrimitives) const
{
  return KORCldActivityWords::ListActive(_activity, _m, oNbActivePrimitives);
}

void KORTessClayTOV::RemoveAPrimitive(long iIndex)
{
  CheckPrimitive(iIndex);
  _primitives.erase(_primitives.begin() + 3 * iIndex, _primitives.begin() + 3 * iIndex + 3);
  _neighbours.erase(_neighbours.begin() + 3 * iIndex, _neighbours.begin() + 3 * iIndex + 3);
  KORCldActivityWords::Remove(_activity, _m, iIndex);
  --_m;
  IsModified();
}

void KORTessClayTOV::SetActivityForAPrimitive(long iIndex)
{
  CheckPrimitive(iIndex);
  KORCldActivityWords::Put(_activity, iIndex, true);
  IsModified();
}

void KORTessClayTOV::UnsetActivityForAPrimitive(long iIndex)
{
  CheckPrimitive(iIndex);
  KORCldActivityWords::Put(_activity, iIndex, false);
  IsModified();
}

void KORTessClayTOV::InvertActivity()
{
  for (uint32_t& word : _activity)
    word = ~word;
  IsModified();
}

unsigned char KORTessClayTOV::IsPrimitiveActive(long iIndex) const
{
  CheckPrimitive(iIndex);
  return KORCldActivityWords::IsSet(_activity, iIndex) ? 1 : 0;
}

void KORTessClayTOV::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  if (_reference)
    _reference->GetBoundingBox(oBox);
}

KORMathBox KORTessClayTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORTessClayTOV::GetBoundingBox(...). "
                               "remplacer par void KORTessClayTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Links, transformation, copy ------------------------------------------------------------------------------------

void KORTessClayTOV::Clear()
{
  SubscribeTo(nullptr, _reference, KORFullSubscription);
  _reference = nullptr;
  _m = 0;
  _capacity = 0;
  _primitives.clear();
  _neighbours.clear();
  _activity.assign(1, 0xFFFFFFFFu);
  KORGeometryTOV::Clear();
}

void KORTessClayTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                 KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(_reference, 0, "Support", oLinks, oTypes, oNames);
}

unsigned char KORTessClayTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORGeoThrowInternalError(0x20008, "KORTessClayTOV::IsDeepConfused");
}

KORGeometry* KORTessClayTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORTessClayTOV::CloneAndMove3D");
  return KORTOVObject::CloneAndMove3D(iManager);
}

void KORTessClayTOV::MoveReference(KORTransfoManager& iManager, const char* iMethod)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, iMethod);
  if (_reference)
    _reference->Move3D(iManager);
  IsModified();
}

void KORTessClayTOV::CopyInto(KORTessClayTOV& ioCopy, KORClay* iReferenceImage) const
{
  ioCopy._m = _m;
  ioCopy._capacity = _m;
  ioCopy._primitives = _primitives;
  ioCopy._neighbours = _neighbours;
  ioCopy._activity = _activity;
  if (iReferenceImage)
    ioCopy.SubscribeTo(iReferenceImage, nullptr, KORFullSubscription);
  ioCopy._reference = iReferenceImage;
}

// --- Record and dump ------------------------------------------------------------------------------------------------

void KORTessClayTOV::StreamTess(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_reference);
  ioStream.WriteLong(static_cast<long>(_activity.size()));
  ioStream.WriteLong(_m);
  for (long value : _primitives)
    ioStream.WriteLong(value);
  for (long value : _neighbours)
    ioStream.WriteLong(value);
  KORCldActivityWords::StreamWords(ioStream, _activity);
}

void KORTessClayTOV::UnStreamTess(KORTOVStream& ioStream, unsigned int iTypeCode)
{
  KORCldServices::RequireLinkCount(ioStream, 1);
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  auto* reference = dynamic_cast<KORClay*>(link);
  const KORTOVObject* impl = reference ? GetImplTOV(reference) : nullptr;
  if (!impl || !impl->IsATypeOf(iTypeCode))
    KORCldServices::RaiseBadRecord();
  ioStream.SkipRemainingLinkedObjectsToRead();
  const long words = KORCldServices::ReadCount(ioStream, 4);
  // Each primitive takes its three vertices and three neighbours.
  const long m = KORCldServices::ReadCount(ioStream, 24);
  if (words != KORCldActivityWords::WordCount(m))
    KORCldServices::RaiseBadRecord();
  std::vector<long> primitives(static_cast<std::size_t>(3 * m));
  std::vector<long> neighbours(static_cast<std::size_t>(3 * m));
  for (long& value : primitives)
    ioStream.ReadLong(value);
  for (long& value : neighbours)
    ioStream.ReadLong(value);
  if (!TessVerticesValid(primitives.data(), m, reference->GetNumberOfPoints()))
    KORCldServices::RaiseBadRecord();
  std::vector<uint32_t> activity = KORCldActivityWords::UnStreamWords(ioStream, words);
  SubscribeTo(reference, _reference, KORFullSubscription);
  _reference = reference;
  _m = m;
  _capacity = m;
  _primitives.swap(primitives);
  _neighbours.swap(neighbours);
  _activity.swap(activity);
}

void KORTessClayTOV::DumpTess(KORTOVOutput& oOutput, const char* iTitle) const
{
  oOutput << iTitle << KORTOVOutput::endl;
  oOutput << "  ___________________" << KORTOVOutput::endl;
  oOutput << " Refers to ";
  if (const KORTOVObject* reference = _reference ? GetImplTOV(_reference) : nullptr)
    oOutput << reference->IsA() << " " << reference->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
  oOutput << " Number of Primitive     " << _m << KORTOVOutput::endl;
  oOutput << " Max Number of Primitive " << _capacity << KORTOVOutput::endl;
  oOutput << " Number of Cells          " << static_cast<long>(_activity.size()) << KORTOVOutput::endl;
  oOutput << " Primitives" << KORTOVOutput::endl << "--------------" << KORTOVOutput::endl;
  for (long i = 0; i < _m; ++i)
    oOutput << _primitives[static_cast<std::size_t>(3 * i)] << " , " << _primitives[static_cast<std::size_t>(3 * i + 1)]
            << " , " << _primitives[static_cast<std::size_t>(3 * i + 2)] << KORTOVOutput::endl;
  oOutput << " Neighbours " << KORTOVOutput::endl << "----------" << KORTOVOutput::endl;
  for (long i = 0; i < _m; ++i)
    oOutput << _neighbours[static_cast<std::size_t>(3 * i)] << " , " << _neighbours[static_cast<std::size_t>(3 * i + 1)]
            << " , " << _neighbours[static_cast<std::size_t>(3 * i + 2)] << KORTOVOutput::endl;
}
