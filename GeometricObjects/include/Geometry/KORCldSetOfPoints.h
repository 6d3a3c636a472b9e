#ifndef KORCldSetOfPoints_h
#define KORCldSetOfPoints_h

#include "KORGeometry.h"

extern const IID IID_KORCldSetOfPoints;

// The shared point storage of cloud cells.
class KORCldSetOfPoints : public KORGeometry
{
  KORDeclareInterface(KORCldSetOfPoints)
};

KORDeclareHandler(KORCldSetOfPoints, KORGeometry);

#endif
