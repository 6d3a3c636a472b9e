#include "KORPlaneTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathOutput.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "Surfaces/KORCanonicalRecord.h"
#include "Surfaces/KORQuadricServices.h"

#include <cmath>

// The plane's transformations, copies, offsets, dump and record.

namespace
{
// The map of the parameter plane taking a plane's parameters to those of its image, whose frame is
// (iFirst, iSecond) with the same scales, iImageU and iImageV being the images of the plane's two
// directions and (iShiftU, iShiftV) the parameter of the image of the origin.
KORMathTransformation2D PlaneParamMap(const KORPlaneTOVData& iData, const KORMathVector& iImageU,
                                      const KORMathVector& iImageV, const KORMathDirection& iFirst,
                                      const KORMathDirection& iSecond, double iShiftU, double iShiftV)
{
  const double su = iData.scaleU;
  const double sv = iData.scaleV;
  return KORMathTransformation2D(iFirst * iImageU, (su / sv) * (iSecond * iImageU), (sv / su) * (iFirst * iImageV),
                                 iSecond * iImageV, iShiftU, iShiftV);
}

// The point tolerance of the plane tests between two points A and B: KOREpsilon x (|A|^2 + |B|^2 +
// 2 |A . B| + 1), seen from the origin.
double PlanePairTolerance(const KORMathPoint& iA, const KORMathPoint& iB)
{
  const KORMathVector a = iA - KORMathO;
  const KORMathVector b = iB - KORMathO;
  return KOREpsilon * (a.SquareNorm() + b.SquareNorm() + 2.0 * std::fabs(a * b) + 1.0);
}

// A copy that failed to be completed leaves the factory it was put into.
void PlaneDiscardCopy(KORBaseUnknown* iCopy) noexcept
{
  KORTOVObject* copy = KORTOVObject::GetImpl(iCopy);
  KORGeoFactory* factory = copy ? copy->GetContainer() : nullptr;
  KORCurveServices::Discard(factory, iCopy);
}
} // namespace

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORPlaneTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                       KORMathTransformation2D* oMapping) const
{
  const KORMathVector normal = NormalVector();
  if (!iTransformation.Apply(normal).IsParallel(normal))
    return 0;
  const KORMathPoint image = iTransformation.Apply(_data.origin);
  const KORMathVector shift = image - _data.origin;
  const double distance = shift * normal;
  if (distance * distance > PlanePairTolerance(_data.origin, image))
    return 0;
  if (oMapping)
    *oMapping = PlaneParamMap(_data, iTransformation.Apply(KORMathVector(_data.first)),
                              iTransformation.Apply(KORMathVector(_data.second)), _data.first, _data.second,
                              (shift * _data.first) / _data.scaleU, (shift * _data.second) / _data.scaleV);
  return 1;
}

unsigned char KORPlaneTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                      KORMathTransformation2D* oMapping) const
{
  const KORSurface* rep = iOther ? iOther->GetGeometricRep() : nullptr;
  const KORPlane* other = dynamic_cast<const KORPlane*>(rep);
  if (!other || !rep->IsATypeOf(KORPlaneTOVConstants.typeCode))
    return KORCanonicalSurfaceTOV::IsConfused(iTransformation, iOther, oMapping);

  const KORMathVector imageU = iTransformation.Apply(Su());
  const KORMathVector imageV = iTransformation.Apply(Sv());
  const KORMathVector imageNormal =
    iTransformation.Apply(KORMathVector(_data.first)) ^ iTransformation.Apply(KORMathVector(_data.second));
  const KORMathPoint image = iTransformation.Apply(_data.origin);
  KORMathPoint otherOrigin;
  KORMathVector otherNormal;
  other->GetNormal(otherOrigin, otherNormal);
  if (!imageNormal.IsParallel(otherNormal))
    return 0;
  const KORMathVector w = otherOrigin - image;
  const double tolerance = PlanePairTolerance(image, otherOrigin);
  const double alongImage = w * imageNormal;
  const double alongOther = w * otherNormal;
  if (alongImage * alongImage > tolerance && alongOther * alongOther > tolerance)
    return 0;
  if (!oMapping)
    return 1;
  KORSurParam origin;
  other->CreateParam(0.0, 0.0, origin);
  KORMathVector otherU;
  KORMathVector otherV;
  other->EvalFirstDeriv(origin, otherU, otherV);
  otherU /= otherU.SquareNorm();
  otherV /= otherV.SquareNorm();
  *oMapping = KORMathTransformation2D(imageU * otherU, imageU * otherV, imageV * otherU, imageV * otherV,
                                      (-w) * otherU, (-w) * otherV);
  return 1;
}

// --- Offsets -----------------------------------------------------------------------------------

KORSurface* KORPlaneTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                      KORMathTransformation2D*& oMapping) const
{
  oMapping = nullptr;
  KORCloneManager manager(iFactory, KORCloneManager::KORCloneShareInvariant);
  KORITOVObject* copy = Clone(manager);
  auto* plane = static_cast<KORPlaneTOV*>(KORTOVObject::GetImpl(copy));
  try
  {
    const KORMathPoint origin = _data.origin + iOffset * KORMathVector(KORMathDirection(NormalVector()));
    plane->SetAxis(KORMathPlane(origin, _data.first, _data.second));
    plane->SetLimits(iLimits);
  }
  catch (...)
  {
    PlaneDiscardCopy(copy);
    throw;
  }
  return static_cast<KORSurface*>(plane->GetInterface());
}

// --- Copies ------------------------------------------------------------------------------------

KORITOVObject* KORPlaneTOV::Clone(KORCloneManager& iManager) const
{
  KORPlaneTOV* copy = KORCurveServices::NewInFactory<KORPlaneTOV>(iManager.GetFactory());
  copy->_data = _data;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORPlaneTOV::Move3D(KORTransfoManager& iManager)
{
  double ratio = 1.0;
  KORMathTransformation* transformation = KORQuadricMoveSimilitude(iManager, "KORPlaneTOV::Move3D", ratio);
  if (!transformation)
    return;
  KORPlaneTOVData data = _data;
  data.origin = transformation->Apply(_data.origin);
  data.first = KORMathDirection(transformation->Apply(KORMathVector(_data.first)));
  data.second = KORMathDirection(transformation->Apply(KORMathVector(_data.second)));
  data.scaleU = ratio * _data.scaleU;
  data.scaleV = ratio * _data.scaleV;
  _data = data;
  IsModified();
}

KORGeometry* KORPlaneTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORPlaneTOV::CloneAndMove3D");
  KORPlaneTOV* copy = KORCurveServices::NewInFactory<KORPlaneTOV>(iManager.GetFactory());
  copy->_data = _data;
  KORBaseUnknown* copyInterface = copy->GetInterface();
  try
  {
    double ratio = 1.0;
    if (!iManager.IsSimilitude(&ratio))
    {
      const KORMathVector imageU = transformation->Apply(KORMathVector(_data.first));
      const KORMathVector imageV = transformation->Apply(KORMathVector(_data.second));
      const KORMathPoint origin = transformation->Apply(_data.origin);
      const KORMathPlane frame(origin, imageU, imageV);
      copy->_data.origin = origin;
      copy->_data.first = frame.GetFirstDirection();
      copy->_data.second = frame.GetSecondDirection();
      iManager.SetTransfoUV(static_cast<KORSurface*>(GetInterface()),
                            PlaneParamMap(_data, imageU, imageV, copy->_data.first, copy->_data.second, 0.0, 0.0));
    }
    else if (!iManager.IsIdentity())
      copy->Move3D(iManager);
    copy->IsModified();
  }
  catch (...)
  {
    PlaneDiscardCopy(copyInterface);
    throw;
  }
  return static_cast<KORGeometry*>(static_cast<KORPlane*>(copyInterface));
}

// --- Persistence -------------------------------------------------------------------------------

long KORPlaneTOV::GetSize() const { return static_cast<long>(sizeof(KORPlaneTOV)); }

int KORPlaneTOV::GetType() const { return KORPlaneTOVConstants.typeNumber; }

void KORPlaneTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Plane  values :" << KORTOVOutput::endl;
  oOutput << " ____________________" << KORTOVOutput::endl;
  oOutput << " Origin is " << _data.origin << KORTOVOutput::endl;
  oOutput << " First Direction is " << _data.first << " with scale " << _data.scaleU << KORTOVOutput::endl;
  oOutput << " From " << _data.uMin << " to " << _data.uMax << KORTOVOutput::endl;
  oOutput << " Second Direction is " << _data.second << " with scale " << _data.scaleV << KORTOVOutput::endl;
  oOutput << " From " << _data.vMin << " to " << _data.vMax << KORTOVOutput::endl;
}

void KORPlaneTOV::Stream(KORTOVStream& ioStream) const
{
  KORCanonicalRecord::Write(ioStream, {&_data.origin, &_data.first, &_data.second, _data.scaleU, _data.scaleV,
                                       _data.uMin, _data.uMax, _data.vMin, _data.vMax});
}

void KORPlaneTOV::UnStream(KORTOVStream& ioStream)
{
  KORPlaneTOVData data;
  KORMathVector first;
  KORMathVector second;
  KORCanonicalRecord::ReadInto(ioStream, {&data.origin, &first, &second, &data.scaleU, &data.scaleV, &data.uMin,
                                          &data.uMax, &data.vMin, &data.vMax});
  KORTOVRecordValues::RequireDivisors({data.scaleU, data.scaleV});
  data.first = KORTOVRecordValues::Direction(first);
  data.second = KORTOVRecordValues::Direction(second);
  // Two independent directions: a plane, not a line.
  KORTOVRecordValues::Require((data.first ^ data.second).Norm() > KOREpsg);
  _data = data;
}
