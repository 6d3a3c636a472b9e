#include "KORReportAppliElt.h"

#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORError.h"
#include "KORReportLevels.h"
#include "KORReportCommon.h"
#include "KORReportGNAccess.h"
#include "KORReportNumTopoCst.h"
#include "KORReportTopoAccess.h"
#include "KORTopReportAtom.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
void PrintInvalidCell(const KORBaseUnknown_var& iCell)
{
  KORReportOut() << ":( ARGH  erreur evenement topologique ):" << std::endl
                 << "Topo non valide ou efface  : " << KORReportTopoNumber(iCell) << std::endl;
}

void PrintCellsMissingFrom(const KORListValKORBaseUnknown_var& iCells, const KORListValKORBaseUnknown_var& iOthers)
{
  for (const KORBaseUnknown_var& cell : iCells)
  {
    if (!iOthers.Locate(cell))
      KORReportOut() << "Topo en cause : " << KORReportTopoNumber(cell) << std::endl;
  }
}

// The cells sorted by persistent tag.
std::vector<KORBaseUnknown_var> SortedByTag(const KORListValKORBaseUnknown_var& iCells)
{
  std::vector<KORBaseUnknown_var> sorted(iCells.begin(), iCells.end());
  std::sort(sorted.begin(), sorted.end(), [](KORBaseUnknown_var iLeft, KORBaseUnknown_var iRight) {
    return KORReportTopoAccess::CompareTopo(&iLeft, &iRight) < 0;
  });
  return sorted;
}
} // namespace

KORReportAppliElt::KORReportAppliElt(long iId, const KORBaseUnknown_var& iGeometry, int iLevel)
    : _ID(iId), _Geom(iGeometry), _Level(iLevel)
{
  if (KORReportTraceLevel() > 2)
    KORReportOut() << "---------> KORReportAppliElt::KORReportAppliElt : _ID(" << _ID << ") _Geom("
                   << KORReportTopoNumber(_Geom) << ") _Level(" << _Level << ")" << std::endl;
}

KORReportAppliElt::KORReportAppliElt(const KORBaseUnknown_var& iSpec, const KORBaseUnknown_var& iGeometry, int iLevel)
    : _Geom(iGeometry), _Level(iLevel), _Spec(iSpec)
{
  if (KORReportTraceLevel() > 2)
    KORReportOut() << "---------> KORReportAppliElt::KORReportAppliElt : _Spec("
                   << static_cast<const void*>(_Spec.GetPointer()) << ") _iHGeom(" << KORReportTopoNumber(_Geom)
                   << ") _Level(" << _Level << ")" << std::endl;
}

KORReportAppliElt::KORReportAppliElt(const KORBrpScope* iScope, int iLevel)
    : _Level(iLevel), _Scope(const_cast<KORBrpScope*>(iScope))
{
  if (KORReportTraceLevel() > 2)
    KORReportOut() << "---------> KORReportAppliElt::KORReportAppliElt : _Scope(#"
                   << (iScope ? iScope->GetBrpEle() : 0UL) << ") _Level(" << _Level << ")" << std::endl;
}

KORReportAppliElt::~KORReportAppliElt() = default;

KORReportAppliElt* KORReportAppliElt::Copy() const { return new KORReportAppliElt(_ID, _Geom, _Level); }

int KORReportAppliElt::GetLevel() const { return _Level; }

KORBaseUnknown_var KORReportAppliElt::GetGeometry() const { return _Geom; }

long KORReportAppliElt::GetID() const { return _ID; }

KORListValKORBaseUnknown_var* KORReportAppliElt::GetSubElts() const
{
  return KORReportTopoAccess::GetTopoElts(_Level, _Geom);
}

int KORReportAppliElt::ConsistentType(const KORBaseUnknown_var& iCell) const
{
  return KORReportTopoAccess::ConsistentType(_Level, _Geom, iCell);
}

int KORReportAppliElt::ExternalNamingPriority() const { return 0; }

KORString* KORReportAppliElt::GetExternalName(const KORBaseUnknown_var&) const { return nullptr; }

KORBrpScope* KORReportAppliElt::GetScope(const KORBrpGraph* iGraph) const
{
  if (!iGraph)
    KORReportInputFailure();
  if (_Scope)
    return _Scope;
  KORBrpScope* scope = nullptr;
  if (_ID != 0)
    scope = KORReportGNAccess::GetScope(iGraph, _ID);
  if (!scope)
    scope = KORReportGNAccess::FindScope(iGraph, _Geom);
  return scope;
}

KORBrpScope* KORReportAppliElt::CreateScope(KORBrpGraph* iGraph)
{
  if (!iGraph)
    KORReportInputFailure();
  if (_Scope || !_Geom)
    return nullptr;
  KORBrpScope* scope = nullptr;
  if (_Spec)
    scope = iGraph->CreateScope(_Spec, 0);
  else if (_ID != 0)
    scope = iGraph->CreateScope(_ID, 0);
  if (scope)
    KORReportGNAccess::SetFeature(scope, _Geom);
  return scope;
}

void KORReportAppliElt::CreateNodes(KORBrpGraph* iGraph)
{
  if (!iGraph)
    KORReportInternalFailure();
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(GetSubElts());
  if (!cells)
    KORReportInternalFailure();
  KORBrpScope* scope = GetScope(iGraph);
  for (int i = 1; i <= cells->Size(); ++i)
  {
    std::unique_ptr<KORTopReportAtom> atom(KORTopReportAtom::CreateTopReportAtom(_Geom, (*cells)[i]));
    if (!atom)
      KORReportInternalFailure();
    KORBrpObject* node = atom->GetNode(iGraph, scope);
    atom.reset();
    KORReportNumTopoCst(i).ApplyToNode(node);
  }
}

void KORReportAppliElt::Check(KORBrpGraph* iGraph)
{
  const int trace = KORReportTraceLevel();
  std::ostream& out = KORReportOut();
  if (trace >= 1)
    out << "---------------> KORReportAppliElt::Check <--------------------" << std::endl;
  const int checkLevel = ReportCheck(-1);
  if (checkLevel == 0)
  {
    if (trace >= 1)
      out << "--------> KORReportAppliElt::Check : inactif" << std::endl;
    return;
  }
  try
  {
    KORBrpScope* scope = GetScope(iGraph);
    if (scope)
    {
      std::unique_ptr<KORListPtrKORBrpObject> nodes(KORReportGNAccess::GetNodesFromScope(scope));
      if (!nodes)
      {
        out << ":( ARGH  scope sans noeud ):" << std::endl;
        KORReportInputFailure();
      }
      if (scope->GetNbAssociatedObjects() == 0)
        out << ":( ARGH  scope sans fr ):" << std::endl;
      else
      {
        KORReportGNAccess::GetFeature(scope);
        if (checkLevel == 1)
          CheckOld(*nodes, scope);
        else
          CheckNew(*nodes);
      }
    }
  }
  catch (KORError&)
  {
    if (trace >= 1)
      out << "<----------- Check K0 ----------->" << std::endl
          << "---------------> End of KORReportAppliElt::Check" << "<--------------------" << std::endl;
    throw;
  }
  if (trace >= 1)
    out << "<----------- Check OK ----------->" << std::endl
        << "---------------> End of KORReportAppliElt::Check " << "<--------------------" << std::endl;
}

void KORReportAppliElt::CheckOld(const KORListPtrKORBrpObject& iNodes, KORBrpScope* iScope) const
{
  std::ostream& out = KORReportOut();
  if (KORReportTraceLevel() >= 1)
    out << "--------> KORReportAppliElt::Check : old check" << std::endl;
  std::unique_ptr<KORListValKORBaseUnknown_var> bodyCells(KORReportTopoAccess::GetTopoElts(0, _Geom));
  if (!bodyCells)
    KORReportInputFailure();
  for (KORBrpObject* node : iNodes)
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(KORReportGNAccess::GetTopoElts(node));
    for (const KORBaseUnknown_var& cell : *cells)
    {
      if (!KORReportTopoAccess::CheckTopoForReport(cell))
      {
        PrintInvalidCell(cell);
        KORReportGraphFailure();
      }
      if (!bodyCells->Locate(cell))
      {
        out << ":( ARGH  evenement topologique manquant ):" << std::endl
            << "Topo pas sur le Brep : " << KORReportTopoNumber(cell) << std::endl;
        KORReportGraphFailure();
      }
    }
  }
  for (const KORBaseUnknown_var& cell : *bodyCells)
  {
    KORListPtrKORBrpObject found;
    const int count = iScope->FindNodesAssociatedToObject(cell, found);
    if (count == 0)
    {
      out << ":( ARGH  evenement topologique manquant ):" << std::endl
          << "Topo sans noeud GN associe : " << KORReportTopoNumber(cell) << std::endl;
      KORReportGraphFailure();
    }
    if (count >= 2)
    {
      out << ":( ARGH  erreur evenement topologique ):" << std::endl
          << "Topo avec " << count << " noeuds GN associes : " << KORReportTopoNumber(cell) << std::endl;
      KORReportGraphFailure();
    }
  }
}

void KORReportAppliElt::CheckNew(const KORListPtrKORBrpObject& iNodes) const
{
  std::ostream& out = KORReportOut();
  if (KORReportTraceLevel() >= 1)
    out << "--------> KORReportAppliElt::Check : new check" << std::endl;
  std::unique_ptr<KORListValKORBaseUnknown_var> bodyCells(KORReportTopoAccess::GetTopoElts(0, _Geom));
  if (!bodyCells)
    KORReportInputFailure();
  std::unique_ptr<KORListValKORBaseUnknown_var> scopeCells(KORReportGNAccess::GetTopoElts(iNodes));
  if (!scopeCells)
  {
    out << ":( ARGH  scope sans aucune topo associee au noeuds ):" << std::endl;
    KORReportInputFailure();
  }
  for (const KORBaseUnknown_var& cell : *scopeCells)
  {
    if (!KORReportTopoAccess::CheckTopoForReport(cell))
    {
      PrintInvalidCell(cell);
      KORReportGraphFailure();
    }
  }
  const int scopeCount = scopeCells->Size();
  const int bodyCount = bodyCells->Size();
  if (scopeCount != bodyCount)
  {
    out << ":( ARGH  evenement topologique manquant ):" << std::endl;
    if (scopeCount > bodyCount)
      out << "Scope trop gros : ";
    out << "Topo pas sur le Body : " << scopeCount << " objects dans le scope pour " << bodyCount << " sur le Body"
        << std::endl;
    if (scopeCount > bodyCount)
      out << "Il doit manquer des suppress" << std::endl;
    PrintCellsMissingFrom(*bodyCells, *scopeCells);
    PrintCellsMissingFrom(*scopeCells, *bodyCells);
    KORReportGraphFailure();
  }
  const std::vector<KORBaseUnknown_var> body = SortedByTag(*bodyCells);
  const std::vector<KORBaseUnknown_var> scope = SortedByTag(*scopeCells);
  for (size_t i = 0; i < body.size(); ++i)
  {
    KORBaseUnknown_var bodyCell = body[i];
    KORBaseUnknown_var scopeCell = scope[i];
    if (KORReportTopoAccess::CompareTopo(&bodyCell, &scopeCell) != 0)
    {
      out << ":( ARGH  evenement topologique manquant ):" << std::endl
          << "Pas de bijection entre le scope et le Body" << std::endl
          << "Topo en cause : " << KORReportTopoNumber(bodyCell) << std::endl;
      KORReportGraphFailure();
    }
  }
}
