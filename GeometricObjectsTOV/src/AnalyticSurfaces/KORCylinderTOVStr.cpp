#include "KORCylinderTOV.h"

#include "Surfaces/KORCanonicalRecord.h"
#include "KORCloneManager.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORMathOutput.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORQuadricCopies.h"

#include <cmath>

// The cylinder's invariance, confusion, offsets, copies, dump and record.

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORCylinderTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                          KORMathTransformation2D* oMapping) const
{
  const KORMathVector axis = Axis();
  const KORMathVector imageAxis = iTransformation.Apply(axis);
  if (!axis.IsParallel(imageAxis))
    return 0;
  const KORMathVector a = iTransformation.Apply(static_cast<const KORMathVector&>(_data.U));
  const KORMathVector b = iTransformation.Apply(static_cast<const KORMathVector&>(_data.V));
  if (std::fabs(a.SquareNorm() - 1.0) > 2.0 * KOREpsg || std::fabs(b.SquareNorm() - 1.0) > 2.0 * KOREpsg)
    return 0;
  if (std::fabs(a * b) > KOREpsilon || std::fabs(a * imageAxis) > KOREpsilon || std::fabs(b * imageAxis) > KOREpsilon)
    return 0;
  const KORMathPoint image = iTransformation.Apply(_data.centre);
  const KORMathVector g = image - _data.centre;
  if (!KORAreConfused(image, _data.centre) && !g.IsParallel(axis))
    return 0;
  if (oMapping)
    *oMapping = KORMathTransformation2D(KORMathSign((a ^ b) * axis), 0.0, 0.0, axis * imageAxis,
                                        std::atan2(a * _data.V, a * _data.U) * _data.radius / _data.unitU,
                                        (g * axis) / _data.unitV);
  return 1;
}

unsigned char KORCylinderTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                         KORMathTransformation2D* oMapping) const
{
  const KORCylinderTOV* other = KORQuadricImplOf<KORCylinderTOV>(iOther, KORCylinderTOVConstants.typeCode);
  if (!other)
    return KORCanonicalSurfaceTOV::IsConfused(iTransformation, iOther, oMapping);
  double ratio = 1.0;
  if (!iTransformation.IsSimilitude(ratio))
    return 0;
  ratio = std::fabs(ratio);
  const KORCylinderTOVData& data2 = other->_data;
  const KORMathVector axis2 = KORMathDirection(data2.U ^ data2.V);
  const KORMathVector imageAxis = iTransformation.Apply(Axis());
  if (!axis2.IsParallel(imageAxis))
    return 0;
  const KORMathPoint image = iTransformation.Apply(_data.centre);
  const KORMathVector c = image - data2.centre;
  if (!KORAreConfused(image, data2.centre) && !c.IsParallel(imageAxis))
    return 0;
  if (std::fabs(ratio * _data.radius - data2.radius) > ratio * KOREpsg)
    return 0;
  if (oMapping)
  {
    const KORMathVector a = iTransformation.Apply(static_cast<const KORMathVector&>(_data.U));
    const KORMathVector b = iTransformation.Apply(static_cast<const KORMathVector&>(_data.V));
    *oMapping = KORMathTransformation2D(ratio * _data.unitU / data2.unitU * KORMathSign((a ^ b) * axis2), 0.0, 0.0,
                                        (_data.unitV * ratio / data2.unitV) * KORMathSign(axis2 * imageAxis),
                                        std::atan2(a * data2.V, a * data2.U) * data2.radius / data2.unitU,
                                        (axis2 * c) / data2.unitV);
  }
  return 1;
}

// --- Offsets -----------------------------------------------------------------------------------

KORSurface* KORCylinderTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                         KORMathTransformation2D*& oMapping) const
{
  KORSurface* offset = KORQuadricCopies::CreateOffset(*this, iFactory, _data.radius + iOffset, iLimits);
  oMapping = nullptr;
  return offset;
}

// --- Copies ------------------------------------------------------------------------------------

KORITOVObject* KORCylinderTOV::Clone(KORCloneManager& iManager) const
{
  return KORQuadricCopies::Clone(*this, iManager);
}

void KORCylinderTOV::MoveData(KORCylinderTOVData& ioData, const KORMathTransformation& iTransformation, double iRatio,
                              long iOrientation)
{
  ioData.centre = iTransformation.Apply(ioData.centre);
  ioData.U = KORMathDirection(iTransformation.Apply(static_cast<const KORMathVector&>(ioData.U)));
  ioData.V = KORMathDirection(iTransformation.Apply(static_cast<const KORMathVector&>(ioData.V)));
  ioData.radius *= iRatio;
  ioData.unitU *= iRatio;
  ioData.unitV *= iRatio;
  if (iOrientation < 0)
  {
    const double start = ioData.axisStart;
    ioData.axisStart = -ioData.axisEnd;
    ioData.axisEnd = -start;
  }
}

void KORCylinderTOV::Move3D(KORTransfoManager& iManager)
{
  KORQuadricCopies::Move3D(*this, iManager, "KORCylinderTOV::Move3D");
}

KORGeometry* KORCylinderTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return KORQuadricCopies::CloneAndMove3D<KORCylinder>(*this, iManager, "KORCylinderTOV::CloneAndMove3D");
}

// --- Persistence -------------------------------------------------------------------------------

long KORCylinderTOV::GetSize() const { return static_cast<long>(sizeof(KORCylinderTOV)); }

int KORCylinderTOV::GetType() const { return KORCylinderTOVConstants.typeNumber; }

void KORCylinderTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Cylinder values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Center is " << _data.centre << KORTOVOutput::endl;
  oOutput << " U Direction is" << _data.U << KORTOVOutput::endl;
  oOutput << " V Direction is" << _data.V << KORTOVOutput::endl;
  oOutput << " Parametrization Unit U is " << _data.unitU << KORTOVOutput::endl;
  oOutput << " Parametrization Unit V is " << _data.unitV << KORTOVOutput::endl;
  oOutput << " Radius is " << _data.radius << KORTOVOutput::endl;
  oOutput << " BaseStart is " << _data.start << "  BaseEnd is " << _data.end << KORTOVOutput::endl;
  oOutput << " AxisStart is " << _data.axisStart << "  AxisEnd is " << _data.axisEnd << KORTOVOutput::endl;
}

void KORCylinderTOV::Stream(KORTOVStream& ioStream) const
{
  KORCanonicalRecord::Write(ioStream, {&_data.centre, &_data.U, &_data.V, _data.radius, _data.start, _data.end,
                                       _data.axisStart, _data.axisEnd, _data.unitU, _data.unitV});
}

void KORCylinderTOV::UnStream(KORTOVStream& ioStream)
{
  KORCylinderTOVData data;
  KORMathVector first;
  KORMathVector second;
  KORCanonicalRecord::ReadInto(ioStream, {&data.centre, &first, &second, &data.radius, &data.start, &data.end,
                                          &data.axisStart, &data.axisEnd, &data.unitU, &data.unitV});
  KORTOVRecordValues::RequireLengths({data.radius});
  KORTOVRecordValues::RequireDivisors({data.unitU, data.unitV});
  // The angle of a u value is u * unitU / radius: a radius of 0 (which the factory makes, with both
  // ends at 0) or next to it cannot stretch over an arc.
  for (double end : {data.start, data.end})
    KORTOVRecordValues::Require(end == 0.0 || std::isfinite(end * data.unitU / data.radius));
  data.U = KORTOVRecordValues::Direction(first);
  data.V = KORTOVRecordValues::Direction(second);
  KORTOVRecordValues::Require(!data.U.IsNull() && !data.V.IsNull());
  _data = data;
}
