#include "KORBRepOperationsShared.h"

#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepShell.h"

void KORBRepCheckBody(const KORBRepBody* iBody, const char* iOperation)
{
  if (!iBody)
    KORBRepRaiseInput(iOperation, "no body");
}

KORBRepEdge* KORBRepOperandEdge(const KORBRepBody* iBody, KORCell* iCell, const char* iOperation)
{
  KORBRepEdge* edge = KORBRepBody::EdgeFrom(iCell);
  if (!edge || !iBody->Contains(edge))
    KORBRepRaiseInput(iOperation, "an edge of the body is expected");
  return edge;
}

KORBRepFace* KORBRepOperandFace(const KORBRepBody* iBody, KORCell* iCell, const char* iOperation)
{
  KORBRepFace* face = KORBRepBody::FaceFrom(iCell);
  if (!face || !iBody->Contains(face))
    KORBRepRaiseInput(iOperation, "a face of the body is expected");
  return face;
}

KORBRepVertex* KORBRepUseStart(const std::pair<KORBRepEdge*, short>& iUse)
{
  return iUse.first->GetBRepVertex(iUse.second == 1 ? 1 : -1);
}

KORBRepVertex* KORBRepUseEnd(const std::pair<KORBRepEdge*, short>& iUse)
{
  return iUse.first->GetBRepVertex(iUse.second == 1 ? -1 : 1);
}

std::vector<KORBRepUses> KORBRepLoopsOf(const KORBRepFace* iFace)
{
  std::vector<KORBRepUses> loops;
  for (int i = 0; i < iFace->GetNumberOfLoops(); ++i)
    loops.push_back(iFace->GetLoop(i)->GetEdges());
  return loops;
}

KORBRepUses KORBRepRotateToEnd(const KORBRepUses& iLoop, size_t iIndex)
{
  KORBRepUses rotated;
  for (size_t k = 1; k <= iLoop.size(); ++k)
    rotated.push_back(iLoop[(iIndex + k) % iLoop.size()]);
  return rotated;
}

KORBRepFace* KORBRepReplaceFace(KORBRepBody& ioBody, KORBRepFace* iOld, std::vector<KORBRepUses> iLoops)
{
  KORBRepFace* face = ioBody.CreateFace(iOld->GetSurface(), iOld->GetOrientation());
  for (KORBRepUses& loop : iLoops)
    face->AddLoop(std::move(loop));
  if (KORBRepShell* shell = iOld->GetShell())
  {
    for (auto& entry : shell->Faces())
    {
      if (entry.first == iOld)
        entry.first = face;
    }
    face->SetShell(shell);
    iOld->SetShell(nullptr);
  }
  ioBody.TopologyChanged();
  return face;
}
