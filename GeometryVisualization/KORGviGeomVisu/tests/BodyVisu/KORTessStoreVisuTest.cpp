#include "KOR3DFaceGP.h"
#include "KOR3DFixedPlanGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBRepVertex.h"
#include "KORBodyIdentificators.h"
#include "KORMathAxis.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORSurfacicRep.h"
#include "KORTessMesh.h"
#include "KORTessPointIter.h"
#include "KORTessStoreVisu.h"
#include "KORTessTrianIter.h"
#include "KORTessellate.h"
#include "KORVisSettingsScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

namespace
{
// The world and a frame turned by 40 degrees about (1, 2, 3) and moved by (5, -7, 11).
struct StoreTestFrame
{
  const char* name;
  KORMathTransformation move;
  KORMathAxis Axis() const
  {
    return KORMathAxis(move * KORMathPoint(0., 0., 0.), move * KORMathVector(1., 0., 0.),
                       move * KORMathVector(0., 1., 0.), move * KORMathVector(0., 0., 1.));
  }
};

std::vector<StoreTestFrame> StoreTestFrames()
{
  const KORMathTransformation turn(40. * std::numbers::pi / 180.,
                                   KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(1., 2., 3.)));
  return {{"world", KORMathTransformation()}, {"moved", KORMathTransformation(KORMathVector(5., -7., 11.)) * turn}};
}

struct StoreTestBody
{
  KORBRepBody* body;
  explicit StoreTestBody(KORBRepBody* iBody) : body(iBody) {}
  StoreTestBody(const StoreTestBody&) = delete;
  ~StoreTestBody() { body->Release(); }
};

// A body's representation as its surfacic builder makes it: edges, faces (shaded mode), vertices.
struct StoreTestRep
{
  KORSurfacicRep rep;
  KORBodyIdentificators table;

  StoreTestRep(KORBRepBody* iBody, double iSag)
  {
    rep.SetIdentificators(&table);
    const KORTessSettings settings(iSag);
    KORTessellate tessellate(iBody, settings);
    KORTessStoreVisu store(rep, table, settings, iBody);
    tessellate.Run(store);
    tessellate.GetFaces(store);
    tessellate.GetEdges(store);
    tessellate.GetVertices(store);
  }
};

KORVisSettings StoreTestSettings(int iDisplayBits, int iVADR4 = 0)
{
  KORVisSettings settings = KORGetVisSettings();
  settings.displayBits = iDisplayBits;
  settings.vadr4 = iVADR4;
  return settings;
}

KORMathPoint StoreTestPoint(const std::vector<float>& iFloats, size_t iOffset)
{
  return KORMathPoint(iFloats[iOffset], iFloats[iOffset + 1], iFloats[iOffset + 2]);
}

// The area of a mesh's triangles.
double StoreTestArea(const KOR3DFaceGP& iMesh)
{
  std::vector<int> corners;
  iMesh.AppendAllTriangles(corners);
  double area = 0.;
  const auto& v = iMesh.GetVertices();
  for (size_t i = 0; i + 2 < corners.size(); i += 3)
  {
    const KORMathPoint a = StoreTestPoint(v, corners[i]), b = StoreTestPoint(v, corners[i + 1]),
                       c = StoreTestPoint(v, corners[i + 2]);
    area += 0.5 * ((b - a) ^ (c - a)).Norm();
  }
  return area;
}

// The primitives a representation shows, by cell.
std::set<const KORGraphicPrimitive*> StoreTestPrimitives(const KORSurfacicRep& iRep)
{
  std::set<const KORGraphicPrimitive*> primitives;
  for (int i = 0; i < iRep.GetGraphicPrimitiveCount(); ++i)
    primitives.insert(iRep.GetGraphicPrimitive(i));
  return primitives;
}
} // namespace

// A box of sides a, b, c: 12 internal edges as polylines joining their vertices, 6 meshes of total
// area 2 (ab + bc + ca) bounding the volume, 8 surfacic markers at the vertices; each cell recorded.
// With no display bits only the faces are shown.
TEST(KORTessStoreVisuTest, BoxBodyBecomesEdgesMeshesAndMarkers)
{
  const double a = 1.5, b = 2., c = 3.25;
  for (const StoreTestFrame& frame : StoreTestFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    StoreTestBody box(KORBRepMakers::MakeBox(factory, frame.Axis(), a, b, c));
    {
      KORVisSettingsScope scope(StoreTestSettings(0x70));
      StoreTestRep built(box.body, 0.01);
      KORSurfacicRep& rep = built.rep;
      ASSERT_EQ(rep.GetGeomEltCount(1), 12);
      ASSERT_EQ(built.table.GetCount(KORIdentInternalEdge), 12);
      for (int i = 0; i < 12; ++i)
      {
        const auto* line = static_cast<const KOR3DLineGP*>(rep.GetGeomElt(1, i));
        ASSERT_EQ(line->GetType(), KORGraphicPrimitive::Type::Line3D);
        const auto* edge = KORBRepBody::EdgeFrom(built.table.GetIdent(KORIdentInternalEdge, i));
        ASSERT_NE(edge, nullptr);
        const auto& points = line->GetPoints();
        EXPECT_LE(StoreTestPoint(points, 0).DistanceTo(edge->GetBRepVertex(1)->GetPoint()), 1e-5);
        EXPECT_LE(StoreTestPoint(points, points.size() - 3).DistanceTo(edge->GetBRepVertex(-1)->GetPoint()), 1e-5);
      }
      EXPECT_EQ(*rep.GeomEltAttribut(1, 0), KORTessStoreVisu::EdgeSet);

      ASSERT_EQ(rep.GetFaceCount(), 6);
      ASSERT_EQ(built.table.GetCount(KORIdentFace), 6);
      double area = 0.;
      for (int i = 0; i < 6; ++i)
      {
        area += StoreTestArea(*static_cast<const KOR3DFaceGP*>(rep.GetFace(i)));
        EXPECT_EQ(rep.GetFaceAttribut(i)->GetWord(0), 0xFD014030u);
      }
      EXPECT_NEAR(area, 2. * (a * b + b * c + c * a), 1e-4);

      ASSERT_EQ(rep.GetGeomEltCount(6), 8);
      ASSERT_EQ(built.table.GetCount(KORIdentSurfacicPoint), 8);
      for (int i = 0; i < 8; ++i)
      {
        const auto* marker = static_cast<const KOR3DMarkerGP*>(rep.GetGeomElt(6, i));
        const auto* vertex = KORBRepBody::VertexFrom(built.table.GetIdent(KORIdentSurfacicPoint, i));
        ASSERT_NE(vertex, nullptr);
        EXPECT_EQ(marker->GetSymbol(), 8);
        EXPECT_LE(StoreTestPoint(marker->GetPoints(), 0).DistanceTo(vertex->GetPoint()), 1e-5);
      }
      EXPECT_EQ(*rep.GeomEltAttribut(6, 0), KORTessStoreVisu::SurfacicPointSet);
    }
    KORVisSettingsScope scope(StoreTestSettings(0));
    StoreTestRep bare(box.body, 0.02);
    EXPECT_EQ(bare.rep.GetFaceCount(), 6);
    EXPECT_EQ(bare.table.GetCount(), 6);
  }
}

// The lateral mesh of a cylinder has its points on the surface: its area lies between those of the
// cylinders of radius r - sag and r.
TEST(KORTessStoreVisuTest, CylinderLateralAreaWithinTheSag)
{
  const double r = 2., h = 3., sag = 0.01;
  for (const StoreTestFrame& frame : StoreTestFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    StoreTestBody cylinder(KORBRepMakers::MakeCylinder(factory, frame.Axis(), r, h));
    KORVisSettingsScope scope(StoreTestSettings(0x30));
    StoreTestRep built(cylinder.body, sag);
    ASSERT_EQ(built.rep.GetFaceCount(), 3);
    int lateral = 0;
    for (int i = 0; i < 3; ++i)
    {
      const auto* mesh = static_cast<const KOR3DFaceGP*>(built.rep.GetFace(i));
      if (mesh->GetType() != KORGraphicPrimitive::Type::Face3D)
      {
        EXPECT_NEAR(StoreTestArea(*mesh), std::numbers::pi * r * r, 2. * std::numbers::pi * r * sag);
        continue;
      }
      ++lateral;
      const double area = StoreTestArea(*mesh);
      EXPECT_LE(area, 2. * std::numbers::pi * r * h * (1. + 1e-6));
      EXPECT_GE(area, 2. * std::numbers::pi * (r - sag) * h * (1. - 1e-6));
    }
    EXPECT_EQ(lateral, 1);
  }
}

// Cells by their neighbours: a skin's face bounds no volume, its edges bound one face; a wire's edges
// are free with end and sharp points; a lone vertex is a free point; an infinite plane is a symbol.
TEST(KORTessStoreVisuTest, ClassifiesCellsByTheirNeighbours)
{
  KORVisSettingsScope scope(StoreTestSettings(0xF0));
  KORBRepFactory factory;
  {
    StoreTestBody skin(KORBRepMakers::MakeSkin(factory, KORMathPoint(1., 2., 3.), KORMathVector(2., 0., 1.),
                                               KORMathVector(0., 3., 0.)));
    StoreTestRep built(skin.body, 0.01);
    ASSERT_EQ(built.rep.GetFaceCount(), 1);
    EXPECT_EQ(built.rep.GetFaceAttribut(0)->GetWord(0), 0xFD014020u);
    EXPECT_EQ(built.rep.GetGraphicAttributeSet().GetPrimitiveKind(), 2);
    EXPECT_EQ(built.rep.GetGeomEltCount(0), 4);
    EXPECT_EQ(built.table.GetCount(KORIdentBoundaryEdge), 4);
    EXPECT_EQ(*built.rep.GeomEltAttribut(0, 0), KORTessStoreVisu::EdgeSet);
    EXPECT_EQ(built.rep.GetGeomEltCount(6), 4);
  }
  {
    StoreTestBody wire(KORBRepMakers::MakeWire(
      factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.)}));
    StoreTestRep built(wire.body, 0.01);
    EXPECT_EQ(built.rep.GetFaceCount(), 0);
    ASSERT_EQ(built.rep.GetGeomEltCount(8), 2);
    EXPECT_EQ(*built.rep.GeomEltAttribut(8, 1), KORTessStoreVisu::FreeEdgeSet);
    EXPECT_EQ(built.table.GetCount(KORIdentFreeEdge), 2);
    ASSERT_EQ(built.rep.GetGeomEltCount(3), 2);
    EXPECT_EQ(static_cast<const KOR3DMarkerGP*>(built.rep.GetGeomElt(3, 0))->GetSymbol(), 5);
    EXPECT_EQ(*built.rep.GeomEltAttribut(3, 0), KORTessStoreVisu::EndPointSet);
    ASSERT_EQ(built.rep.GetGeomEltCount(4), 1);
    EXPECT_EQ(static_cast<const KOR3DMarkerGP*>(built.rep.GetGeomElt(4, 0))->GetSymbol(), 8);
    EXPECT_EQ(*built.rep.GeomEltAttribut(4, 0), KORTessStoreVisu::SharpPointSet);
    EXPECT_EQ(built.table.GetCount(KORIdentEndPoint), 2);
    EXPECT_EQ(built.table.GetCount(KORIdentSharpPoint), 1);
  }
  {
    StoreTestBody point(KORBRepMakers::MakeVertex(factory, KORMathPoint(4., 5., 6.)));
    StoreTestRep built(point.body, 0.01);
    ASSERT_EQ(built.rep.GetGeomEltCount(7), 1);
    EXPECT_EQ(static_cast<const KOR3DMarkerGP*>(built.rep.GetGeomElt(7, 0))->GetSymbol(), 1);
    EXPECT_EQ(*built.rep.GeomEltAttribut(7, 0), KORTessStoreVisu::FreePointSet);
    EXPECT_EQ(built.table.GetCount(KORIdentFreePoint), 1);
  }
  {
    const KORMathVector u(1., 1., 0.), v(0., 0., 2.);
    StoreTestBody plane(KORBRepMakers::MakePlane(factory, KORMathPoint(3., -2., 1.), u, v));
    StoreTestRep built(plane.body, 0.01);
    EXPECT_EQ(built.rep.GetFaceCount(), 0);
    EXPECT_EQ(built.rep.GetGraphicPrimitiveCount(), 1);
    ASSERT_EQ(built.rep.GetGeomEltCount(9), 1);
    const auto* symbol = static_cast<const KOR3DFixedPlanGP*>(built.rep.GetGeomElt(9, 0));
    EXPECT_EQ(symbol->GetSize(), 15.f);
    EXPECT_EQ(*built.rep.GeomEltAttribut(9, 0), KORTessStoreVisu::PlaneSet);
    const KORMathPoint origin(symbol->GetOrigin()[0], symbol->GetOrigin()[1], symbol->GetOrigin()[2]);
    EXPECT_LE(origin.DistanceTo(KORMathPoint(3., -2., 1.)), 1e-5);
    const KORMathVector normal = u ^ v;
    for (const auto& direction : {symbol->GetFirstDirection(), symbol->GetSecondDirection()})
    {
      const KORMathVector d(direction[0], direction[1], direction[2]);
      EXPECT_NEAR(d.Norm(), 1., 1e-6);
      EXPECT_NEAR(d * normal, 0., 1e-6);
    }
    EXPECT_EQ(built.table.GetCount(KORIdentPlaneFace), 1);
    EXPECT_EQ(built.table.GetCount(), 1);
  }
}

// A face's side sign turns its triangles and normals: iSide 1 stores (0, 1, 2) as (6, 3, 0) with the
// normals negated, iSide 0 and -1 as (0, 3, 6).
TEST(KORTessStoreVisuTest, SideSignTurnsTrianglesAndNormals)
{
  KORVisSettingsScope scope(StoreTestSettings(0x30));
  KORBRepFactory factory;
  StoreTestBody box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 1., 1.));
  KORTessMesh mesh;
  mesh.points = {0., 0., 0., 1., 0., 0., 0., 1., 0.};
  mesh.normals = {0., 0., 1., 0., 0., 1., 0., 0., 1.};
  mesh.uv = {0., 0., 1., 0., 0., 1.};
  mesh.triangles = {0, 1, 2};
  struct Case
  {
    int side;
    std::vector<int> triangle;
    float normalZ;
  };
  for (const Case& test : {Case{1, {6, 3, 0}, -1.f}, Case{0, {0, 3, 6}, 1.f}, Case{-1, {0, 3, 6}, 1.f}})
  {
    KORSurfacicRep rep;
    KORBodyIdentificators table;
    KORTessStoreVisu store(rep, table, KORTessSettings(0.1), box.body);
    KORTessPointIter points(mesh);
    KORTessTrianIter triangles(mesh);
    store.StoreFace(box.body->GetFaces()[0], 1, 1, test.side, 0, 3, &points, 0, nullptr, 0, nullptr, 0, nullptr, 1,
                    &triangles);
    ASSERT_EQ(rep.GetFaceCount(), 1) << test.side;
    const auto* face = static_cast<const KOR3DFaceGP*>(rep.GetFace(0));
    EXPECT_EQ(face->GetTriangles(), test.triangle) << test.side;
    ASSERT_EQ(face->GetNormals().size(), 9u);
    EXPECT_EQ(face->GetNormals()[2], test.normalZ) << test.side;
    EXPECT_EQ(face->GetNormals()[8], test.normalZ) << test.side;
  }
}

// A body built twice with the same settings shows one primitive per cell each time, the second
// time the saved ones, whatever the release switch; after a fillet the faces it did not touch are
// shown from the cache and the new ones are tessellated.
TEST(KORTessStoreVisuTest, SavedMeshesServeTheNextBuild)
{
  for (int vadr4 : {0, 1})
  {
    SCOPED_TRACE(vadr4);
    KORVisSettingsScope scope(StoreTestSettings(0x30, vadr4));
    KORBRepFactory factory;
    StoreTestBody box(KORBRepMakers::MakeBox(factory, StoreTestFrames()[1].Axis(), 2., 3., 4.));
    std::set<const KORGraphicPrimitive*> first;
    {
      StoreTestRep built(box.body, 0.01);
      EXPECT_EQ(built.rep.GetGraphicPrimitiveCount(), 6 + 12);
      first = StoreTestPrimitives(built.rep);
    }
    std::set<const KORGraphicPrimitive*> faces;
    {
      StoreTestRep again(box.body, 0.01);
      EXPECT_EQ(again.rep.GetGraphicPrimitiveCount(), 6 + 12);
      EXPECT_EQ(StoreTestPrimitives(again.rep), first);
      for (int i = 0; i < again.rep.GetFaceCount(); ++i)
        faces.insert(again.rep.GetFace(i));
    }
    {
      // Other settings make new meshes.
      StoreTestRep coarser(box.body, 0.05);
      EXPECT_EQ(coarser.rep.GetGraphicPrimitiveCount(), 6 + 12);
      for (const KORGraphicPrimitive* primitive : StoreTestPrimitives(coarser.rep))
        EXPECT_EQ(first.count(primitive), 0u);
    }

    std::vector<const KORBRepFace*> untouched;
    KORBRepEdge* edge = box.body->GetEdges()[0];
    for (const KORBRepFace* face : box.body->GetFaces())
    {
      const auto& edges = box.body->GetUpward(edge);
      bool touches = false;
      for (const auto& [cell, orientation] : edges)
        touches = touches || cell == face;
      for (const auto& [vertexEdge, side] : box.body->GetUpward(edge->GetBRepVertex(1)))
        for (const auto& [cell, orientation] : box.body->GetUpward(vertexEdge))
          touches = touches || cell == face;
      for (const auto& [vertexEdge, side] : box.body->GetUpward(edge->GetBRepVertex(-1)))
        for (const auto& [cell, orientation] : box.body->GetUpward(vertexEdge))
          touches = touches || cell == face;
      if (!touches)
        untouched.push_back(face);
    }
    ASSERT_EQ(untouched.size(), 2u);
    ASSERT_NE(KORBRepOperations::FilletEdge(box.body, edge, 0.5, nullptr), nullptr);
    StoreTestRep filleted(box.body, 0.01);
    EXPECT_EQ(filleted.rep.GetFaceCount(), 7);
    int hits = 0;
    for (int i = 0; i < filleted.rep.GetFaceCount(); ++i)
    {
      const bool hit = faces.count(filleted.rep.GetFace(i)) != 0;
      const KORBaseUnknown* cell = filleted.table.GetIdent(KORIdentFace, i);
      EXPECT_EQ(hit, cell == untouched[0] || cell == untouched[1]) << i;
      hits += hit ? 1 : 0;
    }
    EXPECT_EQ(hits, 2);
  }
}
