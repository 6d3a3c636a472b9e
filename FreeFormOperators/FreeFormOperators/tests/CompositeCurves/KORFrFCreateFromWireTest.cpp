#include "KORBody.h"
#include "KORDomain.h"
#include "KOREdge.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurveFromWire.h"
#include "KORFrFOpeInputError.h"
#include "KORPointOnEdgeCurve.h"
#include "KORRaisedId.h"
#include "KORSimCurve.h"
#include "KORVertex.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A stand-in wire body of segments, each an edge on an edge curve of its own.
class KORFrFWireVertex : public KORVertex
{
public:
  KORPointOnEdgeCurve* point = nullptr;
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve*) const override { return point; }
};

class KORFrFWireEdge : public KOREdge
{
public:
  KOREdgeCurve* edgeCurve = nullptr;
  short orientation = 1;
  KORFrFWireVertex ends[2];
  KOREdgeCurve* GetEdgeCurve(short& oOrientation) const override
  {
    oOrientation = orientation;
    return edgeCurve;
  }
  KORVertex* GetVertex(short iSide) const override { return const_cast<KORFrFWireVertex*>(&ends[iSide == 1 ? 0 : 1]); }
};

class KORFrFWireDomain : public KORDomain
{
public:
  std::vector<std::unique_ptr<KORFrFWireEdge>> edges;
  std::vector<short> orientations;
  long kind = WireKind;
  short closed = 0;
  long GetCellDimension() const override { return 1; }
  long GetKind() const override { return kind; }
  long GetNumberOfCells() const override { return static_cast<long>(edges.size()); }
  KOREdge* GetCell(long iNumber, short& oOrientation) const override
  {
    oOrientation = orientations[iNumber - 1];
    return edges[iNumber - 1].get();
  }
  short IsClosed() const override { return closed; }
};

class KORFrFWireBody : public KORBody
{
public:
  std::vector<std::unique_ptr<KORFrFWireDomain>> domains;
  long GetNumberOfDomains() const override { return static_cast<long>(domains.size()); }
  KORDomain* GetDomain(long iNumber) const override { return domains[iNumber - 1].get(); }

  // An edge on the segment from iFrom to iTo, used along (+1) or against (-1) its edge curve, and in
  // the wire with the orientation iInWire.
  void AddEdge(const KORFrFTestContainer& iContainer, const KORMathPoint& iFrom, const KORMathPoint& iTo,
               short iAlongCurve, short iInWire)
  {
    if (domains.empty())
      domains.push_back(std::make_unique<KORFrFWireDomain>());
    KORCurve* segment = iContainer.Segment(iFrom, iTo);
    auto edge = std::make_unique<KORFrFWireEdge>();
    edge->edgeCurve = iContainer.Factory()->CreateSimCurve(segment);
    edge->orientation = iAlongCurve;
    const KORCrvLimits limits = KORFrFLimitsOf(segment);
    const KORCrvParam low = limits.GetStartParam(), high = limits.GetEndParam();
    edge->ends[0].point = iContainer.Factory()->CreatePointOnEdgeCurve(segment, iAlongCurve == 1 ? low : high,
                                                                       edge->edgeCurve);
    edge->ends[1].point = iContainer.Factory()->CreatePointOnEdgeCurve(segment, iAlongCurve == 1 ? high : low,
                                                                       edge->edgeCurve);
    domains.front()->edges.push_back(std::move(edge));
    domains.front()->orientations.push_back(iInWire);
  }
};

} // namespace

TEST(KORFrFCreateFromWire, EdgesOfAWireInOrderAndTheirChain)
{
  KORFrFTestContainer container;
  KORFrFWireBody body;
  // (0,0) -> (1,0) -> (1,1) -> (0,1); the second edge runs against its edge curve, whose segment
  // goes from (1,1) to (1,0).
  body.AddEdge(container, {0, 0, 0}, {1, 0, 0}, 1, 1);
  body.AddEdge(container, {1, 1, 0}, {1, 0, 0}, -1, 1);
  body.AddEdge(container, {1, 1, 0}, {0, 1, 0}, 1, 1);
  KOREdge** edges = nullptr;
  short* orientations = nullptr;
  long count = 0;
  CreateListOfEdges(&body, edges, orientations, count, -1, -1);
  ASSERT_EQ(count, 3);
  for (long k = 0; k < 3; ++k)
    EXPECT_EQ(edges[k], body.domains[0]->edges[k].get());
  delete[] edges;
  delete[] orientations;
  CreateListOfEdges(&body, edges, orientations, count, 1, 2);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(edges[0], body.domains[0]->edges[1].get());
  delete[] edges;
  delete[] orientations;
  struct Range
  {
    long first, last;
  };
  for (const Range& r : {Range{2, 1}, Range{0, 3}, Range{-1, 2}, Range{-2, -1}})
    EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateListOfEdges(&body, edges, orientations, count, r.first, r.last); }),
              "The first/last value is not valid.");
  EXPECT_EQ(KORRaisedId([&] { CreateListOfEdges(nullptr, edges, orientations, count, -1, -1); }), 0x20003u);

  std::unique_ptr<KORFrFCompositeCurve> chain(CreateCompositeCurve(&body, -1, -1));
  ASSERT_EQ(chain->GetNumberOfCurves(), 3);
  EXPECT_EQ(chain->GetOneCrvOrientation(1), -1);
  EXPECT_LT(chain->CheckCCv(), 1e-12);
  EXPECT_LT(chain->GetOneEndPoint(2).DistanceTo(KORMathPoint(0, 1, 0)), 1e-12);
  EXPECT_EQ(chain->GetClosure(), 0);
  EXPECT_EQ(KORRaisedId([&] { CreateCompositeCurve(&body, edges, orientations, -1, -1); }), 0x20002u);

  KORFrFWireBody twoDomains;
  twoDomains.domains.push_back(std::make_unique<KORFrFWireDomain>());
  twoDomains.domains.push_back(std::make_unique<KORFrFWireDomain>());
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateListOfEdges(&twoDomains, edges, orientations, count, -1, -1); }),
            "The NbDomain value is not valid.");
}

TEST(KORFrFCreateFromWire, ConnexChainsAreReorientedOrRefused)
{
  KORFrFTestContainer container;
  // The wire says the middle edge runs forwards, but its curve touches its neighbours only reversed.
  KORFrFWireBody body;
  body.AddEdge(container, {0, 0, 0}, {1, 0, 0}, 1, 1);
  body.AddEdge(container, {1, 1, 0}, {1, 0, 0}, 1, 1);
  body.AddEdge(container, {1, 1, 0}, {0, 1, 0}, 1, 1);
  std::unique_ptr<KORFrFCompositeCurve> chain(CreateConnexCompositeCurve(&body, container.Resolution(), -1, -1));
  EXPECT_EQ(chain->GetOneCrvOrientation(1), -1);
  EXPECT_LT(chain->CheckCCv(), 1e-12);

  KORFrFWireBody broken;
  broken.AddEdge(container, {0, 0, 0}, {1, 0, 0}, 1, 1);
  broken.AddEdge(container, {5, 5, 0}, {6, 5, 0}, 1, 1);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateConnexCompositeCurve(&broken, container.Resolution(), -1, -1); }),
            "The Wire value is not valid.");
}
