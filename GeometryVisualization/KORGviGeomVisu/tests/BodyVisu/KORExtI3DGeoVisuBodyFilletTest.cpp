#include "Support/KORGviGeomVisuTestSupport.h"

#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepCurve.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBRepSurface.h"
#include "KORBRepVertex.h"
#include "KORBodyIdentificators.h"
#include "KORMathAxis.h"
#include "KORSurfacicRep.h"
#include "KORVisSettingsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace
{
KORMathPoint FilletVisuPoint(const float* iFloats) { return KORMathPoint(iFloats[0], iFloats[1], iFloats[2]); }

double FilletVisuDistanceToLine(const KORMathPoint& iPoint, const KORMathPoint& iOrigin, const KORMathVector& iAlong)
{
  const KORMathVector d = iPoint - iOrigin;
  return (d ^ iAlong).Norm() / iAlong.Norm();
}

// How far a point lies from the surface a face is on (a plane or a cylinder), and from an edge's curve
// (a line through its vertices or a circle).
double FilletVisuOffFace(const KORBRepFace& iFace, const KORMathPoint& iPoint)
{
  const KORBRepSurface& surface = iFace.GetSurface();
  if (surface.kind == KORBRepSurface::Plane)
    return std::fabs((iPoint - surface.origin) * surface.direction) / surface.direction.Norm();
  return std::fabs(FilletVisuDistanceToLine(iPoint, surface.origin, surface.direction) - surface.radius);
}

double FilletVisuOffEdge(const KORBRepEdge& iEdge, const KORMathPoint& iPoint)
{
  const KORBRepCurve& curve = iEdge.GetCurve();
  if (curve.kind == KORBRepCurve::Line)
  {
    const KORMathPoint& start = iEdge.GetBRepVertex(1)->GetPoint();
    return FilletVisuDistanceToLine(iPoint, start, iEdge.GetBRepVertex(-1)->GetPoint() - start);
  }
  const KORMathVector offset = iPoint - curve.center;
  const double height = offset * curve.axis / curve.axis.Norm();
  const double across = std::sqrt(std::max(0., offset * offset - height * height));
  return std::hypot(height, across - curve.radius);
}

double FilletVisuArea(const KOR3DFaceGP& iMesh)
{
  std::vector<float> corners;
  iMesh.GetPickTriangles(corners);
  double area = 0.;
  for (size_t k = 0; k + 8 < corners.size(); k += 9)
  {
    const KORMathPoint a = FilletVisuPoint(&corners[k]), b = FilletVisuPoint(&corners[k + 3]),
                       c = FilletVisuPoint(&corners[k + 6]);
    area += 0.5 * ((b - a) ^ (c - a)).Norm();
  }
  return area;
}

struct FilletVisuBody
{
  KORBRepBody* body;
  explicit FilletVisuBody(KORBRepBody* iBody) : body(iBody) {}
  ~FilletVisuBody() { body->Release(); }
  FilletVisuBody(const FilletVisuBody&) = delete;
  FilletVisuBody& operator=(const FilletVisuBody&) = delete;
};

// The cells of a body, each held for the test's life so that a removed one keeps its address.
struct FilletVisuCells
{
  std::vector<KORBaseUnknown*> cells;
  explicit FilletVisuCells(const KORBRepBody& iBody)
  {
    for (KORBaseUnknown* face : iBody.GetFaces())
      cells.push_back(face);
    for (KORBaseUnknown* edge : iBody.GetEdges())
      cells.push_back(edge);
    for (KORBaseUnknown* vertex : iBody.GetVertices())
      cells.push_back(vertex);
    for (KORBaseUnknown* cell : cells)
      cell->AddRef();
  }
  ~FilletVisuCells()
  {
    for (KORBaseUnknown* cell : cells)
      cell->Release();
  }
  FilletVisuCells(const FilletVisuCells&) = delete;
  FilletVisuCells& operator=(const FilletVisuCells&) = delete;
  bool Has(const KORBaseUnknown* iCell) const { return std::find(cells.begin(), cells.end(), iCell) != cells.end(); }
};

// The primitives of a body's representation by the cell each stands for (through the sub-element
// number a pick reports and the representation's table).
std::map<const KORBaseUnknown*, std::vector<const KORGraphicPrimitive*>> FilletVisuByCell(const KORSurfacicRep& iRep)
{
  std::map<const KORBaseUnknown*, std::vector<const KORGraphicPrimitive*>> byCell;
  const KORBodyIdentificators* table = iRep.GetIdentificators();
  for (int k = 0; table && k < iRep.GetGraphicPrimitiveCount(); ++k)
    byCell[table->GetIdent(iRep.GetGraphicPrimitiveSubElement(k))].push_back(iRep.GetGraphicPrimitive(k));
  return byCell;
}

// The faces that share no vertex with the edge.
std::set<const KORBaseUnknown*> FilletVisuFacesAwayFrom(const KORBRepBody& iBody, const KORBRepEdge& iEdge)
{
  std::set<const KORBaseUnknown*> away(iBody.GetFaces().begin(), iBody.GetFaces().end());
  for (short side : {1, -1})
    for (const auto& [edge, sense] : iBody.GetUpward(iEdge.GetBRepVertex(side)))
      for (const auto& [face, orientation] : iBody.GetUpward(edge))
        away.erase(face);
  return away;
}
} // namespace

// A box filleted along one edge, shown before and after through its 3D visualisation (edges and
// vertices shown): afterwards every cell of the body (the new cylindrical face, its edges and vertices
// among them) has one primitive lying on it, the edge and the vertices the fillet removed have none,
// and the meshes cover the filleted box's area 2 (ab + bc + ca) - 2 r L - 2 r^2 (1 - pi / 4) + pi r L / 2,
// less what the chords cut off. The faces the fillet did not touch are shown from the meshes saved at
// the first showing when the sag is the same (a fixed accuracy, or a proportional one on a body whose
// extent the fillet kept: the axis-aligned box filleted along an edge), the faces it cut are meshed anew.
TEST(KORExtI3DGeoVisuBodyFilletTest, NewCellsShownRemovedOnesNotUntouchedFacesFromTheCache)
{
  const double a = 2., b = 3., c = 4., r = 0.5;
  for (const int accuracyMode : {0, 1})
    for (const KORGviFrame& frame : KORGviFrames())
    {
      SCOPED_TRACE(std::string(frame.name) + (accuracyMode ? ", fixed accuracy" : ", proportional accuracy"));
      KORVisSettings settings = KORGetVisSettings();
      settings.displayBits = 0x70;
      settings.accuracyMode = accuracyMode;
      const KORVisSettingsScope scope(settings);
      KORBRepFactory factory;
      const KORMathAxis axes(frame.P(0., 0., 0.), frame.V(1., 0., 0.), frame.V(0., 1., 0.), frame.V(0., 0., 1.));
      const FilletVisuBody held(KORBRepMakers::MakeBox(factory, axes, a, b, c));
      KORBRepBody* box = held.body;
      void* answer = nullptr;
      ASSERT_EQ(box->QueryInterface(KORI3DGeoVisu::ClassId(), &answer), S_OK);
      KORGviVisuPtr visu(static_cast<KORI3DGeoVisu*>(answer));

      const FilletVisuCells before(*box);
      std::unique_ptr<KORRep> first(visu->BuildRep());
      auto* firstRep = dynamic_cast<KORSurfacicRep*>(first.get());
      ASSERT_NE(firstRep, nullptr);
      std::set<const KORGraphicPrimitive*> firstMeshes;
      for (int i = 0; i < firstRep->GetFaceCount(); ++i)
        firstMeshes.insert(firstRep->GetFace(i));
      ASSERT_EQ(firstMeshes.size(), 6u);

      KORBRepEdge* edge = box->GetEdges()[0];
      const double length = edge->GetBRepVertex(1)->GetPoint().DistanceTo(edge->GetBRepVertex(-1)->GetPoint());
      const std::set<const KORBaseUnknown*> untouched = FilletVisuFacesAwayFrom(*box, *edge);
      ASSERT_EQ(untouched.size(), 2u);
      ASSERT_NE(KORBRepOperations::FilletEdge(box, edge, r, nullptr), nullptr);

      const FilletVisuCells after(*box);
      ASSERT_EQ(after.cells.size(), 7u + 15u + 10u);
      std::unique_ptr<KORRep> second(visu->BuildRep());
      auto* rep = dynamic_cast<KORSurfacicRep*>(second.get());
      ASSERT_NE(rep, nullptr);
      const auto byCell = FilletVisuByCell(*rep);
      const bool sameSag = firstRep->GetGeomSag() == rep->GetGeomSag();
      if (accuracyMode || frame.name == std::string("world"))
      {
        EXPECT_TRUE(sameSag);
      }
      int removed = 0;
      for (const KORBaseUnknown* cell : before.cells)
        if (!after.Has(cell))
        {
          ++removed;
          EXPECT_EQ(byCell.count(cell), 0u) << "a removed cell is shown";
        }
      int newCells = 0;
      double area = 0.;
      for (KORBaseUnknown* cell : after.cells)
      {
        newCells += before.Has(cell) ? 0 : 1;
        const auto found = byCell.find(cell);
        ASSERT_NE(found, byCell.end()) << "a cell of the body is not shown";
        ASSERT_EQ(found->second.size(), 1u);
        const KORGraphicPrimitive* primitive = found->second[0];
        if (const KORBRepFace* face = KORBRepBody::FaceFrom(cell))
        {
          const auto* mesh = dynamic_cast<const KOR3DFaceGP*>(primitive);
          ASSERT_NE(mesh, nullptr);
          EXPECT_EQ(firstMeshes.count(mesh) != 0, untouched.count(cell) != 0 && sameSag)
            << "a face is shown from the cache exactly when the fillet left it untouched under the same sag";
          for (size_t k = 0; k < mesh->GetVertices().size(); k += 3)
            EXPECT_LE(FilletVisuOffFace(*face, FilletVisuPoint(&mesh->GetVertices()[k])), 1e-5);
          area += FilletVisuArea(*mesh);
        }
        else if (const KORBRepEdge* shownEdge = KORBRepBody::EdgeFrom(cell))
        {
          ASSERT_EQ(primitive->GetType(), KORGraphicPrimitive::Type::Line3D);
          const std::vector<float>& points = static_cast<const KOR3DLineGP*>(primitive)->GetPoints();
          ASSERT_GE(points.size(), 6u);
          for (size_t k = 0; k < points.size(); k += 3)
            EXPECT_LE(FilletVisuOffEdge(*shownEdge, FilletVisuPoint(&points[k])), 1e-5);
          EXPECT_LE(FilletVisuPoint(points.data()).DistanceTo(shownEdge->GetBRepVertex(1)->GetPoint()), 1e-5);
          EXPECT_LE(FilletVisuPoint(&points[points.size() - 3]).DistanceTo(shownEdge->GetBRepVertex(-1)->GetPoint()), 1e-5);
        }
        else
        {
          const KORBRepVertex* vertex = KORBRepBody::VertexFrom(cell);
          ASSERT_NE(vertex, nullptr);
          ASSERT_EQ(primitive->GetType(), KORGraphicPrimitive::Type::Marker3D);
          EXPECT_LE(FilletVisuPoint(static_cast<const KOR3DMarkerGP*>(primitive)->GetPoints().data())
                      .DistanceTo(vertex->GetPoint()),
                    1e-5);
        }
      }
      // A face, four edges and four vertices replace an edge and two vertices; the four faces and the
      // four edges the fillet cut are replaced by new ones.
      EXPECT_EQ(newCells, 1 + 4 + 4 + 4 + 4);
      EXPECT_EQ(removed, 1 + 2 + 4 + 4);
      const double pi = std::numbers::pi;
      const double exact = 2. * (a * b + b * c + c * a) - 2. * r * length - 2. * r * r * (1. - pi / 4.) + pi * r * length / 2.;
      const double chords = rep->GetGeomSag() * pi / 2. * (length + 2. * r);
      EXPECT_LE(area, exact + 1e-4);
      EXPECT_GE(area, exact - chords - 1e-4);
    }
}
