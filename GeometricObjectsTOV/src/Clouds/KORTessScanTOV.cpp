#include "KORTessScanTOV.h"

#include "Clouds/KORCldActivityWords.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORScan.h"
#include "KORScanTOV.h"
#include "KORGeoThrow.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "KORTessScan.h"
#include "TIE_KORTessScan.h"

KORImplementTOVClass(KORTessScanTOV, KORTessClayTOV)
KORImplementTIE(KORTessScan, KORTessScanTOV)
KORRegisterTOVType(KORTessScanTOV)

KORTessScanTOV::KORTessScanTOV() { BindInterfaceInPlace<TIEKORTessScan<KORTessScanTOV>>(this); }

KORTessScanTOV::~KORTessScanTOV() = default;

void KORTessScanTOV::Set(KORScan* iReference, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
                          const unsigned long* iActivity, short iModified)
{
  KORTessClayTOV::Set(iReference, iNbPrimitives, iPrimitives, iNeighbours, iActivity);
  if (iModified)
    IsModified();
}

long* KORTessScanTOV::GetPrimitivesInABox(long) const { return nullptr; }

int KORTessScanTOV::GetType() const { return KORTessScanTOVConstants.typeNumber; }

long KORTessScanTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORTessScanTOV)) + 4L * KORCldActivityWords::WordCount(GetNumberOfPrimitives()) +
         24L * GetNumberOfPrimitives();
}

KORITOVObject* KORTessScanTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = GetReference() ? dynamic_cast<KORScan*>(iManager.ComputeImage(
                                   const_cast<KORScan*>(static_cast<const KORScan*>(GetReference()))))
                               : nullptr;
  auto* copy = KORCurveServices::NewInFactory<KORTessScanTOV>(iManager.GetFactory());
  CopyInto(*copy, image);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORTessScanTOV::Move3D(KORTransfoManager& iManager) { MoveReference(iManager, "KORTessScanTOV::Move3D"); }

void KORTessScanTOV::Dump(KORTOVOutput& oOutput) const { DumpTess(oOutput, "  Dump Of TessScan :"); }

void KORTessScanTOV::Stream(KORTOVStream& ioStream) const { StreamTess(ioStream); }

void KORTessScanTOV::UnStream(KORTOVStream& ioStream) { UnStreamTess(ioStream, KORScanTOVConstants.typeCode); }
