#include "KORNonLinearTransfoSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathTransformation2D.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "Persistence/KOROptionalMapRecord.h"

#include <vector>

// Copies, moves, links, dump and record of the non-linear-transformation surface.

KORNonLinearTransfoSurfaceTOV* KORNonLinearTransfoSurfaceTOV::NewCopy(KORGeoFactory* iTarget,
                                                                      KORSurface* iReference) const
{
  auto* copy = KORCurveServices::NewInFactory<KORNonLinearTransfoSurfaceTOV>(iTarget);
  try
  {
    copy->SetReference(iReference);
    copy->CopyLimitsFrom(*this);
    copy->_data = _data;
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORNonLinearTransfoSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  return static_cast<KORITOVObject*>(NewCopy(iManager.GetFactory(), ClonedReference(iManager))->GetInterface());
}

// When the reference moves too, its move is undone before the transformation.

void KORNonLinearTransfoSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  const KORMathTransformation& move = MoveOf(iManager, "KORNonLinearTransfoSurfaceTOV::Move3D");
  const ReferenceMove reference = MoveReference(iManager, "KORNonLinearTransfoSurfaceTOV::Move3D");
  if (reference.image != GetReference())
    SetReference(reference.image);
  FollowReferenceMap(*this, iManager, reference);
  if (reference.inverse)
    EditableTransformation().ComposeRight(*reference.inverse);
  EditableTransformation().ComposeLeft(move);
  IsModified();
}

KORGeometry* KORNonLinearTransfoSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  const KORMathTransformation& move = MoveOf(iManager, "KORNonLinearTransfoSurfaceTOV::CloneAndMove3D");
  const ReferenceMove reference = MoveReference(iManager, "KORNonLinearTransfoSurfaceTOV::CloneAndMove3D");
  KORNonLinearTransfoSurfaceTOV* copy = NewCopy(iManager.GetFactory(), reference.image);
  FollowReferenceMap(*copy, iManager, reference);
  if (reference.inverse)
    copy->EditableTransformation().ComposeRight(*reference.inverse);
  copy->EditableTransformation().ComposeLeft(move);
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORNonLinearTransfoSurface*>(copy->GetInterface()));
}

void KORNonLinearTransfoSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType,
                                                KORRawCollint* oTypes, KORListValKORString* oNames) const
{
  ReferenceLink(oLinks, oTypes, oNames, "NonLinearTransfoSurface");
}

// --- Persistence -------------------------------------------------------------------------------------

long KORNonLinearTransfoSurfaceTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORNonLinearTransfoSurfaceTOV));
}

int KORNonLinearTransfoSurfaceTOV::GetType() const { return KORNonLinearTransfoSurfaceTOVConstants.typeNumber; }

void KORNonLinearTransfoSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORMathNonLinearTransformation* transformation = _data.transformation.get();
  oOutput << " Dump NonLinearTransfoSurface values : " << KORTOVOutput::endl;
  oOutput << " ----------------------------------- " << KORTOVOutput::endl;
  DumpReference(oOutput);
  oOutput << " Transformation type " << (transformation ? transformation->GetTypeName() : "Identity")
          << KORTOVOutput::endl;
  DumpLimits(oOutput);
  oOutput << " Dump coefficients : " << KORTOVOutput::endl;
  oOutput << " Arc tangent limit : " << _data.arcTangentLimit << KORTOVOutput::endl;
  const long count = transformation ? transformation->GetNumberOfCoefficients() : 0;
  const double* coefficients = transformation ? transformation->GetCoefficients() : nullptr;
  for (long i = 0; coefficients && i < count; ++i)
    oOutput << "   Coef [" << i << "] = " << coefficients[i] << KORTOVOutput::endl;
  oOutput << " Transformation Right : "
          << static_cast<const void*>(transformation ? transformation->GetRightTransformation() : nullptr)
          << KORTOVOutput::endl;
  oOutput << " Transformation Left  : "
          << static_cast<const void*>(transformation ? transformation->GetLeftTransformation() : nullptr)
          << KORTOVOutput::endl;
}

namespace
{
// The type code of the record: the type for a bending or a twist, else 0.
short NonLinearSurfaceTypeCode(const KORMathNonLinearTransformation* iTransformation)
{
  if (!iTransformation)
    return 0;
  const KORMathNonLinearTransfoType type = iTransformation->GetType();
  return type == KORMathNonLinearTransfoBending || type == KORMathNonLinearTransfoTwist ? static_cast<short>(type)
                                                                                         : short(0);
}
} // namespace

void KORNonLinearTransfoSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetReference());
  StreamLimits(ioStream);
  ioStream.WriteDouble(_data.arcTangentLimit);
  const KORMathNonLinearTransformation* transformation = _data.transformation.get();
  const short code = NonLinearSurfaceTypeCode(transformation);
  ioStream.WriteShort(code);
  if (!code)
    return;
  const long count = transformation->GetNumberOfCoefficients();
  const double* coefficients = transformation->GetCoefficients();
  ioStream.WriteLong(count);
  for (long i = 0; i < count; ++i)
    ioStream.WriteDouble(coefficients[i]);
  KORWriteOptionalMap<12>(ioStream, transformation->GetRightTransformation());
  KORWriteOptionalMap<12>(ioStream, transformation->GetLeftTransformation());
}

void KORNonLinearTransfoSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  UnStreamReference(ioStream);
  UnStreamLimits(ioStream);
  const double limit = KORTOVRecordValues::ReadFinite(ioStream);
  short code = 0;
  ioStream.ReadShort(code);
  std::unique_ptr<KORMathNonLinearTransformation> transformation;
  if (code)
  {
    KORTOVRecordValues::Require(code == KORMathNonLinearTransfoBending || code == KORMathNonLinearTransfoTwist);
    const auto type = static_cast<KORMathNonLinearTransfoType>(code);
    long count = 0;
    ioStream.ReadLong(count);
    KORTOVRecordValues::Require(count == KORMathNonLinearTransformation::GetNumberOfCoefficients(type));
    const std::vector<double> coefficients = KORTOVRecordValues::ReadFinite(ioStream, count);
    const std::unique_ptr<KORMathTransformation> right = KORReadOptionalMap<12, KORMathTransformation>(ioStream);
    const std::unique_ptr<KORMathTransformation> left = KORReadOptionalMap<12, KORMathTransformation>(ioStream);
    transformation.reset(CreateMathNonLinearTransformation(type, coefficients.data(), right.get(), left.get()));
    KORTOVRecordValues::Require(transformation != nullptr);
  }
  _data.arcTangentLimit = limit;
  _data.transformation = std::move(transformation);
}
