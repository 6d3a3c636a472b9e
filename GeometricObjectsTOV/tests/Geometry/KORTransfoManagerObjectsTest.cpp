#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORManagerTestFixture.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathPoint2D.h"
#include "KORSimplifyManager.h"
#include "KORTransfoManager.h"

#include <memory>
#include <numbers>

namespace
{
class KORTransfoManagerTest : public KORManagerFixture
{
protected:
  // The plane z = 0 and, on it, the line through the origin along (1, 1, 0) (explicit).
  void MakeLineOnPlane(KORRootContainerTOV* iRoot = nullptr)
  {
    _plane = Put(new KORManagerTestPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)),
                 KORTOVImplicit, iRoot);
    _line = Put(KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(1., 1., 0.)), KORTOVExplicit, iRoot);
    _line->Link(_plane->Interface());
  }

  KORManagerTestPlane* _plane = nullptr;
  KORManagerTestCurve* _line = nullptr;
};

const double Pi = std::numbers::pi;

KORMathTransformation RotationAboutZ(double iAngle)
{
  return KORMathTransformation(iAngle, KORMathLine(KORMathPoint(), KORMathVector(0., 0., 1.)));
}

// The image of a plane and its parameters: T(P(u, v)) = image(t(u, v)).
void ExpectPlaneImage(const KORManagerTestPlane& iPlane, const KORMathTransformation& iTransformation,
                      const KORManagerTestPlane& iImage, const KORMathTransformation2D* iOnPlane)
{
  for (const KORMathPoint2D& uv : {KORMathPoint2D(0., 0.), KORMathPoint2D(0.3, -0.7), KORMathPoint2D(2., 5.)})
  {
    const KORMathPoint2D moved = iOnPlane ? iOnPlane->Apply(uv) : uv;
    KOR_EXPECT_POINT_NEAR(iImage.PointAt(moved.GetX(), moved.GetY()),
                          iTransformation * iPlane.PointAt(uv.GetX(), uv.GetY()));
  }
}
} // namespace

// The plane under a line that is copied: shared when the translation maps it onto itself (with the
// shift of its parameters), copied and moved otherwise, and always copied by the duplicate-all type.
// The added line is copied even when the translation maps it onto itself.
TEST_F(KORTransfoManagerTest, PlaneUnderACopiedLine)
{
  const struct
  {
    const char* name;
    KORTransfoManager::KORTransfoManagerType type;
    KORMathVector translation;
    bool planeShared;
    int kind;
  } cases[] = {
    {"along the line", KORTransfoManager::KORTransfoShareInvariant, KORMathVector(1., 1., 0.), true, 1},
    {"in the plane", KORTransfoManager::KORTransfoShareInvariant, KORMathVector(-2., 3., 0.), true, 1},
    {"off the plane", KORTransfoManager::KORTransfoShareInvariant, KORMathVector(0., 0., 5.), false, 1},
    {"duplicate all", KORTransfoManager::KORTransfoDuplicateAll, KORMathVector(1., 1., 0.), false, 8},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    MakeLineOnPlane();
    const KORMathTransformation translation(c.translation);
    const long before = CountIn();
    {
      KORTransfoManager manager(translation, Factory(), c.type);
      manager.Add(_line->Interface(), nullptr);
      manager.Run();
      EXPECT_EQ(manager.GetKind(), c.kind);

      const auto* line = KORManagerImageOf<KORManagerTestCurve>(manager, _line);
      const auto* plane = KORManagerImageOf<KORManagerTestPlane>(manager, _plane);
      ASSERT_TRUE(line && plane);
      EXPECT_NE(line, _line);
      EXPECT_EQ(plane == _plane, c.planeShared);
      EXPECT_EQ(manager.IsInvariant(_plane->Interface()), c.planeShared ? 1 : 0);
      EXPECT_EQ(line->Links(), (std::vector<KORGeometry*>{plane->Interface()}));
      for (double t : {-1., 0., 2.5})
      {
        KOR_EXPECT_POINT_NEAR(line->PointAt(t), translation * _line->PointAt(t));
        KOR_EXPECT_POINT_NEAR(_line->PointAt(t), KORMathPoint(t, t, 0.));
      }
      KORSurface* planeImage = nullptr;
      KORMathTransformation2D* onPlane = nullptr;
      manager.ComputeUV(_plane->Itf(), planeImage, onPlane);
      EXPECT_EQ(planeImage, plane->Itf());
      EXPECT_EQ(onPlane != nullptr, c.planeShared);
      ExpectPlaneImage(*_plane, translation, *plane, onPlane);
      EXPECT_EQ(CountIn() - before, c.planeShared ? 1 : 2);
    }
    EXPECT_EQ(CountIn() - before, c.planeShared ? 1 : 2) << "the plane's copy is still used";
    TearDown();
    SetUp();
  }
}

// A new transformation makes the next run recompute the images from the sources; images of found
// objects that nothing uses any more are removed.
TEST_F(KORTransfoManagerTest, SetTransformationMakesTheNextRunRecompute)
{
  MakeLineOnPlane();
  const KORMathTransformation first(KORMathVector(0., 0., 5.));
  const KORMathTransformation second(KORMathVector(0., 0., -3.));
  KORTransfoManager manager(first, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(_line->Interface(), nullptr);
  manager.Run();
  KORITOVObject* firstLine = manager.ReadImage(_line->Interface());
  KORITOVObject* firstPlane = manager.ReadImage(_plane->Interface());
  // The caller lets the first copy of the line go: the first copy of the plane is unused.
  Factory()->Remove(firstLine, KORITOVContainer::KORRemoveObjectOnly);
  const long before = CountIn();

  manager.SetTransformation(second);
  manager.Run();
  const auto* line = KORManagerImageOf<KORManagerTestCurve>(manager, _line);
  const auto* plane = KORManagerImageOf<KORManagerTestPlane>(manager, _plane);
  EXPECT_NE(line->Interface(), firstLine);
  EXPECT_NE(plane->Interface(), firstPlane);
  KOR_EXPECT_POINT_NEAR(line->PointAt(1.), KORMathPoint(1., 1., -3.));
  ExpectPlaneImage(*_plane, second, *plane, nullptr);
  EXPECT_EQ(CountIn() - before, 2 - 1) << "two new copies, the unused first plane copy removed";
}

// Replacement: an object whose users are all in the set moves in place, one used from outside the
// set is copied and moved, and the source stays as it was.
TEST_F(KORTransfoManagerTest, ACurveMovesInPlaceWhenAllItsUsersAreInTheSet)
{
  const KORMathTransformation rotation = RotationAboutZ(Pi / 2.);
  for (bool usedOutside : {false, true})
  {
    SCOPED_TRACE(usedOutside ? "used outside the set" : "used inside only");
    auto* line = Put(KORManagerTestCurve::Line(KORMathPoint(1., 0., 0.), KORMathVector(0., 1., 0.)));
    auto* point = Put(new KORManagerTestPointOnCurve(2.), KORTOVExplicit);
    point->Link(line->Interface());
    if (usedOutside)
      Put(new KORManagerTestNode)->Link(line->Interface());
    const KORMathPoint pointBefore = point->GetMathPoint();
    KORTransfoManager manager(rotation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(point->Interface(), nullptr);
    manager.Run();
    EXPECT_EQ(manager.GetKind(), 2);
    EXPECT_EQ(manager.ReadImage(point->Interface()), point->Interface());
    KOR_EXPECT_POINT_NEAR(point->GetMathPoint(), rotation * pointBefore);
    const auto* lineImage = KORManagerImageOf<KORManagerTestCurve>(manager, line);
    EXPECT_EQ(lineImage == line, !usedOutside);
    EXPECT_EQ(point->GetCurve(), lineImage->Itf());
    KOR_EXPECT_POINT_NEAR(line->PointAt(2.), usedOutside ? KORMathPoint(1., 2., 0.) : KORMathPoint(-2., 1., 0.));
  }
}

// A user reached twice counts once: with Z -> X -> A, both Z and X added and A also used from
// outside, A is copied and its outside user keeps its geometry.
TEST_F(KORTransfoManagerTest, EachUserInsideTheSetCountsOnce)
{
  auto* a = Put(new KORManagerTestNode(KORMathPoint(1., 2., 3.)));
  auto* x = Put(new KORManagerTestNode);
  auto* z = Put(new KORManagerTestNode, KORTOVExplicit);
  auto* outside = Put(new KORManagerTestNode);
  x->Link(a->Interface());
  z->Link(x->Interface());
  outside->Link(a->Interface());
  const KORMathTransformation translation(KORMathVector(10., 0., 0.));
  KORTransfoManager manager(translation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(z->Interface(), nullptr);
  manager.Add(x->Interface(), nullptr);
  manager.Run();
  EXPECT_EQ(manager.ReadImage(z->Interface()), z->Interface());
  EXPECT_EQ(manager.ReadImage(x->Interface()), x->Interface());
  const auto* aImage = KORManagerImageOf<KORManagerTestNode>(manager, a);
  EXPECT_NE(aImage, a);
  KOR_EXPECT_POINT_NEAR(a->GetPosition(), KORMathPoint(1., 2., 3.));
  KOR_EXPECT_POINT_NEAR(aImage->GetPosition(), KORMathPoint(11., 2., 3.));
  EXPECT_EQ(x->Links().front(), aImage->Interface());
}

// Across factories every image lies in the target factory; a found object that the transformation
// leaves unchanged is copied unchanged.
TEST_F(KORTransfoManagerTest, ASetCrossingFactories)
{
  for (const KORMathVector& shift : {KORMathVector(1., 1., 0.), KORMathVector(0., 0., 2.)})
  {
    KORRootContainerTOV* target = NewRoot();
    MakeLineOnPlane();
    const KORMathTransformation translation(shift);
    {
      KORTransfoManager manager(translation, Factory(target), KORTransfoManager::KORTransfoShareInvariant);
      manager.Add(_line->Interface(), nullptr);
      manager.Run();
      EXPECT_EQ(manager.GetKind(), 3);
      const auto* line = KORManagerImageOf<KORManagerTestCurve>(manager, _line);
      const auto* plane = KORManagerImageOf<KORManagerTestPlane>(manager, _plane);
      ASSERT_TRUE(line && plane);
      EXPECT_NE(plane, _plane);
      EXPECT_TRUE(line->GetContainer()->IsEqual(Factory(target)));
      EXPECT_TRUE(plane->GetContainer()->IsEqual(Factory(target)));
      EXPECT_EQ(line->Links(), (std::vector<KORGeometry*>{plane->Interface()}));
      KOR_EXPECT_POINT_NEAR(line->PointAt(1.), translation * _line->PointAt(1.));
      KORMathTransformation2D* onPlane = nullptr;
      KORSurface* planeImage = nullptr;
      manager.ComputeUV(_plane->Itf(), planeImage, onPlane);
      ExpectPlaneImage(*_plane, translation, *plane, onPlane);
      EXPECT_EQ(CountIn(target), 2);
    }
    CloseRoot(target);
  }
}

// A circle turned about its axis stays itself, its points taking the shifted parameters, as long as
// the parameters its points use still fit in its period; otherwise it is copied and moved.
TEST_F(KORTransfoManagerTest, APeriodicCurveKeepsTheParametersItsPointsUse)
{
  const KORMathTransformation rotation = RotationAboutZ(Pi / 2.);
  const struct
  {
    std::vector<double> params;
    bool circleShared;
  } cases[] = {{{0.5 * Pi}, true}, {{0.2 * Pi, 1.2 * Pi}, true}, {{0.2 * Pi, 1.9 * Pi}, false}};
  for (const auto& c : cases)
  {
    auto* circle =
      Put(KORManagerTestCurve::Circle(KORMathPoint(), KORMathVector(2., 0., 0.), KORMathVector(0., 2., 0.)));
    KORTransfoManager manager(rotation, Factory(), KORTransfoManager::KORTransfoShareInvariant);
    std::vector<KORManagerTestPointOnCurve*> points;
    for (double param : c.params)
    {
      points.push_back(Put(new KORManagerTestPointOnCurve(param), KORTOVExplicit));
      points.back()->Link(circle->Interface());
      manager.Add(points.back()->Interface(), nullptr);
    }
    manager.Run();
    const auto* circleImage = KORManagerImageOf<KORManagerTestCurve>(manager, circle);
    EXPECT_EQ(circleImage == circle, c.circleShared);
    for (const KORManagerTestPointOnCurve* point : points)
    {
      const auto* image = KORManagerImageOf<KORManagerTestPointOnCurve>(manager, point);
      EXPECT_EQ(image->GetCurve(), circleImage->Itf());
      KOR_EXPECT_POINT_NEAR(image->GetMathPoint(), rotation * point->GetMathPoint());
      EXPECT_GE(image->GetValue(), 0.);
      EXPECT_LE(image->GetValue(), 2. * Pi);
    }

    KORMathTransformation1D* onCircle = nullptr;
    EXPECT_EQ(manager.RetrieveTransfoW(circle->Itf(), onCircle), 1);
    EXPECT_EQ(onCircle != nullptr, c.circleShared);
    if (c.circleShared)
    {
      EXPECT_NEAR(onCircle->Apply(0.), 0.5 * Pi, 1e-12);
    }
    EXPECT_EQ(manager.RetrieveTransfoW(circleImage->Itf(), onCircle), 1);
    auto* unrelated = Put(KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(1., 0., 0.)));
    EXPECT_EQ(manager.RetrieveTransfoW(unrelated->Itf(), onCircle), 0);
  }
}

// An imposed image of a periodic curve must hold, modulo its period, the parameters that the points
// of the set use; the points then take the parameters of the imposed image.
TEST_F(KORTransfoManagerTest, AnImposedPeriodicImageMustHoldTheUsedParameters)
{
  for (bool fits : {true, false})
  {
    auto* circle =
      Put(KORManagerTestCurve::Circle(KORMathPoint(), KORMathVector(2., 0., 0.), KORMathVector(0., 2., 0.)));
    // The same circle, its parameters turned by a quarter: circle(t) = turned(t + 3 pi / 2).
    auto* turned =
      Put(KORManagerTestCurve::Circle(KORMathPoint(), KORMathVector(0., 2., 0.), KORMathVector(-2., 0., 0.)));
    KORTransfoManager manager(KORMathTransformation(), Factory(), KORTransfoManager::KORTransfoShareInvariant);
    manager.Add(circle->Interface(), turned->Interface());
    std::vector<KORManagerTestPointOnCurve*> points;
    for (double param : {0.2 * Pi, fits ? 0.4 * Pi : 1.2 * Pi})
    {
      points.push_back(Put(new KORManagerTestPointOnCurve(param), KORTOVExplicit));
      points.back()->Link(circle->Interface());
      manager.Add(points.back()->Interface(), nullptr);
    }
    if (!fits)
    {
      EXPECT_EQ(KORInternalRefusal([&] { manager.Run(); }), "KORTransfoManager::CheckBox");
      continue;
    }
    manager.Run();
    for (const KORManagerTestPointOnCurve* point : points)
    {
      const auto* image = KORManagerImageOf<KORManagerTestPointOnCurve>(manager, point);
      EXPECT_EQ(image->GetCurve(), turned->Itf());
      KOR_EXPECT_POINT_NEAR(image->GetMathPoint(), point->GetMathPoint());
      EXPECT_NEAR(image->GetValue(), point->GetValue() + 1.5 * Pi, 1e-12);
    }
  }
}

TEST_F(KORTransfoManagerTest, ImposedImagesAndRefusals)
{
  MakeLineOnPlane();
  const KORMathTransformation translation(KORMathVector(0., 0., 1.));
  auto* raised = Put(new KORManagerTestPlane(KORMathPoint(5., 5., 1.), KORMathVector(0., 1., 0.),
                                             KORMathVector(-1., 0., 0.)));
  auto* wrong = Put(new KORManagerTestPlane(KORMathPoint(0., 0., 2.), KORMathVector(1., 0., 0.),
                                            KORMathVector(0., 1., 0.)));
  KORTransfoManager manager(translation, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  EXPECT_EQ(KORInternalRefusal([&] { manager.Add(_plane->Interface(), wrong->Interface()); }), "KORTransfoManager::Add");
  EXPECT_EQ(KORInternalRefusal([&] { manager.Add(NewObject()->Interface(), nullptr); }), "KORTransfoManager::Add");
  manager.Add(_plane->Interface(), raised->Interface());
  manager.Add(_line->Interface(), nullptr);
  manager.Run();
  EXPECT_EQ(manager.ReadImage(_plane->Interface()), raised->Interface());
  const auto* line = KORManagerImageOf<KORManagerTestCurve>(manager, _line);
  EXPECT_EQ(line->Links(), (std::vector<KORGeometry*>{raised->Interface()}));
  // The parameters of the plane map onto the imposed image's.
  KORSurface* planeImage = nullptr;
  KORMathTransformation2D* onPlane = nullptr;
  manager.ComputeUV(_plane->Itf(), planeImage, onPlane);
  ASSERT_NE(onPlane, nullptr);
  ExpectPlaneImage(*_plane, translation, *raised, onPlane);

  auto* outside = Put(KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(0., 0., 1.)));
  KORCurve* image = nullptr;
  KORMathTransformation1D* onCurve = nullptr;
  EXPECT_EQ(KORInternalRefusal([&] { manager.ComputeW(outside->Itf(), image, onCurve); }),
            "KORTransfoManager::ComputeW");
  EXPECT_EQ(KORInternalRefusal([&] { manager.IsInvariant(outside->Interface()); }), "KORTransfoUnknown::IsModified");
  EXPECT_EQ(KORInternalRefusal([&] { manager.SetTransfoW(outside->Itf(), KORMathTransformation1D()); }),
            "KORTransfoManager::SetTransfoW");

  auto* homeless = KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(1., 0., 0.));
  KORTransfoManager first(translation, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  EXPECT_EQ(KORInternalRefusal([&] { first.Add(homeless->Interface(), nullptr); }),
            "KORTransfoManager::CreateTransformation");
  homeless->Interface()->Release();
}

// A replacement into another factory removes the sources it replaced once nothing uses them; a
// replacement in place keeps an object that had to be copied: it is still the caller's.
TEST_F(KORTransfoManagerTest, ReplacedSourcesGoOnlyAcrossFactories)
{
  const KORMathTransformation stretch(2., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 0.);
  for (bool across : {true, false})
  {
    SCOPED_TRACE(across ? "across factories" : "in place");
    KORRootContainerTOV* target = across ? NewRoot() : _root;
    auto* node = Put(new KORManagerTestNode(KORMathPoint(1., 1., 1.)), KORTOVExplicit);
    KORGeometry* held = node->Interface();
    held->AddRef();
    const long before = CountIn();
    {
      KORTransfoManager manager(stretch, Factory(target), KORTransfoManager::KORTransfoReplaceAll);
      manager.Add(node->Interface(), nullptr);
      manager.Run();
      EXPECT_EQ(manager.GetKind(), across ? 4 : 7);
      const auto* image = KORManagerImageOf<KORManagerTestNode>(manager, node);
      EXPECT_NE(image, node);
      KOR_EXPECT_POINT_NEAR(image->GetPosition(), KORMathPoint(2., 1., 1.));
    }
    EXPECT_EQ(CountIn() - before, across ? -1 : 1);
    EXPECT_EQ(node->IsRemoved(), across ? 1 : 0);
    held->Release();
    if (across)
      CloseRoot(target);
  }
}

// Problems met while a manager ends are written on the modeler's error output, never raised: here
// the root's callback refuses every object that stops being explicit.
TEST_F(KORTransfoManagerTest, DestructionReportsWhatFails)
{
  struct RefusingSink : public KORBaseUnknown
  {
    void OnEvent(KORBaseUnknown*, KORTOVObject::KORTOVNotification iKind)
    {
      if (iKind == KORTOVObject::KORTOVRemoved)
        throw KORGeometricObjectsInternalError(0x20008);
    }
  } sink;
  const auto method = static_cast<KORTOVObject::KORTOVCallbackMethod>(&RefusingSink::OnEvent);
  MakeLineOnPlane();
  _plane->SetMode(KORTOVExplicit);
  KORTOVCapturedOutput output;
  {
    // The copy of the explicit plane is explicit, and unused once the caller removes the line's copy.
    KORTransfoManager transfo(KORMathTransformation(KORMathVector(0., 0., 1.)), Factory(),
                              KORTransfoManager::KORTransfoShareInvariant);
    transfo.Add(_line->Interface(), nullptr);
    transfo.Run();
    Factory()->Remove(transfo.ReadImage(_line->Interface()), KORITOVContainer::KORRemoveObjectOnly);
    // The copy of the explicit plane found through links goes back to implicit.
    KORCloneManager clone(Factory(), KORCloneManager::KORCloneDuplicateAll);
    clone.Add(_line->Interface(), nullptr);
    clone.Run();
    _root->AddCallback(&sink, method);
  }
  _root->RemoveCallback(&sink, method);
  EXPECT_NE(output.Err().find("KORTransfoManager::~KORTransfoManager"), std::string::npos) << output.Err();
  EXPECT_NE(output.Err().find("KORCloneManager::~KORCloneManager"), std::string::npos) << output.Err();
}

// The identity that simplifies: everything found stays itself; what is added is copied.
TEST_F(KORTransfoManagerTest, SimplificationKeepsWhatItFinds)
{
  MakeLineOnPlane();
  const long before = CountIn();
  KORSimplifyManager manager;
  manager.Add(_line->Interface(), nullptr);
  manager.Run();
  EXPECT_EQ(manager.GetKind(), 0);
  EXPECT_TRUE(manager.GetFactory()->IsEqual(_line->GetContainer()));
  EXPECT_EQ(manager.ReadImage(_plane->Interface()), _plane->Interface());
  const auto* line = KORManagerImageOf<KORManagerTestCurve>(manager, _line);
  EXPECT_NE(line, _line);
  KOR_EXPECT_POINT_NEAR(line->PointAt(3.), _line->PointAt(3.));
  EXPECT_EQ(CountIn() - before, 1);
  KORGeometry* image = nullptr;
  KORManagerTestCurve* outside = Put(KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(1., 0., 0.)));
  EXPECT_EQ(KORInternalRefusal([&] { manager.Compute(outside->Interface(), image); }), "KORSimplifyManager::Compute");
}
