#include "KORLinearTransfoSurfaceTOV.h"

#include "Curves/KORCurveRecords.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathTransformation2D.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <vector>

// Copies, moves, links, dump and record of the linear-transformation surface.

KORLinearTransfoSurfaceTOV* KORLinearTransfoSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iReference,
                                                                const KORMathTransformation& iTransformation) const
{
  auto* copy = KORCurveServices::NewInFactory<KORLinearTransfoSurfaceTOV>(iTarget);
  try
  {
    copy->SetReference(iReference);
    copy->CopyLimitsFrom(*this);
    copy->_data.transformation = iTransformation;
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORLinearTransfoSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* reference = GetReference();
  KORSurface* image = reference ? dynamic_cast<KORSurface*>(iManager.ComputeImage(reference)) : nullptr;
  KORLinearTransfoSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image, Transformation());
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORLinearTransfoSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORMathTransformation* move = nullptr;
  iManager.GetMathTransformation(move);
  if (!move)
    KORGeoThrowInternalError(0x20008, "KORLinearTransfoSurfaceTOV::Move3D");
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
  {
    _data.transformation = *move * Transformation();
    IsModified();
    return;
  }
  KORSurface* reference = GetReference();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(reference, image, map);
  const bool unchanged = reference && iManager.IsInvariant(reference);
  if (image && image != reference)
    SetReference(image);
  if (unchanged)
    _data.transformation = *move * Transformation();
  else
  {
    // The reference was moved by the manager too: this surface keeps M of its old points.
    KORMathTransformation* inverse = nullptr;
    iManager.GetMathTransformationInverse(inverse);
    if (!inverse)
      KORGeoThrowInternalError(0x20008, "KORLinearTransfoSurfaceTOV::Move3D");
    if (map)
    {
      MapLimits(*map);
      iManager.SetTransfoUV(static_cast<KORSurface*>(GetInterface()), *map);
    }
    _data.transformation = *move * Transformation() * *inverse;
  }
  IsModified();
}

KORGeometry* KORLinearTransfoSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* move = nullptr;
  iManager.GetMathTransformation(move);
  if (!move)
    KORGeoThrowInternalError(0x20008, "KORLinearTransfoSurfaceTOV::CloneAndMove3D");
  KORSurface* reference = GetReference();
  KORLinearTransfoSurfaceTOV* copy = nullptr;
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
    copy = NewCopy(iManager.GetFactory(), reference, *move * Transformation());
  else
  {
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    iManager.ComputeUV(reference, image, map);
    const bool unchanged = reference && iManager.IsInvariant(reference);
    KORMathTransformation* inverse = nullptr;
    if (!unchanged)
      iManager.GetMathTransformationInverse(inverse);
    if (!unchanged && !inverse)
      KORGeoThrowInternalError(0x20008, "KORLinearTransfoSurfaceTOV::CloneAndMove3D");
    copy = NewCopy(iManager.GetFactory(), image ? image : reference,
                   unchanged ? *move * Transformation() : *move * Transformation() * *inverse);
    if (!unchanged && map)
    {
      copy->MapLimits(*map);
      iManager.SetTransfoUV(static_cast<KORSurface*>(GetInterface()), *map);
    }
  }
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORLinearTransfoSurface*>(copy->GetInterface()));
}

void KORLinearTransfoSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                             KORListValKORString* oNames) const
{
  ReferenceLink(oLinks, oTypes, oNames, "LinearTransfoSurface");
}

// --- Persistence -------------------------------------------------------------------------------------

long KORLinearTransfoSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORLinearTransfoSurfaceTOV)); }

int KORLinearTransfoSurfaceTOV::GetType() const { return KORLinearTransfoSurfaceTOVConstants.typeNumber; }

void KORLinearTransfoSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump LinearTransfoSurface values : " << KORTOVOutput::endl;
  oOutput << " -------------------------------- " << KORTOVOutput::endl;
  DumpReference(oOutput);
  DumpLimits(oOutput);
}

void KORLinearTransfoSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetReference());
  StreamLimits(ioStream);
  double coefficients[12];
  Transformation().GetCoef(coefficients);
  for (double value : coefficients)
    ioStream.WriteDouble(value);
}

void KORLinearTransfoSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  UnStreamReference(ioStream);
  UnStreamLimits(ioStream);
  const std::vector<double> coefficients = KORCurveRecords::ReadFiniteDoubles(ioStream, 12);
  _data.transformation.SetCoef(coefficients.data());
}
