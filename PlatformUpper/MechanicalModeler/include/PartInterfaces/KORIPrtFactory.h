#ifndef KORIPrtFactory_h
#define KORIPrtFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrtFactory;

// The part factory: shape features made from a sketch into the current tool. Each creation answers
// the new feature with one reference for the caller, or null when it fails.
class KORIPrtFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtFactory)

public:
  // Extrusions of the sketch's profile along its normal by two lengths (first along it, second against it).
  virtual KORISpecObject* CreatePad(KORISpecObject* iSketch, double iFirstLength, double iSecondLength) = 0;
  virtual KORISpecObject* CreatePocket(KORISpecObject* iSketch, double iFirstLength, double iSecondLength) = 0;
  // Revolutions of the sketch's profile about its axis by two angles in degrees.
  virtual KORISpecObject* CreateShaft(KORISpecObject* iSketch, double iFirstAngle, double iSecondAngle) = 0;
  virtual KORISpecObject* CreateGroove(KORISpecObject* iSketch, double iFirstAngle, double iSecondAngle) = 0;
};

KORDeclareHandler(KORIPrtFactory, KORBaseUnknown);

#endif
