#include "KORTransfoUnknown.h"

#include "KORAssociation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoThrow.h"
#include "KORManagerTools.h"
#include "KORMapGeoToAssoc.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTransfoManager.h"

namespace
{
using namespace KORManagerType;

constexpr short No = 0;
constexpr short Yes = 1;

bool IsKnown(short iAnswer) { return iAnswer == No || iAnswer == Yes; }

KORAssociation& AssociationOf(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, const char* iRefusal)
{
  KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    KORGeoThrowInternalError(0x20008, iRefusal);
  return *association;
}

double Extent(double iLow, double iHigh) { return iHigh - iLow; }

// The maximum limits must hold the box moved by the transformation, modulo the curve's period.
bool HoldsBox(KORCurve& iCurve, const KORCrvLimits& iBox, KORMathTransformation1D& ioTransformation)
{
  KORCrvLimits maxLimits;
  iCurve.GetMaxLimits(maxLimits);
  double low = 0.;
  double high = 0.;
  maxLimits.GetExtremities(low, high);
  return maxLimits.IsContaining(iBox, ioTransformation, Extent(low, high), KOREpsg) != 0;
}

// The same for a surface closed in u or v. Closed in one direction only, the box is reduced to the
// middle of its other range.
bool HoldsBox(KORSurface& iSurface, const KORSurLimits& iBox, KORMathTransformation2D& ioTransformation)
{
  const bool closedU = iSurface.IsClosedU() != 0;
  const bool closedV = iSurface.IsClosedV() != 0;
  KORSurLimits maxLimits;
  iSurface.GetMaxLimits(maxLimits);
  double lowU = 0.;
  double lowV = 0.;
  double highU = 0.;
  double highV = 0.;
  maxLimits.GetExtremities(lowU, lowV, highU, highV);
  KORSurLimits used(iBox);
  if (closedU != closedV)
  {
    double boxLowU = 0.;
    double boxLowV = 0.;
    double boxHighU = 0.;
    double boxHighV = 0.;
    used.GetExtremities(boxLowU, boxLowV, boxHighU, boxHighV);
    if (closedU)
      boxLowV = boxHighV = 0.5 * (boxLowV + boxHighV);
    else
      boxLowU = boxHighU = 0.5 * (boxLowU + boxHighU);
    used.SetExtremities(boxLowU, boxLowV, boxHighU, boxHighV, iBox.GetReference());
  }
  return maxLimits.IsContaining(used, ioTransformation, closedU ? Extent(lowU, highU) : 0.,
                                closedV ? Extent(lowV, highV) : 0., KOREpsg) != 0;
}

bool IsClosedSurface(const KORSurface* iSurface)
{
  return iSurface && (iSurface->IsClosedU() || iSurface->IsClosedV());
}
} // namespace

KORTransfoUnknown::KORTransfoUnknown(KORTransfoManager& iManager, int iKind, int iImagesExplicit)
  : _manager(iManager), _imagesExplicit(iImagesExplicit), _kind(iKind)
{}

KORTransfoUnknown::~KORTransfoUnknown() = default;

const char* KORTransfoUnknown::ComputeName(Form iForm) const
{
  switch (iForm)
  {
  case SurfaceForm:
    return "KORTransfoManager::ComputeUV";
  case CurveForm:
    return "KORTransfoManager::ComputeW";
  default:
    return "KORTransfoManager::Compute";
  }
}

void KORTransfoUnknown::RefuseCompute(Form iForm) const { KORGeoThrowInternalError(0x20008, ComputeName(iForm)); }

// ---- Run ----

void KORTransfoUnknown::Run(KORMapGeoToAssoc& ioMap, int iRerun)
{
  int count = ioMap.GetCount();
  if (iRerun)
  {
    count = 0;
    for (int position = 0; position < ioMap.GetCount(); ++position)
      if (ioMap.GetAssociation(position)->GetInputType() == KORAssociation::KORInputGiven)
        ++count;
    _lastAnalysed = -1;
  }
  else
  {
    for (int position = 0; position < count; ++position)
      FindLinks(ioMap.GetKey(position), ioMap, FindScanMode());
  }
  for (int position = 0; position < ioMap.GetCount(); ++position)
  {
    KORITOVObject* object = ioMap.GetKey(position);
    AnalysisOfLinks(object, ioMap, AnalysisScanMode());
    KORAssociation& association = *ioMap.GetAssociation(position);
    if (position > _lastAnalysed && position < count && association.GetOut())
      CheckBox(object, association.GetOut(), association);
  }
  _lastAnalysed = ioMap.GetCount() - 1;
  GiveImagesToAdded(ioMap, count, false);
}

void KORTransfoUnknown::GiveImagesToAdded(KORMapGeoToAssoc& ioMap, int iCount, bool iAddedOnly)
{
  for (int position = 0; position < iCount; ++position)
  {
    KORAssociation& association = *ioMap.GetAssociation(position);
    if (association.GetOut() || (iAddedOnly && association.GetInputType() != KORAssociation::KORInputGiven))
      continue;
    KORITOVObject* image = ImageOfAdded(ioMap.GetKey(position), association);
    if (image)
      image->SetMode(_imagesExplicit ? KORTOVExplicit : KORTOVImplicit);
    association.SetOut(image);
  }
}

void KORTransfoUnknown::CheckBox(KORITOVObject* iObject, KORITOVObject* iImage, KORAssociation& ioAssociation)
{
  KORCurve* imageCurve = KORManagerAsCurve(iImage);
  if (KORManagerAsCurve(iObject) && KORManagerIsClosedCurve(imageCurve))
  {
    KORCrvLimits* box = nullptr;
    ioAssociation.GetBoxW(box);
    KORMathTransformation1D* transformation = nullptr;
    ioAssociation.GetTransfoW(transformation);
    if (box && (!transformation || !HoldsBox(*imageCurve, *box, *transformation)))
      KORGeoThrowInternalError(0x20008, "KORTransfoManager::CheckBox");
  }
  KORSurface* imageSurface = KORManagerAsSurface(iImage);
  if (KORManagerAsSurface(iObject) && IsClosedSurface(imageSurface))
  {
    KORSurLimits* box = nullptr;
    ioAssociation.GetBoxUV(box);
    KORMathTransformation2D* transformation = nullptr;
    ioAssociation.GetTransfoUV(transformation);
    if (box && (!transformation || !HoldsBox(*imageSurface, *box, *transformation)))
      KORGeoThrowInternalError(0x20008, "KORTransfoManager::CheckBox");
  }
}

// ---- Images ----

KORITOVObject* KORTransfoUnknown::ImageOf(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, Form iForm)
{
  KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    RefuseCompute(iForm);
  if (KORITOVObject* image = association->GetOut())
    return image;
  KORITOVObject* image = nullptr;
  if (association->GetInputType() == KORAssociation::KORInputGiven)
  {
    image = ImageOfAdded(iObject, *association);
    if (image)
      image->SetMode(_imagesExplicit ? KORTOVExplicit : KORTOVImplicit);
  }
  else
  {
    // The invariance test follows what the object is, whatever the form it was asked in.
    const Form form =
      KORManagerAsSurface(iObject) ? SurfaceForm : (KORManagerAsCurve(iObject) ? CurveForm : GeneralForm);
    const bool invariant = TestsInvariance() && IsInvariantFound(iObject, *association, ioMap, form);
    image = ImageOfFound(iObject, *association, invariant, iForm);
    if (invariant && image == iObject)
      association->SetModification(0);
  }
  association->SetOut(image);
  return image;
}

bool KORTransfoUnknown::IsInvariantFound(KORITOVObject* iObject, KORAssociation& ioAssociation,
                                         KORMapGeoToAssoc& ioMap, Form iForm)
{
  bool invariant = false;
  if (iForm == SurfaceForm)
  {
    KORMathTransformation2D transformation;
    invariant = IsInvariantUV(KORManagerAsSurface(iObject), ioMap, &transformation) == Yes &&
                CheckInvarianceOfLinks(iObject, ioMap) == Yes;
    if (invariant)
      ioAssociation.SetTransfoUV(transformation);
  }
  else if (iForm == CurveForm)
  {
    KORMathTransformation1D transformation;
    invariant = IsInvariantW(KORManagerAsCurve(iObject), ioMap, &transformation) == Yes &&
                CheckInvarianceOfLinks(iObject, ioMap) == Yes;
    if (invariant)
      ioAssociation.SetTransfoW(transformation);
  }
  else
  {
    invariant =
      IsInvariant(KORManagerAsGeometry(iObject), ioMap) == Yes && CheckInvarianceOfLinks(iObject, ioMap) == Yes;
  }
  return invariant;
}

void KORTransfoUnknown::Compute(KORGeometry* iObject, KORMapGeoToAssoc& ioMap, KORGeometry*& oImage)
{
  oImage = dynamic_cast<KORGeometry*>(ImageOf(iObject, ioMap, GeneralForm));
}

void KORTransfoUnknown::ComputeUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap, KORSurface*& oImage,
                                  KORMathTransformation2D*& oTransformation)
{
  oImage = dynamic_cast<KORSurface*>(ImageOf(iSurface, ioMap, SurfaceForm));
  ioMap.Locate(iSurface)->GetTransfoUV(oTransformation);
}

void KORTransfoUnknown::ComputeW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap, KORCurve*& oImage,
                                 KORMathTransformation1D*& oTransformation)
{
  oImage = dynamic_cast<KORCurve*>(ImageOf(iCurve, ioMap, CurveForm));
  ioMap.Locate(iCurve)->GetTransfoW(oTransformation);
}

int KORTransfoUnknown::IsModified(KORGeometry* iObject, KORMapGeoToAssoc& ioMap)
{
  KORAssociation& association = AssociationOf(iObject, ioMap, "KORTransfoUnknown::IsModified");
  if (!association.GetOut())
    _manager.ComputeImage(iObject);
  return association.GetModification();
}

bool KORTransfoUnknown::MayMoveInPlace(KORITOVObject* iObject, const KORAssociation& iAssociation)
{
  if (iAssociation.GetUseCount() != iAssociation.GetCount() || !iObject->IsModifiable())
    return false;
  return iAssociation.GetInputType() == KORAssociation::KORInputGiven || !iObject->IsExplicit();
}

KORITOVObject* KORTransfoUnknown::MoveInPlace(KORITOVObject* iObject)
{
  KORManagerAsGeometry(iObject)->Move3D(_manager);
  return iObject;
}

KORITOVObject* KORTransfoUnknown::CloneAndMove(KORITOVObject* iObject)
{
  return KORManagerAsGeometry(iObject)->CloneAndMove3D(_manager);
}

// ---- Invariance ----

short KORTransfoUnknown::IsInvariant(KORGeometry* iObject, KORMapGeoToAssoc& ioMap)
{
  KORAssociation& association = AssociationOf(iObject, ioMap, "KORTransfoUnknown::IsInvariant");
  if (IsKnown(association.GetInvariance()))
    return association.GetInvariance();
  short answer = No;
  if (_manager.IsIdentity())
  {
    if (iObject->IsATypeOf(Point))
      answer = Yes;
    else if ((_kind == 2 || _kind == 4) && KORManagerIsTopology(iObject) && iObject->IsModifiable())
      answer = Yes;
  }
  association.SetInvariance(answer);
  return answer;
}

short KORTransfoUnknown::IsInvariantW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap,
                                      KORMathTransformation1D* oTransformation)
{
  KORAssociation& association = AssociationOf(iCurve, ioMap, "KORTransfoUnknown::IsInvariantW");
  const short cached = association.GetInvariance();
  if (cached == No || (cached == Yes && !oTransformation))
    return cached;
  KORMathTransformation1D transformation;
  bool invariant = false;
  if (iCurve->IsATypeOf(PCurve))
  {
    auto* pcurve = dynamic_cast<KORPCurve*>(iCurve);
    KORSurface* surface = pcurve ? pcurve->GetSurface() : nullptr;
    KORMathTransformation2D onSurface;
    invariant = surface && IsInvariantUV(surface, ioMap, &onSurface) == Yes &&
                pcurve->IsInvariantUV(onSurface, &transformation);
  }
  else
  {
    KORMathTransformation* space = nullptr;
    _manager.GetMathTransformation(space);
    invariant = space && iCurve->IsInvariant(*space, &transformation);
  }
  if (!invariant)
  {
    if (cached == Yes)
      KORGeoThrowInternalError(0x20008, "KORTransfoUnknown::IsInvariantW");
    association.SetInvariance(No);
    return No;
  }
  KORCrvLimits* box = nullptr;
  association.GetBoxW(box);
  if (box && KORManagerIsClosedCurve(iCurve) && !HoldsBox(*iCurve, *box, transformation))
  {
    association.SetInvariance(No);
    return No;
  }
  if (oTransformation)
    *oTransformation = transformation;
  association.SetInvariance(Yes);
  return Yes;
}

short KORTransfoUnknown::IsInvariantUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap,
                                       KORMathTransformation2D* oTransformation)
{
  KORAssociation& association = AssociationOf(iSurface, ioMap, "KORTransfoUnknown::IsInvariantUV");
  const short cached = association.GetInvariance();
  if (cached == No || (cached == Yes && !oTransformation))
    return cached;
  KORMathTransformation2D transformation;
  KORMathTransformation* space = nullptr;
  _manager.GetMathTransformation(space);
  if (!space || !iSurface->IsInvariant(*space, &transformation))
  {
    if (cached == Yes)
      KORGeoThrowInternalError(0x20008, "KORTransfoUnknown::IsInvariantUV");
    association.SetInvariance(No);
    return No;
  }
  KORSurLimits* box = nullptr;
  association.GetBoxUV(box);
  if (box && IsClosedSurface(iSurface) && !HoldsBox(*iSurface, *box, transformation))
  {
    association.SetInvariance(No);
    return No;
  }
  if (oTransformation)
    *oTransformation = transformation;
  association.SetInvariance(Yes);
  return Yes;
}

short KORTransfoUnknown::IsInvariantAnyForm(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap)
{
  if (KORSurface* surface = KORManagerAsSurface(iObject))
    return IsInvariantUV(surface, ioMap, nullptr);
  if (KORCurve* curve = KORManagerAsCurve(iObject))
    return IsInvariantW(curve, ioMap, nullptr);
  return IsInvariant(KORManagerAsGeometry(iObject), ioMap);
}

short KORTransfoUnknown::CheckInvarianceOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap)
{
  KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    return No;
  if (IsKnown(association->GetInvarianceOfLinks()))
    return association->GetInvarianceOfLinks();
  const KORManagerLinks links(iObject);
  bool unchanged = true;
  for (int rank = 1; unchanged && rank <= links.Size(); ++rank)
  {
    KORITOVObject* linked = links.Link(rank);
    if (!KORManagerAsGeometry(linked))
      continue;
    const KORAssociation* linkedAssociation = ioMap.Locate(linked);
    // An added object whose image is another object, or is not made yet, changes.
    unchanged = linkedAssociation && (linkedAssociation->GetInputType() != KORAssociation::KORInputGiven ||
                                      linkedAssociation->GetOut() == linked);
    unchanged = unchanged && IsInvariantAnyForm(linked, ioMap) == Yes && CheckInvarianceOfLinks(linked, ioMap) == Yes;
  }
  association->SetInvarianceOfLinks(unchanged ? Yes : No);
  return unchanged ? Yes : No;
}

// ---- Links ----

void KORTransfoUnknown::FindLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode)
{
  KORAssociation* scanned = ioMap.Locate(iObject);
  // A scanned object that may move in place counts itself, once, as a user of what it links to.
  const bool countsUsers =
    iMode == KORScanReplace && scanned && !scanned->AreLinksCounted() && MayMoveInPlace(iObject, *scanned);
  const KORManagerLinks links(iObject);
  for (int rank = 1; rank <= links.Size(); ++rank)
  {
    KORITOVObject* linked = links.Link(rank);
    if (!KORManagerAsGeometry(linked))
      continue;
    KORAssociation* association = ioMap.Locate(linked);
    bool explore = true;
    if (!association)
    {
      _manager.Add(linked, nullptr);
      association = ioMap.Locate(linked);
      if (!association)
        continue;
      association->SetInputType(KORAssociation::KORInputLinked);
      if (iMode == KORScanDuplicateAll)
      {
        association->SetInvariance(No);
        association->SetInvarianceOfLinks(No);
      }
    }
    else if (iMode == KORScanDuplicateAll && association->GetInputType() == KORAssociation::KORInputLinked)
    {
      explore = false;
    }
    if (countsUsers && association->GetCount() < association->GetUseCount())
      association->IncreaseCount();
    if (iMode != KORScanDuplicateAll)
      AddUsedParameters(iObject, linked, *association, ioMap);
    if (explore)
      FindLinks(linked, ioMap, iMode);
  }
  if (countsUsers)
    scanned->SetLinksCounted();
}

const KORSurLimits& KORTransfoUnknown::PCurveBox(KORITOVObject* iPCurve)
{
  std::unique_ptr<KORSurLimits>& box = _pcurveBoxes[iPCurve];
  if (!box)
  {
    box = std::make_unique<KORSurLimits>();
    if (auto* pcurve = dynamic_cast<KORPCurve*>(iPCurve))
    {
      KORCrvLimits maxLimits;
      pcurve->GetMaxLimits(maxLimits);
      pcurve->GetBoundingBoxUV(maxLimits, *box);
    }
  }
  return *box;
}

void KORTransfoUnknown::AddUsedParameters(KORITOVObject* iScanned, KORITOVObject* iLinked, KORAssociation& ioLinked,
                                          KORMapGeoToAssoc& ioMap)
{
  if (KORSurface* surface = KORManagerAsSurface(iLinked); IsClosedSurface(surface))
  {
    if (iScanned->IsATypeOf(PointOnSurface))
    {
      if (auto* point = dynamic_cast<KORPointOnSurface*>(iScanned))
      {
        KORSurParam param;
        point->GetParam(param);
        ioLinked.AddToBoxUV(param);
      }
    }
    else if (iScanned->IsATypeOf(PCurve))
    {
      const KORSurLimits& box = PCurveBox(iScanned);
      if (!box.IsEmpty())
        ioLinked.AddToBoxUV(box);
    }
    else if (KORSurface* scannedSurface = KORManagerAsSurface(iScanned))
    {
      // A fillet surface passes its box only to the surface that represents it.
      if (scannedSurface->IsATypeOf(FilletSurface) && scannedSurface->GetGeometricRep() != surface)
        return;
      KORSurLimits* box = nullptr;
      if (KORAssociation* scanned = ioMap.Locate(iScanned))
        scanned->GetBoxUV(box);
      if (box)
        ioLinked.AddToBoxUV(*box);
    }
    return;
  }
  KORCurve* curve = KORManagerAsCurve(iLinked);
  if (!KORManagerIsClosedCurve(curve))
    return;
  KORCrvParam param;
  if (iScanned->IsATypeOf(PointOnEdgeCurve))
  {
    if (auto* point = dynamic_cast<KORPointOnEdgeCurve*>(iScanned); point && point->GetParamOn(curve, param))
      ioLinked.AddToBoxW(param);
  }
  else if (iScanned->IsATypeOf(PointOnCurve))
  {
    if (auto* point = dynamic_cast<KORPointOnCurve*>(iScanned))
    {
      point->GetParam(param);
      ioLinked.AddToBoxW(param);
    }
  }
  else if (iScanned->IsATypeOf(EdgeCurve))
  {
    auto* edgeCurve = dynamic_cast<KOREdgeCurve*>(iScanned);
    KORCrvLimits* box = nullptr;
    if (KORAssociation* scanned = ioMap.Locate(iScanned))
      scanned->GetBoxW(box);
    if (!edgeCurve || !box)
      return;
    KORCrvParam low;
    KORCrvParam high;
    box->GetExtremities(low, high);
    for (const KORCrvParam& end : {low, high})
    {
      edgeCurve->GetEquivalentPoint(end, edgeCurve, curve, param, 1);
      ioLinked.AddToBoxW(param);
    }
  }
  else if (iScanned->IsATypeOf(TabulatedCylinder) || iScanned->IsATypeOf(RevolutionSurface))
  {
    if (KORSurface* swept = KORManagerAsSurface(iScanned))
    {
      KORSurLimits maxLimits;
      swept->GetMaxLimits(maxLimits);
      double lowU = 0.;
      double lowV = 0.;
      double highU = 0.;
      double highV = 0.;
      maxLimits.GetExtremities(lowU, lowV, highU, highV);
      ioLinked.AddToBoxW(KORCrvLimits(lowU, highU, curve->GetParamReference()));
    }
  }
}

void KORTransfoUnknown::MarkChanged(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap)
{
  if (KORAssociation* association = ioMap.Locate(iObject))
    association->SetInvariance(No);
}

void KORTransfoUnknown::DecreaseCounts(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap)
{
  KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    return;
  association->DecreaseCount();
  const KORManagerLinks links(iObject);
  for (int rank = 1; rank <= links.Size(); ++rank)
    if (KORManagerAsGeometry(links.Link(rank)))
      DecreaseCounts(links.Link(rank), ioMap);
}

void KORTransfoUnknown::AnalysisOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode)
{
  if (iMode == KORScanDuplicateAll)
    return;
  KORAssociation* association = ioMap.Locate(iObject);
  if (!association)
    return;
  const KORManagerLinks links(iObject);
  const bool added = association->GetInputType() == KORAssociation::KORInputGiven;
  const bool replacing = iMode == KORScanReplace;
  if (KORManagerAsCurve(iObject) || KORManagerAsSurface(iObject))
  {
    if (added)
    {
      // What an added object owns goes with it, unless (replacing) the object moves in place.
      const bool keepsUsers = association->GetUseCount() == association->GetCount();
      for (int rank = 1; rank <= links.Size(); ++rank)
        if (links.Flag(rank) == 2 || (links.Flag(rank) == 1 && (!replacing || !keepsUsers)))
          MarkChanged(links.Link(rank), ioMap);
      return;
    }
    int blocking = 0;
    for (int rank = 1; rank <= links.Size(); ++rank)
      if (links.Flag(rank) == 1 || (replacing && links.Flag(rank) == 2))
        ++blocking;
    if (blocking == 0)
      return;
    if (IsInvariantAnyForm(iObject, ioMap) == Yes && CheckInvarianceOfLinks(iObject, ioMap) == Yes)
      return;
    if (replacing && MayMoveInPlace(iObject, *association))
      return;
    for (int rank = 1; rank <= links.Size(); ++rank)
    {
      if (links.Flag(rank) == 0)
        continue;
      MarkChanged(links.Link(rank), ioMap);
      if (replacing)
        DecreaseCounts(links.Link(rank), ioMap);
    }
    return;
  }
  if (!replacing || !iObject->IsATypeOf(ReportedCell))
    return;
  const bool movesInPlace =
    added ? association->GetUseCount() == association->GetCount() && iObject->IsModifiable()
          : (IsInvariantAnyForm(iObject, ioMap) == Yes && CheckInvarianceOfLinks(iObject, ioMap) == Yes) ||
              MayMoveInPlace(iObject, *association);
  if (movesInPlace)
    return;
  for (int rank = 1; rank <= links.Size(); ++rank)
  {
    KORITOVObject* linked = links.Link(rank);
    if (!linked || !linked->IsATypeOf(ReportedDomain))
      continue;
    MarkChanged(linked, ioMap);
    DecreaseCounts(linked, ioMap);
  }
}
