#include "KORCldCloudTOV.h"

#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCldCell.h"
#include "KORCldCloud.h"
#include "KORCldCloudGeo.h"
#include "KORCldCloudGeoTOV.h"
#include "KORCldSetOfPoints.h"
#include "KORCloneManager.h"
#include "KORMathBox.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORCldCloud.h"
#include "TIE_KORCldCloudGeo.h"

KORImplementTOVClass(KORCldCloudTOV, KORCldUniCellTOV)
KORImplementTIE(KORCldCloud, KORCldCloudTOV)
KORRegisterTOVType(KORCldCloudTOV)

KORImplementTOVClass(KORCldCloudGeoTOV, KORCldUniCellGeoTOV)
KORImplementTIE(KORCldCloudGeo, KORCldCloudGeoTOV)
KORRegisterTOVType(KORCldCloudGeoTOV)

// --- Cell ----------------------------------------------------------------------------------------------

KORCldCloudTOV::KORCldCloudTOV() { BindInterfaceInPlace<TIEKORCldCloud<KORCldCloudTOV>>(this); }

KORCldCloudTOV::~KORCldCloudTOV() = default;

void KORCldCloudTOV::SetGeometry(KORCldUniCellGeo* iGeometry)
{
  AttachGeometry(iGeometry, KORCldServices::CloudGeoCode, "KORCldCloudGeo");
}

void KORCldCloudTOV::DuplicateInside(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::CloudCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldCloud");
  DuplicateCell(iOther);
}

int KORCldCloudTOV::GetType() const { return KORCldCloudTOVConstants.typeNumber; }

long KORCldCloudTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldCloudTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _flags.Size();
}

KORITOVObject* KORCldCloudTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldCloudTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldCloudTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldCloud :" << KORTOVOutput::endl;
  oOutput << "  ________________" << KORTOVOutput::endl;
}

void KORCldCloudTOV::Stream(KORTOVStream& ioStream) const { StreamCell(ioStream); }

void KORCldCloudTOV::UnStream(KORTOVStream& ioStream) { UnStreamCell(ioStream, KORCldServices::CloudGeoCode); }

// --- Geometry ------------------------------------------------------------------------------------------

KORCldCloudGeoTOV::KORCldCloudGeoTOV() { BindInterfaceInPlace<TIEKORCldCloudGeo<KORCldCloudGeoTOV>>(this); }

KORCldCloudGeoTOV::~KORCldCloudGeoTOV() = default;

void KORCldCloudGeoTOV::DuplicateInside(const KORCldUniCellGeo* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::CloudGeoCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldCloudGeo");
  DuplicatePositions(*static_cast<const KORCldUniCellGeoTOV*>(GetImpl(iOther)));
}

int KORCldCloudGeoTOV::GetType() const { return KORCldCloudGeoTOVConstants.typeNumber; }

long KORCldCloudGeoTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCldCloudGeoTOV)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L) +
         4L * _indexes.Size();
}

KORITOVObject* KORCldCloudGeoTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCldCloudGeoTOV>(iManager.GetFactory());
  CopyInto(*copy, iManager);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCldCloudGeoTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of CldCloudGeo :" << KORTOVOutput::endl;
  oOutput << "  ___________________" << KORTOVOutput::endl;
}

void KORCldCloudGeoTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetSetOfPoints());
  StreamIndexes(ioStream);
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldCloudGeoTOV::UnStream(KORTOVStream& ioStream)
{
  KORCldServices::RequireLinkCount(ioStream, 1);
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORCldBlockArray<int> indexes = UnStreamIndexes(ioStream, set);
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);
  _indexes.Swap(indexes);
  SetBox(std::move(box));
  AttachSet(set);
}
