#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepVertex.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORGeometry.h"
#include "KORI2DWFFactory.h"
#include "KORIMfBRepFactory.h"
#include "KORIMfBRepFeature.h"
#include "KORIQEFPlane.h"
#include "KORIQEFPoint.h"
#include "KORISketch.h"
#include "KORIShapeInOutAccess.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMassProperties3D.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"
#include "KORString.h"
#include "Modeler/KORMmFilletBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// A sketch plane tilted off every world axis, far from the origin; its normal is first x second.
const double KORFilletOrigin[3] = {-41, 17.5, 9};
const double KORFilletFirst[3] = {2. / 3, -2. / 3, 1. / 3};
const double KORFilletSecond[3] = {2. / 3, 1. / 3, -2. / 3};
const KORMathVector KORFilletNormal(1. / 3, 2. / 3, 2. / 3);

KORMathVector KORFilletVector(const double* iValues) { return KORMathVector(iValues[0], iValues[1], iValues[2]); }

KORMathPoint KORFilletAt(double iU, double iV, double iW)
{
  return KORMathPoint(KORFilletOrigin[0], KORFilletOrigin[1], KORFilletOrigin[2]) +
         iU * KORFilletVector(KORFilletFirst) +
         iV * KORFilletVector(KORFilletSecond) + iW * KORFilletNormal;
}

// The naming graph reads the journals of operations only with the topological report of the B-rep.
class KORFilletTopoReport
{
public:
  explicit KORFilletTopoReport(KORReportTopoAccess::TopoReportType iMode)
    : _former(KORReportTopoAccess::GetTopoReportType(static_cast<KORReportTopoAccess::TopoReportType>(-2)))
  {
    KORReportTopoAccess::GetTopoReportType(iMode);
  }
  ~KORFilletTopoReport() { KORReportTopoAccess::GetTopoReportType(_former); }
  KORFilletTopoReport(const KORFilletTopoReport&) = delete;
  KORFilletTopoReport& operator=(const KORFilletTopoReport&) = delete;

private:
  KORReportTopoAccess::TopoReportType _former;
};

// A pad of the rectangle [0, 6] x [0, 2.5] of the sketch, 3 along its normal and 1 against it (its
// lines v = 0, u = 6, v = 2.5, u = 0), and a fillet feature in the part's body.
struct KORFilletScene
{
  KORMmPartContainer* container = new KORMmPartContainer;
  KORISpecObject* sketch = nullptr;
  KORISpecObject* lines[4] = {};
  KORISpecObject* pad = nullptr;
  KORFeature* fillet = new KORFeature(KORUnicodeString("Fillet"), KORUnicodeString(""));
  KORIMfBRepFactory_var factory{static_cast<KORBaseUnknown*>(container)};

  KORFilletScene()
  {
    sketch = container->CreateSketch(KORFilletOrigin, KORFilletFirst, KORFilletSecond);
    KORISketch_var(sketch)->OpenEdition();
    const double corners[5][2] = {{0, 0}, {6, 0}, {6, 2.5}, {0, 2.5}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      lines[i] =
        KORI2DWFFactory_var(sketch)->CreateLine(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);
    pad = container->CreatePad(sketch, 3, 1, nullptr);
    container->AddMember(fillet);
    container->AddNewFeature(fillet);
  }
  ~KORFilletScene()
  {
    factory = nullptr;
    for (KORISpecObject* made : {sketch, lines[0], lines[1], lines[2], lines[3], pad})
      made->Release();
    fillet->Release();
    container->Release();
  }
  KORFilletScene(const KORFilletScene&) = delete;
  KORFilletScene& operator=(const KORFilletScene&) = delete;

  // The label of the top (1), the bottom (2) or the side of a line (5).
  KORUnicodeString Face(int iCode, int iLine = 0)
  {
    KORUnicodeString sketchLabel, label;
    if (iLine)
      KORBuildSketchEtiquette(lines[iLine - 1], KORUnicodeString(), sketchLabel);
    KORBuildPrismEtiquette(pad, iCode, sketchLabel, label);
    return label;
  }
  // The edge feature between two faces, as the only member of a list.
  KORListValKORISpecObject_var Edge(const KORUnicodeString& iFirst, const KORUnicodeString& iSecond)
  {
    const KORListValKORUnicodeString none;
    KORUnicodeString r1, r2, label;
    KORBuildRsurEtiquette(iFirst, none, r1);
    KORBuildRsurEtiquette(iSecond, none, r2);
    KORBuildREdgeEtiquette(r1, r2, none, none, label);
    KORIMfBRepFeature* made = factory->CreateEdgeFeature(label, pad, nullptr);
    KORListValKORISpecObject_var edges;
    edges.Append(KORISpecObject_var(made));
    if (made)
      made->Release();
    return edges;
  }
  KORBRepBody* Made() const { return KORBRepBody::From(container->GetMadeBody(fillet)); }
};

// The distance from a point to the line through iOrigin along iDirection.
double KORFilletToAxis(const KORMathPoint& iPoint, const KORMathPoint& iOrigin, KORMathVector iDirection)
{
  iDirection.Normalize();
  const KORMathVector offset = iPoint - iOrigin;
  return (offset - (offset * iDirection) * iDirection).Norm();
}

// Points along an edge, its ends included: a line's chord, or the shorter arc of its circle.
std::vector<KORMathPoint> KORFilletSamples(const KORBRepEdge& iEdge, int iCount)
{
  const KORMathPoint start = iEdge.GetBRepVertex(1)->GetPoint(), end = iEdge.GetBRepVertex(-1)->GetPoint();
  std::vector<KORMathPoint> points;
  const KORBRepCurve& curve = iEdge.GetCurve();
  KORMathVector u = start - curve.center, v = end - curve.center;
  const double angle = std::acos(std::clamp((u * v) / (u.Norm() * v.Norm()), -1., 1.));
  u.Normalize();
  KORMathVector w = v - (v * u) * u;
  w.Normalize();
  for (int i = 0; i <= iCount; ++i)
  {
    const double t = static_cast<double>(i) / iCount;
    if (curve.kind == KORBRepCurve::Line)
      points.push_back(start + t * (end - start));
    else
      points.push_back(curve.center + curve.radius * (std::cos(t * angle) * u + std::sin(t * angle) * w));
  }
  return points;
}
} // namespace

// The edge between the top and the side of v = 0 rounded: the new face is a cylinder of the radius
// touching both planes along its straight edges, the box's six planes are kept, the volume loses
// (1 - pi/4) r^2 per length; the box is named as the pad and the round found again by its label.
TEST(KORMmFilletBodyTest, RoundedEdgeOfAPadBoxIsACylinderTangentToItsPlanes)
{
  KORFilletTopoReport topo(KORReportTopoAccess::NewTopoReport);
  const double radii[] = {0.3, 1.25, 2.45};
  for (const double r : radii)
  {
    SCOPED_TRACE(r);
    KORFilletScene scene;
    ASSERT_TRUE(KORMmRunConstantFillet(*scene.container, scene.fillet, scene.Edge(scene.Face(1), scene.Face(5, 1)), r));
    KORBRepBody* body = scene.Made();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(scene.container->GetMadeBody(scene.container->GetCurrentTool()), body);
    const KORIShapeInOutAccess_var output(static_cast<KORBaseUnknown*>(scene.fillet));
    ASSERT_TRUE(output);
    KORBaseUnknown* outputBody = nullptr;
    EXPECT_EQ(output->GetOutputBody(outputBody), 0);
    EXPECT_EQ(KORBRepBody::From(outputBody), body);

    // Top: w = 3, outward along the normal; side v = 0: outward against the second direction.
    const KORMathVector topNormal = KORFilletNormal, sideNormal = -1. * KORFilletVector(KORFilletSecond);
    const KORMathPoint topPoint = KORFilletAt(0, 0, 3);
    std::vector<const KORBRepFace*> rounds;
    int planes = 0;
    for (const KORBRepFace* face : body->GetFaces())
    {
      const KORBRepSurface& surface = face->GetSurface();
      if (surface.kind == KORBRepSurface::Cylinder)
      {
        rounds.push_back(face);
        continue;
      }
      // Every plane is one of the box's: square to a sketch direction or to the normal, at a side.
      KORMathVector n = surface.direction;
      n.Normalize();
      const KORMathVector frame[3] = {KORFilletVector(KORFilletFirst), KORFilletVector(KORFilletSecond),
                                      KORFilletNormal};
      const double sides[3][2] = {{0, 6}, {0, 2.5}, {-1, 3}};
      for (int k = 0; k < 3; ++k)
      {
        if (std::fabs(std::fabs(n * frame[k]) - 1) > 1e-12)
          continue;
        const double level = (surface.origin - KORFilletAt(0, 0, 0)) * frame[k];
        planes += std::fabs(level - sides[k][0]) < 1e-9 || std::fabs(level - sides[k][1]) < 1e-9;
      }
    }
    EXPECT_EQ(planes, 6);
    ASSERT_EQ(rounds.size(), 1u);
    const KORBRepFace& round = *rounds[0];
    const KORBRepSurface& cylinder = round.GetSurface();
    EXPECT_NEAR(cylinder.radius, r, 1e-12);
    EXPECT_NEAR(std::fabs(cylinder.direction * KORFilletVector(KORFilletFirst)) / cylinder.direction.Norm(), 1, 1e-12);
    // The axis at the radius from both planes, inside the box.
    EXPECT_NEAR((topPoint - cylinder.origin) * topNormal, r, 1e-9);
    EXPECT_NEAR((topPoint - cylinder.origin) * sideNormal, r, 1e-9);

    // Densely along the round's boundary: on the cylinder; its straight edges lie in one of the
    // planes, where the cylinder's normal is the plane's (tangency).
    int tangent = 0;
    for (const auto& [edge, orientation] : round.GetLoop(0)->GetEdges())
    {
      const bool line = edge->GetCurve().kind == KORBRepCurve::Line;
      for (const KORMathPoint& p : KORFilletSamples(*edge, 32))
      {
        EXPECT_NEAR(KORFilletToAxis(p, cylinder.origin, cylinder.direction), r, 1e-9);
        if (!line)
          continue;
        KORMathVector radial = p - cylinder.origin;
        const KORMathVector& axis = cylinder.direction;
        radial = radial - ((radial * axis) / (axis * axis)) * axis;
        radial.Normalize();
        const bool onTop = std::fabs((p - topPoint) * topNormal) < 1e-9;
        const bool onSide = std::fabs((p - topPoint) * sideNormal) < 1e-9;
        EXPECT_NE(onTop, onSide);
        EXPECT_NEAR(radial * (onTop ? topNormal : sideNormal), 1, 1e-12);
      }
      tangent += line;
    }
    EXPECT_EQ(tangent, 2);

    const std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(body));
    const double box = 6 * 2.5 * 4;
    EXPECT_NEAR(mass->GetVolume(), box - (1 - std::numbers::pi / 4) * r * r * 6, 1e-9 * box);

    // The graph holds the box as the pad and the fillet's scope; the round's label finds it again.
    KORBrpGraph* graph = scene.container->GetNamingGraph();
    ASSERT_NE(graph->FindScope(KORMfGetDiezele(scene.pad)), nullptr);
    KORBrpScope* scope = graph->FindScope(KORMfGetDiezele(scene.fillet));
    ASSERT_NE(scope, nullptr);
    KORReportRsur picked(KORBaseUnknown_var(const_cast<KORBRepFace*>(&round)), scope);
    const std::unique_ptr<KORString> text(picked.GetExtendedLabel());
    const std::unique_ptr<KORReportSelect> read(KORReportSelect::GetSelect(text.get()));
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<KORListValKORBaseUnknown_var> found(read->GetBrep(scope, graph));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->Size(), 1);
    EXPECT_EQ(KORGeometry_var((*found)[1])->GetPersistentTag(), round.GetPersistentTag());
  }
}

// What the fillet cannot round makes no body, names nothing and leaves the tool's shape alone.
TEST(KORMmFilletBodyTest, EdgesItCannotRoundMakeNoBody)
{
  KORFilletTopoReport topo(KORReportTopoAccess::NewTopoReport);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  enum Edges
  {
    TopAndSide,
    TopAndBottom,
    NoPad,
    TwoEdges,
    NoEdge,
    NullEdge,
    FaceFeature
  };
  struct Case
  {
    Edges edges;
    double radius;
    bool nullFillet;
  };
  const Case cases[] = {{TopAndSide, 2.5, false}, // the side is 2.5 wide: nothing left of it
                        {TopAndSide, 4.5, false},  {TopAndSide, nan, false},  {TopAndSide, 0, false},
                        {TopAndSide, -1, false},   {TopAndSide, 1, true},     {TopAndBottom, 1, false},
                        {NoPad, 1, false},         {TwoEdges, 1, false},      {NoEdge, 1, false},
                        {NullEdge, 1, false},      {FaceFeature, 1, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.edges) << " " << c.radius << " " << c.nullFillet);
    KORFilletScene scene;
    KORListValKORISpecObject_var edges;
    switch (c.edges)
    {
    case TopAndSide:
      edges = scene.Edge(scene.Face(1), scene.Face(5, 1));
      break;
    case TopAndBottom:
      edges = scene.Edge(scene.Face(1), scene.Face(2));
      break;
    case NoPad:
      edges = scene.Edge(KORUnicodeString("Prism(99999;1;)"), scene.Face(2));
      break;
    case TwoEdges:
      edges = scene.Edge(scene.Face(1), scene.Face(5, 1));
      edges.Append(scene.Edge(scene.Face(2), scene.Face(5, 2))[1]);
      break;
    case NoEdge:
      break;
    case NullEdge:
      edges.Append(KORISpecObject_var());
      break;
    case FaceFeature:
    {
      KORIMfBRepFeature* face = scene.factory->CreateFaceFeature(scene.Face(1), scene.pad, nullptr);
      edges.Append(KORISpecObject_var(face));
      face->Release();
      break;
    }
    }
    EXPECT_FALSE(KORMmRunConstantFillet(*scene.container, c.nullFillet ? nullptr : scene.fillet, edges, c.radius));
    EXPECT_EQ(scene.Made(), nullptr);
    EXPECT_FALSE(KORIShapeInOutAccess_var(static_cast<KORBaseUnknown*>(scene.fillet)));
    EXPECT_EQ(scene.container->GetMadeBody(scene.container->GetCurrentTool()), nullptr);
    EXPECT_EQ(scene.container->GetNamingGraph()->GetNbScopes(), 0);
  }

  // A fillet of another part, a second run of the same fillet, a second fillet of the same box.
  KORFilletScene scene, other;
  EXPECT_FALSE(KORMmRunConstantFillet(*scene.container, other.fillet, scene.Edge(scene.Face(1), scene.Face(5, 1)), 1));
  ASSERT_TRUE(KORMmRunConstantFillet(*scene.container, scene.fillet, scene.Edge(scene.Face(1), scene.Face(5, 1)), 1));
  KORBRepBody* made = scene.Made();
  const int scopes = scene.container->GetNamingGraph()->GetNbScopes();
  EXPECT_FALSE(KORMmRunConstantFillet(*scene.container, scene.fillet, scene.Edge(scene.Face(2), scene.Face(5, 2)), 1));
  auto* second = new KORFeature(KORUnicodeString("Fillet"), KORUnicodeString(""));
  scene.container->AddMember(second);
  scene.container->AddNewFeature(second);
  EXPECT_FALSE(KORMmRunConstantFillet(*scene.container, second, scene.Edge(scene.Face(2), scene.Face(5, 2)), 1));
  EXPECT_EQ(scene.container->GetMadeBody(second), nullptr);
  EXPECT_EQ(scene.Made(), made);
  // The second fillet joined the body and made nothing: the body's shape is no longer the first round.
  EXPECT_EQ(scene.container->GetMadeBody(scene.container->GetCurrentTool()), nullptr);
  EXPECT_EQ(scene.container->GetNamingGraph()->GetNbScopes(), scopes);
  second->Release();
}

// With the legacy topological report, which no library serves here, the graph cannot name the fillet:
// no body either, and no scope left behind.
TEST(KORMmFilletBodyTest, NoBodyWhenTheGraphCannotNameIt)
{
  KORFilletTopoReport topo(KORReportTopoAccess::OldTopoReport);
  KORFilletScene scene;
  EXPECT_FALSE(KORMmRunConstantFillet(*scene.container, scene.fillet, scene.Edge(scene.Face(1), scene.Face(5, 1)), 1));
  EXPECT_EQ(scene.Made(), nullptr);
  EXPECT_EQ(scene.container->GetNamingGraph()->GetNbScopes(), 0);
}

// The part factory's constant fillet rounds the edge it is given; one of a face outputs no body.
TEST(KORMmFilletBodyTest, PartFactoryConstantFilletOutputsTheRound)
{
  KORFilletTopoReport topo(KORReportTopoAccess::NewTopoReport);
  KORFilletScene scene;
  const double r = 0.75;
  KORISpecObject* rounded = scene.container->CreateConstantFillet(scene.Edge(scene.Face(2), scene.Face(5, 3)), 1, r);
  ASSERT_NE(rounded, nullptr);
  KORBRepBody* body = KORBRepBody::From(scene.container->GetMadeBody(rounded));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(scene.container->GetMadeBody(scene.container->GetCurrentTool()), body);
  const std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(body));
  EXPECT_NEAR(mass->GetVolume(), 60 - (1 - std::numbers::pi / 4) * r * r * 6, 1e-9 * 60);

  KORListValKORISpecObject_var faces;
  KORIMfBRepFeature* face = scene.factory->CreateFaceFeature(scene.Face(1), scene.pad, nullptr);
  faces.Append(KORISpecObject_var(face));
  face->Release();
  KORISpecObject* ofFace = scene.container->CreateConstantFillet(faces, 1, r);
  ASSERT_NE(ofFace, nullptr);
  EXPECT_EQ(scene.container->GetMadeBody(ofFace), nullptr);
  EXPECT_EQ(scene.container->GetMadeBody(scene.container->GetCurrentTool()), nullptr);
  rounded->Release();
  ofFace->Release();
}

// The body's shape is the round only while no later feature changes the solid: reference features
// keep it, a feature that makes no body (a pocket, a boolean, a datum, a dress-up the modeler cannot
// make) leaves the body without a shape rather than with the older one.
TEST(KORMmFilletBodyTest, AFeatureThatMakesNoBodyLeavesTheBodyWithoutAShape)
{
  KORFilletTopoReport topo(KORReportTopoAccess::NewTopoReport);
  const double r = 0.75;
  // The pad's box is 6 x 2.5 x 4; its edge between the bottom and the side u = 0 runs 2.5.
  const double rounded = 60 - (1 - std::numbers::pi / 4) * r * r * 2.5;
  enum Kind
  {
    Sketch,
    Point,
    Plane,
    Pocket,
    Remove,
    Datum,
    Chamfer
  };
  struct Case
  {
    Kind kind;
    bool keeps;
  };
  const Case cases[] = {{Sketch, true},  {Point, true},  {Plane, true},   {Pocket, false},
                        {Remove, false}, {Datum, false}, {Chamfer, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(static_cast<int>(c.kind));
    KORFilletScene scene;
    KORISpecObject* fillet = scene.container->CreateConstantFillet(scene.Edge(scene.Face(2), scene.Face(5, 4)), 1, r);
    ASSERT_NE(fillet, nullptr);
    KORISpecObject* tool = scene.container->GetCurrentTool();
    const KORBRepBody* shape = KORBRepBody::From(scene.container->GetMadeBody(tool));
    ASSERT_NE(shape, nullptr);
    EXPECT_NEAR(std::unique_ptr<KORMassProperties3D>(KORDynCreateMassProperties3D(shape))->GetVolume(), rounded,
                1e-9 * 60);

    const double origin[3] = {1, 2, 3}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    KORBaseUnknown* made = nullptr;
    switch (c.kind)
    {
    case Sketch:
      made = scene.container->CreateSketch(origin, first, second);
      break;
    case Point:
      made = scene.container->AddNewPointCoord(1, 2, 3);
      break;
    case Plane:
      made = scene.container->AddNewPlane(origin, first, second);
      break;
    case Pocket:
      made = scene.container->CreatePocket(scene.sketch, 1, 0, nullptr);
      break;
    case Remove:
    {
      KORISpecObject* other = scene.container->CreatePartBody("");
      made = scene.container->CreateRemove(fillet, other);
      other->Release();
      break;
    }
    case Datum:
      made = scene.container->AddNewDatum(KORQEFDatumKind::Volume);
      break;
    case Chamfer:
      made = scene.container->CreateChamfer(scene.Edge(scene.Face(1), scene.Face(5, 1)), 1, 0, 0.5, 0.5, 0, nullptr);
      break;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(scene.container->GetCurrentTool(), tool);
    EXPECT_EQ(scene.container->GetMadeBody(tool), c.keeps ? shape : nullptr);
    // The fillet keeps the body it made.
    EXPECT_EQ(scene.container->GetMadeBody(fillet), shape);
    made->Release();
    fillet->Release();
  }

  // A fillet rounded once a later feature changed the body makes its own body, not the body's shape.
  KORFilletScene scene;
  KORISpecObject* pocket = scene.container->CreatePocket(scene.sketch, 1, 0, nullptr);
  ASSERT_NE(pocket, nullptr);
  ASSERT_TRUE(KORMmRunConstantFillet(*scene.container, scene.fillet, scene.Edge(scene.Face(2), scene.Face(5, 4)), r));
  EXPECT_NE(scene.Made(), nullptr);
  EXPECT_EQ(scene.container->GetMadeBody(scene.container->GetCurrentTool()), nullptr);
  pocket->Release();
}
