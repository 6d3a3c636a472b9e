#include "KORConeTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCone.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVMutexLock.h"
#include "KORMathOutput.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>

// The cone's invariance, confusion, offsets, copies, dump and record.

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORConeTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                      KORMathTransformation2D* oMapping) const
{
  double ratio = 1.0;
  if (!iTransformation.IsSimilitude(ratio))
    return 0;
  const KORMathVector axis = _data.axis.GetThirdDirection();
  const KORMathVector imageAxis = iTransformation.Apply(axis);
  const double a = imageAxis * axis;
  if (!(a > 0.0) || !imageAxis.IsParallel(axis))
    return 0;
  const KORMathPoint origin = _data.axis.GetOrigin();
  const KORMathPoint image = iTransformation.Apply(origin);
  const KORMathVector g = image - origin;
  if (!KORAreConfused(image, origin) && !g.IsParallel(axis))
    return 0;
  const double n = g * axis;
  // The apex stays where it is.
  if (!(std::fabs((a - 1.0) * _data.startRadius * _data.sinAlpha - n * _data.cosAlpha) <
        (std::fabs(n * _data.cosAlpha) + 1.0) * KOREpsg))
    return 0;
  if (oMapping)
  {
    const KORMathVector i = _data.axis.GetFirstDirection();
    const KORMathVector j = _data.axis.GetSecondDirection();
    const KORMathVector imageI = iTransformation.Apply(i);
    const KORMathVector imageJ = iTransformation.Apply(j);
    *oMapping = KORMathTransformation2D(KORMathSign((i ^ j) * (imageI ^ imageJ)), 0.0, 0.0, a,
                                        _data.scaleU * std::atan2(j * imageI, i * imageI),
                                        n * _data.scaleV / _data.sinAlpha + _data.shiftV - a * _data.shiftV);
  }
  return 1;
}

unsigned char KORConeTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                     KORMathTransformation2D* oMapping) const
{
  const KORConeTOV* other = KORQuadricImplOf<KORConeTOV>(iOther, KORConeTOVConstants.typeCode);
  if (!other)
    return KORCanonicalSurfaceTOV::IsConfused(iTransformation, iOther, oMapping);
  double ratio = 1.0;
  if (!iTransformation.IsSimilitude(ratio))
    return 0;
  const KORConeTOVData& data2 = other->_data;
  const KORMathVector axis = _data.axis.GetThirdDirection();
  const KORMathVector axis2 = data2.axis.GetThirdDirection();
  const KORMathVector imageAxis = iTransformation.Apply(axis);
  const double a = imageAxis * axis2;
  if (!(a > 0.0) || !axis2.IsParallel(imageAxis))
    return 0;
  const KORMathPoint image = iTransformation.Apply(_data.axis.GetOrigin());
  const KORMathVector c = image - data2.axis.GetOrigin();
  if (!KORAreConfused(image, data2.axis.GetOrigin()) && !c.IsParallel(axis))
    return 0;
  KORMathPoint apex;
  KORMathPoint apex2;
  GetApex(apex);
  other->GetApex(apex2);
  if (!KORAreConfused(iTransformation.Apply(apex), apex2))
    return 0;
  const double n = c * axis;
  const double e = data2.cosAlpha * n;
  if (!(std::fabs(data2.sinAlpha * (a - 1.0) * data2.startRadius - e) < (std::fabs(e) + 1.0) * KOREpsg))
    return 0;
  if (oMapping)
  {
    const KORMathVector i2 = data2.axis.GetFirstDirection();
    const KORMathVector j2 = data2.axis.GetSecondDirection();
    const KORMathVector imageI = iTransformation.Apply(KORMathVector(_data.axis.GetFirstDirection()));
    const KORMathVector imageJ = iTransformation.Apply(KORMathVector(_data.axis.GetSecondDirection()));
    // v' = (scaleV2 |r| / scaleV) (v - shiftV) + scaleV2 n / sin(alpha2) + shiftV2: the shift of this
    // cone is taken out with its own scale, so that cones of different shifts map their points.
    const double scaleV = data2.scaleV * _data.inverseScaleV * std::fabs(ratio);
    *oMapping = KORMathTransformation2D(_data.inverseScaleU * data2.scaleU * KORMathSign((i2 ^ j2) * (imageI ^ imageJ)),
                                        0.0, 0.0, scaleV, data2.scaleU * std::atan2(j2 * imageI, i2 * imageI),
                                        n * data2.scaleV / data2.sinAlpha + data2.shiftV - scaleV * _data.shiftV);
  }
  return 1;
}

// --- Offsets -----------------------------------------------------------------------------------

KORSurface* KORConeTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                     KORMathTransformation2D*& oMapping) const
{
  KORSurLimits maxLimits;
  GetMaxLimits(maxLimits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  if (!maxLimits.IsContaining(iLimits, ((uMax - uMin) + (vMax - vMin) + 1.0) * KOREpsg))
    KORGeoThrowIntError(13, "GeoObIntBadGeometry", "(CreateOffset)");
  KORSurLimits common;
  common.SetToIntersection(iLimits, maxLimits);
  double va = 0.0;
  double vb = 0.0;
  double ignored = 0.0;
  common.GetExtremities(ignored, va, ignored, vb);
  const double la = (va - _data.shiftV) * _data.inverseScaleV;
  const double lb = (vb - _data.shiftV) * _data.inverseScaleV;
  const double d = Handedness() * iOffset;
  double radius = GetRadiusAtV(va) + _data.sinAlpha * d;
  if (std::fabs(radius) < KOREpsg)
    radius = 0.0;
  const KORMathAxis& axis = _data.axis;
  const KORMathAxis offsetAxis(
    axis.GetOrigin() + (la * _data.sinAlpha - _data.cosAlpha * d) * axis.GetThirdDirection(),
    axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection());
  KORCone* cone = iFactory->CreateCone(offsetAxis, radius, _data.alpha, _data.angleStart, _data.angleEnd, 0.0, lb - la);
  try
  {
    cone->SetUScale(_data.scaleU);
    cone->SetVScale(_data.scaleV);
    cone->SetVShift(va);
    cone->SetLimits(MakeLimits(uMin, va, uMax, vb));
  }
  catch (...)
  {
    KORCurveServices::Discard(iFactory, cone);
    throw;
  }
  oMapping = nullptr;
  return cone;
}

// --- Copies ------------------------------------------------------------------------------------

KORITOVObject* KORConeTOV::Clone(KORCloneManager& iManager) const
{
  KORConeTOV* copy = KORCurveServices::NewInFactory<KORConeTOV>(iManager.GetFactory());
  copy->_data = _data;
  {
    KORTOVMutexLock guard(EquationMutex());
    if (_box)
      copy->_box = std::make_unique<KORMathBox>(*_box);
  }
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORConeTOV::Move3D(KORTransfoManager& iManager)
{
  double ratio = 1.0;
  KORMathTransformation* transformation = KORQuadricMoveSimilitude(iManager, "KORConeTOV::Move3D", ratio);
  if (!transformation)
    return;
  ratio = std::fabs(ratio);
  _data.axis = (*transformation) * _data.axis;
  if (std::fabs(ratio - 1.0) > KOREpsilon)
  {
    _data.startRadius *= ratio;
    _data.ruleStart *= ratio;
    _data.ruleEnd *= ratio;
    _data.scaleV /= ratio;
    _data.inverseScaleV *= ratio;
  }
  DiscardBox();
  IsModified();
}

void KORConeTOV::CheckUp(KORMK_CHECKUP*) {}

// --- Persistence -------------------------------------------------------------------------------

long KORConeTOV::GetSize() const { return static_cast<long>(sizeof(KORConeTOV)); }

int KORConeTOV::GetType() const { return KORConeTOVConstants.typeNumber; }

void KORConeTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Cone values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Reference point on axis is " << _data.axis.GetOrigin() << KORTOVOutput::endl;
  oOutput << " ex Direction is" << _data.axis.GetFirstDirection() << KORTOVOutput::endl;
  oOutput << " ey Direction is" << _data.axis.GetSecondDirection() << KORTOVOutput::endl;
  oOutput << " ez (axis) Direction is" << _data.axis.GetThirdDirection() << KORTOVOutput::endl;
  oOutput << " Exterior Cone Angle is " << _data.alpha << KORTOVOutput::endl;
  oOutput << " Radius at reference point is " << _data.startRadius << KORTOVOutput::endl;
  oOutput << " Angles run from " << _data.angleStart << " to " << _data.angleEnd << KORTOVOutput::endl;
  oOutput << " Rule length runs from " << _data.ruleStart << " to " << _data.ruleEnd << KORTOVOutput::endl;
  oOutput << " Internal scaling: " << KORTOVOutput::endl;
  oOutput << "    U = " << _data.scaleU << "* Angle" << KORTOVOutput::endl;
  oOutput << "    V = " << _data.scaleV << "* RuleLength + " << _data.shiftV << KORTOVOutput::endl;
  oOutput << " MaxLimits of Angle = [ " << _data.maxAngleStart << " , " << _data.maxAngleEnd << " ]"
          << KORTOVOutput::endl;
}

void KORConeTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.axis);
  for (const double value : {_data.alpha, _data.startRadius, _data.angleStart, _data.angleEnd, _data.ruleStart,
                             _data.ruleEnd, _data.scaleU, _data.scaleV, _data.shiftV, _data.maxAngleStart,
                             _data.maxAngleEnd})
    ioStream.WriteDouble(value);
}

void KORConeTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORConeTOVData data;
  UnStreamData(ioStream, data.axis);
  for (double* value : {&data.alpha, &data.startRadius, &data.angleStart, &data.angleEnd, &data.ruleStart,
                        &data.ruleEnd, &data.scaleU, &data.scaleV, &data.shiftV, &data.maxAngleStart,
                        &data.maxAngleEnd})
    ioStream.ReadDouble(*value);
  const KORMathAxis& axis = data.axis;
  KORTOVRecordValues::RequireFinite({axis.GetOrigin().GetX(), axis.GetOrigin().GetY(), axis.GetOrigin().GetZ(),
                                     data.alpha, data.angleStart, data.angleEnd, data.ruleStart, data.ruleEnd,
                                     data.scaleU, data.scaleV, data.shiftV, data.maxAngleStart, data.maxAngleEnd});
  KORTOVRecordValues::RequireLengths({data.startRadius});
  KORTOVRecordValues::Require(!axis.GetFirstDirection().IsNull() && !axis.GetSecondDirection().IsNull() &&
                              !axis.GetThirdDirection().IsNull());
  if (!(data.startRadius >= 0.0))
    data.startRadius = 0.0;
  data.inverseScaleU = KORTOVRecordValues::Inverse(data.scaleU);
  data.inverseScaleV = KORTOVRecordValues::Inverse(data.scaleV);
  ComputeTrigonometry(data);
  // An angle that Set refuses cannot come from a record written by a cone.
  KORTOVRecordValues::Require(data.cosAlpha >= KOREpsg && data.sinAlpha >= KOREpsg);
  CheckConeTipOf(data);
  _data = data;
  DiscardBox();
  SetTrigValues(0.0);
  IsModified();
}
