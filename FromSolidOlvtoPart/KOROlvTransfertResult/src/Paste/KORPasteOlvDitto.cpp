#include "KORPasteOlvDitto.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORISpecObject.h"
#include "KORListPtrKORFormat.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvPlacementRead.h"
#include "KOROlvRoutines.h"
#include "Paste/KORPasteOlvServices.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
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

// The dittos whose nest the outermost conversion under way already read and found sound.
std::set<int>& KORPasteDittosChecked()
{
  static std::set<int> checked;
  return checked;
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
  ~KORPasteDittoEntry()
  {
    KORPasteDittosUnderWay().pop_back();
    if (KORPasteDittosUnderWay().empty())
      KORPasteDittosChecked().clear();
  }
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

// The ditto's placement and the elements it instantiates; a failed read raises.
struct KORPasteDittoDetail
{
  double placement[12] = {};
  std::vector<int> elements;
};

KORPasteDittoDetail KORPasteReadDitto(int iDitto)
{
  KORPasteDittoDetail detail;
  int instantiated = 0, code = 0;
  lecdpa(iDitto, instantiated, code);
  if (code)
    KORCSGRaiseImpossible();
  KOROlvReadPlacement(iDitto, 2, detail.placement);
  detail.elements = KORPasteInstantiatedElements(instantiated);
  return detail;
}

bool KORPasteIsDitto(int iElement)
{
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  return type == 28;
}

// Reads every ditto that converting this one reaches, before anything is pasted: a ditto met again
// on its own path, a nest deeper than the dittos under way leave room for, or a read that fails raise
// here, so that a refusal leaves the part as it was. Iterative, each ditto walked once; the dittos
// walked need no check of their own while the outermost conversion lasts.
void KORPasteCheckDittoNest(int iDitto, int iRoom)
{
  struct Visit
  {
    int ditto;
    std::vector<int> nested;
    size_t next = 0;
    int depth = 1;
  };
  std::map<int, int> depths; // a ditto done: the longest chain of dittos from it
  std::set<int> onPath;
  std::vector<Visit> path;
  auto enter = [&](int iNested) {
    Visit visit{iNested, {}};
    for (int element : KORPasteReadDitto(iNested).elements)
      if (KORPasteIsDitto(element))
        visit.nested.push_back(element);
    onPath.insert(iNested);
    path.push_back(std::move(visit));
  };
  enter(iDitto);
  while (!path.empty())
  {
    Visit& top = path.back();
    if (top.next < top.nested.size())
    {
      const int nested = top.nested[top.next++];
      if (onPath.count(nested) || static_cast<int>(path.size()) >= iRoom)
      {
        CSGTrace.traput("    KORPasteOlvDitto::Migre Ditto deja en cours de traitement\n");
        KORCSGRaiseImpossible();
      }
      const auto done = depths.find(nested);
      if (done == depths.end())
        enter(nested);
      else if (static_cast<int>(path.size()) + done->second > iRoom)
        KORCSGRaiseImpossible();
      else
        top.depth = std::max(top.depth, done->second + 1);
      continue;
    }
    const Visit finished = std::move(top);
    path.pop_back();
    onPath.erase(finished.ditto);
    depths[finished.ditto] = finished.depth;
    if (!path.empty())
      path.back().depth = std::max(path.back().depth, finished.depth + 1);
  }
  for (const auto& done : depths)
    KORPasteDittosChecked().insert(done.first);
}

// The number of failures told on the part so far; -1 when it keeps none.
int KORPasteFailuresTold(KORBaseUnknown* iPart)
{
  const KORIMfSynchroFailureReportMng_var failures(iPart);
  return failures ? failures->GetMessageCount() : -1;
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
  if (!KORPasteDittosChecked().count(GetElement()))
    KORPasteCheckDittoNest(GetElement(),
                           KORPasteOlvDitto::MaxDepth - static_cast<int>(KORPasteDittosUnderWay().size()));
  const KORPasteDittoEntry entry(GetElement());

  const KORPasteDittoDetail detail = KORPasteReadDitto(GetElement());
  KORMathTransformation placement(detail.placement);
  if (CSGTraceOn)
  {
    CSGTrace.traput("--->KORPasteOlvDitto::Migre  --- Associated Transfo: ---\n");
    for (double value : detail.placement)
      CSGTrace.TraPrint(" %g", value);
    CSGTrace.traput("\n");
  }

  KORBaseUnknown* mainTool = GetMainTool();
  int rank = 0;
  for (int element : detail.elements)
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
    const unsigned long serial = KOROlvNuvReport::GetEndedSerial();
    const int told = KORPasteFailuresTold(GetPart());
    const KORListValKORBaseUnknown_var objects = converter->ConvertEntity(iFormats, GetTargetContainer());
    // A failed element answers the part's main tool too: only its report tells whether that is what it
    // converted into (a solid converted into an empty part).
    const bool mainToolConverted = ElementConverted(element, serial, told);
    bool pasted = false;
    for (const KORBaseUnknown_var& object : objects)
    {
      if (!object || (KORPasteOlvSame(object, mainTool) && !mainToolConverted))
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

bool KORPasteOlvDitto::ElementConverted(int iElement, unsigned long iSerial, int iFailuresTold) const
{
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::KO;
  if (!KOROlvNuvReport::FindEndedSince(iElement, GetModel(), iSerial, status))
    return false;
  if (status == KOROlvNuvTransactionStatus::OK || status == KOROlvNuvTransactionStatus::Partial)
    return true;
  // A conversion that did not settle its status converted unless it told a failure on the part.
  return status == KOROlvNuvTransactionStatus::Unknown && iFailuresTold >= 0 &&
         KORPasteFailuresTold(GetPart()) == iFailuresTold;
}
