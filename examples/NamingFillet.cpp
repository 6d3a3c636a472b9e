// Naming a fillet: a box is named by its creations (feature 1), an edge of it is filleted under a
// procedural report (feature 2), the graph is saved and read back, the fillet is undone and redone, and
// the label of a face of the box is located in the fillet's scope.

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORGeometry.h"
#include "KORMathPoint.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORTOVJournalList.h"

#include <iostream>

namespace
{
KORTOVJournalList* JournalOf(KORProcReport& iReport) { return iReport.GetTOVJournal()->CastToReportList(); }

KORBrpObject* NodeOf(KORBrpScope* iScope, KORBaseUnknown* iCell)
{
  KORListPtrKORBrpObject nodes;
  iScope->FindNodesAssociatedToObject(KORBaseUnknown_var(iCell), nodes);
  return nodes[1];
}

// The tag of the first cell that the label finds in the scope, 0 when it finds none.
unsigned long LocatedTag(const KORBrpLocation* iLabel, KORBrpScope* iScope)
{
  KORListPtrKORBrpObject found;
  if (iScope)
    iScope->Locate(iLabel, found);
  if (found.Size() == 0 || found[1]->GetNbAssociatedObjects() == 0)
    return 0;
  auto* cell = dynamic_cast<KORGeometry*>(found[1]->GetAssociatedObject(1));
  return cell ? cell->GetPersistentTag() : 0;
}
} // namespace

int main()
{
  KORBRepFactory factory;
  auto* graph = new KORBrpGraph;

  const int boxTransaction = graph->NewTransaction();
  KORBRepBody* body = nullptr;
  KORReportAppliElt* box = nullptr;
  {
    KORProcReport report(graph, nullptr, 0);
    body = KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 10., 20., 30., JournalOf(report));
    box = new KORReportAppliElt(1L, KORBaseUnknown_var(body), 1);
    report.Store(box, nullptr, 0);
  }
  KORBRepEdge* edge = body->GetEdges()[0];
  auto* touched = static_cast<KORBRepFace*>(body->GetUpward(edge)[0].first);
  KORBrpLocation* label = NodeOf(graph->FindScope(1L), touched)->GetLocation();
  std::cout << "box face " << touched->GetPersistentTag() << " named in scope 1" << std::endl;

  const int filletTransaction = graph->NewTransaction();
  KORReportAppliElt fillet(2L, KORBaseUnknown_var(body), 1);
  {
    KORReportAppliElt* operands[] = {box};
    KORProcReport report(graph, operands, 1);
    KORBRepOperations::FilletEdge(body, edge, 2., JournalOf(report));
    report.Store(&fillet, nullptr, 0);
  }
  std::cout << "after the fillet, the label finds face " << LocatedTag(label, graph->FindScope(2L)) << std::endl;

  unsigned char* bytes = nullptr;
  long length = 0;
  graph->Write(bytes, length);
  auto* read = new KORBrpGraph;
  read->Read(bytes, length);
  delete[] bytes;
  std::cout << "saved in " << length << " bytes and read back: " << read->GetNbScopes() << " scopes, "
            << read->GetNbNodes() << " nodes" << std::endl;
  read->Release();

  graph->AbortTransaction(filletTransaction);
  std::cout << "fillet undone: scope 2 " << (graph->FindScope(2L) ? "present" : "absent") << std::endl;
  graph->RedoTransaction(filletTransaction);
  std::cout << "fillet redone: the label finds face " << LocatedTag(label, graph->FindScope(2L)) << std::endl;

  label->Erase();
  graph->CommitTransaction(filletTransaction);
  graph->CommitTransaction(boxTransaction);
  delete box;
  body->Release();
  graph->Release();
  return 0;
}
