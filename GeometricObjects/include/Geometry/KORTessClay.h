#ifndef KORTessClay_h
#define KORTessClay_h

#include "KORGeometry.h"

class KORClay;

extern const IID IID_KORTessClay;

// A tessellation of a clay: primitives with their neighbours and activity.
class KORTessClay : public KORGeometry
{
  KORDeclareInterface(KORTessClay)

public:
  virtual const KORClay* GetReference() const = 0;
  virtual long GetNumberOfPrimitives() const = 0;
  virtual long GetNumberOfActivePrimitives() const = 0;
  virtual long* GetActivePrimitives(long& oNbActivePrimitives) const = 0;
  virtual const long* GetPrimitives() const = 0;
  virtual long* GetPrimitivesInABox(long iBox) const = 0;
  virtual const long* GetNeighbours() const = 0;
  virtual void RemoveAPrimitive(long iIndex) = 0;
  virtual void SetActivityForAPrimitive(long iIndex) = 0;
  virtual void UnsetActivityForAPrimitive(long iIndex) = 0;
  virtual void InvertActivity() = 0;
  virtual unsigned char IsPrimitiveActive(long iIndex) const = 0;
};

KORDeclareHandler(KORTessClay, KORGeometry);

#endif
