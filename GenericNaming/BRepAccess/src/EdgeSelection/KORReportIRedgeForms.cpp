#include "KORReportIRedge.h"

#include "KORFeatureCatalog.h"
#include "KORICatalogManager.h"
#include "KORISpecAttrAccess.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"
#include "KORReportRsur.h"

#include <iostream>
#include <memory>
#include <string>

// The catalog of the stored selections (defined with the feature services).
extern const char* const KORBrpAccessCatalog;

namespace
{
[[noreturn]] void KORIRedgeRefuseReference()
{
  if (ReportTrace(-1) != 0)
    std::cout << "----->  KORReportIRedge::KORReportIRedge :" << std::endl
              << "wrong KORNamingReference format for iredge selector" << std::endl;
  KORReportRaise(KORReportInputError, 0x20001);
}

std::string KORIRedgeAtom(const KORNamingEtiquette& iEtiquette)
{
  const KORNamingAtom* atom = iEtiquette.GetType();
  if (!atom || !atom->GetPrintableName())
    KORReportRaise(KORReportInputError, 0x20001);
  return atom->GetPrintableName()->ConvertToChar();
}

const KORNamingEtiquette* KORIRedgeEtiquette(const KORNamingReference* iReference)
{
  if (!iReference || !iReference->IsAKindOf(KORNamingEtiquette::ClassName()))
    KORReportRaise(KORReportInputError, 0x20001);
  return static_cast<const KORNamingEtiquette*>(iReference);
}

KORISpecAttrKey_var KORIRedgeKey(const KORISpecAttrAccess_var& iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  if (!held)
    KORReportRaise(KORReportInputError, 0x20001);
  return held;
}

KORISpecObject_var KORIRedgeFeature(const KORISpecAttrAccess_var& iFeature, const KORISpecAttrKey_var& iKey)
{
  KORISpecObject* value = iFeature->GetSpecObject(iKey, 0);
  KORISpecObject_var held(value);
  if (value)
    value->Release();
  if (!held)
    KORReportRaise(KORReportInputError, 0x20001);
  return held;
}
} // namespace

KORReportIRedge::KORReportIRedge(const KORNamingReference* iReference, KORINamingContext_var iContext)
{
  try
  {
    const KORNamingEtiquette* edge = KORIRedgeEtiquette(iReference);
    std::unique_ptr<KORListPtrKORNamingReference> arguments(edge->GetArgument());
    if (!arguments)
      KORReportRaise(KORReportInputError, 0x20001);
    if (KORIRedgeAtom(*edge) != "Edge" || arguments->Size() != 3 || !(*arguments)[3] ||
        !(*arguments)[3]->IsAKindOf(KORNamingEtiquette::ClassName()))
      KORIRedgeRefuseReference();
    _leftSupport = new KORReportRsur((*arguments)[1], iContext);
    _rightSupport = new KORReportRsur((*arguments)[2], iContext);
    const auto* strategy = static_cast<const KORNamingEtiquette*>((*arguments)[3]);
    const KORNamingAtom* strategyAtom = strategy->GetType();
    _flag = GetStrategyFromName(strategyAtom ? strategyAtom->GetPrintableName() : nullptr);
    std::unique_ptr<KORListPtrKORNamingReference> blocks(strategy->GetArgument());
    if (!blocks || blocks->Size() != 2)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORNamingEtiquette* first = KORIRedgeEtiquette((*blocks)[1]);
    const KORNamingEtiquette* second = KORIRedgeEtiquette((*blocks)[2]);
    if (KORIRedgeAtom(*first) != "Limits1" || KORIRedgeAtom(*second) != "Limits2")
      KORReportRaise(KORReportInputError, 0x20001);
    _limits1.BuildFrom(first, iContext);
    _limits2.BuildFrom(second, iContext);
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}

KORNamingReference* KORReportIRedge::GetNamingReference(KORINamingContext_var iContext) const
{
  KORNamingEtiquette* first = nullptr;
  KORNamingEtiquette* second = nullptr;
  KORNamingReference* left = nullptr;
  KORNamingReference* right = nullptr;
  auto release = [&]() {
    KORNamingReference* held[] = {first, second, left, right};
    for (KORNamingReference* reference : held)
      if (reference)
        reference->Release();
  };
  try
  {
    _limits1.BuildNamingEtiquette(KORNamingAtom("Limits1"), iContext, first);
    _limits2.BuildNamingEtiquette(KORNamingAtom("Limits2"), iContext, second);
    if (!_leftSupport || !_rightSupport)
      KORReportRaise(KORReportInputError, 0x20001);
    left = _leftSupport->GetNamingReference(iContext);
    right = _rightSupport->GetNamingReference(iContext);
    if (!left || !right || !first || !second)
      KORReportRaise(KORReportInputError, 0x20001);
  }
  catch (...)
  {
    release();
    throw;
  }
  KORListPtrKORNamingReference blocks;
  blocks.Append(first);
  blocks.Append(second);
  const char* name = GetNameFromStrategy(_flag);
  auto* strategyAtom = new KORNamingAtom(name ? name : "None");
  auto* strategy = new KORNamingEtiquette(strategyAtom, blocks);
  strategyAtom->Release();
  KORListPtrKORNamingReference arguments;
  arguments.Append(left);
  arguments.Append(right);
  arguments.Append(strategy);
  auto* edgeAtom = new KORNamingAtom("Edge");
  auto* result = new KORNamingEtiquette(edgeAtom, arguments);
  edgeAtom->Release();
  strategy->Release();
  release();
  if (ReportTrace(-1) >= 3)
    std::cout << "-----> KORReportIRedge::GetNamingReference : dump result ref" << std::endl;
  return result;
}

KORISpecObject_var KORReportIRedge::CreateBrpStartUp(KORIContainer_var& ioContainer)
{
  const KORUnicodeString type("BrpIRedge");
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

KORISpecObject_var KORReportIRedge::CreateSpecObject(KORIContainer_var& ioContainer)
{
  const KORISpecObject_var startUp = CreateBrpStartUp(ioContainer);
  KORISpecObject* made = startUp ? startUp->Instanciate(KORUnicodeString(""), ioContainer) : nullptr;
  KORISpecObject_var feature(made);
  if (made)
    made->Release();
  if (feature)
  {
    KORISpecAttrAccess_var access(feature);
    if (!access)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrKey_var algo = KORIRedgeKey(access, "_Algo");
    const KORISpecAttrKey_var leftKey = KORIRedgeKey(access, "_LeftSupport");
    const KORISpecAttrKey_var rightKey = KORIRedgeKey(access, "_RightSupport");
    const KORISpecAttrKey_var strategyKey = KORIRedgeKey(access, "_Strategy");
    const KORISpecAttrKey_var beginKey = KORIRedgeKey(access, "_BeginLimits");
    const KORISpecAttrKey_var endKey = KORIRedgeKey(access, "_EndLimits");
    if (!_leftSupport || !_rightSupport)
      KORReportRaise(KORReportInputError, 0x20001);
    access->SetInteger(algo, 1, 0);
    const KORISpecObject_var left = _leftSupport->CreateSpecObject(ioContainer);
    const KORISpecObject_var right = _rightSupport->CreateSpecObject(ioContainer);
    if (!left || !right)
      KORReportRaise(KORReportInputError, 0x20001);
    access->SetSpecObject(leftKey, left, 0);
    access->SetSpecObject(rightKey, right, 0);
    const char* name = GetNameFromStrategy(_flag);
    access->SetString(strategyKey, KORUnicodeString(name ? name : "None"), 0);
    _limits1.BuildSpecAttribute(ioContainer, access, beginKey);
    _limits2.BuildSpecAttribute(ioContainer, access, endKey);
  }
  if (ReportTrace(-1) >= 3)
    std::cout << "-----> KORReportIRedge::CreateSpecObject : dump feature form :" << std::endl
              << (feature ? feature->GetType().ConvertToChar() : " NULL_var ") << std::endl;
  return feature;
}

KORReportIRedge::KORReportIRedge(KORISpecObject_var iFeature)
{
  const int level = ReportTrace(-1);
  auto step = [level](const char* iWhat) {
    if (level >= 3)
      std::cout << "-----> KORReportIRedge::KORReportIRedge :" << iWhat << std::endl;
  };
  try
  {
    if (!iFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrAccess_var access(iFeature);
    if (!access)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrKey_var algo = KORIRedgeKey(access, "_Algo");
    const KORISpecAttrKey_var leftKey = KORIRedgeKey(access, "_LeftSupport");
    const KORISpecAttrKey_var rightKey = KORIRedgeKey(access, "_RightSupport");
    const KORISpecAttrKey_var strategyKey = KORIRedgeKey(access, "_Strategy");
    const KORISpecAttrKey_var beginKey = KORIRedgeKey(access, "_BeginLimits");
    const KORISpecAttrKey_var endKey = KORIRedgeKey(access, "_EndLimits");
    access->GetInteger(algo, 0);
    _leftSupport = new KORReportRsur(KORIRedgeFeature(access, leftKey));
    step(" build left support ok");
    _rightSupport = new KORReportRsur(KORIRedgeFeature(access, rightKey));
    step(" build right support ok");
    const KORNamingPrintable strategy(access->GetString(strategyKey, 0));
    _flag = GetStrategyFromName(&strategy);
    step(" build strategy ok");
    _limits1.BuildFrom(access, beginKey);
    step(" build limits1 ok");
    _limits2.BuildFrom(access, endKey);
    step(" build limits2 ok");
    step(" end of build");
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}
