#include "KORReportRsur.h"

#include "KORBrpFeatureServices.h"
#include "KORBrpLocationFeature.h"
#include "KORFeatureCatalog.h"
#include "KORICatalogManager.h"
#include "KORISpecAttrAccess.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportRsurShared.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
[[noreturn]] void KORRsurRefuseReference()
{
  if (ReportTrace(-1) >= 1)
    std::cout << "-----> KORReportRsur::KORReportRsur :" << std::endl
              << "wrong KORNamingReference format for rsur selector" << std::endl;
  KORReportRaise(KORReportInputError, 0x20001);
}

// An attribute key of a feature (GetAttrKey gives a reference of its own).
KORISpecAttrKey_var KORRsurKey(const KORISpecAttrAccess_var& iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

// The four attributes of a face feature; the input error when one is missing.
struct KORRsurFeatureKeys
{
  explicit KORRsurFeatureKeys(const KORISpecAttrAccess_var& iFeature)
  {
    if (!iFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    algo = KORRsurKey(iFeature, "_Algo");
    support = KORRsurKey(iFeature, "_Support");
    strategy = KORRsurKey(iFeature, "_Strategy");
    limits = KORRsurKey(iFeature, "_Limits");
    if (!algo || !support || !strategy || !limits)
      KORReportRaise(KORReportInputError, 0x20001);
  }

  KORISpecAttrKey_var algo;
  KORISpecAttrKey_var support;
  KORISpecAttrKey_var strategy;
  KORISpecAttrKey_var limits;
};
} // namespace

KORReportRsur::KORReportRsur(const KORNamingReference* iReference, KORINamingContext_var iContext)
{
  try
  {
    if (!iReference || !iReference->IsAKindOf(KORNamingEtiquette::ClassName()))
      KORReportRaise(KORReportInputError, 0x20001);
    const auto* etiquette = static_cast<const KORNamingEtiquette*>(iReference);
    std::unique_ptr<KORListPtrKORNamingReference> arguments(etiquette->GetArgument());
    if (!arguments)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORNamingAtom* type = etiquette->GetType();
    const std::string name = type && type->GetPrintableName() ? type->GetPrintableName()->ConvertToChar() : "";
    KORNamingReference* support = (*arguments)[1];
    KORNamingReference* limits = (*arguments)[2];
    if (name != "Face" || arguments->Size() != 2 || !limits || !limits->IsAKindOf(KORNamingEtiquette::ClassName()))
      KORRsurRefuseReference();
    _supportLabel = support ? KORBrpLocation::BuildFromReference(support, iContext) : nullptr;
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    const auto* limitsEtiquette = static_cast<const KORNamingEtiquette*>(limits);
    const KORNamingAtom* strategy = limitsEtiquette->GetType();
    _flag = GetStrategyFromName(strategy ? strategy->GetPrintableName() : nullptr);
    _limits.BuildFrom(limitsEtiquette, iContext);
  }
  catch (...)
  {
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
}

KORNamingReference* KORReportRsur::GetNamingReference(KORINamingContext_var iContext) const
{
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  KORNamingReference* support = _supportLabel->GetNamingReference(iContext);
  if (!support)
    KORReportRaise(KORReportInputError, 0x20001);
  KORNamingEtiquette* limits = nullptr;
  try
  {
    const char* strategyName = GetNameFromStrategy(_flag);
    const KORNamingAtom strategy(strategyName ? strategyName : "None");
    _limits.BuildNamingEtiquette(strategy, iContext, limits);
  }
  catch (...)
  {
    support->Release();
    throw;
  }
  KORListPtrKORNamingReference arguments;
  arguments.Append(support);
  arguments.Append(limits);
  auto* face = new KORNamingAtom("Face");
  auto* result = new KORNamingEtiquette(face, arguments);
  face->Release();
  support->Release();
  limits->Release();
  if (ReportTrace(-1) >= 3)
    std::cout << "-----> KORReportRsur::GetNamingReference : Face etiquette made" << std::endl;
  return result;
}

KORISpecObject_var KORReportRsur::CreateBrpStartUp(KORIContainer_var& ioContainer)
{
  const KORUnicodeString type("BrpRsur");
  KORBaseUnknown* found = FindStartUp(KORISpecObject::ClassName(), type, type, ioContainer);
  if (!found)
  {
    const KORICatalogManager_var manager(ioContainer);
    if (manager)
    {
      if (KORBaseUnknown* catalog = manager->OpenCatalog(KORBrpAccessCatalog, KORIContainer::ClassName()))
      {
        found = FindStartUp(KORISpecObject::ClassName(), type, type, ioContainer);
        catalog->Release();
      }
    }
  }
  KORISpecObject_var startUp(found);
  if (found)
    found->Release();
  return startUp;
}

KORISpecObject_var KORReportRsur::CreateSpecObject(KORIContainer_var& ioContainer)
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> KORReportRsur::CreateSpecObject <-----" << std::endl;
  const KORISpecObject_var startUp = CreateBrpStartUp(ioContainer);
  KORISpecObject* made = startUp ? startUp->Instanciate(KORUnicodeString(""), ioContainer) : nullptr;
  KORISpecObject_var feature(made);
  if (made)
    made->Release();
  if (!feature)
    return feature;
  KORISpecAttrAccess_var access(feature);
  const KORRsurFeatureKeys keys(access);
  access->SetInteger(keys.algo, 1, 0);
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  KORISpecObject_var support = KORBrpFeatureFromLocation(_supportLabel, ioContainer);
  if (!support)
    KORReportRaise(KORReportInputError, 0x20001);
  access->SetSpecObject(keys.support, support, 0);
  const char* strategy = GetNameFromStrategy(_flag);
  access->SetString(keys.strategy, KORUnicodeString(strategy ? strategy : "None"), 0);
  _limits.BuildSpecAttribute(ioContainer, access, keys.limits);
  if (level > 3)
    std::cout << "-----> KORReportRsur::CreateSpecObject : dump feature form :" << std::endl
              << feature->GetType().ConvertToChar() << std::endl;
  return feature;
}

KORReportRsur::KORReportRsur(KORISpecObject_var iFeature)
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> Build Rsur from KORISpecObject" << std::endl;
  try
  {
    if (!iFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrAccess_var access(iFeature);
    const KORRsurFeatureKeys keys(access);
    access->GetInteger(keys.algo, 0);
    KORISpecObject* support = access->GetSpecObject(keys.support, 0);
    KORISpecObject_var supportFeature(support);
    if (support)
      support->Release();
    if (!supportFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    _supportLabel = KORBrpLocationFromFeature(supportFeature);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORNamingPrintable strategy(access->GetString(keys.strategy, 0));
    _flag = GetStrategyFromName(&strategy);
    if (level >= 3)
      std::cout << "Nbr of limits : " << access->GetListSize(keys.limits) << std::endl;
    _limits.BuildFrom(access, keys.limits);
  }
  catch (...)
  {
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
  if (level >= 3)
    DumpLabel();
}
