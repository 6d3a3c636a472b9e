#include "KORReportBRedge.h"

#include "KORISpecAttrAccess.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportFormServices.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"
#include "KORBrpLocationFeature.h"
#include "KORReportHolders.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
[[noreturn]] void KORBRedgeRefuseReference()
{
  if (ReportTrace(-1) != 0)
    std::cout << "----->  KORReportBRedge::KORReportBRedge :" << std::endl
              << "wrong KORNamingReference format for bredge selector" << std::endl;
  KORReportRaise(KORReportInputError, 0x20001);
}

} // namespace

KORReportBRedge::KORReportBRedge(const KORNamingReference* iReference, KORINamingContext_var iContext)
{
  try
  {
    const KORNamingEtiquette* edge = KORReportEtiquetteOf(iReference);
    std::unique_ptr<KORListPtrKORNamingReference> arguments(edge->GetArgument());
    if (!arguments)
      KORReportRaise(KORReportInputError, 0x20001);
    if (KORReportAtomOf(*edge) != "BEdge" || arguments->Size() != 2 || !(*arguments)[2] ||
        !(*arguments)[2]->IsAKindOf(KORNamingEtiquette::ClassName()))
      KORBRedgeRefuseReference();
    _supportLabel = (*arguments)[1] ? KORBrpLocation::BuildFromReference((*arguments)[1], iContext) : nullptr;
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    const auto* strategy = static_cast<const KORNamingEtiquette*>((*arguments)[2]);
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
    KORReportLabelHolder forget(_supportLabel);
    _supportLabel = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
  if (ReportTrace(-1) > 2)
    DumpLabel();
}

KORNamingReference* KORReportBRedge::GetNamingReference(KORINamingContext_var iContext) const
{
  KORNamingEtiquette* first = nullptr;
  KORNamingEtiquette* second = nullptr;
  KORNamingReference* support = nullptr;
  auto release = [&]() {
    KORNamingReference* held[] = {first, second, support};
    for (KORNamingReference* reference : held)
      if (reference)
        reference->Release();
  };
  try
  {
    _limits1.BuildNamingEtiquette(KORNamingAtom("Limits1"), iContext, first);
    _limits2.BuildNamingEtiquette(KORNamingAtom("Limits2"), iContext, second);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    support = _supportLabel->GetNamingReference(iContext);
    if (!support || !first || !second)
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
  arguments.Append(support);
  arguments.Append(strategy);
  auto* edgeAtom = new KORNamingAtom("BEdge");
  auto* result = new KORNamingEtiquette(edgeAtom, arguments);
  edgeAtom->Release();
  strategy->Release();
  release();
  return result;
}

KORISpecObject_var KORReportBRedge::CreateBrpStartUp(KORIContainer_var& ioContainer)
{
  return KORReportFindBrpStartUp("BrpBRedge", ioContainer);
}

KORISpecObject_var KORReportBRedge::CreateSpecObject(KORIContainer_var& ioContainer)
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
    const KORISpecAttrKey_var supportKey = KORReportAttrKeyOf(access, "_Support");
    const KORISpecAttrKey_var strategyKey = KORReportAttrKeyOf(access, "_Strategy");
    const KORISpecAttrKey_var beginKey = KORReportAttrKeyOf(access, "_BeginLimits");
    const KORISpecAttrKey_var endKey = KORReportAttrKeyOf(access, "_EndLimits");
    access->SetInteger(algo, 1, 0);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecObject_var support = KORBrpFeatureFromLocation(_supportLabel, ioContainer);
    if (!support)
      KORReportRaise(KORReportInputError, 0x20001);
    access->SetSpecObject(supportKey, support, 0);
    const char* name = GetNameFromStrategy(_flag);
    access->SetString(strategyKey, KORUnicodeString(name ? name : "None"), 0);
    _limits1.BuildSpecAttribute(ioContainer, access, beginKey);
    _limits2.BuildSpecAttribute(ioContainer, access, endKey);
  }
  if (ReportTrace(-1) > 3)
    std::cout << (feature ? feature->GetType().ConvertToChar() : " NULL_var ") << std::endl;
  return feature;
}

KORReportBRedge::KORReportBRedge(const KORISpecObject_var& iFeature)
{
  try
  {
    if (!iFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrAccess_var access(iFeature);
    if (!access)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrKey_var algo = KORReportAttrKeyOf(access, "_Algo");
    const KORISpecAttrKey_var supportKey = KORReportAttrKeyOf(access, "_Support");
    const KORISpecAttrKey_var strategyKey = KORReportAttrKeyOf(access, "_Strategy");
    const KORISpecAttrKey_var beginKey = KORReportAttrKeyOf(access, "_BeginLimits");
    const KORISpecAttrKey_var endKey = KORReportAttrKeyOf(access, "_EndLimits");
    access->GetInteger(algo, 0);
    const KORISpecObject_var support = KORReportAttrFeatureOf(access, supportKey, 0);
    _supportLabel = KORBrpLocationFromFeature(support);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORNamingPrintable strategy(access->GetString(strategyKey, 0));
    _flag = GetStrategyFromName(&strategy);
    _limits1.BuildFrom(access, beginKey);
    _limits2.BuildFrom(access, endKey);
  }
  catch (...)
  {
    KORReportLabelHolder forget(_supportLabel);
    _supportLabel = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}
