#include "KORReportIRedge.h"

#include "KORISpecAttrAccess.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportFormServices.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"
#include "KORReportRsur.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
[[noreturn]] void KORIRedgeRefuseReference()
{
  if (ReportTrace(-1) != 0)
    std::cout << "----->  KORReportIRedge::KORReportIRedge :" << std::endl
              << "wrong KORNamingReference format for iredge selector" << std::endl;
  KORReportRaise(KORReportInputError, 0x20001);
}

} // namespace

KORReportIRedge::KORReportIRedge(const KORNamingReference* iReference, KORINamingContext_var iContext)
{
  try
  {
    const KORNamingEtiquette* edge = KORReportEtiquetteOf(iReference);
    std::unique_ptr<KORListPtrKORNamingReference> arguments(edge->GetArgument());
    if (!arguments)
      KORReportRaise(KORReportInputError, 0x20001);
    if (KORReportAtomOf(*edge) != "Edge" || arguments->Size() != 3 || !(*arguments)[3] ||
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
    const KORNamingEtiquette* first = KORReportEtiquetteOf((*blocks)[1]);
    const KORNamingEtiquette* second = KORReportEtiquetteOf((*blocks)[2]);
    if (KORReportAtomOf(*first) != "Limits1" || KORReportAtomOf(*second) != "Limits2")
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
  return KORReportFindBrpStartUp("BrpIRedge", ioContainer);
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
    const KORISpecAttrKey_var algo = KORReportAttrKeyOf(access, "_Algo");
    const KORISpecAttrKey_var leftKey = KORReportAttrKeyOf(access, "_LeftSupport");
    const KORISpecAttrKey_var rightKey = KORReportAttrKeyOf(access, "_RightSupport");
    const KORISpecAttrKey_var strategyKey = KORReportAttrKeyOf(access, "_Strategy");
    const KORISpecAttrKey_var beginKey = KORReportAttrKeyOf(access, "_BeginLimits");
    const KORISpecAttrKey_var endKey = KORReportAttrKeyOf(access, "_EndLimits");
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
    const KORISpecAttrKey_var algo = KORReportAttrKeyOf(access, "_Algo");
    const KORISpecAttrKey_var leftKey = KORReportAttrKeyOf(access, "_LeftSupport");
    const KORISpecAttrKey_var rightKey = KORReportAttrKeyOf(access, "_RightSupport");
    const KORISpecAttrKey_var strategyKey = KORReportAttrKeyOf(access, "_Strategy");
    const KORISpecAttrKey_var beginKey = KORReportAttrKeyOf(access, "_BeginLimits");
    const KORISpecAttrKey_var endKey = KORReportAttrKeyOf(access, "_EndLimits");
    access->GetInteger(algo, 0);
    _leftSupport = new KORReportRsur(KORReportAttrFeatureOf(access, leftKey, 0));
    step(" build left support ok");
    _rightSupport = new KORReportRsur(KORReportAttrFeatureOf(access, rightKey, 0));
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
