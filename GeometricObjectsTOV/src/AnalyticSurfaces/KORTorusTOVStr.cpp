#include "KORTorusTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathOutput.h"
#include "KORMathTransformation.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "Surfaces/KORQuadricServices.h"

#include <cmath>

// The torus's copies, moves, dump and record.

KORITOVObject* KORTorusTOV::Clone(KORCloneManager& iManager) const
{
  KORTorusTOV* copy = KORCurveServices::NewInFactory<KORTorusTOV>(iManager.GetFactory());
  copy->_data = _data;
  if (_box)
    copy->_box = std::make_unique<KORMathBox>(*_box);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORTorusTOV::Move3D(KORTransfoManager& iManager)
{
  double ratio = 1.0;
  KORMathTransformation* transformation = KORQuadricMoveSimilitude(iManager, "KORTorusTOV::Move3D", ratio);
  if (!transformation)
    return;
  // A mirror gives a left-handed axis, which turns the normal inwards; the radii stay positive.
  _data.axis = (*transformation) * _data.axis;
  _data.majorRadius *= ratio;
  _data.minorRadius *= ratio;
  IsModified();
}

long KORTorusTOV::GetSize() const { return static_cast<long>(sizeof(KORTorusTOV)); }

int KORTorusTOV::GetType() const { return KORTorusTOVConstants.typeNumber; }

void KORTorusTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Torus values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Center of symmetry is " << _data.axis.GetOrigin() << KORTOVOutput::endl;
  oOutput << " ex Direction is" << _data.axis.GetFirstDirection() << KORTOVOutput::endl;
  oOutput << " ey Direction is" << _data.axis.GetSecondDirection() << KORTOVOutput::endl;
  oOutput << " ez Direction is" << _data.axis.GetThirdDirection() << KORTOVOutput::endl;
  oOutput << " Major Radius is " << _data.majorRadius << KORTOVOutput::endl;
  oOutput << " (scaling of U) " << _data.uScale << KORTOVOutput::endl;
  oOutput << " Minor Radius is " << _data.minorRadius << KORTOVOutput::endl;
  oOutput << " (scaling of V) " << _data.vScale << " Angle shift " << _data.shift << KORTOVOutput::endl;
  oOutput << " Major angles run from " << _data.majorStart << " to " << _data.majorEnd << KORTOVOutput::endl;
  oOutput << " Minor angles run from " << _data.minorStart << " to " << _data.minorEnd << KORTOVOutput::endl;
}

void KORTorusTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.axis);
  for (double value : {_data.majorRadius, _data.minorRadius, _data.majorStart, _data.majorEnd, _data.maxMajorStart,
                       _data.maxMajorEnd, _data.minorStart, _data.minorEnd, _data.maxMinorStart, _data.maxMinorEnd,
                       _data.uScale, _data.vScale, _data.shift})
    ioStream.WriteDouble(value);
}

void KORTorusTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORMathPoint origin;
  KORMathVector directions[3];
  UnStreamData(ioStream, origin);
  for (KORMathVector& direction : directions)
    UnStreamData(ioStream, direction);
  KORTorusTOVData data;
  for (double* value : {&data.majorRadius, &data.minorRadius, &data.majorStart, &data.majorEnd, &data.maxMajorStart,
                        &data.maxMajorEnd, &data.minorStart, &data.minorEnd, &data.maxMinorStart, &data.maxMinorEnd,
                        &data.uScale, &data.vScale, &data.shift})
    ioStream.ReadDouble(*value);
  KORTOVRecordValues::RequireFinite({origin.GetX(), origin.GetY(), origin.GetZ(), data.majorRadius, data.minorRadius,
                                     data.majorStart, data.majorEnd, data.maxMajorStart, data.maxMajorEnd,
                                     data.minorStart, data.minorEnd, data.maxMinorStart, data.maxMinorEnd, data.uScale,
                                     data.vScale, data.shift});
  for (const KORMathVector& direction : directions)
  {
    KORTOVRecordValues::RequireLength(direction);
    KORTOVRecordValues::Require(direction.Norm() > KOREpsg);
  }
  // The evaluators and the implicit equation divide by the radii and the scales.
  KORTOVRecordValues::RequireLengths({data.majorRadius, data.minorRadius, data.majorRadius + data.minorRadius});
  KORTOVRecordValues::RequireDivisors({data.majorRadius, data.minorRadius});
  KORTOVRecordValues::RequireScales({data.uScale, data.vScale});
  data.axis = KORMathAxis(origin, KORTOVRecordValues::Direction(directions[0]),
                          KORTOVRecordValues::Direction(directions[1]), KORTOVRecordValues::Direction(directions[2]));
  data.inverseUScale = KORTOVRecordValues::Inverse(data.uScale);
  data.inverseVScale = KORTOVRecordValues::Inverse(data.vScale);
  _data = data;
  IsModified();
}
