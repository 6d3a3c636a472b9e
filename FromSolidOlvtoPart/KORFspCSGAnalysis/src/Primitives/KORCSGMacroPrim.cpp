#include "KORCSGMacroPrim.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGSolid.h"
#include "KORCSGSweep.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORFormat.h"
#include "KORICheckGeometry.h"
#include "KORIConvertEntity.h"
#include "KORIContainer.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtManagement.h"
#include "KORIPrtPart.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORUnicodeString.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvPlacementRead.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

KORImplementClass(KORCSGMacroPrim, DataExtension, KORCSGPrimitive, FromSolidOlvtoPart)

namespace
{
using KORCSGMacroPlacement = std::array<double, 12>;

constexpr KORCSGMacroPlacement KORCSGMacroIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
// The most operations or results a nested solid's status may announce.
constexpr long KORCSGMacroMaxAnnounced = 100000;

// The solids and dittos whose walk is under way, across the nested conversions a walk starts: one met
// again would walk itself without end. Conversions run one at a time on the caller's thread.
std::vector<int>& KORCSGMacroUnderWay()
{
  static std::vector<int> elements;
  return elements;
}

// The dittos walked and solids checked since the outermost walk began, nested conversions included.
int& KORCSGMacroWalksDone()
{
  static int walks = 0;
  return walks;
}

// False once the outermost walk has walked more than it may.
bool KORCSGMacroTakeWalk() { return ++KORCSGMacroWalksDone() <= KORCSGMacroPrim::MaxWalks; }

bool KORCSGMacroIsUnderWay(int iElement)
{
  const std::vector<int>& elements = KORCSGMacroUnderWay();
  return std::find(elements.begin(), elements.end(), iElement) != elements.end();
}

// Keeps elements under way while it lives.
class KORCSGMacroWalk
{
public:
  KORCSGMacroWalk() = default;
  KORCSGMacroWalk(const KORCSGMacroWalk&) = delete;
  KORCSGMacroWalk& operator=(const KORCSGMacroWalk&) = delete;
  ~KORCSGMacroWalk()
  {
    std::vector<int>& elements = KORCSGMacroUnderWay();
    elements.resize(elements.size() - static_cast<size_t>(_count));
  }
  // False, with nothing added, when the element is under way already or the walk is too deep.
  bool Enter(int iElement)
  {
    if (iElement == 0)
      return true;
    if (KORCSGMacroIsUnderWay(iElement) ||
        KORCSGMacroUnderWay().size() >= static_cast<size_t>(2 * KORCSGMacroPrim::MaxDepth))
      return false;
    KORCSGMacroUnderWay().push_back(iElement);
    ++_count;
    return true;
  }

private:
  int _count = 0;
};

KORCSGMacroPlacement KORCSGMacroProduct(const double* iLeft, const KORCSGMacroPlacement& iRight)
{
  KORCSGMacroPlacement product{};
  (KORMathTransformation(iLeft) * KORMathTransformation(iRight.data())).GetCoef(product.data());
  return product;
}

// The elements of type iType that a set holds, in order; each once.
std::vector<int> KORCSGMacroHeld(int iSet, int iType)
{
  std::vector<int> held;
  std::set<int> seen;
  int cursor = 0, element = 0, end = 0, code = 0;
  for (;;)
  {
    recesc(iSet, iType, cursor, element, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end || element == 0 || !seen.insert(element).second)
      return held;
    held.push_back(element);
  }
}

// The geometric sets (type and subtype 0) on chain 122 of a detail; a chain that comes back ends.
std::vector<int> KORCSGMacroSets(int iDetail)
{
  std::vector<int> sets;
  std::set<int> seen;
  int previous = 0, next = 0;
  for (;;)
  {
    lecchn(122, iDetail, previous, next);
    if (next == 0 || !seen.insert(next).second)
      return sets;
    int type = 0, subtype = 0;
    lectyp(next, type, subtype);
    if (type == 0 && subtype == 0)
    {
      CSGTrace.traput(" KORCSGMacroPrim::CheckAllSolids set geo found \n");
      sets.push_back(next);
    }
    previous = next;
  }
}

// Message iRank read as a whole decimal count within what a solid can announce; false otherwise.
bool KORCSGMacroCount(const KORListValKORUnicodeString& iMessages, int iRank, int& oCount)
{
  if (iRank > iMessages.Size())
    return false;
  const std::string text = iMessages[iRank].ConvertToChar();
  const auto isDigit = [](char iChar) { return iChar >= '0' && iChar <= '9'; };
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), isDigit))
    return false;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > KORCSGMacroMaxAnnounced)
    return false;
  oCount = static_cast<int>(value);
  return true;
}

// The nested solid's check in the feature format: 0, 1 or 2 (any other answer, or no check, 2).
int KORCSGMacroSolidStatus(int iElement, KORListValKORUnicodeString& oMessages)
{
  KORBaseUnknown* bound = KORVABindInterface(iElement, KORICheckGeometry::ClassId(), 1);
  if (!bound)
    return 2;
  const int status =
    static_cast<KORICheckGeometry*>(bound)->GetGeometryStatus(KORFormat::GetRegisteredFormat("KORVA_SPEC"), oMessages);
  bound->Release();
  return status >= 0 && status <= 2 ? status : 2;
}
} // namespace

KORCSGMacroPrim::KORCSGMacroPrim(int iJfc, KORCSGSolid* iSolid) : KORCSGPrimitive(iJfc, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGMacroPrim::KORCSGMacroPrim Jfc %d\n", iJfc);
  SetAMacroPrim();
  int links = 0, code = 0;
  solext(iJfc, links, code);
  if (code)
    KORCSGRaiseImpossible();
}

KORCSGMacroPrim::~KORCSGMacroPrim() = default;

KORUnicodeString KORCSGMacroPrim::BuildEtiquette(int, int)
{
  CSGTrace.traput(" <----> KORCSGMacroPrim::BuildEtiquette NOT YET IMPLEMENTED\n");
  return KORUnicodeString("");
}

// The same once-per-process switch as the sweep node's.
int KORCSGMacroPrim::IsSweep3DMigratedAsSpec() { return KORCSGMigreSweep3DAsSpec(); }

int KORCSGMacroPrim::IsUsableSolid(int iModel, int iElement, int iItypsRef)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGMacroPrim::IsUsableSolid itypsRef = %d\n", iItypsRef);
  int type = 0, secondary = 0, third = 0, code = 0;
  girtps(iModel, iElement, type, secondary, third, code);
  // No legacy element serves graphic properties: every solid of the right kind is shown.
  const int usable = code == 0 && secondary == iItypsRef ? 1 : 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGMacroPrim::IsUsableSolid  ( 0 => KO , 1 => OK )  RC = %d\n", usable);
  return usable;
}

KORCSGStatusTypeEnum KORCSGMacroPrim::Check(int)
{
  CSGTrace.traput(" ----> KORCSGMacroPrim::Check \n");
  if (CSGTraceOn)
    CSGTrace.TraPrint("       KORCSGMacroPrim::Check jele de la FC=%d\n", GetAddressOlv());
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  _usableSolids = KORRawCollint();
  _placements.clear();
  if (KORCSGMacroUnderWay().empty())
    KORCSGMacroWalksDone() = 0;

  int first = 1, count = 1, status = 2;
  KORCSGMacroWalk walk;
  if (walk.Enter(solid->GetJsol()))
    status = CheckAllSolids(GetAddressOlv(), solid, model, first, count);
  KORUnicodeString message("");
  if (status > 0)
  {
    message = KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("BadMacroPrim", {}).c_str());
    solid->PutError(message);
    _usableSolids = KORRawCollint();
    _placements.clear();
  }
  SetStatus(status, message);
  CSGTrace.traput(" <---- KORCSGMacroPrim::Check \n");
  return status;
}

int KORCSGMacroPrim::CheckAllSolids(int iDitto, KORCSGSolid* iSolid, int iModel, int& ioFirst, int& ioCount)
{
  CSGTrace.traput(" ----> KORCSGMacroPrim::CheckAllSolids \n");
  ioFirst = ioCount;
  int type = 0, reference = 0, third = 0, code = 0;
  girtps(iModel, iSolid->GetJsol(), type, reference, third, code);
  if (code)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGMacroPrim::CheckAllSolids JeleGlobalSolid = %d  ( %d - %d ) \n", iSolid->GetJsol(), type,
                      reference);

  int detail = 0;
  lecpa1(iDitto, 0, detail, code);
  if (code)
    KORCSGRaiseImpossible();
  KORCSGMacroWalk walk;
  if (!KORCSGMacroTakeWalk() || !walk.Enter(iDitto) || !walk.Enter(detail))
  {
    CSGTrace.traput(" KORCSGMacroPrim::CheckAllSolids ditto deja en cours ou trop profond \n");
    return 2;
  }

  int status = 0;
  for (int set : KORCSGMacroSets(detail))
  {
    for (int nested : KORCSGMacroHeld(set, 28))
    {
      CSGTrace.traput(" KORCSGMacroPrim::CheckAllSolids   --   Recursive Call  -- \n");
      int nestedFirst = ioFirst;
      status = CheckAllSolids(nested, iSolid, iModel, nestedFirst, ioCount);
      if (status != 0)
      {
        iSolid->AddNotYetImpl(KORUnicodeString(""));
        return status;
      }
      double placement[12];
      KOROlvReadPlacement(nested, 2, placement);
      for (int position = nestedFirst; position < ioCount; ++position)
      {
        KORCSGMacroPlacement& recorded = _placements.at(static_cast<size_t>(position - 1));
        recorded = KORCSGMacroProduct(placement, recorded);
      }
    }
    for (int element : KORCSGMacroHeld(set, 17))
    {
      if (!IsUsableSolid(iModel, element, reference))
        continue;
      if (CSGTraceOn)
        CSGTrace.TraPrint("       !!!! KORCSGMacroPrim::Check  jele du solide = %d\n", element);
      CSGTrace.traput("       KORCSGMacroPrim::Check Recursive Call ----   BEGIN ---- \n");
      if (KORCSGMacroIsUnderWay(element) || !KORCSGMacroTakeWalk())
        return 2;
      KORListValKORUnicodeString messages;
      status = KORCSGMacroSolidStatus(element, messages);
      if (status == 2)
      {
        // The nested solid's counts, when its messages hold them.
        int announced = 0;
        if (KORCSGMacroCount(messages, 1, announced))
          for (int i = 0; i < announced; ++i)
            iSolid->AddNotYetImpl(KORUnicodeString(""));
        if (KORCSGMacroCount(messages, 3, announced))
          for (int i = 0; i < announced; ++i)
            iSolid->AddAsResult();
      }
      if (status != 0)
        return status;
      CSGTrace.traput("       KORCSGMacroPrim::Check Recursive Call ----   END ------ \n");
      _usableSolids.Append(element);
      _placements.push_back(KORCSGMacroIdentity);
      ++ioCount;
    }
  }
  CSGTrace.traput(" <---- KORCSGMacroPrim::CheckAllSolids \n");
  return status;
}

int KORCSGMacroPrim::Migre(int)
{
  CSGTrace.traput(" ----> KORCSGMacroPrim::Migre \n");
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  int ditto = 0, code = 0;
  lecpa1(GetAddressOlv(), 0, ditto, code);
  if (code)
    KORCSGRaiseImpossible();
  int rc = 0;
  if (ditto)
  {
    rc = 1;
    const KORListValKORBaseUnknown_var results = MigreDetail();
    if (CSGTraceOn)
      CSGTrace.TraPrint("      KORCSGMacroPrim::Migre Result.Size() = %d\n", results.Size());
    if (results.Size() > 0)
      PutResult(KORISpecObject_var(results[1]));
  }
  solid->Increment();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGMacroPrim::Migre  RC = %d\n", rc);
  return rc;
}

KORListValKORBaseUnknown_var KORCSGMacroPrim::MigreDetail()
{
  CSGTrace.traput(" ----> KORCSGMacroPrim::MigreDetail \n");
  KORCSGSolid* solid = GetSolid();
  KORListPtrKORFormat formats;
  formats.Append(KORFormat::GetRegisteredFormat("KORVA_SPEC"));
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  const KORIPrtContainer_var partContainer = solid->GetPrtContainer();
  const KORIContainer_var container(static_cast<KORBaseUnknown*>(partContainer));
  if (!partContainer || !container)
    KORCSGRaiseImpossible();

  KORListValKORBaseUnknown_var results;
  const int count = _usableSolids.Size();
  if (count == 0)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("  KORCSGMacroPrim::MigreDetail  **WARNING** No usable solid in this Ditto \n"
                        "     KORCSGMacroPrim::MigreDetail  MacroPrimitive %s  will not be migrated because it is "
                        "empty!!\n",
                        GetId().ConvertToChar());
    return results;
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint("     KORCSGMacroPrim::MigreDetail Nombre de Solides dans le Ditto: %d\n", count);

  KORISpecObject_var body;
  for (int j = 1; j <= count; ++j)
  {
    const int element = _usableSolids[j];
    if (CSGTraceOn)
      CSGTrace.TraPrint("       !!!! KORCSGMacroPrim::MigreDetail  jele = %d\n", element);
    KORBaseUnknown* bound = KORVABindInterface(element, KORIConvertEntity::ClassId(), 1);
    const KORIConvertEntity_var converter(bound);
    if (bound)
      bound->Release();
    if (!converter)
      KORCSGRaiseImpossible();
    const KORListValKORBaseUnknown_var objects = converter->ConvertEntity(&formats, container);
    SetCurrentModelOnNuv(&model);
    if (objects.Size() != 1)
      KORCSGRaiseImpossible();

    KORMathTransformation placement(KORCSGMacroProduct(GetITra() && GetTraValues() ? GetTraValues()
                                                                                    : KORCSGMacroIdentity.data(),
                                                       GetPlacement(j))
                                      .data());
    const KORISpecObject_var converted(objects[1]);
    if (converted)
      ApplyTransfo(&placement, converted, formats[1], KORBaseUnknown_var(static_cast<KORBaseUnknown*>(partContainer)));

    if (j == 1)
    {
      const KORIPrtPart_var part(partContainer->GetPart());
      body = KORISpecObject_var(part ? part->GetMainTool() : nullptr);
      continue;
    }
    CSGTrace.traput("       KORCSGMacroPrim::MigreDetail  Several solids in the Ditto ...\n");
    const KORIPrtBooleanFactory_var booleans(static_cast<KORBaseUnknown*>(container));
    if (!converted || !body || !booleans)
      KORCSGRaiseImpossible();
    // The assembly belongs to the body it adds to, not to the body the solid's conversion left current.
    const KORIPrtManagement_var management(static_cast<KORBaseUnknown*>(partContainer->GetPart()));
    if (management)
      management->SetCurrentTool(body);
    KORISpecObject* made = booleans->CreateAssemble(body, converted);
    const KORISpecObject_var assembly(made);
    if (made)
      made->Release();
    if (!assembly)
      KORCSGRaiseImpossible();
    if (j == 2)
      results.Append(KORBaseUnknown_var(assembly));
  }
  if (count == 1)
    results.Append(KORBaseUnknown_var(body));
  CSGTrace.traput(" <---- KORCSGMacroPrim::MigreDetail \n");
  return results;
}
