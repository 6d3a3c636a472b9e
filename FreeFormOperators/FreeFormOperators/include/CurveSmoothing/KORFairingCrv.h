#ifndef KORFairingCrv_h
#define KORFairingCrv_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORNurbsCurve;
class KORPNurbs;

// Fairs a NURBS curve or p-NURBS in place: the inner poles balance staying close to the curve
// against a small third derivative; end poles, knots and weights stay. Each Run fairs further.
class KORFairingCrv
{
public:
  virtual ~KORFairingCrv() = default;
  // A negative factor is ignored.
  virtual void SetSmoothingFactor(double iFactor) = 0;
  virtual void Run() = 0;
};

// A null factory or curve raises 0x20003 ("KORFairingCrv" and the missing type), a NaN or negative
// factor 0x20008; BASIC runs at once.
KORFairingCrv* CreateFairingCrv(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, double iSmoothingFactor,
                                KORSkillValue iSkill);
KORFairingCrv* CreateFairingCrv(KORGeoFactory* iFactory, KORPNurbs* iCurve, double iSmoothingFactor,
                                KORSkillValue iSkill);
void Remove(KORFairingCrv*& ioOperator);

#endif
