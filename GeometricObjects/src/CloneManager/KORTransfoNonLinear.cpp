#include "KORTransfoNonLinear.h"

#include "KORAssociation.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORManagerTools.h"
#include "KORMapGeoToAssoc.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORTransfoManager.h"

namespace
{
using namespace KORManagerType;

// Geometry that the manager does not follow through a non-linear transformation.
bool KeepsItsShape(const KORITOVObject* iObject)
{
  if (iObject->IsATypeOf(CloudOfPoints) || iObject->IsATypeOf(CartesianPoint))
    return true;
  return iObject->IsATypeOf(Curve) && !iObject->IsATypeOf(PCurve) && !iObject->IsATypeOf(EdgeCurve);
}

[[noreturn]] void Refuse() { KORGeoThrowInternalError(0x20008, "KORTransfoManager::Run"); }
} // namespace

KORTransfoNonLinear::KORTransfoNonLinear(KORTransfoManager& iManager, int iKind, int iImagesExplicit,
                                         KORMathNonLinearTransformation& iTransformation, KORGeoFactory* iFactory)
  : KORTransfoUnknown(iManager, iKind, iImagesExplicit), _transformation(iTransformation), _factory(iFactory)
{
}

KORTransfoNonLinear::~KORTransfoNonLinear() { RemoveUnusedCopies(); }

void KORTransfoNonLinear::RemoveUnusedCopies() noexcept
{
  _copier.reset();
  // The manager has removed the transformed surfaces that nothing used; their copies follow.
  for (auto copy = _copies.rbegin(); copy != _copies.rend(); ++copy)
  {
    try
    {
      _factory->Remove(*copy, KORITOVContainer::KORRemoveUnusedDependancies);
    }
    catch (const std::exception& error)
    {
      KORManagerReportError("KORTransfoNonLinear::~KORTransfoNonLinear", error);
    }
    catch (...)
    {
      KORManagerReportError("KORTransfoNonLinear::~KORTransfoNonLinear");
    }
  }
}

void KORTransfoNonLinear::Run(KORMapGeoToAssoc& ioMap, int)
{
  const int count = ioMap.GetCount();
  for (int position = 0; position < count; ++position)
  {
    const KORAssociation* association = ioMap.GetAssociation(position);
    if (association->GetInputType() == KORAssociation::KORInputGiven && !association->GetOut())
      FindLinks(ioMap.GetKey(position), ioMap, KORScanShare);
  }
  GiveImagesToAdded(ioMap, count, true);
}

void KORTransfoNonLinear::FindLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode)
{
  const KORManagerLinks links(iObject);
  for (int rank = 1; rank <= links.Size(); ++rank)
  {
    KORITOVObject* linked = links.Link(rank);
    if (!KORManagerAsGeometry(linked))
      continue;
    KORAssociation* association = ioMap.Locate(linked);
    if (!association)
    {
      _manager.Add(linked, nullptr);
      association = ioMap.Locate(linked);
      if (!association)
        continue;
      association->SetInputType(KORAssociation::KORInputLinked);
    }
    else if (association->GetInputType() == KORAssociation::KORInputLinked)
    {
      // Already explored.
      continue;
    }
    FindLinks(linked, ioMap, iMode);
  }
}

short KORTransfoNonLinear::IsInvariant(KORGeometry*, KORMapGeoToAssoc&) { Refuse(); }

short KORTransfoNonLinear::IsInvariantW(KORCurve*, KORMapGeoToAssoc&, KORMathTransformation1D*) { Refuse(); }

short KORTransfoNonLinear::IsInvariantUV(KORSurface*, KORMapGeoToAssoc&, KORMathTransformation2D*) { Refuse(); }

short KORTransfoNonLinear::CheckInvarianceOfLinks(KORITOVObject*, KORMapGeoToAssoc&) { Refuse(); }

void KORTransfoNonLinear::AnalysisOfLinks(KORITOVObject*, KORMapGeoToAssoc&, KORScanMode) { Refuse(); }

KORITOVObject* KORTransfoNonLinear::ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation)
{
  return ImageOf(iObject, ioAssociation);
}

KORITOVObject* KORTransfoNonLinear::ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool, Form)
{
  return ImageOf(iObject, ioAssociation);
}

KORITOVObject* KORTransfoNonLinear::ImageOf(KORITOVObject* iObject, KORAssociation& ioAssociation)
{
  // A surface goes by what it is, whatever form its image is asked in. A surface that is already
  // non-linearly transformed is replaced as any other: the transformations do not compose, and it
  // may have users outside the set.
  if (KORSurface* surface = KORManagerAsSurface(iObject))
    return TransformedSurface(surface);
  if (!KeepsItsShape(iObject))
    return CloneAndMove(iObject);
  if (_kind != 5)
    return iObject->Clone(_manager);
  ioAssociation.SetModification(0);
  return iObject;
}

KORITOVObject* KORTransfoNonLinear::TransformedSurface(KORSurface* iSurface)
{
  if (!_factory)
    KORGeoThrowInternalError(0x20008, ComputeName(SurfaceForm));
  return _factory->CreateNonLinearTransfoSurface(_transformation, ReferenceOf(iSurface));
}

KORSurface* KORTransfoNonLinear::ReferenceOf(KORSurface* iSurface)
{
  if (_kind == 5)
    return iSurface;
  // One copier for the whole set, so that what several surfaces share is copied once.
  if (!_copier)
    _copier = std::make_unique<KORCloneManager>(_factory, KORCloneManager::KORCloneDuplicateAll);
  _copier->Add(iSurface, nullptr);
  _copier->Run();
  KORSurface* copy = KORManagerAsSurface(_copier->ReadImage(iSurface));
  if (!copy || copy == iSurface)
    KORGeoThrowInternalError(0x20008, ComputeName(SurfaceForm));
  _copies.push_back(copy);
  return copy;
}
