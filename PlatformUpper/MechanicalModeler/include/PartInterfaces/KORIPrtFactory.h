#ifndef KORIPrtFactory_h
#define KORIPrtFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;
class KORListValKORISpecObject_var;

extern const IID IID_KORIPrtFactory;

// The part factory: shape features made from a sketch into the current tool. Each creation answers
// the new feature with one reference for the caller, or null when it fails.
class KORIPrtFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtFactory)

public:
  // Extrusions of the sketch's profile along a direction (three doubles; null: the sketch's normal) by
  // two lengths, the first along the direction and the second against it.
  virtual KORISpecObject* CreatePad(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                                    const double* iDirection) = 0;
  virtual KORISpecObject* CreatePocket(KORISpecObject* iSketch, double iFirstLength, double iSecondLength,
                                       const double* iDirection) = 0;
  // Extrusions on the sketch alone, along its normal; their limits are set through KORIPrism.
  virtual KORISpecObject* CreatePadOnSketch(KORISpecObject* iSketch) = 0;
  virtual KORISpecObject* CreatePocketOnSketch(KORISpecObject* iSketch) = 0;
  // Revolutions of the sketch's profile; their angles are set through KORIRevol.
  virtual KORISpecObject* CreateShaft(KORISpecObject* iSketch) = 0;
  virtual KORISpecObject* CreateGroove(KORISpecObject* iSketch) = 0;
  // A split of the current tool's shape by a cutting feature (a plane or a surface), keeping the
  // positive side (iSide 0) or the negative one (1).
  virtual KORISpecObject* CreateSplit(KORISpecObject* iCutter, int iSide) = 0;
  // A thickness of the current tool's shape: the faces (face features) offset by the value.
  virtual KORISpecObject* CreateThickness(const KORListValKORISpecObject_var* iFaces, double iValue) = 0;
  // Sweeps of the sketch's profile along a centre curve (a sketch or a wire feature): a rib adds
  // material, a slot removes it.
  virtual KORISpecObject* CreateRib(KORISpecObject* iSketch, KORISpecObject* iCentre) = 0;
  virtual KORISpecObject* CreateSlot(KORISpecObject* iSketch, KORISpecObject* iCentre) = 0;
  // A surface sewn onto the current tool's shape, the material on one side of it kept (iSide as for
  // a split).
  virtual KORISpecObject* CreateSewing(KORISpecObject* iSurface, int iSide) = 0;
};

KORDeclareHandler(KORIPrtFactory, KORBaseUnknown);

#endif
