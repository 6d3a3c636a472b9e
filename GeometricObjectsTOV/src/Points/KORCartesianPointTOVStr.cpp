#include "KORCartesianPointTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORMathOutput.h"
#include "KORMathPoint.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

// Dump, record, size and copy of the Cartesian point.

long KORCartesianPointTOV::GetSize() const { return static_cast<long>(sizeof(KORCartesianPointTOV)); }

int KORCartesianPointTOV::GetType() const { return KORCartesianPointTOVConstants.typeNumber; }

KORITOVObject* KORCartesianPointTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCartesianPointTOV>(iManager.GetFactory());
  copy->_x = _x;
  copy->_y = _y;
  copy->_z = _z;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCartesianPointTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Cartesian Point values :" << KORTOVOutput::endl;
  oOutput << "  _____________________________" << KORTOVOutput::endl;
  oOutput << KORMathPoint(_x, _y, _z) << KORTOVOutput::endl;
}

void KORCartesianPointTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, KORMathPoint(_x, _y, _z));
}

void KORCartesianPointTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORMathPoint point;
  UnStreamData(ioStream, point);
  point.GetCoord(_x, _y, _z);
}
