#include "KORLinearTransfoSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathTransformation2D.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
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
  KORLinearTransfoSurfaceTOV* copy = NewCopy(iManager.GetFactory(), ClonedReference(iManager), Transformation());
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

// Under a similitude the reference may move too: its move is then undone before T, so that this
// surface keeps T of the reference's former points.

void KORLinearTransfoSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  const KORMathTransformation& move = MoveOf(iManager, "KORLinearTransfoSurfaceTOV::Move3D");
  if (!iManager.IsSimilitude(nullptr))
  {
    _data.transformation = move * Transformation();
    IsModified();
    return;
  }
  const ReferenceMove reference = MoveReference(iManager, "KORLinearTransfoSurfaceTOV::Move3D");
  if (reference.image != GetReference())
    SetReference(reference.image);
  FollowReferenceMap(*this, iManager, reference);
  _data.transformation =
    reference.inverse ? move * Transformation() * *reference.inverse : move * Transformation();
  IsModified();
}

KORGeometry* KORLinearTransfoSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  const KORMathTransformation& move = MoveOf(iManager, "KORLinearTransfoSurfaceTOV::CloneAndMove3D");
  KORLinearTransfoSurfaceTOV* copy = nullptr;
  if (!iManager.IsSimilitude(nullptr))
    copy = NewCopy(iManager.GetFactory(), GetReference(), move * Transformation());
  else
  {
    const ReferenceMove reference = MoveReference(iManager, "KORLinearTransfoSurfaceTOV::CloneAndMove3D");
    copy = NewCopy(iManager.GetFactory(), reference.image,
                   reference.inverse ? move * Transformation() * *reference.inverse : move * Transformation());
    FollowReferenceMap(*copy, iManager, reference);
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
  const std::vector<double> coefficients = KORTOVRecordValues::ReadWithinModel(ioStream, 12);
  _data.transformation.SetCoef(coefficients.data());
}
