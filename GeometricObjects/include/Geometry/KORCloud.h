#ifndef KORCloud_h
#define KORCloud_h

#include "KORClay.h"

class KORMathBox;

extern const IID IID_KORCloud;

// A cloud of the older model, sorted into characteristic boxes.
class KORCloud : public KORClay
{
  KORDeclareInterface(KORCloud)

public:
  virtual long GetIndexOfFirstPointInACharacteristicBox(long iBox) const = 0;
  virtual long GetIndexOfCharacteristicBox(const float* iPoint) const = 0;
  virtual void GetCharacteristicBox(long iBox, KORMathBox& oBox) const = 0;
  virtual const float* GetPointsInACharacteristicBox(long iBox, long& oNbPoints) const = 0;
  virtual float* GetPointsInABox(const KORMathBox& iBox, long& oNbPoints) const = 0;
};

KORDeclareHandler(KORCloud, KORClay);

#endif
