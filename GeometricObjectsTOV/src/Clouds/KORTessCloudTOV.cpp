#include "KORTessCloudTOV.h"

#include "Clouds/KORCldActivityWords.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCloud.h"
#include "KORCloudTOV.h"
#include "KORGeoThrow.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "KORTessCloud.h"
#include "TIE_KORTessCloud.h"

KORImplementTOVClass(KORTessCloudTOV, KORTessClayTOV)
KORImplementTIE(KORTessCloud, KORTessCloudTOV)
KORRegisterTOVType(KORTessCloudTOV)

KORTessCloudTOV::KORTessCloudTOV() { BindInterfaceInPlace<TIEKORTessCloud<KORTessCloudTOV>>(this); }

KORTessCloudTOV::~KORTessCloudTOV() = default;

void KORTessCloudTOV::Set(KORCloud* iReference, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
                          const unsigned long* iActivity, short iModified)
{
  KORTessClayTOV::Set(iReference, iNbPrimitives, iPrimitives, iNeighbours, iActivity);
  if (iModified)
    IsModified();
}

long* KORTessCloudTOV::GetPrimitivesInABox(long) const { return nullptr; }

int KORTessCloudTOV::GetType() const { return KORTessCloudTOVConstants.typeNumber; }

long KORTessCloudTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORTessCloudTOV)) + 4L * KORCldActivityWords::WordCount(GetNumberOfPrimitives()) +
         24L * GetNumberOfPrimitives();
}

KORITOVObject* KORTessCloudTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = GetReference() ? dynamic_cast<KORCloud*>(iManager.ComputeImage(
                                   const_cast<KORCloud*>(static_cast<const KORCloud*>(GetReference()))))
                               : nullptr;
  auto* copy = KORCurveServices::NewInFactory<KORTessCloudTOV>(iManager.GetFactory());
  CopyInto(*copy, image);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORTessCloudTOV::Move3D(KORTransfoManager& iManager) { MoveReference(iManager, "KORTessCloudTOV::Move3D"); }

void KORTessCloudTOV::Dump(KORTOVOutput& oOutput) const { DumpTess(oOutput, "  Dump Of TessCloud :"); }

void KORTessCloudTOV::Stream(KORTOVStream& ioStream) const { StreamTess(ioStream); }

void KORTessCloudTOV::UnStream(KORTOVStream& ioStream) { UnStreamTess(ioStream, KORCloudTOVConstants.typeCode); }
