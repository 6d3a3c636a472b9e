#include "KOR3DBagRep.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBodyIdentificators.h"
#include "KORExtIModelEvents.h"
#include "KORExtIVisu.h"
#include "KORI3DGeoVisu.h"
#include "KORModifyAttribut.h"
#include "KORPathElement.h"
#include "KORSurfacicRep.h"
#include "KORVisManager.h"
#include "KORVisualization.h"
#include "TIE_KORI3DGeoVisu.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace
{
using KORVisPoint = std::array<double, 3>;

// A frame turned 40 degrees about (1, 2, 3) and moved by (5, -7, 11): the scene is built and picked
// in local coordinates given through it.
struct KORVisTiltedFrame
{
  double rotation[3][3];
  KORVisTiltedFrame()
  {
    const double n = std::sqrt(14.0), x = 1.0 / n, y = 2.0 / n, z = 3.0 / n;
    const double a = 40.0 * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    const double r[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                            {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                            {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    std::copy(&r[0][0], &r[0][0] + 9, &rotation[0][0]);
  }
  KORVisPoint Direction(const KORVisPoint& iLocal) const
  {
    KORVisPoint world{};
    for (int i = 0; i < 3; ++i)
      world[i] = rotation[i][0] * iLocal[0] + rotation[i][1] * iLocal[1] + rotation[i][2] * iLocal[2];
    return world;
  }
  KORVisPoint Point(const KORVisPoint& iLocal) const
  {
    KORVisPoint world = Direction(iLocal);
    world[0] += 5.0;
    world[1] -= 7.0;
    world[2] += 11.0;
    return world;
  }
  std::vector<float> Floats(std::initializer_list<KORVisPoint> iLocal) const
  {
    std::vector<float> floats;
    for (const KORVisPoint& local : iLocal)
      for (double value : Point(local))
        floats.push_back(static_cast<float>(value));
    return floats;
  }
};

KORPickPath KORVisPickDown(const KORVisualization& iScene, const KORVisTiltedFrame& iFrame, double iU, double iV,
                           double iTolerance = 1.0)
{
  const KORVisPoint eye = iFrame.Point({iU, iV, 5.0});
  const KORVisPoint down = iFrame.Direction({0.0, 0.0, -1.0});
  return iScene.Pick(eye.data(), down.data(), iTolerance);
}

double KORVisDistance(const KORVisPoint& iA, const KORVisPoint& iB)
{
  return std::hypot(iA[0] - iB[0], iA[1] - iB[1], iA[2] - iB[2]);
}

// A square [0, 2] x [0, 2] in the local plane z = 0, as two triangles.
KOR3DFaceGP* KORVisSquare(const KORVisTiltedFrame& iFrame)
{
  const std::vector<float> vertices = iFrame.Floats({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const KORVisPoint normal = iFrame.Direction({0, 0, 1});
  const float normals[3] = {float(normal[0]), float(normal[1]), float(normal[2])};
  const int triangles[6] = {0, 3, 6, 0, 6, 9};
  return new KOR3DFaceGP(vertices.data(), 12, normals, 3, triangles, 2, nullptr, 0, nullptr, nullptr, 0, nullptr,
                         nullptr, 3, 5);
}
} // namespace

TEST(KORVisualizationTest, PickFindsTheNearestPrimitiveAPolylineInToleranceBeforeATriangle)
{
  const KORVisTiltedFrame frame;
  KOR3DBagRep bag;
  KOR3DCustomRep faces, lines;
  ASSERT_TRUE(faces.AddGP(KORVisSquare(frame)));
  // The square's side v = 0, and a line under the square (hidden by it) along v = 1.5.
  const std::vector<float> side = frame.Floats({{0, 0, 0}, {2, 0, 0}});
  const std::vector<float> under = frame.Floats({{0, 1.5, -1}, {2, 1.5, -1}});
  auto* sideLine = new KOR3DLineGP(side.data(), 2, 1, 0);
  ASSERT_TRUE(lines.AddGP(sideLine));
  ASSERT_TRUE(lines.AddGP(new KOR3DLineGP(under.data(), 2, 1, 0)));
  bag.AddChild(&faces);
  bag.AddChild(&lines);
  KORVisualization scene;
  scene.Show(&bag);
  scene.SetPixelSize(0.005); // one pixel of tolerance: 0.005

  struct Case
  {
    double u, v;
    const KORRep* leaf; // null: a miss
    KORVisPoint hit;
    double depth;
  } cases[] = {
    {1.0, 1.0, &faces, {1.0, 1.0, 0.0}, 5.0},        // inside the square
    {1.3, 0.004, &lines, {1.3, 0.0, 0.0}, 5.0},      // the side within 0.005: the polyline wins
    {1.3, -0.004, &lines, {1.3, 0.0, 0.0}, 5.0},     // beside the square, within the tolerance
    {1.3, 0.02, &faces, {1.3, 0.02, 0.0}, 5.0},      // the side out of tolerance: the triangle
    {0.7, 1.5, &faces, {0.7, 1.5, 0.0}, 5.0},        // the line under the square stays hidden
    {2.003, 1.5, &lines, {2.0, 1.5, -1.0}, 6.0},     // the hidden line's end, seen beside the square
    {3.0, 3.0, nullptr, {}, 0.0},                    // nothing there
  };
  for (const Case& expected : cases)
  {
    KORPickPath path = KORVisPickDown(scene, frame, expected.u, expected.v);
    SCOPED_TRACE(testing::Message() << expected.u << ", " << expected.v);
    if (!expected.leaf)
    {
      EXPECT_TRUE(path.IsEmpty());
      continue;
    }
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_LT(KORVisDistance(path.GetPoint(), frame.Point(expected.hit)), 1e-5);
    EXPECT_NEAR(path.GetDepth(), expected.depth, 1e-5);
    // The walk goes up from the primitive's representation to the one shown.
    EXPECT_EQ(path.NextFatherRep(), expected.leaf);
    EXPECT_EQ(path.NextFatherRep(), &bag);
    EXPECT_EQ(path.NextFatherRep(), nullptr);
  }
  EXPECT_EQ(KORVisPickDown(scene, frame, 1.3, 0.004).GetPrimitive(), sideLine);

  // Refused rays and tolerances pick nothing.
  const double eye[3] = {0, 0, 0}, none[3] = {0, 0, 0}, nan[3] = {std::numeric_limits<double>::quiet_NaN(), 0, 1};
  const KORVisPoint down = frame.Direction({0, 0, -1});
  EXPECT_TRUE(scene.Pick(eye, none, 1.0).IsEmpty());
  EXPECT_TRUE(scene.Pick(eye, nan, 1.0).IsEmpty());
  EXPECT_TRUE(KORVisPickDown(scene, frame, 1.0, 1.0, 0.0).IsEmpty());
  EXPECT_TRUE(scene.Pick(nan, down.data(), 1.0).IsEmpty());
}

namespace
{
// A cell of the table; only its identity matters.
class KORVisCellStub : public KORBaseUnknown
{
};

// An extension whose representation is a surfacic one: the square as face 0, its side as a boundary
// edge (sub-element 1) and a free point at (1, 1, 1) (sub-element 2), each registered in the table.
class KORVisBodyStub : public KORExtIVisu
{
  KORDeclareClass

public:
  explicit KORVisBodyStub(KORBaseUnknown* iBody) : KORExtIVisu(iBody) {}

  KORBodyIdentificators table;
  KORVisCellStub* cells[3] = {new KORVisCellStub, new KORVisCellStub, new KORVisCellStub};
  int handled = 0;

  ~KORVisBodyStub() override
  {
    table.Empty();
    for (KORVisCellStub* cell : cells)
      cell->Release();
  }
  KORRep* BuildRep() override
  {
    const KORVisTiltedFrame frame;
    auto* rep = new KORSurfacicRep;
    table.Empty();
    rep->SetIdentificators(&table);
    rep->AddGeomFace(KORVisSquare(frame), new KORGraphicAttributeSet(0xFD014030u, 0xFFu));
    table.AddIdent(KORIdentFace, cells[0]);
    const std::vector<float> side = frame.Floats({{0, 0, 0}, {2, 0, 0}});
    rep->AddGeomElt(0, new KOR3DLineGP(side.data(), 2, 1, 1), nullptr);
    rep->SetGeomEltAttribut(0, KORGraphicAttributeSet(0xF9014210u, 0xFFu));
    table.AddIdent(KORIdentBoundaryEdge, cells[1]);
    const std::vector<float> point = frame.Floats({{1, 1, 1}});
    rep->AddGeomElt(7, new KOR3DMarkerGP(point.data(), 1, 1), new KORGraphicAttributeSet(0xF8015000u, 0xFFu));
    table.AddIdent(KORIdentFreePoint, cells[2]);
    return rep;
  }
  int ModifyRep(const KORNotification& iNotification) override
  {
    if (!iNotification.AsModifyAttribut())
      return KORExtIVisu::ModifyRep(iNotification);
    ++handled;
    return 1;
  }
  int DecodeGraphic(KORPickPath& iPickPath, KORPathElement& oPathElt) override
  {
    KORExtIVisu::DecodeGraphic(iPickPath, oPathElt);
    if (oPathElt.GetSize() > 0)
      oPathElt.AddChildElement(table.GetIdent(iPickPath.GetCurrentSubElement()), 0);
    return 0;
  }
};

KORImplementClass(KORVisBodyStub, CodeExtension, KORExtIVisu, Visualization)
KORImplementTIE(KORI3DGeoVisu, KORVisBodyStub)
} // namespace

TEST(KORVisualizationTest, PicksDecodeToTheCellsOfTheTableAndNotificationsReachConnectedRepresentations)
{
  const KORVisTiltedFrame frame;
  KORVisualization scene;
  scene.SetPixelSize(0.01);
  auto* bodyObject = new KORVisCellStub;
  auto* body = new KORVisBodyStub(bodyObject);
  bodyObject->Release(); // the extension holds its object
  ASSERT_TRUE(scene.Show(body));
  auto* surfacic = static_cast<KORSurfacicRep*>(body->GetRep());
  ASSERT_EQ(surfacic->GetGeomEltCount(0), 1);
  EXPECT_EQ(surfacic->GeomEltAttribut(0, 0)->GetWord(0), 0xF9014210u); // the shared set of its type
  EXPECT_EQ(surfacic->GeomEltAttribut(7, 0)->GetWord(0), 0xF8015000u); // its own set

  // Face inside, edge near the side, free point seen from above: each decodes to its own cell.
  const struct
  {
    double u, v;
    int subElement;
  } picks[] = {{1.5, 0.5, 0}, {0.5, 0.006, 1}, {1.004, 1.0, 2}};
  for (const auto& pick : picks)
  {
    KORPickPath path = KORVisPickDown(scene, frame, pick.u, pick.v);
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(path.GetCurrentSubElement(), pick.subElement);
    KORPathElement decoded;
    body->DecodeGraphic(path, decoded);
    ASSERT_EQ(decoded.GetSize(), 2);
    EXPECT_EQ(decoded[0], bodyObject);
    EXPECT_EQ(decoded[1], body->cells[pick.subElement]);
  }
  // A pick outside this representation decodes to nothing.
  KORVisualization other;
  KOR3DCustomRep alone;
  alone.AddGP(KORVisSquare(frame));
  other.Show(&alone);
  KORPickPath elsewhere = KORVisPickDown(other, frame, 1.0, 1.0);
  KORPathElement decoded;
  body->DecodeGraphic(elsewhere, decoded);
  EXPECT_EQ(decoded.GetSize(), 0);

  // A connected representation gets what is dispatched; the scene logs dispatches, connections and
  // commits.
  auto* events = new KORExtIModelEvents;
  events->DeconnectFrom(body);
  events->ConnectTo(body);
  events->Dispatch(KORModifyAttribut(body, IID_KORBaseUnknown, nullptr, 0));
  EXPECT_EQ(body->handled, 1);
  EXPECT_EQ(KORVisManager::GetVisManager()->Commit(), 0);
  EXPECT_EQ(other.GetDispatches().size(), 1u); // the innermost scene is the current one
  EXPECT_STREQ(other.GetDispatches()[0].notification->GetName(), "KORModifyAttribut");
  ASSERT_EQ(other.GetConnections().size(), 2u);
  EXPECT_FALSE(other.GetConnections()[0].connected);
  EXPECT_TRUE(other.GetConnections()[1].connected);
  EXPECT_EQ(other.GetCommitCount(), 1);
  EXPECT_EQ(scene.GetCommitCount(), 0);
  events->Release();
  body->Release(); // the scene still holds it
  EXPECT_EQ(scene.GetExtensions().size(), 1u);
  // The scene shows what the extension keeps: after it dropped its representation, nothing.
  body->UnreferenceRep();
  EXPECT_TRUE(KORVisPickDown(scene, frame, 1.5, 0.5).IsEmpty());
}

TEST(KORVisualizationTest, SurfacicRepresentationNumbersItsElementsAndReleasesWhatItWasGiven)
{
  const KORVisTiltedFrame frame;
  const std::vector<float> side = frame.Floats({{0, 0, 0}, {2, 0, 0}});
  KOR3DFaceGP* face = KORVisSquare(frame);
  auto* edge = new KOR3DLineGP(side.data(), 2, 1, 1);
  auto* replacement = new KOR3DLineGP(side.data(), 2, 1, 1);
  auto* isoA = new KOR3DLineGP(side.data(), 2, 1, 1);
  auto* isoB = new KOR3DLineGP(side.data(), 2, 1, 1);
  auto* refused = new KOR3DLineGP(side.data(), 2, 1, 1);
  const std::vector<KORGraphicPrimitive*> watched{face, replacement, isoA, isoB, refused};
  for (KORGraphicPrimitive* primitive : watched)
    primitive->AddRef(); // watched: the test keeps one reference of its own
  {
    KORSurfacicRep rep;
    rep.AddGeomElt(8, edge, new KORGraphicAttributeSet(0xF8014100u, 0xFFu));
    rep.AddGeomFace(face, new KORGraphicAttributeSet(0xFD014020u, 0xFFu));
    rep.AddGeomIso(new KORGraphicPrimitive*[2]{isoA, isoB}, new KORGraphicAttributeSet(0xFC014010u, 0xFFu), 2);
    rep.AddLOD(face, nullptr, 0.5f);
    face->AddRef(); // the level of detail took one more reference over
    EXPECT_EQ(face->GetReferenceCount(), 3);
    EXPECT_FALSE(rep.ReplaceGeomElt(8, refused, 1)); // out of range: released at once
    EXPECT_EQ(refused->GetReferenceCount(), 1);
    EXPECT_TRUE(rep.ReplaceGeomElt(8, replacement, 0));
    EXPECT_EQ(rep.GetGeomElt(8, 0), replacement);
    EXPECT_EQ(rep.GeomEltAttribut(8, 0)->GetWord(0), 0xF8014100u);
    EXPECT_EQ(rep.GeomEltAttribut(8, 1), nullptr);
    EXPECT_EQ(rep.GeomEltAttribut(10, 0), nullptr);
    EXPECT_EQ(rep.DominantAttribute().GetWord(0), 0xFD014020u);
    // Sub-elements are numbered in the order added, whatever their kind; the scene lists faces first.
    ASSERT_EQ(rep.GetGraphicPrimitiveCount(), 4);
    EXPECT_EQ(rep.GetGraphicPrimitive(0), face);
    EXPECT_EQ(rep.GetGraphicPrimitiveSubElement(0), 1);
    EXPECT_EQ(rep.GetGraphicPrimitiveSubElement(1), 0);
    EXPECT_EQ(rep.GetGraphicPrimitiveSubElement(2), 2);
    EXPECT_EQ(rep.GetGraphicPrimitiveSubElement(3), 2);
    EXPECT_EQ(rep.GetGraphicPrimitiveAttribut(3)->GetWord(0), 0xFC014010u);
  }
  for (KORGraphicPrimitive* primitive : watched)
  {
    EXPECT_EQ(primitive->GetReferenceCount(), 1);
    KORGraphicPrimitive::Destroy(primitive);
  }
}

TEST(KORVisualizationTest, APickTellsTheDimensionAndTheNormalOrDirectionOfWhatItHit)
{
  const KORVisTiltedFrame frame;
  KOR3DCustomRep rep;
  ASSERT_TRUE(rep.AddGP(KORVisSquare(frame)));
  // A segment along the frame's X above the square, and a marker beside it.
  const std::vector<float> segment = frame.Floats({{0, 1, 1}, {2, 1, 1}});
  ASSERT_TRUE(rep.AddGP(new KOR3DLineGP(segment.data(), 2, 1, 0)));
  const std::vector<float> marker = frame.Floats({{3, 3, 0.5}});
  ASSERT_TRUE(rep.AddGP(new KOR3DMarkerGP(marker.data(), 1, 1)));
  KORVisualization scene;
  scene.Show(&rep);
  scene.SetPixelSize(0.01);

  const struct
  {
    double u, v;
    float dimension;
    KORVisPoint along; // the normal or the direction expected, up to its sign (none for a point)
    KORVisPoint hit;
  } cases[] = {
    {0.5, 1.5, 2.f, {0, 0, 1}, {0.5, 1.5, 0}},
    {1.2, 1.005, 1.f, {1, 0, 0}, {1.2, 1, 1}},
    {3.004, 3.0, 0.f, {0, 0, 0}, {3, 3, 0.5}},
  };
  for (const auto& expected : cases)
  {
    KORPickPath path = KORVisPickDown(scene, frame, expected.u, expected.v);
    ASSERT_FALSE(path.IsEmpty()) << expected.u;
    EXPECT_EQ(path.GetDimension(), expected.dimension);
    float normal[3], hit[3];
    path.GetGlobalNormal(normal);
    path.GetGlobalIntersection(hit);
    const KORVisPoint along = frame.Direction(expected.along), point = frame.Point(expected.hit);
    const double dot = normal[0] * along[0] + normal[1] * along[1] + normal[2] * along[2];
    const double length = std::hypot(normal[0], normal[1], normal[2]);
    if (expected.dimension > 0.f)
    {
      EXPECT_NEAR(std::fabs(dot), 1.0, 1e-6) << expected.u;
      EXPECT_NEAR(length, 1.0, 1e-6) << expected.u;
    }
    else
      EXPECT_EQ(length, 0.0);
    EXPECT_LT(KORVisDistance({hit[0], hit[1], hit[2]}, point), 1e-5) << expected.u;
  }
  // Representations shown without an extension decode to nothing: the path stays as it was.
  KORPickPath inside = KORVisPickDown(scene, frame, 0.5, 1.5);
  KORPathElement path;
  EXPECT_EQ(scene.DecodePick(inside, path), 0);
  EXPECT_EQ(path.GetSize(), 0);
}
