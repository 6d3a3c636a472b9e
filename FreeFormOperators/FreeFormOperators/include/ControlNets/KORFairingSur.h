#ifndef KORFairingSur_h
#define KORFairingSur_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORNurbsSurface;

// Fairs a NURBS surface in place: the inner poles balance staying close to the surface (L2) against a
// small third derivative along U and along V. Border rows and columns of poles, knots and weights stay.
// Each Run fairs the current poles again.
class KORFairingSur
{
public:
  virtual ~KORFairingSur() = default;
  // A negative factor is ignored; a factor giving the current weights changes nothing.
  virtual void SetSmoothingFactor(double iFactor) = 0;
  virtual void Run() = 0;
};

// A null factory or surface raises 0x20003 ("KORFairingSur" and the missing type), a NaN, infinite or
// negative factor 0x20008, a working matrix that cannot be inverted 0x2000c; BASIC runs at once.
KORFairingSur* CreateFairingSur(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, double iSmoothingFactor,
                                KORSkillValue iSkill);
void Remove(KORFairingSur*& ioOperator);

#endif
