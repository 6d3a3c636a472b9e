#include "KORPasteOlvDitto.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORISpecObject.h"
#include "KORListPtrKORFormat.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvPlacementRead.h"
#include "KOROlvRoutines.h"
#include "Paste/KORPasteOlvServices.h"

#include <algorithm>
#include <cstring>
#include <vector>

KORImplementClass(KORPasteOlvDitto, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvDittoLateTypes = KORPasteOlvRegister({"KOR_28_1"}, &KORPasteOlvDitto::CreateItself);

// The dittos whose conversion is under way, outermost first: a ditto reached again from its own
// elements would convert itself without end. Conversions run one at a time on the caller's thread.
std::vector<int>& KORPasteDittosUnderWay()
{
  static std::vector<int> dittos;
  return dittos;
}

class KORPasteDittoEntry
{
public:
  explicit KORPasteDittoEntry(int iDitto)
  {
    std::vector<int>& dittos = KORPasteDittosUnderWay();
    if (std::find(dittos.begin(), dittos.end(), iDitto) != dittos.end() ||
        dittos.size() >= static_cast<size_t>(KORPasteOlvDitto::MaxDepth))
    {
      CSGTrace.traput("    KORPasteOlvDitto::Migre Ditto deja en cours de traitement\n");
      KORCSGRaiseImpossible();
    }
    dittos.push_back(iDitto);
  }
  KORPasteDittoEntry(const KORPasteDittoEntry&) = delete;
  KORPasteDittoEntry& operator=(const KORPasteDittoEntry&) = delete;
  ~KORPasteDittoEntry() { KORPasteDittosUnderWay().pop_back(); }
};

bool KORPasteIsConversionFormat(const KORFormat* iFormat)
{
  return iFormat && (std::strcmp(iFormat->GetName(), "KORVA_RESULT") == 0 ||
                     std::strcmp(iFormat->GetName(), "KORVA_SPEC") == 0);
}

// The elements of every container (type and subtype 0) among the members of a set of containers, in
// order; a failed read raises.
std::vector<int> KORPasteInstantiatedElements(int iSet)
{
  std::vector<int> containers;
  int cursor = 0, member = 0, present = 0, end = 0, code = 0;
  for (;;)
  {
    gisset(iSet, cursor, member, present, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end || !present)
      break;
    int type = 0, subtype = 0;
    lectyp(member, type, subtype);
    if (type == 0 && subtype == 0)
      containers.push_back(member);
  }
  std::vector<int> elements;
  for (int container : containers)
  {
    cursor = 0;
    for (;;)
    {
      int element = 0;
      gisels(container, cursor, element, present, end, code);
      if (code)
        KORCSGRaiseImpossible();
      if (end || !present)
        break;
      elements.push_back(element);
    }
  }
  return elements;
}
} // namespace

KORPasteOlvDitto::KORPasteOlvDitto(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}

KORExtensionAdapter* KORPasteOlvDitto::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvDitto(iElementObject);
}

void KORPasteOlvDitto::Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlvDitto::Migre \n");
  const KORFormat* format = iFormats ? (*iFormats)[1] : nullptr;
  if (!KORPasteIsConversionFormat(format))
    KORCSGRaiseImpossible();
  const KORPasteDittoEntry entry(GetElement());

  int instantiated = 0, code = 0;
  lecdpa(GetElement(), instantiated, code);
  if (code)
    KORCSGRaiseImpossible();
  double coefficients[12];
  KOROlvReadPlacement(GetElement(), 2, coefficients);
  KORMathTransformation placement(coefficients);
  if (CSGTraceOn)
  {
    CSGTrace.traput("--->KORPasteOlvDitto::Migre  --- Associated Transfo: ---\n");
    for (double value : coefficients)
      CSGTrace.TraPrint(" %g", value);
    CSGTrace.traput("\n");
  }

  const std::vector<int> elements = KORPasteInstantiatedElements(instantiated);
  KORBaseUnknown* mainTool = GetMainTool();
  int rank = 0;
  for (int element : elements)
  {
    ++rank;
    if (CSGTraceOn)
      CSGTrace.TraPrint("    KORPasteOlvDitto::Migre Traitement de l'element No %d du Ditto traite\n", rank);
    bool bound = false;
    const KORIConvertEntity_var converter = KORPasteOlvConverterOf(element, bound);
    if (!bound)
      continue;
    if (!converter)
    {
      CSGTrace.traput("Elt du Ditto n'adhere pas a KORIConvertEntity ...\n");
      continue;
    }
    bool pasted = false;
    for (const KORBaseUnknown_var& object : converter->ConvertEntity(iFormats, GetTargetContainer()))
    {
      // An element that fails answers the part's main tool: neither a feature of the ditto nor to move.
      if (!object || KORPasteOlvSame(object, mainTool))
        continue;
      oResult.Append(object);
      pasted = true;
      const KORISpecObject_var feature(object);
      if (feature && ApplyTransfo(&placement, feature, format, KORBaseUnknown_var(GetTargetContainer())) !=
                       KOROlvNuvTransactionStatus::OK)
        SetPartial();
    }
    if (!pasted)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("    KORPasteOlvDitto::Migre L'element No %d du Ditto traite n'a pas ete migre!\n", rank);
      SetPartial();
    }
  }
  CSGTrace.traput("<---KORPasteOlvDitto::Migre \n");
}
