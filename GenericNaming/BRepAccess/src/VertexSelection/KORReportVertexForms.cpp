#include "KORReportVertex.h"

#include "KORISpecAttrAccess.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportFormServices.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
[[noreturn]] void KORVertexRefuseReference()
{
  if (ReportTrace(-1) != 0)
    std::cout << "-----> KORReportVertex::KORReportVertex :" << std::endl
              << "wrong KORNamingReference format for vertex selector" << std::endl;
  KORReportRaise(KORReportInputError, 0x20001);
}

std::string KORVertexAtomName(const KORNamingEtiquette& iEtiquette)
{
  const KORNamingAtom* atom = iEtiquette.GetType();
  if (!atom || !atom->GetPrintableName())
    KORVertexRefuseReference();
  return atom->GetPrintableName()->ConvertToChar();
}

void KORVertexReleaseAll(KORListPtrKORNamingReference& ioReferences)
{
  for (KORNamingReference* reference : ioReferences)
    if (reference)
      reference->Release();
  ioReferences.RemoveAll();
}

// The three attributes of a vertex feature; the input error when one is missing.
struct KORVertexFeatureKeys
{
  explicit KORVertexFeatureKeys(const KORISpecAttrAccess_var& iFeature)
  {
    if (!iFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    algo = KORReportAttrKeyOf(iFeature, "_Algo");
    supports = KORReportAttrKeyOf(iFeature, "_Supports");
    strategy = KORReportAttrKeyOf(iFeature, "_Strategy");
    if (!algo || !supports || !strategy)
      KORReportRaise(KORReportInputError, 0x20001);
  }

  KORISpecAttrKey_var algo;
  KORISpecAttrKey_var supports;
  KORISpecAttrKey_var strategy;
};

void KORVertexForget(KORListPtrKORReportSelect& ioSupports)
{
  for (KORReportSelect* support : ioSupports)
    delete support;
  ioSupports.RemoveAll();
}
} // namespace

KORReportVertex::KORReportVertex(const KORNamingReference* iReference, KORINamingContext_var iContext)
{
  const int level = ReportTrace(-1);
  try
  {
    if (!iReference || !iReference->IsAKindOf(KORNamingEtiquette::ClassName()))
      KORReportRaise(KORReportInputError, 0x20001);
    const auto* vertex = static_cast<const KORNamingEtiquette*>(iReference);
    std::unique_ptr<KORListPtrKORNamingReference> arguments(vertex->GetArgument());
    if (!arguments)
      KORReportRaise(KORReportInputError, 0x20001);
    if (KORVertexAtomName(*vertex) != "Vertex" || arguments->Size() != 1 || !(*arguments)[1] ||
        !(*arguments)[1]->IsAKindOf(KORNamingEtiquette::ClassName()))
      KORVertexRefuseReference();
    const auto* neighbours = static_cast<const KORNamingEtiquette*>((*arguments)[1]);
    if (KORVertexAtomName(*neighbours) != "Neighbours")
      KORVertexRefuseReference();
    std::unique_ptr<KORListPtrKORNamingReference> supports(neighbours->GetArgument());
    if (!supports)
      KORVertexRefuseReference();
    if (level >= 3)
      std::cout << " nbr of supports : " << supports->Size() << std::endl;
    for (int i = 1; i <= supports->Size(); ++i)
    {
      if (level >= 3)
        std::cout << " build support " << i;
      KORReportSelect* support = (*supports)[i] ? GetSelect((*supports)[i], iContext) : nullptr;
      if (!support)
        KORReportRaise(KORReportInputError, 0x20001);
      _supports.Append(support);
      if (level >= 3)
        std::cout << " ok" << std::endl;
    }
    if (level >= 3)
      std::cout << " end of build" << std::endl;
  }
  catch (...)
  {
    KORVertexForget(_supports);
    throw;
  }
}

KORNamingReference* KORReportVertex::GetNamingReference(KORINamingContext_var iContext) const
{
  std::cout << "-----> KORReportVertex::GetNamingReference <----- " << std::endl;
  KORListPtrKORNamingReference references;
  try
  {
    for (const KORReportSelect* support : _supports)
    {
      if (!support)
        KORReportRaise(KORReportInternalError, 0x20001);
      KORNamingReference* reference = support->GetNamingReference(iContext);
      if (!reference)
        KORReportRaise(KORReportInputError, 0x20001);
      references.Append(reference);
    }
  }
  catch (...)
  {
    KORVertexReleaseAll(references);
    throw;
  }
  auto* neighboursAtom = new KORNamingAtom("Neighbours");
  auto* neighbours = new KORNamingEtiquette(neighboursAtom, references);
  neighboursAtom->Release();
  KORVertexReleaseAll(references);
  KORListPtrKORNamingReference arguments;
  arguments.Append(neighbours);
  auto* vertexAtom = new KORNamingAtom("Vertex");
  auto* result = new KORNamingEtiquette(vertexAtom, arguments);
  vertexAtom->Release();
  neighbours->Release();
  std::cout << "<----- End of KORReportVertex::GetNamingReference -----> " << std::endl;
  return result;
}

KORISpecObject_var KORReportVertex::CreateBrpStartUp(KORIContainer_var& ioContainer)
{
  return KORReportFindBrpStartUp("BrpVertex", ioContainer);
}

KORISpecObject_var KORReportVertex::CreateSpecObject(KORIContainer_var& ioContainer)
{
  std::cout << "-----> KORReportVertex::CreateSpecObject <----- " << std::endl;
  const KORISpecObject_var startUp = CreateBrpStartUp(ioContainer);
  KORISpecObject* made = startUp ? startUp->Instanciate(KORUnicodeString(""), ioContainer) : nullptr;
  KORISpecObject_var feature(made);
  if (made)
    made->Release();
  if (feature)
  {
    KORISpecAttrAccess_var access(feature);
    const KORVertexFeatureKeys keys(access);
    access->SetInteger(keys.algo, 1, 0);
    for (KORReportSelect* support : _supports)
    {
      if (!support)
        KORReportRaise(KORReportInternalError, 0x20001);
      const KORISpecObject_var supportFeature = support->CreateSpecObject(ioContainer);
      if (!supportFeature)
        KORReportRaise(KORReportInputError, 0x20001);
      access->SetSpecObject(keys.supports, supportFeature, access->GetListSize(keys.supports) + 1);
    }
    const char* strategy = GetNameFromStrategy(GetFlag());
    access->SetString(keys.strategy, KORUnicodeString(strategy ? strategy : "None"), 0);
  }
  if (ReportTrace(-1) >= 2)
  {
    std::cout << "-----> KORReportVertex::CreateSpecObject : dump feature form :" << std::endl;
    std::cout << (feature ? feature->GetType().ConvertToChar() : " NULL_var ") << std::endl;
  }
  std::cout << "<----- End Of KORReportVertex::CreateSpecObject -----> " << std::endl;
  return feature;
}

KORReportVertex::KORReportVertex(KORISpecObject_var iFeature)
{
  try
  {
    if (!iFeature)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORISpecAttrAccess_var access(iFeature);
    const KORVertexFeatureKeys keys(access);
    access->GetInteger(keys.algo, 0);
    const int count = access->GetListSize(keys.supports);
    for (int i = 1; i <= count; ++i)
    {
      KORISpecObject* value = access->GetSpecObject(keys.supports, i);
      KORISpecObject_var supportFeature(value);
      if (value)
        value->Release();
      KORReportSelect* support = supportFeature ? GetSelect(supportFeature) : nullptr;
      if (!support)
        KORReportRaise(KORReportInputError, 0x20001);
      _supports.Append(support);
    }
    const KORNamingPrintable strategy(access->GetString(keys.strategy, 0));
    if (GetStrategyFromName(&strategy) != KORReportPartition::None)
      KORReportRaise(KORReportInputError, 0x20001);
  }
  catch (...)
  {
    KORVertexForget(_supports);
    throw;
  }
}
