#include "KORCSGPrimitive.h"
#include "KORCSGPrimitiveFixture.h"
#include "KORI2DPoint.h"
#include "KORMathPlane.h"

#include <cmath>
#include <limits>

namespace
{
// A primitive of no kind: the sketch services alone.
class KORCSGSketchProbe : public KORCSGPrimitive
{
public:
  using KORCSGPrimitive::KORCSGPrimitive;
  int Migre(int) override { return 0; }
  KORUnicodeString BuildEtiquette(int, int) override { return KORUnicodeString(""); }
};

// A probe on a box element placed by iPlacement; the scene keeps the solid, the caller the probe.
struct KORCSGSketchScene
{
  explicit KORCSGSketchScene(const KOROlvModelBuilder::Transformation& iPlacement)
    : placement(iPlacement.data())
  {
    element = scene.builder.Box({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 5, 6});
    scene.builder.Position(element, iPlacement);
    probe = new KORCSGSketchProbe(element, &scene.Solid({element}));
  }
  ~KORCSGSketchScene() { probe->Release(); }
  KORCSGSketchScene(const KORCSGSketchScene&) = delete;
  KORCSGSketchScene& operator=(const KORCSGSketchScene&) = delete;

  double* Tra() const { return const_cast<double*>(probe->GetTraValues()); }
  KORMathPoint Moved(const double* iPoint) const { return placement * KORMathPoint(iPoint); }

  KORCSGPrimitiveScene scene;
  KORMathTransformation placement;
  int element = 0;
  KORCSGSketchProbe* probe = nullptr;
};

// A turn about a tilted axis, scaled and moved off the origin.
const KOROlvModelBuilder::Transformation KORCSGSketchPlacement =
  KOROlvModelBuilder::Similitude({1, -2, 0.5}, 0.9, 1.5, {7, -3, 11});

double KORCSGPlaneDistance(const KORMathPlane& iPlane, const KORMathPoint& iPoint)
{
  return std::fabs(iPlane.Distance(iPoint));
}

// The point of space at sketch coordinates (u, v).
KORMathPoint KORCSGSketchPointAt(const KORMmSketch& iSketch, double iU, double iV)
{
  return KORMathPoint(iSketch.GetOrigin()) + iU * KORMathVector(iSketch.GetFirstDirection()) +
         iV * KORMathVector(iSketch.GetSecondDirection());
}
} // namespace

TEST(KORCSGPrimitiveSketchTest, PlanesSketchesAndLinesFollowThePositioning)
{
  KORCSGSketchScene legacy(KORCSGSketchPlacement);
  KORCSGSketchProbe& probe = *legacy.probe;
  ASSERT_EQ(1, probe.GetITra());
  const double p1[3] = {1, 0, 2}, p2[3] = {3, 1, -1}, p3[3] = {0, 4, 1};
  const KORMathPlane through = probe.PlaneFromPoints(p1, p2, p3, legacy.Tra(), 1);
  for (const double* p : {p1, p2, p3})
    EXPECT_NEAR(0, KORCSGPlaneDistance(through, legacy.Moved(p)), 1e-12);
  EXPECT_NEAR(0, through.GetOrigin().DistanceTo(legacy.Moved(p1)), 1e-12);

  const double u[3] = {1, 1, 0}, v[3] = {0, 0, 2};
  const KORMathPlane spanned = probe.PlaneFromPointAndVectors(p2, u, v, legacy.Tra(), 1);
  EXPECT_NEAR(0, spanned.GetOrigin().DistanceTo(legacy.Moved(p2)), 1e-12);
  const KORMathVector normal = (legacy.placement * KORMathVector(u)) ^ (legacy.placement * KORMathVector(v));
  EXPECT_NEAR(0, (KORMathVector(spanned.GetNormal()) ^ normal).Norm() / normal.Norm(), 1e-12);

  // The plane 2x - y + 2z = 6 moved: the moved image of any of its points lies on the result.
  double equation[4] = {2, -1, 2, 6};
  const KORMathPlane fromEquation = probe.PlaneFromAxis(equation, 1, legacy.Tra(), 1);
  const double q1[3] = {3, 0, 0}, q2[3] = {0, -6, 0}, q3[3] = {1, 2, 3};
  for (const double* p : {q1, q2, q3})
    EXPECT_NEAR(0, KORCSGPlaneDistance(fromEquation, legacy.Moved(p)), 1e-12);

  // The sketch stands on the plane with its origin at the foot of the world origin, its directions
  // exchanged.
  KORMathPlane plane = through;
  KORISketch_var sketch = probe.CreateNewSketch(plane);
  ASSERT_NE(nullptr, sketch.GetPointer());
  const KORMmSketch& drawn = KORCSGSketchOf(sketch);
  const KORMathPoint origin(drawn.GetOrigin());
  EXPECT_NEAR(0, KORCSGPlaneDistance(through, origin), 1e-12);
  const KORMathVector fromWorldOrigin(origin.GetX(), origin.GetY(), origin.GetZ());
  EXPECT_NEAR(0, (fromWorldOrigin ^ KORMathVector(through.GetNormal())).Norm(), 1e-12);
  EXPECT_NEAR(1, KORMathVector(drawn.GetFirstDirection()) * KORMathVector(through.GetSecondDirection()), 1e-12);
  EXPECT_NEAR(1, KORMathVector(drawn.GetSecondDirection()) * KORMathVector(through.GetFirstDirection()), 1e-12);

  // A line of the sketch joins the images of its points.
  sketch->OpenEdition();
  KORISpecObject_var line = probe.CreateSketchLine(sketch, p1, p3, legacy.Tra(), 1);
  ASSERT_NE(nullptr, line.GetPointer());
  const KORMathPoint start = KORCSGSketchPointAt(drawn, KORMmPartContainer::GetDoubleArgument(line, 1),
                                                 KORMmPartContainer::GetDoubleArgument(line, 2));
  const KORMathPoint end = KORCSGSketchPointAt(drawn, KORMmPartContainer::GetDoubleArgument(line, 3),
                                               KORMmPartContainer::GetDoubleArgument(line, 4));
  EXPECT_NEAR(0, start.DistanceTo(legacy.Moved(p1)), 1e-12);
  EXPECT_NEAR(0, end.DistanceTo(legacy.Moved(p3)), 1e-12);
  sketch->CloseEdition(0);
}

TEST(KORCSGPrimitiveSketchTest, DegenerateOrNonFinitePlanesAreRefused)
{
  KORCSGSketchScene legacy(KOROlvModelBuilder::Identity());
  KORCSGSketchProbe& probe = *legacy.probe;
  EXPECT_EQ(0, probe.GetITra());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double a[3] = {0, 0, 0}, b[3] = {1, 1, 1}, c[3] = {3, 3, 3}, bad[3] = {0, nan, 0}, zero[3] = {0, 0, 0};
  KORCSGExpectImpossible([&] { probe.PlaneFromPoints(a, b, c, nullptr, 0); });
  KORCSGExpectImpossible([&] { probe.PlaneFromPoints(a, b, bad, nullptr, 0); });
  KORCSGExpectImpossible([&] { probe.PlaneFromPointAndVectors(a, b, zero, nullptr, 0); });
  KORCSGExpectImpossible([&] { probe.PlaneFromPointAndVectors(bad, b, c, nullptr, 0); });
  double equation[4] = {0, 0, 0, 1};
  KORCSGExpectImpossible([&] { probe.PlaneFromAxis(equation, 1, nullptr, 0); });
  equation[2] = nan;
  KORCSGExpectImpossible([&] { probe.PlaneFromAxis(equation, 1, nullptr, 0); });
}

namespace
{
// A closed triangle of legacy lines in the primitive's own coordinates, the first of type 232 (a
// line, by its subtype).
struct KORCSGContourScene : KORCSGSketchScene
{
  KORCSGContourScene() : KORCSGSketchScene(KORCSGSketchPlacement)
  {
    for (int i = 0; i < 3; ++i)
    {
      const double* from = corners[i];
      const double* to = corners[(i + 1) % 3];
      KORMathVector along(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
      const double length = along.Normalize();
      curves[i] = scene.builder.Line({from[0], from[1], from[2]}, {along.GetX(), along.GetY(), along.GetZ()}, 0.0,
                                     length);
    }
    scene.builder.Element(curves[0]).type = 232;
    scene.builder.Element(curves[0]).subtype = 2;
  }

  KORISketch_var Sketch()
  {
    KORMathPlane plane = probe->PlaneFromPoints(corners[0], corners[1], corners[2], Tra(), 1);
    return probe->CreateNewSketch(plane);
  }

  const double corners[3][3] = {{1, 0, 2}, {5, 1, -1}, {0, 4, 1}};
  int curves[3] = {0, 0, 0};
};
} // namespace

TEST(KORCSGPrimitiveSketchTest, ContourRedrawsLegacyCurvesMovedIntoTheSketch)
{
  KORCSGContourScene legacy;
  const auto before = legacy.scene.Snapshot();
  KORISketch_var sketch = legacy.Sketch();
  ASSERT_NE(nullptr, sketch.GetPointer());
  sketch->OpenEdition();
  int count = 3;
  double ends[4] = {0, 0, 0, 0};
  ASSERT_EQ(1, legacy.probe->CreateContour(sketch, count, legacy.curves, legacy.Tra(), 1, ends, 1));
  sketch->CloseEdition(0);

  EXPECT_EQ(3, legacy.probe->GetNbContourCurves());
  ASSERT_EQ(3, legacy.probe->GetNbSketchElements());
  const KORMmSketch& drawn = KORCSGSketchOf(sketch);
  for (int i = 0; i < 3; ++i)
  {
    KORISpecObject_var line = legacy.probe->GetSketchElement(i + 1);
    ASSERT_EQ(KORUnicodeString("Line2D"), line->GetType());
    const KORMathPoint start = KORCSGSketchPointAt(drawn, KORMmPartContainer::GetDoubleArgument(line, 1),
                                                   KORMmPartContainer::GetDoubleArgument(line, 2));
    const KORMathPoint end = KORCSGSketchPointAt(drawn, KORMmPartContainer::GetDoubleArgument(line, 3),
                                                 KORMmPartContainer::GetDoubleArgument(line, 4));
    EXPECT_NEAR(0, start.DistanceTo(legacy.Moved(legacy.corners[i])), 1e-9) << i;
    EXPECT_NEAR(0, end.DistanceTo(legacy.Moved(legacy.corners[(i + 1) % 3])), 1e-9) << i;
  }
  // A closed contour ends where it starts; the reference point is the moved start of the first curve.
  double first[2];
  KORCSGSketchCoordinates(drawn, legacy.Moved(legacy.corners[0]), first);
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(first[k % 2], ends[k], 1e-9);
  double reference[3];
  legacy.probe->GetReferencePoint(reference);
  EXPECT_NEAR(0, KORMathPoint(reference).DistanceTo(legacy.Moved(legacy.corners[0])), 1e-12);

  // The element of type 232 became the line it stood for; nothing else of the model changed.
  auto after = legacy.scene.Snapshot();
  EXPECT_EQ(std::make_pair(2, 0), after[legacy.curves[0]].first);
  after[legacy.curves[0]].first = {232, 2};
  EXPECT_EQ(before, after);
}

TEST(KORCSGPrimitiveSketchTest, FailedContoursAnswerZeroAndLeaveTheModel)
{
  KORCSGContourScene legacy;
  const auto before = legacy.scene.Snapshot();
  int count = 3;
  EXPECT_EQ(0, legacy.probe->CreateContour(KORISketch_var(), count, legacy.curves, legacy.Tra(), 1, nullptr, 1));
  EXPECT_EQ(before, legacy.scene.Snapshot());

  // A point among the curves: nothing transferable, nothing drawn.
  KORISketch_var sketch = legacy.Sketch();
  sketch->OpenEdition();
  int withPoint[3] = {legacy.curves[1], legacy.scene.builder.Point({1, 1, 1}), legacy.curves[2]};
  const auto withPointBefore = legacy.scene.Snapshot();
  EXPECT_EQ(0, legacy.probe->CreateContour(sketch, count, withPoint, legacy.Tra(), 1, nullptr, 1));
  EXPECT_EQ(0, legacy.probe->GetNbSketchElements());
  EXPECT_EQ(0, KORCSGSketchOf(sketch).GetElementCount());
  EXPECT_EQ(withPointBefore, legacy.scene.Snapshot());
  // A profile the sketch refuses.
  legacy.scene.container->ScriptNullAnswer("Profile", 1);
  int lines[2] = {legacy.curves[1], legacy.curves[2]};
  count = 2;
  EXPECT_EQ(0, legacy.probe->CreateContour(sketch, count, lines, legacy.Tra(), 1, nullptr, 0));
  EXPECT_EQ(0, legacy.probe->GetNbSketchElements());
}
