#include "KORFrFCreateCompositeCurveFromWire.h"

#include "KORBody.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORDomain.h"
#include "KOREdge.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORVertex.h"

#include <memory>
#include <vector>

namespace
{
// The wire domain of a body of one wire.
const KORDomain* FrFWireOf(const KORBody* iBody)
{
  if (iBody->GetNumberOfDomains() != 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbDomain");
  const KORDomain* domain = iBody->GetDomain(1);
  if (!domain || domain->GetCellDimension() != 1 || domain->GetKind() != KORDomain::WireKind)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NotAWire");
  return domain;
}

// The normal of a p-curve's support at one of its own limits (side 0 low, 1 high).
KORMathDirection FrFSupportNormal(const KORPCurve* iCurve, const KORCrvLimits& iLimits, int iSide)
{
  KORSurParam uv;
  iCurve->EvalUV(iSide ? iLimits.GetEndParam() : iLimits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &uv, nullptr,
                 nullptr, nullptr);
  KORMathDirection normal;
  iCurve->GetSurface()->EvalNormal(uv, normal);
  return normal;
}
} // namespace

void CreateListOfEdges(const KORBody* iBody, KOREdge**& oEdges, short*& oOrientations, long& oCount, long iFirst,
                       long iLast)
{
  if (!iBody)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateListOfEdges", "KORBody");
  const KORDomain* wire = FrFWireOf(iBody);
  const long cells = wire->GetNumberOfCells();
  if (iFirst == -1 && iLast == -1)
  {
    iFirst = 0;
    iLast = cells - 1;
  }
  // Positions are checked before anything is allocated.
  if (iFirst < 0 || iFirst > iLast || iLast >= cells)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "first/last");
  oCount = iLast - iFirst + 1;
  auto edges = std::make_unique<KOREdge*[]>(oCount);
  auto orientations = std::make_unique<short[]>(oCount);
  for (long k = 0; k < oCount; ++k)
    edges[k] = wire->GetCell(iFirst + k + 1, orientations[k]);
  oEdges = edges.release();
  oOrientations = orientations.release();
}

KORFrFCompositeCurve* CreateCompositeCurve(const KOREdge** iEdges, const short* iOrientations, long iCount)
{
  if (!iEdges)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCompositeCurve", "KOREdgeCurve");
  if (!iOrientations)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCompositeCurve", "KOROrientation");
  std::vector<KORCurve*> curves(iCount);
  std::vector<KORCrvLimits> limits(iCount);
  std::vector<long> orientations(iCount), supports(iCount, 1);
  long lastPCurve = -1;
  for (long k = 0; k < iCount; ++k)
  {
    short a = 1;
    const KOREdgeCurve* edgeCurve = iEdges[k]->GetEdgeCurve(a);
    KOREdgeCurveIterator leaves(edgeCurve);
    leaves.SetLeafScan(1);
    short b = 1;
    curves[k] = leaves.Next(&b);
    if (!curves[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCompositeCurve", "KORCurve");
    orientations[k] = static_cast<long>(iOrientations[k]) * a * b < 0 ? -1 : 1;
    KORCrvParam start, end;
    iEdges[k]->GetVertex(1)->GetPointOnEdgeCurve(edgeCurve)->GetParamOn(curves[k], start);
    iEdges[k]->GetVertex(-1)->GetPointOnEdgeCurve(edgeCurve)->GetParamOn(curves[k], end);
    limits[k] = KORCrvLimits(start, end, KORVerifyOrder);
    const auto* pcurve = dynamic_cast<const KORPCurve*>(curves[k]);
    if (!pcurve)
      continue;
    if (lastPCurve >= 0)
    {
      const auto* previous = dynamic_cast<const KORPCurve*>(curves[lastPCurve]);
      const KORMathDirection before = FrFSupportNormal(previous, limits[lastPCurve], orientations[lastPCurve] == 1 ? 1 : 0);
      const KORMathDirection after = FrFSupportNormal(pcurve, limits[k], orientations[k] == 1 ? 0 : 1);
      supports[k] = before * after < 0.0 ? -supports[lastPCurve] : supports[lastPCurve];
    }
    lastPCurve = k;
  }
  return CreateCompositeCurve(iCount, curves.data(), limits.data(), orientations.data(), supports.data());
}

KORFrFCompositeCurve* CreateCompositeCurve(const KORBody* iBody, KOREdge**& oEdges, long iFirst, long iLast)
{
  short* orientations = nullptr;
  long count = 0;
  CreateListOfEdges(iBody, oEdges, orientations, count, iFirst, iLast);
  const std::unique_ptr<short[]> ownedOrientations(orientations);
  std::unique_ptr<KOREdge*[]> ownedEdges(oEdges);
  KORFrFCompositeCurve* chain = CreateCompositeCurve(const_cast<const KOREdge**>(oEdges), orientations, count);
  const KORDomain* wire = iBody->GetDomain(1);
  chain->SetClosure(wire->GetCellDimension() == 1 && wire->GetKind() == KORDomain::WireKind ? wire->IsClosed() : 1);
  ownedEdges.release();
  return chain;
}

KORFrFCompositeCurve* CreateCompositeCurve(const KORBody* iBody, long iFirst, long iLast)
{
  KOREdge** edges = nullptr;
  KORFrFCompositeCurve* chain = CreateCompositeCurve(iBody, edges, iFirst, iLast);
  delete[] edges;
  return chain;
}

KORFrFCompositeCurve* CreateConnexCompositeCurve(const KORBody* iBody, double iTolerance, long iFirst, long iLast)
{
  std::unique_ptr<KORFrFCompositeCurve> chain(CreateCompositeCurve(iBody, iFirst, iLast));
  if (!chain)
    return nullptr;
  if (chain->CheckCCv() > iTolerance && !chain->ComputeCrvOrientation(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Wire");
  return chain.release();
}

KORFrFCompositeCurve* CreateCompositeCurve(const KORBody*, KOREdgeCurve**&, long, long)
{
  KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFCompositeCurve");
}

KORFrFCompositeCurve* CreateCompositeCurve(const KORBody*, KOREdge**&, short*&, long, long)
{
  KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFCompositeCurve");
}
