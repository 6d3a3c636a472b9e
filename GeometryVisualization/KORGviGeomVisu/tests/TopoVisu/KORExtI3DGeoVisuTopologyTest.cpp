#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR3DBagRep.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepMakers.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepWire.h"
#include "KORCell.h"
#include "KORCellHashTable.h"
#include "KORCircle.h"
#include "KORExtI3DGeoVisuDomain.h"
#include "KORExtI3DGeoVisuEdge.h"
#include "KORExtI3DGeoVisuFactory.h"
#include "KORIEdgeGraphicProperties.h"
#include "KORILineicGraphicProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIModelEvents.h"
#include "KORIPointGraphicProperties.h"
#include "KORMathAxis.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORModifyAttribut.h"
#include "KORVisSettingsScope.h"
#include "KORVisualization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
KORMathVector TopoVisuVector(const float* iXYZ) { return KORMathVector(iXYZ[0], iXYZ[1], iXYZ[2]); }
KORMathVector TopoVisuVector(const KORMathPoint& iPoint)
{
  return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

double TopoVisuDistanceToPolyline(const KORMathVector& iPoint, const std::vector<float>& iPoints)
{
  double best = INFINITY;
  for (size_t k = 0; k + 1 < iPoints.size() / 3; ++k)
  {
    const KORMathVector a = TopoVisuVector(&iPoints[3 * k]);
    const KORMathVector ab = TopoVisuVector(&iPoints[3 * k + 3]) - a;
    const double length2 = ab * ab;
    const double t = length2 > 0. ? std::clamp(((iPoint - a) * ab) / length2, 0., 1.) : 0.;
    best = std::min(best, (iPoint - (a + t * ab)).Norm());
  }
  return best;
}

// The edge curve at s in [0, 1] from the start vertex to the end vertex (a closed circle turns once
// counterclockwise about its axis).
KORMathVector TopoVisuEdgePoint(const KORBRepEdge& iEdge, double iS)
{
  const KORMathVector start = TopoVisuVector(iEdge.GetBRepVertex(1)->GetPoint());
  const KORMathVector end = TopoVisuVector(iEdge.GetBRepVertex(-1)->GetPoint());
  const KORBRepCurve& curve = iEdge.GetCurve();
  if (curve.kind == KORBRepCurve::Line)
    return start + iS * (end - start);
  const KORMathVector centre = TopoVisuVector(curve.center);
  KORMathVector axis = curve.axis;
  axis = (1. / axis.Norm()) * axis;
  const KORMathVector x = start - centre;
  const KORMathVector y = axis ^ x;
  double sweep = 2. * std::numbers::pi;
  if (!iEdge.IsClosed())
  {
    sweep = std::atan2((end - centre) * y, (end - centre) * x);
    if (sweep <= 0.)
      sweep += 2. * std::numbers::pi;
  }
  return centre + std::cos(sweep * iS) * x + std::sin(sweep * iS) * y;
}

KORBRepBody* TopoVisuSkin(KORBRepFactory& iFactory, const KORGviFrame& iFrame)
{
  return KORBRepMakers::MakeSkin(iFactory, iFrame.P(1., 2., 3.), iFrame.V(2., 0., 0.), iFrame.V(0., 3., 0.));
}

// The first attribute word of every primitive of every child of a bag.
std::vector<unsigned> TopoVisuWords(const KOR3DBagRep& iBag)
{
  std::vector<unsigned> words;
  for (const KORRep* child : iBag.GetChildList())
    if (const auto* custom = dynamic_cast<const KOR3DCustomRep*>(child))
      for (int k = 0; k < custom->GetGPCount(); ++k)
        words.push_back(custom->GetGraphicPrimitiveAttribut(k)->GetWord(0));
  return words;
}

// What a bag's build logged in the scene from iLogged on: each child's visualisation disconnected,
// then connected, in the bag's order, each showing that child. The visualisations, in that order.
std::vector<KORI3DGeoVisu*> TopoVisuReconnected(const KORVisualization& iScene, size_t iLogged, const KOR3DBagRep& iBag)
{
  const std::vector<KORVisualization::Connection>& connections = iScene.GetConnections();
  const size_t children = iBag.GetChildList().size();
  EXPECT_EQ(connections.size(), iLogged + 2 * children);
  std::vector<KORI3DGeoVisu*> connected;
  for (size_t child = 0; child < children && iLogged + 2 * child + 1 < connections.size(); ++child)
  {
    const KORVisualization::Connection& off = connections[iLogged + 2 * child];
    const KORVisualization::Connection& on = connections[iLogged + 2 * child + 1];
    EXPECT_FALSE(off.connected);
    EXPECT_TRUE(on.connected);
    EXPECT_EQ(off.object, on.object);
    auto* visu = static_cast<KORI3DGeoVisu*>(on.object);
    EXPECT_EQ(visu->GetRep(), iBag.GetChildList()[child]);
    connected.push_back(visu);
  }
  return connected;
}
} // namespace

// Each edge of a box and of a cylinder, in every frame, is one polyline from its start vertex to its
// end vertex whose points lie on the edge curve and within the sag of which the whole curve lies
// (fixed sag 0.01).
TEST(KORExtI3DGeoVisuTopologyTest, EdgePolylinesFollowTheEdgeCurvesWithinTheSag)
{
  KORVisSettings settings = KORGetVisSettings();
  settings.accuracyMode = 1, settings.fixedAccuracy = 0.01;
  KORVisSettingsScope scope(settings);
  const double sag = 0.01;
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    const KORMathAxis axis(frame.P(0.5, -1., 2.), frame.V(1., 0., 0.), frame.V(0., 1., 0.), frame.V(0., 0., 1.));
    KORBRepBody* bodies[2] = {KORBRepMakers::MakeBox(factory, axis, 2., 3., 4.),
                              KORBRepMakers::MakeCylinder(factory, axis, 2., 3.)};
    int circles = 0;
    for (KORBRepBody* body : bodies)
    {
      for (KORBRepEdge* edge : body->GetEdges())
      {
        KORGviVisuPtr visu = KORGviVisu3DOf(edge);
        ASSERT_TRUE(visu);
        const KORGviBuilt built{std::unique_ptr<KORRep>(visu->BuildRep())};
        ASSERT_TRUE(built.primitive());
        ASSERT_EQ(built.primitive()->GetType(), KORGraphicPrimitive::Type::Line3D);
        EXPECT_EQ(*built.custom()->GetGraphicPrimitiveAttribut(0), KORGraphicAttributeSet(0xFD014000u, 0xFFu));
        const std::vector<float>& points = static_cast<const KOR3DLineGP*>(built.primitive())->GetPoints();
        const size_t count = points.size() / 3;
        ASSERT_GE(count, 2u);
        EXPECT_LT((TopoVisuVector(&points[0]) - TopoVisuEdgePoint(*edge, 0.)).Norm(), 1e-5);
        EXPECT_LT((TopoVisuVector(&points[3 * count - 3]) - TopoVisuEdgePoint(*edge, 1.)).Norm(), 1e-5);
        const KORBRepCurve& curve = edge->GetCurve();
        circles += curve.kind == KORBRepCurve::Circle;
        for (size_t k = 0; k < count; ++k)
        {
          const KORMathVector p = TopoVisuVector(&points[3 * k]);
          if (curve.kind == KORBRepCurve::Circle)
          {
            const KORMathVector r = p - TopoVisuVector(curve.center);
            const double along = r * curve.axis / curve.axis.Norm();
            EXPECT_NEAR(along, 0., 1e-5);
            EXPECT_NEAR(std::sqrt(r * r - along * along), curve.radius, 1e-5);
          }
          else
            EXPECT_LT(TopoVisuDistanceToPolyline(p, {points[0], points[1], points[2], points[3 * count - 3],
                                                     points[3 * count - 2], points[3 * count - 1]}),
                      1e-5);
        }
        double worst = 0.;
        for (int s = 0; s <= 2000; ++s)
          worst = std::max(worst, TopoVisuDistanceToPolyline(TopoVisuEdgePoint(*edge, s / 2000.), points));
        EXPECT_LE(worst, sag * (1. + 1e-3) + 1e-5);
      }
      body->Release();
    }
    EXPECT_EQ(circles, 2);
  }
}

// An edge change restyles the polyline as a lineic one does (line type below 64, thickness below 16,
// else 1); a change of other properties is taken and changes nothing; another notification goes to
// the host's default handling.
TEST(KORExtI3DGeoVisuTopologyTest, EdgeChangesKeepLineTypeAndThicknessInTheirFields)
{
  KORBRepFactory factory;
  KORBRepBody* wire = KORBRepMakers::MakeWire(factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.)});
  KORGviVisuPtr visu = KORGviVisu3DOf(wire->GetEdges().front());
  ASSERT_TRUE(visu && visu->GiveRep());
  const KORGraphicAttributeSet* set = static_cast<KOR3DCustomRep*>(visu->GetRep())->GetAttribut(0);
  auto* values = new KORGviEdgeValues;
  const struct
  {
    int lineType, thickness;
    KORPickMode pick;
    int expectedLineType, expectedThickness, notPickable;
  } changes[] = {{100, 20, KORPick, 1, 1, 0}, {63, 15, KORNoPick, 63, 15, 1}, {3, 2, KORPick, 3, 2, 0},
                 {64, 16, KORNoPick, 1, 1, 1}, {-5, -1, KORPick, 1, 1, 0}};
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.lineType);
    values->lineType = change.lineType, values->thickness = change.thickness, values->pick = change.pick;
    values->red = change.lineType & 0xFF;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(wire, IID_KORIEdgeGraphicProperties, values, 0)), 1);
    EXPECT_EQ(set->GetLineType(), change.expectedLineType);
    EXPECT_EQ(set->GetThickness(), change.expectedThickness);
    EXPECT_EQ(set->IsNotPickable(), change.notPickable);
    EXPECT_EQ(set->GetFlagByte(), 0xFF);
    EXPECT_EQ(set->GetWord(1), (unsigned(change.lineType & 0xFF) << 24) | 20u << 16 | 30u << 8 | 0xFFu);
  }
  const KORGraphicAttributeSet before = *set;
  auto* lineic = new KORGviLineicValues;
  lineic->lineType = 7;
  EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(wire, IID_KORILineicGraphicProperties, lineic, 0)), 1);
  EXPECT_EQ(visu->ModifyRep(KORModify(wire, IID_KORIEdgeGraphicProperties, 0)), 0);
  EXPECT_EQ(*set, before);
  lineic->Release();
  values->Release();
  visu.reset();
  wire->Release();
}

// A domain's bag holds its cells' own representations, vertices first, then edges, then faces, in the
// order of the domain's tables; a point change reaches its vertices only, an edge change its edges
// only, a lineic change none. A domain without cells gives an empty bag.
TEST(KORExtI3DGeoVisuTopologyTest, DomainBagsOrderTheCellsAndForwardChangesByDimension)
{
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    KORBRepFactory factory;
    KORBRepBody* skin = TopoVisuSkin(factory, frame);
    KORBRepShell* shell = skin->GetShell(0);
    KORGviVisuPtr visu = KORGviVisu3DOf(shell);
    ASSERT_TRUE(visu);
    ASSERT_TRUE(visu->GiveRep());
    const auto* bag = dynamic_cast<const KOR3DBagRep*>(visu->GetRep());
    ASSERT_TRUE(bag);
    // The kept representation of every cell of the tables, in order.
    std::vector<const KORRep*> expected;
    std::vector<int> dimensions;
    for (short dimension = 0; dimension <= 2; ++dimension)
    {
      const std::unique_ptr<KORCellHashTable> cells(shell->GetCellTable(dimension));
      ASSERT_TRUE(cells);
      EXPECT_EQ(cells->Size(), dimension == 2 ? 1 : 4);
      // A walk after a cell of another table ends at once.
      EXPECT_EQ(cells->Next(dimension == 0 ? static_cast<KORCell*>(skin->GetEdges().front())
                                           : static_cast<KORCell*>(skin->GetVertices().front())),
                nullptr);
      for (KORCell* cell = cells->Next(nullptr); cell; cell = cells->Next(cell))
      {
        EXPECT_EQ(cell->GetDimension(), dimension);
        KORGviVisuPtr cellVisu = KORGviVisu3DOf(cell);
        if (cellVisu && cellVisu->GetRep())
        {
          expected.push_back(cellVisu->GetRep());
          dimensions.push_back(dimension);
        }
      }
    }
    EXPECT_EQ(std::vector<const KORRep*>(bag->GetChildList().begin(), bag->GetChildList().end()), expected);
    ASSERT_EQ(expected.size(), 9u);
    EXPECT_EQ(std::count(dimensions.begin(), dimensions.end(), 0), 4);
    EXPECT_EQ(std::count(dimensions.begin(), dimensions.end(), 1), 4);
    EXPECT_EQ(dimensions.back(), 2);
    EXPECT_TRUE(std::is_sorted(dimensions.begin(), dimensions.end()));
    // Each vertex of the skin is a marker, each edge a polyline, the face a mesh.
    for (size_t k = 0; k < 9; ++k)
    {
      const auto* custom = static_cast<const KOR3DCustomRep*>(expected[k]);
      const KORGraphicPrimitive::Type type = custom->GetGP(0)->GetType();
      if (k < 8)
        EXPECT_EQ(type, k < 4 ? KORGraphicPrimitive::Type::Marker3D : KORGraphicPrimitive::Type::Line3D);
      else
        EXPECT_TRUE(type == KORGraphicPrimitive::Type::Face3D || type == KORGraphicPrimitive::Type::PlanarFace3D);
    }

    const std::vector<unsigned> before = TopoVisuWords(*bag);
    auto* lineic = new KORGviLineicValues;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(shell, IID_KORILineicGraphicProperties, lineic, 0)), 1);
    lineic->Release();
    EXPECT_EQ(TopoVisuWords(*bag), before);

    auto* point = new KORGviPointValues;
    point->symbol = 5;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(shell, IID_KORIPointGraphicProperties, point, 0)), 1);
    point->Release();
    auto* edge = new KORGviEdgeValues;
    edge->lineType = 3;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(shell, IID_KORIEdgeGraphicProperties, edge, 0)), 1);
    edge->Release();
    const std::vector<unsigned> after = TopoVisuWords(*bag);
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k)
    {
      SCOPED_TRACE(k);
      if (k < 4)
      {
        EXPECT_EQ(after[k], before[k] | 0xFF000000u);
        const auto* custom = static_cast<const KOR3DCustomRep*>(expected[k]);
        EXPECT_EQ(static_cast<const KOR3DMarkerGP*>(custom->GetGP(0))->GetSymbol(), 5);
      }
      else if (k < 8)
        EXPECT_EQ(after[k], (before[k] & 0x0000F0FEu) | 0xFF030000u);
      else
        EXPECT_EQ(after[k], before[k]);
    }
    auto* mesh = new KORGviMeshValues;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(shell, IID_KORIMeshGraphicProperties, mesh, 0)), 1);
    mesh->Release();
    std::vector<unsigned> meshed = after;
    meshed.back() |= 0xFF000000u;
    EXPECT_EQ(TopoVisuWords(*bag), meshed);
    visu.reset();
    skin->Release();
  }

  auto* empty = new KORBRepWire({});
  KORGviVisuPtr visu = KORGviVisu3DOf(empty);
  ASSERT_TRUE(visu);
  std::unique_ptr<KORRep> rep(visu->BuildRep());
  const auto* bag = dynamic_cast<const KOR3DBagRep*>(rep.get());
  ASSERT_TRUE(bag);
  EXPECT_TRUE(bag->GetChildList().empty());
  visu.reset();
  empty->Release();
}

// A domain serves model events, and each build of its bag disconnects and then connects the
// visualisation of each cell it shows, in the bag's order.
TEST(KORExtI3DGeoVisuTopologyTest, DomainBagsConnectTheirCellsThroughTheDomainsEvents)
{
  KORBRepFactory factory;
  KORBRepBody* skin = TopoVisuSkin(factory, KORGviFrames().front());
  KORBRepShell* shell = skin->GetShell(0);
  KORIModelEvents* events = nullptr;
  ASSERT_EQ(shell->QueryInterface(IID_KORIModelEvents, reinterpret_cast<void**>(&events)), S_OK);
  ASSERT_TRUE(events);
  events->Release();
  KORGviVisuPtr visu = KORGviVisu3DOf(shell);
  ASSERT_TRUE(visu);
  KORVisualization scene;
  for (int build = 0; build < 2; ++build)
  {
    SCOPED_TRACE(build);
    const size_t logged = scene.GetConnections().size();
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    const auto* bag = dynamic_cast<const KOR3DBagRep*>(rep.get());
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->GetChildList().size(), 9u);
    EXPECT_EQ(TopoVisuReconnected(scene, logged, *bag).size(), 9u);
  }
  visu.reset();
  skin->Release();
}

// A container's bag shows, in container order, the own representation of each object that has a 3D
// visualisation (a circle, a surface) and skips the others (a law); each build disconnects and then
// connects each child's visualisation through the container's model events.
TEST(KORExtI3DGeoVisuTopologyTest, FactoryBagsShowTheObjectsAndReconnectThemOnEachBuild)
{
  KORGviContainer container;
  KORBaseUnknown* circle = container.factory->CreateCircle(2.);
  container.factory->CreateConstantLaw(0., 1., 2.);
  const KORKnotVector knots(3, 0, 1, 0., 1.);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(double(i), double(j), double(i * j % 3)), i, j);
  KORBaseUnknown* bicubic =
    container.factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  KORGviVisuPtr visu = KORGviVisu3D(container.factory);
  ASSERT_TRUE(visu);
  KORVisualization scene;
  for (int build = 0; build < 2; ++build)
  {
    SCOPED_TRACE(build);
    const size_t logged = scene.GetConnections().size();
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    const auto* bag = dynamic_cast<const KOR3DBagRep*>(rep.get());
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->GetChildList().size(), 2u);
    // The child connected is the visualisation of the object shown, and the bag shows its own
    // representation.
    const std::vector<KORI3DGeoVisu*> connected = TopoVisuReconnected(scene, logged, *bag);
    ASSERT_EQ(connected.size(), 2u);
    EXPECT_EQ(connected[0]->GetImpl(), KORGviImplementation(circle));
    EXPECT_EQ(connected[1]->GetImpl(), KORGviImplementation(bicubic));
  }
}

// What is not an edge, a domain or a container, nothing at all, or an edge removed from its body, gives
// no representation; a domain whose only edge was removed gives an empty bag.
TEST(KORExtI3DGeoVisuTopologyTest, BadInputGivesNoRepresentation)
{
  KORGviContainer container;
  KORBaseUnknown* line = container.factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  KORBRepFactory factory;
  KORBRepBody* wire = KORBRepMakers::MakeWire(factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.)});
  KORBRepEdge* removed = wire->GetEdges().front();
  removed->AddRef();
  wire->Remove(removed);
  using Creator = KORExtensionAdapter* (*)(KORBaseUnknown*);
  const struct
  {
    const char* name;
    Creator create;
    KORBaseUnknown* object;
  } cases[] = {
    {"edge of nothing", &KORExtI3DGeoVisuEdge::CreateOn, nullptr},
    {"edge of a line", &KORExtI3DGeoVisuEdge::CreateOn, line},
    {"removed edge", &KORExtI3DGeoVisuEdge::CreateOn, removed},
    {"domain of nothing", &KORExtI3DGeoVisuDomain::CreateOn, nullptr},
    {"domain of a line", &KORExtI3DGeoVisuDomain::CreateOn, line},
    {"container of nothing", &KORExtI3DGeoVisuFactory::CreateOn, nullptr},
    {"container of a body", &KORExtI3DGeoVisuFactory::CreateOn, wire},
  };
  for (const auto& entry : cases)
  {
    SCOPED_TRACE(entry.name);
    KORExtensionAdapter* extension = entry.create(entry.object);
    EXPECT_FALSE(std::unique_ptr<KORRep>(static_cast<KORExtIGeoVisu*>(extension)->BuildRep()));
    extension->Release();
  }
  KORGviVisuPtr visu = KORGviVisu3DOf(wire->GetWire(0));
  ASSERT_TRUE(visu);
  std::unique_ptr<KORRep> rep(visu->BuildRep());
  const auto* bag = dynamic_cast<const KOR3DBagRep*>(rep.get());
  ASSERT_TRUE(bag);
  EXPECT_TRUE(bag->GetChildList().empty());
  visu.reset();
  wire->Release();
  removed->Release();
}
