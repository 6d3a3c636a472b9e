#include "KORFrFProfile.h"

#include "KORFrFOpeInputError.h"
#include "KORFrFProfileMk2.h"

KORFrFProfile* CreateProfile(long iCount, KORNurbsCurve** iCurves, const KORMathAxis* iAxis)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFProfile", "KORNurbsCurve");
  return new KORFrFProfileMk2(iCount, iCurves, iAxis);
}

KORFrFProfile* CreateProfile(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORFrFCompositeCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORGeoFactory");
  return new KORFrFProfileMk2(iFactory, iCurve, nullptr, nullptr);
}

KORFrFProfile* CreateProfile(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve,
                             KORListPtrKORFrFNurbsMultiForm* iSegments)
{
  if (!iCurve || !iSegments)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORFrFCompositeCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORGeoFactory");
  return new KORFrFProfileMk2(iFactory, iCurve, nullptr, iSegments);
}

KORFrFProfile* CreateProfile(const KORFrFProfile* iProfile)
{
  if (!iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORFrFProfile");
  const auto* profile = dynamic_cast<const KORFrFProfileMk2*>(iProfile);
  if (!profile)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFProfile");
  return new KORFrFProfileMk2(*profile);
}

void Remove(KORFrFProfile*& ioProfile)
{
  delete ioProfile;
  ioProfile = nullptr;
}
