#include "KORReportTopoAccess.h"

#include "KORBody.h"
#include "KORBoundedCellsIterator.h"
#include "KORCell.h"
#include "KORCellHashTable.h"
#include "KOREdge.h"
#include "KORGetEnv.h"
#include "KORPlane.h"
#include "KORPointerMap.h"
#include "KORReportBoundingCellsIterator.h"
#include "KORReportErrors.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccessShared.h"
#include "KORTopBodyTools.h"

#include <atomic>
#include <iostream>
#include <memory>
#include <utility>

namespace
{
int& KORTopoCachedMode()
{
  static int mode = -2;
  return mode;
}

// Plugged in again by each conversion that makes a legacy model current, while others may read it.
std::atomic<const KORReportLegacyModel*>& KORTopoLegacySlot()
{
  static std::atomic<const KORReportLegacyModel*> model{nullptr};
  return model;
}

const KORReportLegacyModel* KORTopoLegacy() { return KORTopoLegacySlot().load(std::memory_order_acquire); }

bool KORTopoTraceAbove(int iLevel) { return ReportTrace(-1) > iLevel; }

void KORTopoArgh(const char* iDetail, const char* iCause, int iNumber)
{
  if (ReportTrace(-1) < 1)
    return;
  std::cout << ":( ARGH  erreur evenement topologique  ):" << std::endl
            << iDetail << std::endl
            << iCause << iNumber << std::endl;
}

// The legacy lookups: 0 when the element exists, else the error code.
int KORTopoGiucnz(int iNumber)
{
  int error = 1;
  const KORReportLegacyModel* model = KORTopoLegacy();
  if (model && model->giucnz)
    model->giucnz(iNumber, error);
  return error;
}

int KORTopoGiurec(int iNumber)
{
  int error = 1;
  const KORReportLegacyModel* model = KORTopoLegacy();
  if (model && model->giurec)
    model->giurec(iNumber, error);
  return error;
}

int KORTopoLectyp(int iNumber)
{
  int type = 0, subType = 0;
  const KORReportLegacyModel* model = KORTopoLegacy();
  if (model && model->lectyp)
    model->lectyp(iNumber, type, subType);
  return type;
}

bool KORTopoIsOld() { return KORReportTopoAccess::GetTopoReportType(static_cast<KORReportTopoAccess::TopoReportType>(-2)) == KORReportTopoAccess::OldTopoReport; }

// Cells of a list of handles, those that are cells.
KORListPtrKORCell KORTopoCells(const KORListValKORBaseUnknown_var& iElements)
{
  KORListPtrKORCell cells;
  for (const KORBaseUnknown_var& element : iElements)
  {
    if (KORCell* cell = KORTopoCellOf(element))
      cells.Append(cell);
  }
  return cells;
}

KORListValKORBaseUnknown_var* KORTopoHandles(const KORListPtrKORCell& iCells)
{
  auto* list = new KORListValKORBaseUnknown_var;
  for (KORCell* cell : iCells)
    list->Append(KORBaseUnknown_var(cell));
  return list;
}
} // namespace

KORCell* KORTopoCellOf(const KORBaseUnknown* iElement)
{
  if (!iElement)
    return nullptr;
  KORCell_var cell(const_cast<KORBaseUnknown*>(iElement));
  return cell;
}

int KORTopoNumber(const KORBaseUnknown* iElement) { return KORReportTopoAccess::DumpTopo(KORBaseUnknown_var(const_cast<KORBaseUnknown*>(iElement))); }

void KORTopoTraceList(std::ostream& oOutput, const KORListValKORBaseUnknown_var& iCells)
{
  if (iCells.Size() == 0)
    oOutput << " empty list";
  for (const KORBaseUnknown_var& cell : iCells)
    oOutput << " " << KORTopoNumber(cell);
  oOutput << " (size = " << iCells.Size() << ")" << std::endl;
}

void KORTopoTraceCells(std::ostream& oOutput, const KORListPtrKORCell& iCells)
{
  if (iCells.Size() == 0)
    oOutput << " empty list";
  for (KORCell* cell : iCells)
    oOutput << " " << KORTopoNumber(cell);
  oOutput << " (size = " << iCells.Size() << ")" << std::endl;
}

void KORReportTopoAccess::SetLegacyModel(const KORReportLegacyModel* iModel)
{
  KORTopoLegacySlot().store(iModel, std::memory_order_release);
}

KORReportTopoAccess::TopoReportType KORReportTopoAccess::GetTopoReportType(TopoReportType iMode)
{
  if (iMode != -2)
  {
    KORTopoCachedMode() = iMode;
    return iMode;
  }
  if (KORTopoCachedMode() == -2)
  {
    const int noReport = KORGetEnv("NOTOPOREPORT") ? 1 : 0;
    int mode = GetGeoContType() == 1 ? NewTopoReport : OldTopoReport;
    if (noReport)
      mode = NoTopoReport;
    KORTopoCachedMode() = mode;
    if (KORTopoTraceAbove(3))
    {
      static const char* const names[] = {"NoTopoReport", "OldTopoReport", "NewTopoReport"};
      std::cout << " -----> KORReportTopoAccess::GetTopoReportType : NOTOPOREPORT = " << noReport << std::endl
                << " -----> KORReportTopoAccess::GetTopoReportType => " << names[mode + 1] << std::endl;
    }
  }
  return static_cast<TopoReportType>(KORTopoCachedMode());
}

int KORReportTopoAccess::GetGeoContType() { return KORGetEnv("GEOCONT") ? GeoContSet : GeoContUnset; }

int KORReportTopoAccess::GetNumFromTopo(const KORBaseUnknown_var& iElement)
{
  const KORReportLegacyModel* model = KORTopoLegacy();
  if (!iElement || !model || !model->number)
    return 0;
  return model->number(iElement);
}

int KORReportTopoAccess::CheckTopoForReport(const KORBaseUnknown_var& iElement)
{
  if (KORTopoIsOld())
  {
    const int number = GetNumFromTopo(iElement);
    if (!number || KORTopoGiucnz(number) || KORTopoGiurec(number))
      return 0;
    const int type = KORTopoLectyp(number);
    if (type == 4 || type == 6)
      return 1;
    if (ReportTrace(-1) >= 1)
      std::cout << ":( ARGH  erreur evenement topologique  ):" << std::endl
                << "Type non reconnu par le Report: " << type << std::endl
                << "Elt en cause : " << number << std::endl;
    return 0;
  }
  if (!iElement)
  {
    if (ReportTrace(-1) >= 1)
      std::cout << ":( ARGH  erreur evenement topologique  ):" << std::endl << "Handler pointant sur NULL" << std::endl;
    return 0;
  }
  if (iElement->IsNull())
  {
    if (ReportTrace(-1) >= 1)
      std::cout << ":( ARGH  erreur evenement topologique  ):" << std::endl
                << "Sous element efface (Topo->IsNull()) : " << static_cast<const void*>(iElement.GetPointer())
                << std::endl
                << "Tag en cause : " << DumpTopo(iElement) << std::endl;
    return 0;
  }
  if (!KORCell_var(iElement) && !KORPlane_var(iElement))
  {
    KORTopoArgh("Type non reconnu par le Report: ", "Elt en cause : ", DumpTopo(iElement));
    return 0;
  }
  return 1;
}

int KORReportTopoAccess::CheckTopoForBrepAc(const KORBaseUnknown_var& iElement)
{
  if (!KORTopoIsOld())
    return 1;
  const int number = GetNumFromTopo(iElement);
  const bool trace = ReportTrace(-1) >= 1;
  if (!number)
  {
    if (trace)
      std::cout << ":( ARGH  erreur sous-element de selection  ):" << std::endl
                << "Element efface ou inexistant dans le modele ( pas de jele sous l'interface)" << std::endl;
    return 0;
  }
  const std::pair<const char*, int (*)(int)> lookups[] = {{"giucnz", KORTopoGiucnz}, {"giurec", KORTopoGiurec}};
  for (const auto& [name, lookup] : lookups)
  {
    const int error = lookup(number);
    if (!error)
      continue;
    if (trace)
      std::cout << ":( ARGH  erreur sous-element de selection  ):" << std::endl
                << "Element efface ou inexistant dans le modele (ier " << name << " : " << error << " )" << std::endl
                << "Elt en cause : " << number << std::endl;
    return 0;
  }
  const int type = KORTopoLectyp(number);
  if (type >= 1 && type <= 6 && type != 5)
    return 1;
  if (trace)
    std::cout << ":( ARGH  erreur sous-element de selection  ):" << std::endl
              << "Type non reconnu par le Brep Access: " << type << std::endl
              << "Elt en cause : " << number << std::endl;
  return 0;
}

int KORReportTopoAccess::DumpTopo(const KORBaseUnknown_var& iElement)
{
  if (KORTopoIsOld())
    return GetNumFromTopo(iElement);
  if (!iElement)
    return 0;
  KORGeometry_var geometry(iElement);
  return geometry ? static_cast<int>(geometry->GetPersistentTag()) : 0;
}

int KORReportTopoAccess::CompareTopo(KORBaseUnknown_var* iFirst, KORBaseUnknown_var* iSecond)
{
  if (!iFirst || !*iFirst)
    return -1;
  if (!iSecond || !*iSecond)
    return 1;
  KORGeometry_var first(*iFirst);
  KORGeometry_var second(*iSecond);
  const unsigned long a = first ? first->GetPersistentTag() : 0;
  const unsigned long b = second ? second->GetPersistentTag() : 0;
  return a < b ? -1 : a > b ? 1 : 0;
}

int KORReportTopoAccess::GetTopoLevel(const KORBaseUnknown_var& iBody, const KORBaseUnknown_var& iCell)
{
  if (!KORTopoIsOld())
    return 1;
  if (KORTopoGiucnz(GetNumFromTopo(iBody)))
    KORReportRaise(KORReportInternalError, 0x20001);
  const int number = GetNumFromTopo(iCell);
  if (const int error = KORTopoGiucnz(number))
  {
    if (ReportTrace(-1) >= 1)
      std::cout << ":( ARGH  erreur evenement topologique  ):" << std::endl
                << "element topologique invalide : " << number << std::endl
                << "erreur : " << error << std::endl;
    KORReportRaise(KORReportInternalError, 0x20001);
  }
  const int type = KORTopoLectyp(number);
  if (type == 4 || type == 6)
    return 1;
  if (ReportTrace(-1) >= 1)
    std::cout << "Type non reconnu par le Report: " << type << std::endl << "Elt en cause : " << number << std::endl;
  KORReportRaise(KORReportInternalError, 0x20001);
}

int KORReportTopoAccess::ConsistentType(int, const KORBaseUnknown_var& iBody, const KORBaseUnknown_var& iCell)
{
  if (!CheckTopoForReport(iCell))
    return 0;
  KORCell* cell = KORTopoCellOf(iCell);
  if (!cell || !iBody)
    return 1;
  std::unique_ptr<KORBoundedCellsIterator> upward;
  try
  {
    upward.reset(cell->CreateBoundedCellsIterator(KORBody_var(iBody)));
  }
  catch (const KORError&)
  {
  }
  if (!upward)
  {
    KORTopoArgh("Impossible de creer un iterateur montant.", "Elt en cause : ", DumpTopo(iCell));
    return 0;
  }
  int bounded = 0;
  while (KORCell* up = upward->Next())
  {
    if (up->GetDimension() < 3)
      ++bounded;
  }
  if (bounded < 2)
    return 1;
  if (ReportTrace(-1) >= 1)
  {
    static const char* const kinds[] = {" (vertex)", " (edge)", " (face)"};
    const short dimension = cell->GetDimension();
    std::cout << ":( ARGH  erreur evenement topologique  ):" << std::endl
              << "Element pas admissible : boundedCellsNbr = " << bounded << std::endl
              << "Elt en cause : " << DumpTopo(iCell) << (dimension >= 0 && dimension <= 2 ? kinds[dimension] : "")
              << std::endl
              << "Elements admissibles : face, edge bord, edge de wire, vertex bord de wire, i.e. cellule de "
                 "dimension n connecte par 0 ou 1 cellule de dimension n+1 dans le body."
              << std::endl;
  }
  return 0;
}

KORListValKORBaseUnknown_var* KORReportTopoAccess::GetTopoElts(int, const KORBaseUnknown_var& iBody)
{
  const KORBody_var body(iBody);
  if (!body)
    KORReportRaise(KORReportInputError, 0x20001);
  KORListPtrKORCell cells;
  KORTopBodyTools::GetDomainBoundingCells(body, -1, nullptr, cells);
  std::unique_ptr<KORCellHashTable> table(KORTopBodyTools::CreateCellHashTable(body, 2));
  if (!table)
    KORReportRaise(KORReportInternalError, 0x20001);
  for (int i = 1; i <= table->Size(); ++i)
  {
    if (!cells.Locate(table->Get(i)))
      cells.Append(table->Get(i));
  }
  auto result = std::make_unique<KORListValKORBaseUnknown_var>();
  for (KORCell* cell : cells)
  {
    if (!cell)
      KORReportRaise(KORReportInputError, 0x20001);
    if (cell->GetDimension() < 3)
      result->Append(KORBaseUnknown_var(cell));
  }
  if (KORTopoTraceAbove(2))
  {
    std::cout << "-------> KORReportTopoAccess::GetTopoElts : ";
    KORTopoTraceList(std::cout, *result);
    std::cout << "<------- End of KORReportTopoAccess::GetTopoElts" << std::endl;
  }
  return result.release();
}

void KORReportTopoAccess::GetConnexComp(const KORBaseUnknown_var& iBody, const KORListValKORBaseUnknown_var& iCells,
                                        KORListValKORBaseUnknown_var**& oComponents, int& oCount)
{
  oComponents = nullptr;
  oCount = 0;
  KORListPtrKORCell grouped;
  KORRawCollint sizes;
  KORTopBodyTools::GetConnectedComponents(KORBody_var(iBody), KORTopoCells(iCells), grouped, sizes);
  std::vector<std::unique_ptr<KORListValKORBaseUnknown_var>> components;
  int next = 1;
  for (int size : sizes)
  {
    auto component = std::make_unique<KORListValKORBaseUnknown_var>();
    for (int i = 0; i < size; ++i, ++next)
    {
      if (next > grouped.Size())
        KORReportRaise(KORReportInputError, 0x20001);
      component->Append(KORBaseUnknown_var(grouped[next]));
    }
    components.push_back(std::move(component));
  }
  oCount = static_cast<int>(components.size());
  oComponents = new KORListValKORBaseUnknown_var*[components.size() ? components.size() : 1];
  for (size_t k = 0; k < components.size(); ++k)
    oComponents[k] = components[k].release();
  if (KORTopoTraceAbove(2))
  {
    std::cout << "-------> KORReportTopoAccess::GetConnexComp : " << std::endl << "NbrConnexComp = " << oCount << std::endl;
    for (int k = 0; k < oCount; ++k)
    {
      std::cout << "Composante " << k << " : ";
      KORTopoTraceList(std::cout, *oComponents[k]);
    }
    std::cout << "<------- End of KORReportTopoAccess::GetConnexComp " << std::endl;
  }
}

KORListValKORBaseUnknown_var* KORReportTopoAccess::GetLimits(const KORBaseUnknown_var& iBody,
                                                             const KORListValKORBaseUnknown_var& iCells,
                                                             const KORRawCollint& iSenses, KORRawCollint*& oCards)
{
  oCards = nullptr;
  if (iSenses.Size() != 0 && iSenses.Size() != iCells.Size())
  {
    if (KORTopoTraceAbove(2))
      std::cout << "-------> KORReportTopoAccess::GetLimits : size = " << iCells.Size()
                << ", SensList.Size() = " << iSenses.Size() << std::endl;
    KORReportRaise(KORReportInputError, 0x20001);
  }
  KORListPtrKORCell limits;
  auto cards = std::make_unique<KORRawCollint>();
  KORTopBodyTools::GetLimits(KORBody_var(iBody), KORTopoCells(iCells), iSenses, limits, *cards);
  if (limits.Size() == 1)
  {
    limits.Append(limits[1]);
    cards->Append(1);
  }
  KORListValKORBaseUnknown_var* result = KORTopoHandles(limits);
  if (KORTopoTraceAbove(2))
  {
    std::cout << "CardList : ";
    for (int card : *cards)
      std::cout << " " << card;
    std::cout << " (size = " << cards->Size() << ")" << std::endl << "LimitList : ";
    KORTopoTraceList(std::cout, *result);
    std::cout << "<------- End of KORReportTopoAccess::GetLimits" << std::endl;
  }
  oCards = cards.release();
  return result;
}

KORListValKORBaseUnknown_var* KORReportTopoAccess::GetBordingFaces(const KORBaseUnknown_var& iBody,
                                                                   const KORBaseUnknown_var& iCell)
{
  KORCell* cell = KORTopoCellOf(iCell);
  const KORBody_var body(iBody);
  if (!cell)
    KORReportRaise(KORReportInputError, 0x20001);
  std::unique_ptr<KORBoundedCellsIterator> upward(cell->CreateBoundedCellsIterator(body));
  if (!upward)
    KORReportRaise(KORReportInternalError, 0x20001);
  KORListPtrKORCell faces;
  while (KORCell* up = upward->Next())
  {
    if (cell->GetDimension() != 0)
    {
      faces.Append(up);
      continue;
    }
    std::unique_ptr<KORBoundedCellsIterator> around(up->CreateBoundedCellsIterator(body));
    while (KORCell* face = around ? around->Next() : nullptr)
    {
      if (!faces.Locate(face))
        faces.Append(face);
    }
  }
  if (faces.Size() == 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  KORListValKORBaseUnknown_var* result = KORTopoHandles(faces);
  if (KORTopoTraceAbove(2))
  {
    std::cout << "-------> KORReportTopoAccess::GetBordingFaces : " << std::endl << "FacesList : ";
    KORTopoTraceList(std::cout, *result);
    std::cout << "<------- End of KORReportTopoAccess::GetBordingFaces" << std::endl;
  }
  return result;
}

int KORReportTopoAccess::GetIntersectEdges(const KORBaseUnknown_var& iBody, const KORListValKORBaseUnknown_var& iFirst,
                                           const KORListValKORBaseUnknown_var& iSecond,
                                           KORListValKORBaseUnknown_var*& oEdges, KORRawCollint*& oSenses)
{
  oEdges = nullptr;
  oSenses = nullptr;
  try
  {
    KORListPtrKORCell edges;
    auto senses = std::make_unique<KORRawCollint>();
    KORTopBodyTools::GetSharedEdges(KORBody_var(iBody), KORTopoCells(iFirst), KORTopoCells(iSecond), edges, *senses);
    oEdges = KORTopoHandles(edges);
    oSenses = senses.release();
  }
  catch (const KORError&)
  {
    delete oEdges;
    oEdges = nullptr;
    delete oSenses;
    oSenses = nullptr;
    return 1;
  }
  if (KORTopoTraceAbove(2))
  {
    std::cout << "-------> KORReportTopoAccess::GetIntersectEdges : " << std::endl << " Intersect edges : ";
    KORTopoTraceList(std::cout, *oEdges);
    std::cout << " Relative sens : ";
    if (oSenses->Size() == 0)
      std::cout << " empty list";
    for (int sense : *oSenses)
      std::cout << " " << sense;
    std::cout << " (size = " << oSenses->Size() << ")" << std::endl
              << "<------- End of KORReportTopoAccess::GetIntersectEdges" << std::endl;
  }
  return 0;
}

namespace
{
// The border edges of a set of faces and edges, as GetBordingEdges gives them, into oEdges as cells.
void KORTopoBordingCells(const KORBaseUnknown_var& iBody, const KORListValKORBaseUnknown_var& iCells,
                         KORListPtrKORCell& oEdges)
{
  const bool trace = KORTopoTraceAbove(2);
  if (trace)
    std::cout << "-------> KORReportTopoAccess::GetBordingEdges <------- " << std::endl;
  KORListPtrKORCell faces;
  for (const KORBaseUnknown_var& element : iCells)
  {
    KORCell* cell = KORTopoCellOf(element);
    if (!cell)
      KORReportRaise(KORReportInputError, 0x20001);
    if (cell->GetDimension() == 2)
      faces.Append(cell);
    else if (cell->GetDimension() == 1)
      oEdges.Append(cell);
    else
      KORReportRaise(KORReportInputError, 0x20001);
  }
  if (faces.Size() > 0)
  {
    const int given = oEdges.Size();
    KORTopBodyTools::GetBorderEdges(KORBody_var(iBody), faces, oEdges);
    for (int i = given + 1; i <= oEdges.Size(); ++i)
    {
      if (!oEdges[i])
        KORReportRaise(KORReportInputError, 0x20001);
    }
  }
  if (trace)
  {
    std::cout << " Bording edges : ";
    KORTopoTraceCells(std::cout, oEdges);
    std::cout << "<------- End of KORReportTopoAccess::GetBordingEdges" << std::endl;
  }
}

// The two vertices of a border edge; the internal error for a cell that is no edge or lacks one.
std::pair<KORCell*, KORCell*> KORTopoEdgeEnds(KORCell* iEdge)
{
  KORCell* start = iEdge ? KORTopBodyTools::GetEdgeVertex(iEdge, 1) : nullptr;
  KORCell* end = iEdge ? KORTopBodyTools::GetEdgeVertex(iEdge, -1) : nullptr;
  if (!iEdge || iEdge->GetDimension() != 1 || !start || !end)
    KORReportRaise(KORReportInternalError, 0x20001);
  return {start, end};
}
} // namespace

KORListValKORBaseUnknown_var* KORReportTopoAccess::GetBordingEdges(const KORBaseUnknown_var& iBody,
                                                                   const KORListValKORBaseUnknown_var& iCells)
{
  KORListPtrKORCell edges;
  KORTopoBordingCells(iBody, iCells, edges);
  return KORTopoHandles(edges);
}

KORListValKORBaseUnknown_var* KORReportTopoAccess::GetCommunVertices(const KORBaseUnknown_var& iBody,
                                                                     KORListValKORBaseUnknown_var** iFaceSets, int iCount)
{
  const bool trace = KORTopoTraceAbove(2);
  if (trace)
    std::cout << "-------> KORReportTopoAccess::GetCommunVertices <------- " << std::endl;
  if (iCount < 1 || !iFaceSets)
    KORReportRaise(KORReportInputError, 0x20001);
  std::vector<KORListPtrKORCell> borders(static_cast<size_t>(iCount));
  size_t faceCount = 0;
  for (int k = 0; k < iCount; ++k)
  {
    if (!iFaceSets[k])
      KORReportRaise(KORReportInputError, 0x20001);
    KORTopoBordingCells(iBody, *iFaceSets[k], borders[static_cast<size_t>(k)]);
    faceCount += static_cast<size_t>(iFaceSets[k]->Size());
    if (trace)
      std::cout << "boundary_of_rsur " << k << std::endl;
  }
  // Candidates: the ends of the first set's border edges, each once, in border order.
  std::vector<KORCell*> candidates;
  candidates.reserve(static_cast<size_t>(borders[0].Size()) + 1);
  KORPointerMap<bool> candidate(static_cast<size_t>(borders[0].Size()));
  for (KORCell* edge : borders[0])
  {
    const auto [start, end] = KORTopoEdgeEnds(edge);
    for (KORCell* vertex : {start, end})
    {
      // A chained border repeats each end as the next start: that one needs no look-up.
      if ((candidates.empty() || candidates.back() != vertex) && candidate.Insert(vertex, true).second)
        candidates.push_back(vertex);
    }
  }
  if (trace)
    std::cout << "Vertices from first rsur : " << candidates.size() << std::endl;
  // The ends of the border edges of each other set, gathered when a candidate first needs them.
  std::vector<std::unique_ptr<KORPointerMap<bool>>> ends(static_cast<size_t>(iCount));
  auto endsOf = [&borders, &ends](size_t iSet) -> const KORPointerMap<bool>& {
    if (!ends[iSet])
    {
      ends[iSet] = std::make_unique<KORPointerMap<bool>>(static_cast<size_t>(borders[iSet].Size()));
      for (KORCell* edge : borders[iSet])
      {
        const auto [start, end] = KORTopoEdgeEnds(edge);
        ends[iSet]->Insert(start, true);
        ends[iSet]->Insert(end, true);
      }
    }
    return *ends[iSet];
  };
  // The faces of all sets, for the cells around a common candidate.
  KORPointerMap<bool> inSets(faceCount);
  for (int k = 0; k < iCount; ++k)
  {
    for (const KORBaseUnknown_var& face : *iFaceSets[k])
      inSets.Insert(KORTopoCellOf(face), true);
  }
  const KORBody_var body(iBody);
  auto result = std::make_unique<KORListValKORBaseUnknown_var>();
  for (size_t i = 0; i < candidates.size(); ++i)
  {
    KORCell* vertex = candidates[i];
    if (trace)
      std::cout << "Vertex " << i + 1 << " ( " << KORTopoNumber(vertex) << " ) :" << std::endl;
    bool common = true;
    for (size_t k = 1; k < borders.size() && common; ++k)
    {
      common = endsOf(k).Find(vertex) != nullptr;
      if (trace)
        std::cout << "     Is a neighbour of rsur " << k << " : " << common << std::endl;
    }
    if (trace)
      std::cout << "Is a commun vertex : " << common << std::endl;
    if (!common)
      continue;
    KORReportBoundingCellsIterator around(static_cast<const KORBody*>(body), vertex);
    bool inside = true;
    while (KORCell* cell = around.Next())
      inside = inside && inSets.Find(cell);
    if (inside)
      result->Append(KORBaseUnknown_var(vertex));
  }
  if (trace)
  {
    std::cout << " Commun vertices : ";
    KORTopoTraceList(std::cout, *result);
    std::cout << "<------- End of KORReportTopoAccess::GetCommunVertices" << std::endl;
  }
  return result.release();
}

void KORReportTopoAccess::Orientate(const KORBaseUnknown_var&, KORListValKORBaseUnknown_var*&, KORRawCollint*&) {}
