#include "KORTopReportAtom.h"

#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORError.h"
#include "KORLevel1ReportAtom.h"
#include "KORReportCommon.h"
#include "KORReportGNAccess.h"
#include "KORReportTopoAccess.h"

KORReportAtom::~KORReportAtom() = default;

KORTopReportAtom::KORTopReportAtom(const KORListValKORBaseUnknown_var& iCells)
    : _cells(new KORListValKORBaseUnknown_var(iCells))
{
}

KORTopReportAtom::~KORTopReportAtom() { delete _cells; }

KORTopReportAtom* KORTopReportAtom::CreateTopReportAtom(KORBaseUnknown_var iGeometry,
                                                        KORListValKORBaseUnknown_var* iCells)
{
  if (!iCells || iCells->Size() == 0)
    KORReportInternalFailure();
  const int level = KORReportTopoAccess::GetTopoLevel(iGeometry, (*iCells)[1]);
  if (level != 1 && level != 2)
    KORReportInternalFailure();
  return new KORLevel1ReportAtom(*iCells);
}

KORTopReportAtom* KORTopReportAtom::CreateTopReportAtom(KORBaseUnknown_var iGeometry, KORBaseUnknown_var iCell)
{
  KORListValKORBaseUnknown_var cells;
  cells.Append(iCell);
  return CreateTopReportAtom(iGeometry, &cells);
}

KORBrpObject* KORTopReportAtom::GetNode(KORBrpGraph* iGraph, KORBrpScope* iScope)
{
  std::ostream& out = KORReportOut();
  const int trace = KORReportTraceLevel();
  if (trace > 2)
  {
    out << "ReportAtom level " << GetLevel() << " -> Creation noeud sur elements topo =  ";
    for (const KORBaseUnknown_var& cell : *_cells)
      out << KORReportTopoNumber(cell) << " ";
    out << std::endl;
  }
  KORBrpObject* node = KORReportGNAccess::CreateNode(iGraph, iScope);
  if (!node)
    KORReportInternalFailure();
  try
  {
    KORReportGNAccess::SetTopoElts(node, *_cells);
  }
  catch (KORError&)
  {
    iScope->RemoveFromScope(node);
    throw;
  }
  if (trace > 3)
  {
    out << "Nouveau noeud cree :" << std::endl;
    node->Dump();
    out << std::endl;
  }
  return node;
}

KORListValKORBaseUnknown_var* KORTopReportAtom::GetTopoElts() const { return _cells; }

int KORTopReportAtom::GetTopoNbr() const { return _cells->Size(); }

void KORTopReportAtom::AddTopos(KORBaseUnknown_var iGeometry, const KORListValKORBaseUnknown_var* iCells)
{
  if (!iCells)
    return;
  const int expected = GetLevel();
  for (const KORBaseUnknown_var& cell : *iCells)
  {
    const int level = KORReportTopoAccess::GetTopoLevel(iGeometry, cell);
    if (level == expected)
      continue;
    if (KORReportTraceLevel() >= 1)
      KORReportOut() << ":( ARRRRGGGGGGHHHH  erreur evenement topo  ):" << std::endl
                     << "element Topo : " << KORReportTopoNumber(cell) << " de level invalide = : " << level
                     << std::endl
                     << "level attendu : " << expected << std::endl;
    KORReportInputFailure();
  }
  for (const KORBaseUnknown_var& cell : *iCells)
    _cells->Append(cell);
  _cells->RemoveDuplicates();
}
