#include "KORCSGSolidOlv.h"

#include "KORCSGBrep.h"
#include "KORCSGError.h"
#include "KORCSGSolidLateTypes.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORIConvertEntity.h"
#include "KORIMechanicalTool.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIPrtBooleanFactory.h"
#include "KORListPtrKORFormat.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"

#include <set>
#include <vector>

KORImplementClass(KORCSGSolidOlv, DataExtension, KORCSGSolid, FromSolidOlvtoPart)
KORCSGServeSolidInterfaces(KORCSGSolidOlv, "KOR_17_2")

namespace
{
// The relation number of an element in the solid; a refusal raises "Impossible".
int KORCSGSolidOlvRelation(int iSolid, int iElement)
{
  int relation = 0, code = 0;
  lecnu2(iSolid, iElement, relation, code);
  if (code)
    KORCSGRaiseImpossible();
  return relation;
}

// Names a pasted feature after a legacy element.
void KORCSGSolidOlvNameAfter(const KORISpecObject_var& iFeature, int iModel, int iElement)
{
  KORUnicodeString name;
  GetOlvIdForFeature(iModel, iElement, iElement, &name);
  SetNameOnFeature(iFeature, name, 0);
}
} // namespace

KORCSGSolidOlv::KORCSGSolidOlv(KORBaseUnknown* iElementObject) : KORCSGSolid(iElementObject)
{
  KORCSGMigrationFrame("KORCSGSolidOlv::KORCSGSolidOlv()", [this] { SetIsAOlv(1); });
}

KORCSGSolidOlv::~KORCSGSolidOlv() = default;

KORExtensionAdapter* KORCSGSolidOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new (std::nothrow) KORCSGSolidOlv(iElementObject);
}

KORRawCollint KORCSGSolidOlv::CreateListOfFR(int iElement)
{
  return KORCSGMigrationFrame("KORRawCollint KORCSGSolidOlv::CreateListOfFR(int)", [iElement] {
    KORRawCollint faces;
    std::set<int> seen;
    int previous = 0, next = 0, end = 0, code = 0;
    for (;;)
    {
      sofrsa(iElement, 1, previous, next, end, code);
      if (code)
        KORCSGRaiseImpossible();
      if (end)
        return faces;
      // A walk that comes back to a face would never end.
      if (!seen.insert(next).second)
        KORCSGRaiseImpossible();
      faces.Append(next);
      previous = next;
    }
  });
}

KORISpecObject_var KORCSGSolidOlv::CreateDatumFromFR(KORRawCollint iElements, KORIPrtContainer_var iContainer)
{
  return KORCSGMigrationFrame(
    "KORISpecObject_var KORCSGSolidOlv::CreateDatumFromFR(KORRawCollint, KORIPrtContainer_var)", [&] {
      const KORFormat* format = KORFormat::GetRegisteredFormat("KORVA_RESULT");
      const KORIPrtBooleanFactory_var booleans(static_cast<KORBaseUnknown*>(iContainer));
      const KORIContainer_var target(static_cast<KORBaseUnknown*>(iContainer));
      if (!format || !booleans || !target)
        KORCSGRaiseImpossible();
      const KORIMfSynchroFailureReportMng_var failures(iContainer->GetPart());
      int model = GetModel();
      const int first = iElements.Size() > 0 ? iElements[1] : 0;

      KORISpecObject_var accumulated;
      for (int i = 1; i <= iElements.Size(); ++i)
      {
        const int element = iElements[i];
        SetCurrentModelOnNuv(&model);
        KORBaseUnknown* bound = KORVABindInterface(element, KORIConvertEntity::ClassId(), 1);
        const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
        if (bound)
          bound->Release();
        if (!converter)
          return KORISpecObject_var();
        const int failuresBefore = failures ? failures->GetMessageCount() : 0;
        KORFormat asked(format->GetName());
        KORListPtrKORFormat formats;
        formats.Append(&asked);
        const KORListValKORBaseUnknown_var made = converter->ConvertEntity(&formats, target);
        if (failures && failures->GetMessageCount() == failuresBefore + 1)
          return KORISpecObject_var();
        if (made.Size() != 1)
          KORCSGRaiseImpossible();
        const KORISpecObject_var feature(made[1]);
        // A face that did not paste answers the part's main tool in its place: a body is no face.
        if (!feature || KORIMechanicalTool_var(static_cast<KORBaseUnknown*>(feature)))
          return KORISpecObject_var();
        if (i == 1)
        {
          if (GetJsol() != first)
            KORCSGSolidOlvNameAfter(feature, model, first);
          accumulated = feature;
          continue;
        }
        const KORISpecObject_var father(iContainer->GetFather(feature));
        // A face pasted into the body that holds the faces before it is already with them.
        const KORISpecObject* holding = iContainer->GetFather(accumulated);
        if (!father || (holding && father->IsEqual(holding)))
          continue;
        KORISpecObject* assembled = booleans->CreateAssemble(accumulated, father);
        accumulated = KORISpecObject_var(assembled);
        if (assembled)
          assembled->Release();
        if (!accumulated)
          return accumulated;
        if (GetJsol() != first)
          KORCSGSolidOlvNameAfter(father, model, element);
      }
      return accumulated;
    });
}

void KORCSGSolidOlv::BuildListOfBrep()
{
  KORCSGMigrationFrame("void KORCSGSolidOlv::BuildListOfBrep()", [this] {
    int model = GetModel();
    SetCurrentModelOnNuv(&model);
    auto* breps = new std::vector<KORCSGUnknown*>;
    SetBrepList(nullptr);
    std::set<int> seen;
    int previous = 0, next = 0;
    try
    {
      for (lecchn(122, GetJsol(), previous, next); next != 0 && seen.insert(next).second;
           lecchn(122, GetJsol(), previous, next))
      {
        int type = 0, subtype = 0;
        lectyp(next, type, subtype);
        if (type == 254 && subtype == 2)
          breps->push_back(new KORCSGBrep(next, this));
        previous = next;
      }
    }
    catch (...)
    {
      for (KORCSGUnknown* brep : *breps)
        brep->Release();
      delete breps;
      throw;
    }
    if (breps->empty())
    {
      delete breps;
      return;
    }
    SetBrepList(breps);
  });
}

KORRawCollint KORCSGSolidOlv::GetBrep(KORRawCollint& ioElements, int iForbidden)
{
  return KORCSGMigrationFrame("KORRawCollint KORCSGSolidOlv::GetBrep(KORRawCollint&, int)", [&] {
    KORRawCollint parents;
    const std::vector<KORCSGUnknown*>* breps = GetBrepList();
    if (!breps)
      return parents;
    int model = GetModel();
    SetCurrentModelOnNuv(&model);
    std::vector<int> relations;
    for (int i = 1; i <= ioElements.Size(); ++i)
      relations.push_back(KORCSGSolidOlvRelation(GetJsol(), ioElements[i]));
    const int forbidden = iForbidden ? KORCSGSolidOlvRelation(GetJsol(), iForbidden) : 0;

    const KORCSGBrep* chosen = nullptr;
    int chosenCount = 0;
    for (KORCSGUnknown* item : *breps)
    {
      const auto* brep = static_cast<const KORCSGBrep*>(item);
      const int count = brep->GetNbIrel(relations, forbidden);
      if (count > 0 && (!chosen || count < chosenCount))
      {
        chosen = brep;
        chosenCount = count;
      }
    }
    const int given = ioElements.Size();
    const bool accepted =
      chosen && ((chosenCount > 1 && (forbidden != 0 || given != 1)) || (chosenCount == 1 && given == 1));
    if (!accepted)
      return parents;
    const int element = chosen->GetAddressOlv();
    int count = 0, code = 0;
    lecnpa(element, count, code);
    if (code)
      KORCSGRaiseImpossible();
    for (int rank = 1; rank <= count; ++rank)
    {
      int parent = 0;
      lecpa2(element, rank, parent, code);
      if (code)
        KORCSGRaiseImpossible();
      parents.Append(parent);
    }
    return parents;
  });
}
