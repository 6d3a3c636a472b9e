#include "KORSphereTOV.h"

#include "Surfaces/KORCanonicalRecord.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORMathOutput.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORQuadricCopies.h"

#include <cmath>

// The sphere's invariance, confusion, offsets, copies, dump and record.

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORSphereTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                        KORMathTransformation2D* oMapping) const
{
  if (!iTransformation.IsIsometry())
    return 0;
  if (!KORAreConfused(iTransformation.Apply(_data.centre), _data.centre))
    return 0;
  const KORMathVector imageW = iTransformation.Apply(_data.W);
  if (!imageW.IsParallel(_data.W))
    return 0;
  if (oMapping)
  {
    const KORMathVector imageA = iTransformation.Apply(_data.A);
    const KORMathVector imageB = iTransformation.Apply(_data.B);
    *oMapping = KORMathTransformation2D(KORMathSign((_data.A ^ _data.B) * (imageA ^ imageB)), 0.0, 0.0,
                                        KORMathSign(imageW * _data.W),
                                        _data.unit * std::atan2(imageA * _data.B, imageA * _data.A), 0.0);
  }
  return 1;
}

unsigned char KORSphereTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                       KORMathTransformation2D* oMapping) const
{
  const KORSphereTOV* other = KORQuadricImplOf<KORSphereTOV>(iOther, KORSphereTOVConstants.typeCode);
  if (!other)
    return KORCanonicalSurfaceTOV::IsConfused(iTransformation, iOther, oMapping);
  double ratio = 1.0;
  if (!iTransformation.IsSimilitude(ratio))
    return 0;
  ratio = std::fabs(ratio);
  const KORSphereTOVData& data2 = other->_data;
  if (!KORAreConfused(iTransformation.Apply(_data.centre), data2.centre))
    return 0;
  const KORMathVector imageW = iTransformation.Apply(_data.W);
  if (!data2.W.IsParallel(imageW))
    return 0;
  if (std::fabs(ratio * _data.radius - data2.radius) > ratio * KOREpsg)
    return 0;
  if (oMapping)
  {
    const double t = data2.unit / _data.unit;
    const KORMathVector imageA = iTransformation.Apply(_data.A);
    const KORMathVector imageB = iTransformation.Apply(_data.B);
    *oMapping = KORMathTransformation2D(t * KORMathSign((data2.A ^ data2.B) * (imageA ^ imageB)), 0.0, 0.0,
                                        t * KORMathSign(data2.W * imageW),
                                        data2.unit * std::atan2(data2.B * imageA, data2.A * imageA), 0.0);
  }
  return 1;
}

// --- Offsets -----------------------------------------------------------------------------------

KORSurface* KORSphereTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                       KORMathTransformation2D*& oMapping) const
{
  KORSurface* offset =
    KORQuadricCopies::CreateOffset(*this, iFactory, _data.radius + Handedness() * iOffset, iLimits);
  oMapping = nullptr;
  return offset;
}

// --- Copies ------------------------------------------------------------------------------------

KORITOVObject* KORSphereTOV::Clone(KORCloneManager& iManager) const
{
  return KORQuadricCopies::Clone(*this, iManager);
}

void KORSphereTOV::MoveData(KORSphereTOVData& ioData, const KORMathTransformation& iTransformation, double iRatio,
                            long iOrientation) const
{
  CheckCurveLength(iRatio * (ioData.meridianEnd - ioData.meridianStart) * ioData.radius, 1);
  CheckCurveLength(iRatio * (ioData.parallelEnd - ioData.parallelStart) * ioData.radius, 1);
  ioData.centre = iTransformation.Apply(ioData.centre);
  ioData.A = iTransformation.Apply(ioData.A);
  ioData.B = iTransformation.Apply(ioData.B);
  ioData.W = iTransformation.Apply(ioData.W);
  ioData.radius *= iRatio;
  if (iOrientation < 0)
  {
    ioData.W = -ioData.W;
    const double start = ioData.parallelStart;
    ioData.parallelStart = -ioData.parallelEnd;
    ioData.parallelEnd = -start;
  }
}

void KORSphereTOV::Move3D(KORTransfoManager& iManager)
{
  KORQuadricCopies::Move3D(*this, iManager, "KORSphereTOV::Move3D");
}

KORGeometry* KORSphereTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return KORQuadricCopies::CloneAndMove3D<KORSphere>(*this, iManager, "KORSphereTOV::CloneAndMove3D");
}

// --- Persistence -------------------------------------------------------------------------------

long KORSphereTOV::GetSize() const { return static_cast<long>(sizeof(KORSphereTOV)); }

int KORSphereTOV::GetType() const { return KORSphereTOVConstants.typeNumber; }

void KORSphereTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Sphere values : " << KORTOVOutput::endl;
  oOutput << " --------------------_" << KORTOVOutput::endl;
  oOutput << " Center               : " << _data.centre << KORTOVOutput::endl;
  oOutput << " Direction U          : " << _data.A << KORTOVOutput::endl;
  oOutput << " Direction V          : " << _data.B << KORTOVOutput::endl;
  oOutput << " Direction W          : " << _data.W << KORTOVOutput::endl;
  oOutput << " Radius               : " << _data.radius << KORTOVOutput::endl;
  oOutput << " Meridians from " << _data.meridianStart << " to " << _data.meridianEnd << KORTOVOutput::endl;
  oOutput << " Parallels from " << _data.parallelStart << " to " << _data.parallelEnd << KORTOVOutput::endl;
  oOutput << " Parametrization Unit : " << _data.unit << KORTOVOutput::endl;
}

void KORSphereTOV::Stream(KORTOVStream& ioStream) const
{
  KORCanonicalRecord::Write(ioStream, {&_data.centre, &_data.A, &_data.B, &_data.W, _data.radius, _data.meridianStart,
                                       _data.meridianEnd, _data.parallelStart, _data.parallelEnd, _data.unit});
}

void KORSphereTOV::UnStream(KORTOVStream& ioStream)
{
  KORSphereTOVData data;
  KORCanonicalRecord::ReadInto(ioStream, {&data.centre, &data.A, &data.B, &data.W, &data.radius, &data.meridianStart,
                                          &data.meridianEnd, &data.parallelStart, &data.parallelEnd, &data.unit});
  // The axis vectors divide evaluations and the unit divides every parameter.
  KORTOVRecordValues::RequireLengths({data.radius});
  KORTOVRecordValues::RequireDivisors({data.unit, data.radius});
  for (const KORMathVector& axis : {data.A, data.B, data.W})
    KORTOVRecordValues::RequireLength(axis);
  _data = data;
}
