#include "Paste/KORPasteOlvJournal.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBody.h"
#include "KORBRepFace.h"
#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORCell.h"
#include "KORListPtrKORGeometry.h"
#include "KORM2NuvEngineOlv.h"
#include "KORM2NuvTransfer.h"
#include "KOROlvRoutines.h"
#include "KORRawCollint.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalList.h"
#include "KORTopBodyTools.h"

void KORPasteOlvCells::Of(int iElement, KORListPtrKORCell& oCells) const
{
  if (engine)
    engine->GetResult(iElement, oCells);
  else if (transfer)
    transfer->GetResult(iElement, oCells);
}

void KORPasteOlvReportCell(KORTOVJournalList& ioJournal, KORCell* iCell, long iNumber)
{
  const KORListPtrKORGeometry none;
  KORListPtrKORGeometry created;
  created.Append(iCell);
  ioJournal.Report(KORTOVJournal::Creation, none, created, new KORTOVJournalInfo(iNumber));
}

void KORPasteOlvReportElement(KORTOVJournalList& ioJournal, const KORPasteOlvCells& iCells, int iElement,
                              long iNumber)
{
  KORListPtrKORCell cells;
  iCells.Of(iElement, cells);
  for (KORCell* cell : cells)
  {
    if (!cell)
    {
      CSGTrace._traputl("**** FacesNuv", iNumber);
      CSGTrace.traput("] = NULL_var ****\n");
      continue;
    }
    KORPasteOlvReportCell(ioJournal, cell, iNumber);
  }
}

void KORPasteOlvBoundingCells(const KORBody* iBody, KORListPtrKORCell& oCells)
{
  const KORBRepBody* body = KORBRepBody::From(iBody);
  if (!body)
    return;
  KORListPtrKORCell members;
  if (!body->GetFaces().empty())
  {
    for (KORBRepFace* face : body->GetFaces())
      members.Append(face);
    KORTopBodyTools::GetBorderEdges(iBody, members, oCells);
    return;
  }
  for (KORCell* edge : body->GetEdges())
    members.Append(edge);
  if (members.Size() == 0)
    return;
  KORRawCollint senses, limitSenses;
  KORTopBodyTools::GetLimits(iBody, members, senses, oCells, limitSenses);
}

std::vector<KORPasteOlvFaceRecord> KORPasteOlvFacesOf(int iElement)
{
  std::vector<KORPasteOlvFaceRecord> faces;
  int cursor = 0, end = 0, code = 0;
  for (;;)
  {
    KORPasteOlvFaceRecord face;
    lecpsu(iElement, cursor, face.number, face.element, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end)
      return faces;
    faces.push_back(face);
  }
}
