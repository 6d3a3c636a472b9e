#include "KORM2NuvEngineOlv.h"
#include "KORM2NuvTransfer.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepSurface.h"
#include "KORBRepVertex.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace
{
using Xyz = KOROlvModelBuilder::Xyz;

// A turn about (2, -1, 2) by 0.9 rad and a move away from the origin.
Xyz EnginePlaced(const Xyz& iV)
{
  const double n = 3.0, angle = 0.9, c = std::cos(angle), s = std::sin(angle);
  const Xyz k{2.0 / n, -1.0 / n, 2.0 / n};
  const double dot = k[0] * iV[0] + k[1] * iV[1] + k[2] * iV[2];
  const Xyz cross{k[1] * iV[2] - k[2] * iV[1], k[2] * iV[0] - k[0] * iV[2], k[0] * iV[1] - k[1] * iV[0]};
  Xyz out;
  for (int i = 0; i < 3; ++i)
    out[i] = c * iV[i] + s * cross[i] + dot * (1.0 - c) * k[i] + std::array<double, 3>{-7.0, 4.0, 11.0}[i];
  return out;
}
Xyz Minus(const Xyz& iA, const Xyz& iB) { return {iA[0] - iB[0], iA[1] - iB[1], iA[2] - iB[2]}; }
double Length(const Xyz& iV) { return std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]); }
KORMathPoint AsPoint(const Xyz& iP) { return KORMathPoint(iP[0], iP[1], iP[2]); }

// A legacy face: its surface as first parent, its edges loop after loop, the loop sizes in block 70.
int LegacyFace(KOROlvModelBuilder& ioModel, int iSurface, const std::vector<std::vector<int>>& iLoops)
{
  KOROlvElement face;
  face.type = 6;
  face.subtype = 1;
  face.parents = {iSurface};
  for (const auto& loop : iLoops)
  {
    face.members.insert(face.members.end(), loop.begin(), loop.end());
    face.blocks[70].push_back(static_cast<double>(loop.size()));
  }
  return ioModel.Add(std::move(face));
}
int LegacyHolder(KOROlvModelBuilder& ioModel, int iType, std::vector<int> iFaces)
{
  KOROlvElement holder;
  holder.type = iType;
  holder.subtype = 1;
  holder.members = std::move(iFaces);
  return ioModel.Add(std::move(holder));
}
int Segment(KOROlvModelBuilder& ioModel, const Xyz& iFrom, const Xyz& iTo)
{
  return ioModel.Line(iFrom, Minus(iTo, iFrom), 0.0, Length(Minus(iTo, iFrom)));
}

// A legacy box B-rep of sides 2, 3, 4 placed off the origin: corner (i, j, k) at index i + 2 j + 4 k.
struct LegacyBox
{
  std::array<Xyz, 8> corners;
  std::map<std::pair<int, int>, int> edges;
  std::vector<int> faces;
  int brep = 0;
};

LegacyBox MakeLegacyBox(KOROlvModelBuilder& ioModel, int iExtraFace)
{
  LegacyBox box;
  for (int c = 0; c < 8; ++c)
    box.corners[c] = EnginePlaced({2.0 * (c & 1), 3.0 * ((c >> 1) & 1), 4.0 * ((c >> 2) & 1)});
  const auto edge = [&](int iA, int iB) {
    const std::pair<int, int> key{std::min(iA, iB), std::max(iA, iB)};
    if (!box.edges.count(key))
      box.edges[key] = Segment(ioModel, box.corners[key.first], box.corners[key.second]);
    return box.edges[key];
  };
  // Each face: its four corners in turn.
  const int cycles[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& cycle : cycles)
  {
    const Xyz& o = box.corners[cycle[0]];
    const int plane = ioModel.Plane(o, Minus(box.corners[cycle[1]], o), Minus(box.corners[cycle[3]], o));
    std::vector<int> loop;
    for (int i = 0; i < 4; ++i)
      loop.push_back(edge(cycle[i], cycle[(i + 1) % 4]));
    box.faces.push_back(LegacyFace(ioModel, plane, {loop}));
  }
  std::vector<int> members = box.faces;
  if (iExtraFace)
    members.push_back(iExtraFace);
  box.brep = LegacyHolder(ioModel, 24, members);
  return box;
}

int CellCount(const KORM2NuvEngineOlv& iEngine, int iElement)
{
  KORListPtrKORCell cells;
  return iEngine.GetResult(iElement, cells);
}
} // namespace

// A legacy box B-rep becomes a closed body of its six faces whose twelve edges and eight vertices are
// shared; a face on a sphere is left out and counted.
TEST(KORM2NuvEngineOlv, LegacyBoxBecomesAClosedBodyWithCellsPerElement)
{
  KOROlvModelBuilder model;
  KOROlvElement sphere;
  sphere.type = 5;
  sphere.subtype = 1;
  sphere.blocks[51] = {5.0, 0, 0, 0, 1.0, 0.0, 0, 0, 1, 1, 0, 0};
  const int sphereFace = LegacyFace(model, model.Add(std::move(sphere)), {});
  const LegacyBox box = MakeLegacyBox(model, sphereFace);

  KORM2NuvEngineOlv engine(model.Model(), nullptr, 1e-6);
  ASSERT_EQ(engine.Transfer({box.brep}), 1);

  KORBRepBody* body = engine.GetBodyOf(box.brep);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body, engine.GetBody(0));
  EXPECT_EQ(body->GetFaces().size(), 6u);
  EXPECT_EQ(body->GetEdges().size(), 12u);
  EXPECT_EQ(body->GetVertices().size(), 8u);
  EXPECT_EQ(body->GetVolumes().size(), 1u);
  EXPECT_EQ(engine.GetUnsuccessfullJeles(), std::vector<int>{sphereFace});
  for (const KORBRepVertex* vertex : body->GetVertices())
  {
    double nearest = 1e9;
    for (const Xyz& corner : box.corners)
      nearest = std::min(nearest, vertex->GetPoint().DistanceTo(AsPoint(corner)));
    EXPECT_LT(nearest, 1e-12);
  }
  // Each face's cell lies on its plane: every vertex of its loop is on it.
  for (int face : box.faces)
  {
    KORListPtrKORCell cells;
    ASSERT_EQ(engine.GetResult(face, cells), 1);
    auto* brepFace = static_cast<KORBRepFace*>(static_cast<KORCell*>(cells[1]));
    ASSERT_EQ(brepFace->GetNumberOfLoops(), 1);
    const KORBRepSurface& plane = brepFace->GetSurface();
    ASSERT_EQ(plane.kind, KORBRepSurface::Plane);
    for (const auto& [edge, sense] : brepFace->GetLoop(0)->GetEdges())
    {
      const KORMathPoint tail = edge->GetBRepVertex(sense == 1 ? -1 : 1)->GetPoint();
      EXPECT_LT(std::fabs((tail - plane.origin) * plane.direction), 1e-12);
    }
  }
  for (const auto& [corners, edge] : box.edges)
    EXPECT_EQ(CellCount(engine, edge), 1);
  EXPECT_EQ(CellCount(engine, sphereFace), 0);
  engine.LeastTransferDone();
  EXPECT_EQ(CellCount(engine, box.faces[0]), 0);
  EXPECT_EQ(engine.GetBodyOf(box.brep), body);
}

// A skin of a cylinder's side and its bottom disc shares the bottom circle; the side's loop runs
// circle, seam, circle, seam.
TEST(KORM2NuvEngineOlv, CylinderSideAndDiscShareTheirCircle)
{
  KOROlvModelBuilder model;
  const Xyz p0 = EnginePlaced({0, 0, 0}), p1 = EnginePlaced({0, 0, 5});
  const Xyz x = Minus(EnginePlaced({1, 0, 0}), p0), y = Minus(EnginePlaced({0, 1, 0}), p0);
  const double radius = 1.5, turn = 2.0 * std::numbers::pi;
  KOROlvElement cylinder;
  cylinder.type = 5;
  cylinder.subtype = 1;
  cylinder.blocks[51] = {7.0, p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], radius, radius, x[0], x[1], x[2]};
  const int side = model.Add(std::move(cylinder));
  const int bottom = model.Conic(20, p0, x, y, 0.0, radius, 0, 0, 0, 0.0, turn);
  const int top = model.Conic(20, p1, x, y, 0.0, radius, 0, 0, 0, 0.0, turn);
  const Xyz seamStart = EnginePlaced({radius, 0, 0}), seamEnd = EnginePlaced({radius, 0, 5});
  const int seam = Segment(model, seamStart, seamEnd);
  const int sideFace = LegacyFace(model, side, {{bottom, seam, top, seam}});
  const int disc = LegacyFace(model, model.Plane(p0, x, y), {{bottom}});
  const int skin = LegacyHolder(model, 13, {sideFace, disc});

  KORM2NuvTransfer transfer(model.Model(), nullptr, 1);
  transfer.Add(skin);
  ASSERT_EQ(transfer.Run(), 1);

  KORBRepBody* body = transfer.GetBody(skin);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(transfer.GetUnsuccessfullJeles().empty());
  EXPECT_EQ(body->GetFaces().size(), 2u);
  EXPECT_EQ(body->GetEdges().size(), 3u);
  EXPECT_EQ(body->GetVertices().size(), 2u);
  EXPECT_TRUE(body->GetVolumes().empty());
  KORListPtrKORCell cells;
  ASSERT_EQ(transfer.GetResult(sideFace, cells), 1);
  const auto* lateral = static_cast<KORBRepFace*>(static_cast<KORCell*>(cells[1]));
  const KORBRepSurface& surface = lateral->GetSurface();
  ASSERT_EQ(surface.kind, KORBRepSurface::Cylinder);
  EXPECT_EQ(surface.radius, radius);
  EXPECT_LT(surface.origin.DistanceTo(AsPoint(p0)), 1e-12);
  const auto& uses = lateral->GetLoop(0)->GetEdges();
  ASSERT_EQ(uses.size(), 4u);
  EXPECT_EQ(uses[1].first, uses[3].first);
  EXPECT_EQ(uses[1].second, -uses[3].second);
  KORListPtrKORCell circle;
  ASSERT_EQ(transfer.GetResult(bottom, circle), 1);
  EXPECT_EQ(uses[0].first, static_cast<KORCell*>(circle[1]));
  // Every vertex is on the cylinder.
  for (const KORBRepVertex* vertex : body->GetVertices())
  {
    const KORMathVector r = vertex->GetPoint() - surface.origin;
    const KORMathVector radial = r - (r * surface.direction) * surface.direction;
    EXPECT_NEAR(radial.Norm(), radius, 1e-12);
  }
}

// Elements that give no body are counted, in order; a face refused leaves nothing in the body.
TEST(KORM2NuvEngineOlv, ElementsThatGiveNoBodyAreCounted)
{
  KOROlvModelBuilder model;
  const int plane = model.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const int a = Segment(model, {0, 0, 0}, {1, 0, 0}), b = Segment(model, {1, 0, 0}, {1, 1, 0});
  const int gap = Segment(model, {0, 1, 0}, {0, 0.5, 0});
  const int open = LegacyFace(model, plane, {{a, b, gap}});
  KOROlvElement badSizes;
  badSizes.type = 6;
  badSizes.parents = {plane};
  badSizes.members = {a, b};
  badSizes.blocks[70] = {3.0};
  const int overcounted = model.Add(std::move(badSizes));
  const int point = model.Point({1, 2, 3});
  const int noSurface = LegacyFace(model, point, {{a}});
  const int skin = LegacyHolder(model, 13, {open, point});

  KORM2NuvEngineOlv engine(model.Model(), nullptr, 1e-6);
  EXPECT_EQ(engine.Transfer({open, overcounted, point, noSurface, skin, 987654321}), 0);
  EXPECT_EQ(engine.GetUnsuccessfullJeles(),
            (std::vector<int>{open, overcounted, point, noSurface, skin, 987654321}));
  EXPECT_EQ(engine.GetNumberOfBodies(), 0);
  EXPECT_EQ(CellCount(engine, a), 0);
  // Another model's engine reads nothing of this one.
  KORM2NuvEngineOlv elsewhere(424242, nullptr, 1e-6);
  EXPECT_EQ(elsewhere.Transfer({open}), 0);
}
