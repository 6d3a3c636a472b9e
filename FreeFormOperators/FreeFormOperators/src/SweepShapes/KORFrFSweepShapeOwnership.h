#ifndef KORFrFSweepShapeOwnership_h
#define KORFrFSweepShapeOwnership_h

#include "KORFrFSweepShapeMk2.h"

// Gives a built shape the ownership of ingredients a creation function made for it alone.
class KORFrFSweepShapeOwnership
{
public:
  static void Adopt(KORFrFSweepShapeMk2& ioShape, unsigned char iGuides, unsigned char iFrame,
                    unsigned char iCoupling)
  {
    ioShape._ownsGuides = iGuides ? 1 : ioShape._ownsGuides;
    ioShape._ownsMovingFrame = iFrame ? 1 : ioShape._ownsMovingFrame;
    ioShape._ownsCoupling = iCoupling ? 1 : ioShape._ownsCoupling;
  }
};

#endif
