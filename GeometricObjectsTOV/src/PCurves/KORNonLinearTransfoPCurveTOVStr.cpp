#include "KORNonLinearTransfoPCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "Persistence/KOROptionalMapRecord.h"

#include <memory>
#include <vector>

// Dump, record, size and copies of the p-curve under a non-linear transformation.

long KORNonLinearTransfoPCurveTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORNonLinearTransfoPCurveTOV));
}

KORITOVObject* KORNonLinearTransfoPCurveTOV::Clone(KORCloneManager& iManager) const
{
  auto* supportImage = _support ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_support)) : nullptr;
  // A link never crosses factories: a copy in another factory refers to the source's image there.
  KORPCurve* source = _source;
  if (source && iManager.GetFactory() && iManager.GetFactory() != GetFactory())
    source = dynamic_cast<KORPCurve*>(iManager.ComputeImage(_source));
  KORNonLinearTransfoPCurveTOV* copy =
    KORCurveServices::NewInFactory<KORNonLinearTransfoPCurveTOV>(iManager.GetFactory());
  try
  {
    copy->_shiftU = _shiftU;
    copy->_shiftV = _shiftV;
    copy->_start = _start;
    copy->_end = _end;
    if (_transformation)
      copy->_transformation.reset(_transformation->Duplicate());
    copy->SubscribeTo(source, nullptr, KORUseCountOnly);
    copy->_source = source;
    copy->SubscribeTo(supportImage, nullptr, KORFullSubscription);
    copy->_support = supportImage;
  }
  catch (...)
  {
    KORCurveServices::Discard(iManager.GetFactory(), copy->GetInterface());
    throw;
  }
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

// --- Record --------------------------------------------------------------------------------------

namespace
{
bool KORNonLinearTransfoHasCoefficients(long iType)
{
  return iType == KORMathNonLinearTransfoBending || iType == KORMathNonLinearTransfoTwist;
}
} // namespace

void KORNonLinearTransfoPCurveTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(_support);
  ioStream.WriteObject(_source);
  ioStream.WriteDouble(_start);
  ioStream.WriteDouble(_end);
  ioStream.WriteDouble(_shiftU);
  ioStream.WriteDouble(_shiftV);
  const long type = _transformation ? static_cast<long>(_transformation->GetType()) : 0;
  ioStream.WriteLong(type);
  if (!KORNonLinearTransfoHasCoefficients(type))
    return;
  const long count = _transformation->GetNumberOfCoefficients();
  ioStream.WriteLong(count);
  const double* coefficients = _transformation->GetCoefficients();
  for (long i = 0; i < count; ++i)
    ioStream.WriteDouble(coefficients[i]);
  KORWriteOptionalMap<6>(ioStream, _transformation->GetLeftTransformation());
  KORWriteOptionalMap<6>(ioStream, _transformation->GetRightTransformation());
}

void KORNonLinearTransfoPCurveTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links >= 2);
  // Each link is held at once, so that a refused record gives it up with the object.
  KORSurface* support = nullptr;
  UnStreamData(ioStream, support, KORFullSubscription);
  _support = support;
  KORCurve* sourceCurve = nullptr;
  UnStreamData(ioStream, sourceCurve, KORUseCountOnly);
  _source = dynamic_cast<KORPCurve*>(sourceCurve);
  if (sourceCurve && !_source)
    SubscribeTo(nullptr, sourceCurve, KORUseCountOnly);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::Require(_support && _source);

  double values[4] = {};
  for (double& value : values)
    ioStream.ReadDouble(value);
  KORTOVRecordValues::RequireWithinModel({values[0], values[1], values[2], values[3]});
  long type = 0;
  ioStream.ReadLong(type);
  std::unique_ptr<KORMathNonLinearTransformation2D> transformation;
  if (KORNonLinearTransfoHasCoefficients(type))
  {
    long count = 0;
    ioStream.ReadLong(count);
    const auto kind = static_cast<KORMathNonLinearTransfoType>(type);
    KORTOVRecordValues::Require(count == KORMathNonLinearTransformation2D::GetNumberOfCoefficients(kind));
    const std::vector<double> coefficients = KORTOVRecordValues::ReadFinite(ioStream, count);
    const std::unique_ptr<KORMathTransformation2D> left = KORReadOptionalMap<6, KORMathTransformation2D>(ioStream);
    const std::unique_ptr<KORMathTransformation2D> right = KORReadOptionalMap<6, KORMathTransformation2D>(ioStream);
    transformation.reset(CreateMathNonLinearTransformation2D(kind, coefficients.data(), right.get(), left.get()));
  }
  else
    transformation.reset(
      CreateMathNonLinearTransformation2D(static_cast<KORMathNonLinearTransfoType>(type), nullptr, nullptr, nullptr));
  KORTOVRecordValues::Require(transformation != nullptr);
  ClearCaches();
  _start = values[0];
  _end = values[1];
  _shiftU = values[2];
  _shiftV = values[3];
  _transformation = std::move(transformation);
}

// --- Dump ----------------------------------------------------------------------------------------

void KORNonLinearTransfoPCurveTOV::Dump(KORTOVOutput& oOutput) const
{
  const KORTOVObject* source = _source ? GetImpl(_source) : nullptr;
  oOutput << " Dump NonLinearTransfoPCurve values :" << "\n";
  oOutput << " ____________________________________" << "\n";
  oOutput << " Refers to PCurve " << (source ? source->IsA() : "") << " "
          << (source ? source->GetPersistentTag() : 0UL) << "\n";
  oOutput << " Transformation type " << (_transformation ? _transformation->GetTypeName() : "") << "\n";
  oOutput << " Limit   = [ " << _start << " , " << _end << " ]" << "\n";
  oOutput << " ShiftU  =  " << _shiftU << "\n";
  oOutput << " ShiftV  =  " << _shiftV << "\n";
  oOutput << " Dump coefficients : " << "\n";
  const long count = _transformation ? _transformation->GetNumberOfCoefficients() : 0;
  const double* coefficients = _transformation ? _transformation->GetCoefficients() : nullptr;
  for (long i = 0; i < count; ++i)
    oOutput << "   Coef [" << i << "] = " << coefficients[i] << "\n";
  oOutput << " Transformation Right : "
          << static_cast<const void*>(_transformation ? _transformation->GetRightTransformation() : nullptr) << "\n";
  oOutput << " Transformation Left  : "
          << static_cast<const void*>(_transformation ? _transformation->GetLeftTransformation() : nullptr) << "\n";
}
