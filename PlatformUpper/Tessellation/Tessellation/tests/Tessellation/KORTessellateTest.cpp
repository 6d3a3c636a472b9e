#include "Support/KORTessTestSupport.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORCellTessellator.h"
#include "KORMathAxis.h"
#include "KORTessIsoparIter.h"
#include "KORTessPointIter.h"
#include "KORTessStore.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"
#include "KORTessellate.h"

#include <array>
#include <map>
#include <set>
#include <memory>

namespace
{
struct TessBodyRelease
{
  void operator()(KORBRepBody* iBody) const
  {
    if (iBody)
      iBody->Release();
  }
};
using TessBodyPtr = std::unique_ptr<KORBRepBody, TessBodyRelease>;

// A store that records what it is given, faces with their normals turned by the side sign as a
// display store turns them; it declines the cells listed in declined.
class RecordingStore : public KORTessStore
{
public:
  struct FaceCall
  {
    int iNew, volume, side, plane;
    std::vector<double> points, normals;
    std::vector<int> triangles;
  };
  struct EdgeCall
  {
    int iNew;
    std::vector<double> points;
  };

  using KORTessStore::StoreEdge;
  using KORTessStore::StoreFace;

  unsigned char DoYouNeed(KORCell* iCell) override
  {
    ++asked[iCell];
    return declined.count(iCell) ? 0 : 1;
  }
  void StoreVertex(KORCell* iVertex, const double* iCoordinates, int iNew, void*) override
  {
    vertices[iVertex] = {iCoordinates[0], iCoordinates[1], iCoordinates[2], double(iNew)};
  }
  void StoreEdge(KORCell* iEdge, int iNew, long iCount, const float* iPoints) override
  {
    edges[iEdge] = {iNew, std::vector<double>(iPoints, iPoints + 3 * iCount)};
  }
  void StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                 KORTessPointIter* iPoints, long, KORTessStripeIter* iStrips, long iNumberOfFans, KORTessStripeIter*,
                 long, KORTessStripeIter*, long iNumberOfTriangles, KORTessTrianIter* iTriangles) override
  {
    FaceCall call{iNew, iVolume, iSide, iPlane, {}, {}, {}};
    EXPECT_EQ(iNumberOfFans, 0);
    if (iNew && iNumberOfPoints)
    {
      EXPECT_EQ(iStrips->GetNumberOfStrips(), 0);
      const double s = iSide == 1 || iSide == -1 ? -iSide : 1.;
      call.points.resize(3 * static_cast<size_t>(iNumberOfPoints));
      iPoints->GetPointXyzAll(call.points.data());
      for (iPoints->Reset(); !iPoints->IsExhausted(); iPoints->GoToNext())
      {
        KORMathVector normal;
        iPoints->GetPointNor(normal);
        call.normals.insert(call.normals.end(), {s * normal.GetX(), s * normal.GetY(), s * normal.GetZ()});
      }
      EXPECT_EQ(iTriangles->GetNumberOfTriangles(), iNumberOfTriangles);
      for (iTriangles->Reset(); !iTriangles->IsExhausted(); iTriangles->GoToNext())
      {
        int t[3];
        iTriangles->GetTrianNuPts(t);
        if (s < 0.)
          std::swap(t[0], t[2]);
        call.triangles.insert(call.triangles.end(), t, t + 3);
      }
    }
    faces[iFace] = std::move(call);
  }

  // Isoparametric polylines only: each line's points.
  void StoreFace(KORFace* iFace, int iNew, int, int, int, long iNumberOfPoints, KORTessPointIter* iPoints,
                 long iNumberOfIsopars, KORTessIsoparIter* iIsopars) override
  {
    auto& lines = isopars[iFace];
    if (!iNew || !iNumberOfPoints)
      return;
    std::vector<double> points(3 * static_cast<size_t>(iNumberOfPoints));
    iPoints->GetPointXyzAll(points.data());
    EXPECT_EQ(iIsopars->GetNumberOfIsopars(), iNumberOfIsopars);
    for (iIsopars->Reset(); !iIsopars->IsExhausted(); iIsopars->GoToNext())
    {
      std::vector<int> numbers(static_cast<size_t>(iIsopars->GetIsoparNbPts()));
      iIsopars->GetIsoparNuPts(numbers.data());
      std::vector<double> line;
      for (int n : numbers)
        line.insert(line.end(), points.begin() + 3 * n, points.begin() + 3 * n + 3);
      lines.push_back(std::move(line));
    }
  }

  std::set<const KORCell*> declined;
  std::map<const KORCell*, std::vector<std::vector<double>>> isopars;
  std::map<const KORCell*, int> asked;
  std::map<const KORCell*, std::array<double, 4>> vertices;
  std::map<const KORCell*, EdgeCall> edges;
  std::map<const KORCell*, FaceCall> faces;
};

KORMathVector TessPoint(const std::vector<double>& iPoints, size_t iIndex)
{
  return KORMathVector(iPoints[3 * iIndex], iPoints[3 * iIndex + 1], iPoints[3 * iIndex + 2]);
}

// The area of a face call's triangles, each checked to turn about the (side-corrected) normals.
double TessArea(const RecordingStore::FaceCall& iCall, long& ioFlipped)
{
  double area = 0.;
  for (size_t t = 0; t < iCall.triangles.size(); t += 3)
  {
    const size_t a = static_cast<size_t>(iCall.triangles[t]), b = static_cast<size_t>(iCall.triangles[t + 1]),
                 c = static_cast<size_t>(iCall.triangles[t + 2]);
    const KORMathVector cross = (TessPoint(iCall.points, b) - TessPoint(iCall.points, a)) ^
                                (TessPoint(iCall.points, c) - TessPoint(iCall.points, a));
    area += 0.5 * cross.Norm();
    const KORMathVector normal = TessPoint(iCall.normals, a) + TessPoint(iCall.normals, b) + TessPoint(iCall.normals, c);
    if (cross.Norm() > 1e-12 && cross * normal < 0.)
      ++ioFlipped;
  }
  return area;
}

bool TessHasPoint(const std::vector<double>& iPoints, const KORMathVector& iPoint, double iTolerance)
{
  for (size_t k = 0; k < iPoints.size() / 3; ++k)
    if ((TessPoint(iPoints, k) - iPoint).Norm() <= iTolerance)
      return true;
  return false;
}

KORMathAxis TessAxis(const KORTessTestFrame& iFrame)
{
  return KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.));
}

// Runs a whole body through the tessellator into the store.
void TessRun(KORBRepBody& iBody, const KORTessSettings& iSettings, RecordingStore& ioStore)
{
  KORTessellate tessellate(&iBody, iSettings);
  ASSERT_EQ(tessellate.Run(ioStore), 1);
  tessellate.GetVertices(ioStore);
  tessellate.GetEdges(ioStore);
  tessellate.GetFaces(ioStore);
}

// The shared checks of a closed body: every edge polyline joins its vertices and its points are
// points of the meshes of the faces it bounds, every normal points out of the body (turned by the
// side key), every face bounds the volume with a side key of -1 or 1.
void TessExpectClosedBody(const KORBRepBody& iBody, const RecordingStore& iStore, const KORMathPoint& iInside)
{
  ASSERT_EQ(iStore.edges.size(), iBody.GetEdges().size());
  ASSERT_EQ(iStore.faces.size(), iBody.GetFaces().size());
  for (const KORBRepEdge* edge : iBody.GetEdges())
  {
    const auto& call = iStore.edges.at(edge);
    ASSERT_EQ(call.iNew, 1);
    ASSERT_GE(call.points.size(), 6u);
    const KORMathPoint start = edge->GetBRepVertex(1)->GetPoint(), end = edge->GetBRepVertex(-1)->GetPoint();
    EXPECT_LE((KORMathPoint(0., 0., 0.) + TessPoint(call.points, 0) - start).Norm(), 1e-5);
    EXPECT_LE((KORMathPoint(0., 0., 0.) + TessPoint(call.points, call.points.size() / 3 - 1) - end).Norm(), 1e-5);
    for (const auto& [face, orientation] : iBody.GetUpward(edge))
      for (size_t k = 0; k < call.points.size() / 3; ++k)
        EXPECT_TRUE(TessHasPoint(iStore.faces.at(face).points, TessPoint(call.points, k), 1e-5))
          << "edge " << edge->GetPersistentTag() << " point " << k << " on face " << face->GetPersistentTag();
  }
  for (const KORBRepFace* face : iBody.GetFaces())
  {
    const auto& call = iStore.faces.at(face);
    EXPECT_EQ(call.iNew, 1);
    EXPECT_EQ(call.volume, 1);
    EXPECT_EQ(call.side, -(iBody.GetFaceOrientationInShell(face) * face->GetOrientation()));
    EXPECT_TRUE(call.side == 1 || call.side == -1);
    for (size_t k = 0; k < call.points.size() / 3; ++k)
      EXPECT_GT(TessPoint(call.normals, k) * (KORMathPoint(0., 0., 0.) + TessPoint(call.points, k) - iInside), 0.)
        << "face " << face->GetPersistentTag() << " point " << k;
  }
}
// A U in the frame's xy plane: the 6 x 4 rectangle less the notch [2, 4] x [2, 4], with a hole
// [0.5, 1.5] x [0.5, 1.5] walked clockwise.
TessBodyPtr TessNotchedFace(KORBRepFactory& ioFactory, const KORTessTestFrame& iFrame)
{
  TessBodyPtr body(new KORBRepBody(ioFactory));
  const auto loop = [&](const std::vector<std::pair<double, double>>& iCorners) {
    std::vector<KORBRepVertex*> vertices;
    for (const auto& [x, y] : iCorners)
      vertices.push_back(body->CreateVertex(iFrame.P(x, y, 0.)));
    std::vector<std::pair<KORBRepEdge*, short>> edges;
    for (size_t i = 0; i < vertices.size(); ++i)
      edges.emplace_back(body->CreateEdge(vertices[i], vertices[(i + 1) % vertices.size()], KORBRepCurve()), 1);
    return edges;
  };
  KORBRepSurface plane;
  plane.origin = iFrame.P(0., 0., 0.);
  plane.direction = iFrame.V(0., 0., 1.);
  KORBRepFace* face = body->CreateFace(plane, 1);
  face->AddLoop(loop({{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}));
  face->AddLoop(loop({{0.5, 0.5}, {0.5, 1.5}, {1.5, 1.5}, {1.5, 0.5}}));
  body->TopologyChanged();
  return body;
}
} // namespace

// A box of sides a, b, c in the world and in a tilted, moved frame: six planar faces of total area
// 2(ab + bc + ca), outward normals, twelve edges joining their vertices and sharing their points with
// both faces; a cylinder: its lateral area 2 pi r h within the sag's bound, caps pi r^2 likewise.
TEST(KORTessellateTest, ClosedBodiesGiveSharedEdgesAndMeshesOfTheirArea)
{
  const double a = 2., b = 3., c = 5., r = 1.5, h = 4., sag = 0.01;
  const KORTessSettings settings(sag);
  for (const KORTessTestFrame& frame : KORTessTestFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    {
      TessBodyPtr box(KORBRepMakers::MakeBox(factory, TessAxis(frame), a, b, c));
      RecordingStore store;
      TessRun(*box, settings, store);
      TessExpectClosedBody(*box, store, frame.P(a / 2., b / 2., c / 2.));
      double area = 0.;
      long flipped = 0;
      for (const auto& [face, call] : store.faces)
      {
        EXPECT_EQ(call.plane, 1);
        area += TessArea(call, flipped);
      }
      EXPECT_NEAR(area, 2. * (a * b + b * c + c * a), 1e-9);
      EXPECT_EQ(flipped, 0);
      EXPECT_EQ(store.vertices.size(), 8u);
    }
    {
      TessBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, TessAxis(frame), r, h));
      RecordingStore store;
      TessRun(*cylinder, settings, store);
      TessExpectClosedBody(*cylinder, store, frame.P(0., 0., h / 2.));
      long flipped = 0;
      for (const KORBRepFace* face : cylinder->GetFaces())
      {
        const bool lateral = face->GetSurface().kind == KORBRepSurface::Cylinder;
        const double exact = lateral ? 2. * std::numbers::pi * r * h : std::numbers::pi * r * r;
        const double area = TessArea(store.faces.at(face), flipped);
        EXPECT_LE(area, exact + 1e-9);
        EXPECT_GE(area, exact * (1. - 2. * sag / r));
        EXPECT_EQ(store.faces.at(face).plane, lateral ? 0 : 1);
      }
      EXPECT_EQ(flipped, 0);
    }
  }
}

// A prism over a regular n-gon (convex caps of many points, sides of four): each cap n - 2 triangles of
// the n-gon's area n/2 r^2 sin(2 pi / n), each side the rectangle of its edge 2 r sin(pi / n) by the
// height; all turning about outward normals.
TEST(KORTessellateTest, PrismCapsAndSidesCoverTheirPolygons)
{
  const double r = 3., h = 2.;
  for (int n : {3, 7, 400})
  {
    SCOPED_TRACE(n);
    KORBRepFactory factory;
    TessBodyPtr prism(KORBRepMakers::MakePrism(factory, KORMathPoint(1., -2., 4.), n, r, h));
    RecordingStore store;
    TessRun(*prism, KORTessSettings(0.01), store);
    TessExpectClosedBody(*prism, store, KORMathPoint(1., -2., 4. + h / 2.));
    const double cap = 0.5 * n * r * r * std::sin(2. * std::numbers::pi / n);
    const double side = 2. * r * std::sin(std::numbers::pi / n) * h;
    long flipped = 0;
    for (const KORBRepFace* face : prism->GetFaces())
    {
      const auto& call = store.faces.at(face);
      const bool isCap = call.points.size() / 3 == static_cast<size_t>(n) && n != 4;
      EXPECT_EQ(call.triangles.size() / 3, isCap ? static_cast<size_t>(n - 2) : 2u);
      EXPECT_NEAR(TessArea(call, flipped), isCap ? cap : side, 1e-9 * cap);
    }
    EXPECT_EQ(flipped, 0);
  }
}

// The store is asked once per edge and face; a declined cell comes with iNew 0 and no data, the others
// as before; a face bounding no volume comes with side key 0.
TEST(KORTessellateTest, DeclinedCellsComeWithoutDataAndSkinsWithSideZero)
{
  KORBRepFactory factory;
  TessBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(1., 2., 3.), 1., 2., 3.));
  RecordingStore store;
  store.declined = {box->GetFaces()[2], box->GetEdges()[5]};
  TessRun(*box, KORTessSettings(0.01), store);
  EXPECT_EQ(store.asked.size(), 18u);
  for (const auto& [cell, count] : store.asked)
    EXPECT_EQ(count, 1);
  for (const auto& [face, call] : store.faces)
  {
    const bool declined = store.declined.count(face) > 0;
    EXPECT_EQ(call.iNew, declined ? 0 : 1);
    EXPECT_EQ(call.points.empty(), declined);
  }
  for (const auto& [edge, call] : store.edges)
  {
    const bool declined = store.declined.count(edge) > 0;
    EXPECT_EQ(call.iNew, declined ? 0 : 1);
  }
  TessBodyPtr skin(KORBRepMakers::MakeSkin(factory, KORMathPoint(0., 0., 1.), KORMathVector(2., 0., 0.),
                                           KORMathVector(0., 3., 0.)));
  RecordingStore skinStore;
  TessRun(*skin, KORTessSettings(0.01), skinStore);
  ASSERT_EQ(skinStore.faces.size(), 1u);
  EXPECT_EQ(skinStore.faces.begin()->second.volume, 0);
  EXPECT_EQ(skinStore.faces.begin()->second.side, 0);
  long flipped = 0;
  EXPECT_NEAR(TessArea(skinStore.faces.begin()->second, flipped), 6., 1e-12);
}

// A plane face with a notch (not convex) and a square hole is clipped into triangles covering exactly
// the face: their area is the face's, and no triangle's centre lies in the notch or the hole.
TEST(KORTessellateTest, PlaneFacesWithNotchAndHoleAreClippedExactly)
{
  for (const KORTessTestFrame& frame : KORTessTestFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    TessBodyPtr body = TessNotchedFace(factory, frame);
    KORBRepFace* face = body->GetFaces().front();
    KORCellTessellator tessellator(face, 0.01, 0.7);
    ASSERT_EQ(tessellator.Run(), 1);
    const KORTessMesh& mesh = tessellator.GetMesh();
    EXPECT_EQ(mesh.planar, 1);
    // The iterators serve that mesh, for that face only.
    int planar = 0;
    KORTessPointIter* points = nullptr;
    KORTessStripeIter* strips = nullptr;
    KORTessTrianIter* triangles = nullptr;
    tessellator.GetFace(face, planar, points, strips, triangles);
    ASSERT_TRUE(points && strips && triangles);
    EXPECT_EQ(planar, 1);
    EXPECT_EQ(points->GetNumberOfPoints(), mesh.GetNumberOfPoints());
    EXPECT_EQ(triangles->GetNumberOfTriangles(), mesh.GetNumberOfTriangles());
    tessellator.GetFace(body->GetEdges()[0], planar, points, strips, triangles);
    EXPECT_TRUE(!points && !strips && !triangles);
    double area = 0.;
    for (size_t t = 0; t < mesh.triangles.size(); t += 3)
    {
      KORMathVector corners[3];
      KORMathVector centre(0., 0., 0.);
      for (int k = 0; k < 3; ++k)
      {
        corners[k] = TessPoint(mesh.points, static_cast<size_t>(mesh.triangles[t + static_cast<size_t>(k)])) -
                     (frame.P(0., 0., 0.) - KORMathPoint(0., 0., 0.));
        centre = centre + (1. / 3.) * corners[k];
      }
      const KORMathVector cross = (corners[1] - corners[0]) ^ (corners[2] - corners[0]);
      area += 0.5 * cross.Norm();
      EXPECT_GT(cross * frame.V(0., 0., 1.), 0.) << "triangle " << t / 3;
      const double x = centre * frame.V(1., 0., 0.), y = centre * frame.V(0., 1., 0.);
      EXPECT_FALSE(x > 2. && x < 4. && y > 2.) << "in the notch: triangle " << t / 3;
      EXPECT_FALSE(x > 0.5 && x < 1.5 && y > 0.5 && y < 1.5) << "in the hole: triangle " << t / 3;
    }
    EXPECT_NEAR(area, 24. - 4. - 1., 1e-9);
  }
}

// Isoparametric polylines of the notched face with a hole (3 of constant y, then 4 of constant x, at
// fractions of its 6 x 4 extent), clipped to the face: a line through the hole or the notch comes in
// pieces, and one along the notch's floor keeps only the parts inside. A store that reads triangles
// only gets the same triangles when polylines are asked too.
TEST(KORTessellateTest, IsoPolylinesAreClippedToTheFace)
{
  // x0, y0, x1, y1 of each piece, in delivery order.
  const std::vector<std::array<double, 4>> expected = {
    {0., 1., .5, 1.},  {1.5, 1., 6., 1.}, {0., 2., 2., 2.},   {4., 2., 6., 2.},   {0., 3., 2., 3.},   {4., 3., 6., 3.},
    {1.2, 0., 1.2, .5}, {1.2, 1.5, 1.2, 4.}, {2.4, 0., 2.4, 2.}, {3.6, 0., 3.6, 2.}, {4.8, 0., 4.8, 4.}};
  for (const KORTessTestFrame& frame : KORTessTestFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    TessBodyPtr body = TessNotchedFace(factory, frame);
    const KORBRepFace* face = body->GetFaces().front();
    RecordingStore isoStore;
    TessRun(*body, KORTessSettings(0.01, 0., 0.7, 2, 3, 4), isoStore);
    EXPECT_EQ(isoStore.faces.count(face), 0u);
    const auto& lines = isoStore.isopars.at(face);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
      ASSERT_EQ(lines[i].size(), 6u) << "line " << i;
      for (size_t k = 0; k < 2; ++k)
      {
        const KORMathVector d = TessPoint(lines[i], k) - (frame.P(0., 0., 0.) - KORMathPoint(0., 0., 0.));
        EXPECT_NEAR(d * frame.V(1., 0., 0.), expected[i][2 * k], 1e-8) << "line " << i;
        EXPECT_NEAR(d * frame.V(0., 1., 0.), expected[i][2 * k + 1], 1e-8) << "line " << i;
        EXPECT_NEAR(d * frame.V(0., 0., 1.), 0., 1e-8) << "line " << i;
      }
    }
    RecordingStore plain, both;
    TessRun(*body, KORTessSettings(0.01, 0., 0.7, 0, 3, 4), plain);
    TessRun(*body, KORTessSettings(0.01, 0., 0.7, 1, 3, 4), both);
    ASSERT_EQ(both.faces.count(face), 1u);
    EXPECT_EQ(both.faces.at(face).triangles, plain.faces.at(face).triangles);
    EXPECT_EQ(both.faces.at(face).points.size(), plain.faces.at(face).points.size() + 2 * 3 * expected.size());
  }
}

// Unsound settings and a null body give nothing to the store; a cell tessellator refuses them too.
TEST(KORTessellateTest, UnsoundInputDeliversNothing)
{
  KORBRepFactory factory;
  TessBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 1., 1.));
  for (double sag : {0., -1., double(NAN), double(INFINITY)})
  {
    SCOPED_TRACE(testing::Message() << "sag " << sag);
    RecordingStore store;
    KORTessellate tessellate(box.get(), KORTessSettings(sag));
    EXPECT_EQ(tessellate.Run(store), 0);
    tessellate.GetVertices(store);
    tessellate.GetEdges(store);
    tessellate.GetFaces(store);
    EXPECT_TRUE(store.asked.empty() && store.vertices.empty() && store.edges.empty() && store.faces.empty());
  }
  RecordingStore store;
  KORTessellate none(nullptr, KORTessSettings(0.01));
  EXPECT_EQ(none.Run(store), 0);
  none.GetFaces(store);
  EXPECT_TRUE(store.asked.empty() && store.faces.empty());
  for (double sag : {0., double(NAN)})
  {
    KORCellTessellator cell(box->GetFaces()[0], sag, 0.7);
    EXPECT_EQ(cell.Run(), 0);
  }
  // A circle that would need more than a million points is refused before any is made.
  TessBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0., 0., 0.), 1.5, 2.));
  for (const KORBRepFace* face : cylinder->GetFaces())
  {
    KORCellTessellator cell(face, 1e-13, 0.7);
    EXPECT_EQ(cell.Run(), 0);
    EXPECT_EQ(cell.GetMesh().GetNumberOfPoints(), 0);
  }
  RecordingStore capped;
  KORTessellate fine(cylinder.get(), KORTessSettings(1e-13));
  EXPECT_EQ(fine.Run(capped), 1);
  fine.GetEdges(capped);
  fine.GetFaces(capped);
  for (const auto& [cell, call] : capped.faces)
    EXPECT_TRUE(call.iNew == 0 && call.points.empty());
  for (const auto& [cell, call] : capped.edges)
    EXPECT_TRUE(call.points.empty() || call.points.size() == 6u);
}

// The display sag is proportional to the radius and floored at the resolution; an unbounded or
// unreadable radius gives the resolution.
TEST(KORTessellateTest, ProportionalSagFloorsAtTheResolution)
{
  const struct
  {
    double radius, sag;
  } cases[] = {{100., 0.2}, {1., 0.01}, {0., 0.01}, {-5., 0.01}, {NAN, 0.01}, {INFINITY, 0.01}, {-INFINITY, 0.01}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(KORTessSettings::ProportionalSag(0.2, c.radius, 0.01), c.sag) << "radius " << c.radius;
}
