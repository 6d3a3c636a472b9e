#include "KORFrFProfile.h"

#include "KORConvertCrvToNurbsCrv.h"
#include "KORCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfileMk2.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORNurbsCurve.h"

#include <memory>
#include <vector>

namespace
{
struct FrFProfileConverterDeleter
{
  void operator()(KORConvertCrvToNurbsCrv* iConverter) const { Remove(iConverter); }
};

// The NURBS curves converted for a creation; those the conversions made go again unless kept.
class FrFProfileConversions
{
public:
  explicit FrFProfileConversions(KORGeoFactory* iFactory) : _factory(iFactory) {}
  ~FrFProfileConversions()
  {
    if (_kept)
      return;
    for (size_t i = 0; i < _curves.size(); ++i)
      if (_curves[i] != _inputs[i])
        _factory->Remove(_curves[i], KORITOVContainer::KORRemoveObjectOnly);
  }
  FrFProfileConversions(const FrFProfileConversions&) = delete;
  FrFProfileConversions& operator=(const FrFProfileConversions&) = delete;

  void Add(KORCurve* iInput)
  {
    const std::unique_ptr<KORConvertCrvToNurbsCrv, FrFProfileConverterDeleter> converter(
      CreateConvertCrvToNurbsCrv(_factory, *iInput, BASIC));
    KORNurbsCurve* nurbs = converter->GetNurbsCurve();
    if (!nurbs)
      KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "ConvertCrvToNurbsCrv");
    _inputs.push_back(iInput);
    _curves.push_back(nurbs);
  }
  KORNurbsCurve** Curves() { return _curves.data(); }
  void Keep() { _kept = true; }

private:
  KORGeoFactory* _factory;
  std::vector<KORCurve*> _inputs;
  std::vector<KORNurbsCurve*> _curves;
  bool _kept = false;
};
} // namespace

KORFrFProfile* CreateProfile(KORGeoFactory* iFactory, long iCount, KORCurve** iCurves, const KORMathAxis* iAxis)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORGeoFactory");
  if (iCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbCurves");
  for (long i = 0; i < iCount; ++i)
    if (!iCurves[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORCurve");
  KORGeoFactory* implicit = iFactory->GetImplicitGeoFactory();
  FrFProfileConversions conversions(implicit ? implicit : iFactory);
  for (long i = 0; i < iCount; ++i)
    conversions.Add(iCurves[i]);
  auto profile = std::make_unique<KORFrFProfileMk2>(iCount, conversions.Curves(), iAxis);
  profile->ChangeParametricSpace(iCurves, iCount);
  // The intermediate curves stay in the implicit factory once the profile is made.
  conversions.Keep();
  return profile.release();
}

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
