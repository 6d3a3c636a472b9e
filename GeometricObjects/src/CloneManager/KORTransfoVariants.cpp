#include "KORAssociation.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORManagerTools.h"
#include "KORMapGeoToAssoc.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORSurface.h"
#include "KORTransfoAffinityReplace.h"
#include "KORTransfoDuplicate.h"
#include "KORTransfoManager.h"
#include "KORTransfoReplace.h"
#include "KORTransfoSimplify.h"

namespace
{
bool IsTransformedSurface(const KORITOVObject* iObject)
{
  return iObject->IsATypeOf(KORManagerType::LinearTransfoSurface) ||
         iObject->IsATypeOf(KORManagerType::NonLinearTransfoSurface);
}

bool IsModifiableTopology(const KORITOVObject* iObject)
{
  return KORManagerIsTopology(iObject) && iObject->IsModifiable();
}
} // namespace

// ---- Duplicate ----

KORTransfoUnknown::KORScanMode KORTransfoDuplicate::FindScanMode() const
{
  if (_kind == 4)
    return KORScanReplace;
  if (_kind == 8 || _kind == 9)
    return KORScanDuplicateAll;
  return KORScanShare;
}

KORTransfoUnknown::KORScanMode KORTransfoDuplicate::AnalysisScanMode() const
{
  // Kind 4 counts users only to clear the objects it replaces.
  return FindScanMode() == KORScanReplace ? KORScanShare : FindScanMode();
}

KORITOVObject* KORTransfoDuplicate::ImageOfAdded(KORITOVObject* iObject, KORAssociation&)
{
  return CloneAndMove(iObject);
}

KORITOVObject* KORTransfoDuplicate::ImageOfFound(KORITOVObject* iObject, KORAssociation&, bool iInvariant, Form iForm)
{
  if (!iInvariant)
    return CloneAndMove(iObject);
  if (_kind == 1)
    return iObject;
  if (_kind == 3 || _kind == 4)
    return iObject->Clone(_manager);
  RefuseCompute(iForm);
}

// ---- Replace ----

KORITOVObject* KORTransfoReplace::ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation)
{
  return MayMoveInPlace(iObject, ioAssociation) ? MoveInPlace(iObject) : CloneAndMove(iObject);
}

KORITOVObject* KORTransfoReplace::ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                                               Form)
{
  if (iInvariant)
    return iObject;
  return MayMoveInPlace(iObject, ioAssociation) ? MoveInPlace(iObject) : CloneAndMove(iObject);
}

// ---- Affinity replace ----

KORITOVObject* KORTransfoAffinityReplace::ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation)
{
  if (IsTransformedSurface(iObject) && MayMoveInPlace(iObject, ioAssociation))
    return MoveInPlace(iObject);
  return CloneAndMove(iObject);
}

KORITOVObject* KORTransfoAffinityReplace::ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation,
                                                       bool iInvariant, Form)
{
  if (iInvariant)
    return iObject;
  if (IsTransformedSurface(iObject) && MayMoveInPlace(iObject, ioAssociation))
    return MoveInPlace(iObject);
  return CloneAndMove(iObject);
}

// ---- Simplify ----

void KORTransfoSimplify::Run(KORMapGeoToAssoc& ioMap, int)
{
  const int count = ioMap.GetCount();
  for (int position = 0; position < count; ++position)
  {
    const KORAssociation* association = ioMap.GetAssociation(position);
    if (association->GetInputType() == KORAssociation::KORInputGiven && !association->GetOut())
      FindLinks(ioMap.GetKey(position), ioMap, KORScanShare);
  }
  for (int position = 0; position < ioMap.GetCount(); ++position)
    AnalysisOfLinks(ioMap.GetKey(position), ioMap, KORScanShare);
  GiveImagesToAdded(ioMap, count, true);
}

const char* KORTransfoSimplify::ComputeName(Form iForm) const
{
  switch (iForm)
  {
  case SurfaceForm:
    return "KORSimplifyManager::ComputeUV";
  case CurveForm:
    return "KORSimplifyManager::ComputeW";
  default:
    return "KORSimplifyManager::Compute";
  }
}

short KORTransfoSimplify::Invariance(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap)
{
  KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    KORGeoThrowInternalError(0x20008, "KORSimplifyManager::IsInvariant - Unknown object");
  if (association->GetInvariance() == KORAssociation::Unknown)
    association->SetInvariance(1);
  return association->GetInvariance();
}

short KORTransfoSimplify::IsInvariant(KORGeometry* iObject, KORMapGeoToAssoc& ioMap)
{
  return Invariance(iObject, ioMap);
}

short KORTransfoSimplify::IsInvariantW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap,
                                       KORMathTransformation1D* oTransformation)
{
  const short answer = Invariance(iCurve, ioMap);
  if (answer && oTransformation)
    *oTransformation = KORMathTransformation1D();
  return answer;
}

short KORTransfoSimplify::IsInvariantUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap,
                                        KORMathTransformation2D* oTransformation)
{
  const short answer = Invariance(iSurface, ioMap);
  if (answer && oTransformation)
    *oTransformation = KORMathTransformation2D();
  return answer;
}

void KORTransfoSimplify::AnalysisOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode)
{
  const KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    return;
  const KORManagerLinks links(iObject);
  if (KORManagerAsCurve(iObject) || KORManagerAsSurface(iObject))
  {
    if (association->GetInputType() != KORAssociation::KORInputLinked)
      return;
    bool owns = false;
    for (int rank = 1; rank <= links.Size(); ++rank)
      owns = owns || links.Flag(rank) == 1;
    if (!owns || (IsInvariantAnyForm(iObject, ioMap) == 1 && CheckInvarianceOfLinks(iObject, ioMap) == 1))
      return;
    for (int rank = 1; rank <= links.Size(); ++rank)
      if (links.Flag(rank) != 0)
        MarkChanged(links.Link(rank), ioMap);
    return;
  }
  if (!iObject->IsATypeOf(KORManagerType::ReportedCell) || iObject->IsModifiable() ||
      IsInvariantAnyForm(iObject, ioMap) == 1)
    return;
  for (int rank = 1; rank <= links.Size(); ++rank)
    if (links.Link(rank) && links.Link(rank)->IsATypeOf(KORManagerType::ReportedDomain))
      MarkChanged(links.Link(rank), ioMap);
}

KORITOVObject* KORTransfoSimplify::ImageOfAdded(KORITOVObject* iObject, KORAssociation&)
{
  return IsModifiableTopology(iObject) ? MoveInPlace(iObject) : CloneAndMove(iObject);
}

KORITOVObject* KORTransfoSimplify::ImageOfFound(KORITOVObject* iObject, KORAssociation&, bool iInvariant, Form)
{
  if (iInvariant)
    return iObject;
  return IsModifiableTopology(iObject) ? MoveInPlace(iObject) : CloneAndMove(iObject);
}
