#include "KORGeoFactory.h"
#include "KORManagerTestFixture.h"
#include "KORMathTransformation2D.h"
#include "KORNonLinearManagerTestGeometry.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using Transformation = std::unique_ptr<KORMathNonLinearTransformation>;

// A bending of radius 2 followed by a lift of 1 along z.
Transformation Bending()
{
  const double radius = 2.0;
  const KORMathTransformation lift(KORMathVector(0.0, 0.0, 1.0));
  return Transformation(CreateMathNonLinearTransformation(KORMathNonLinearTransfoBending, &radius, nullptr, &lift));
}

Transformation Twist()
{
  const double coefficients[] = {0.5, 0.0, 0.3};
  return Transformation(CreateMathNonLinearTransformation(KORMathNonLinearTransfoTwist, coefficients, nullptr, nullptr));
}

// The surface behaves as iExpected applied to its reference.
void ExpectTransformation(const KORManagerTestNonLinearSurface& iSurface, const KORMathNonLinearTransformation& iExpected)
{
  KORMathNonLinearTransformation* held = nullptr;
  iSurface.GetTransformation(held);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->GetType(), iExpected.GetType());
  for (const KORMathPoint& p : {KORMathPoint(0.5, 0.25, 0.0), KORMathPoint(3.0, -1.0, 2.0)})
    KOR_EXPECT_POINT_NEAR(held->Apply(p), iExpected.Apply(p));
}

class KORTransfoNonLinearManagerTest : public KORManagerFixture
{
protected:
  // The plane z = 0 with a point of the surface kind on it; a line through the origin along x with
  // a point on it; a Cartesian point.
  void MakeSet()
  {
    _plane = Put(new KORManagerTestPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
    _onPlane = Put(new KORManagerTestNode(KORMathPoint(1.0, 0.5, 0.0), 0x04400003u), KORTOVExplicit);
    _onPlane->Link(_plane->Interface());
    _line = Put(KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(1., 0., 0.)));
    _onLine = Put(new KORManagerTestPointOnCurve(0.75), KORTOVExplicit);
    _onLine->Link(_line->Interface());
    _cartesian = Put(new KORManagerTestNode(KORMathPoint(3.0, 1.0, 0.0)), KORTOVExplicit);
  }

  KORManagerTestPlane* _plane = nullptr;
  KORManagerTestNode* _onPlane = nullptr;
  KORManagerTestCurve* _line = nullptr;
  KORManagerTestPointOnCurve* _onLine = nullptr;
  KORManagerTestNode* _cartesian = nullptr;
};
} // namespace

// Surfaces are replaced by their transformed surfaces; Cartesian points and plain curves stay as they
// are in one factory and are copied unchanged across factories; anything else is copied, follows the
// transformation and links to the images.
TEST_F(KORTransfoNonLinearManagerTest, EachKindOfGeometryGetsItsImage)
{
  const Transformation bending = Bending();
  ASSERT_TRUE(bending);
  for (bool across : {false, true})
  {
    SCOPED_TRACE(across ? "across factories" : "one factory");
    KORRootContainerTOV* targetRoot = across ? NewRoot() : _root;
    MakeSet();
    const long before = CountIn(targetRoot);
    {
      const KORManagerTestFactoryHandle target(targetRoot);
      KORTransfoManager manager(*bending, target.Get());
      for (const KORManagerTestGeometry* object :
           std::vector<const KORManagerTestGeometry*>{_onPlane, _onLine, _cartesian})
        manager.Add(object->Interface(), nullptr);
      manager.Run();
      EXPECT_EQ(manager.GetKind(), across ? 6 : 5);

      // Kept in one factory, copied unchanged across.
      const auto* cartesian = KORManagerImageOf<KORManagerTestNode>(manager, _cartesian);
      const auto* line = KORManagerImageOf<KORManagerTestCurve>(manager, _line);
      ASSERT_TRUE(cartesian && line);
      EXPECT_EQ(cartesian == _cartesian, !across);
      EXPECT_EQ(line == _line, !across);
      EXPECT_EQ(manager.IsInvariant(_cartesian->Interface()), across ? 0 : 1);
      EXPECT_EQ(manager.IsInvariant(_line->Interface()), across ? 0 : 1);
      KOR_EXPECT_POINT_NEAR(cartesian->GetPosition(), KORMathPoint(3.0, 1.0, 0.0));
      KOR_EXPECT_POINT_NEAR(line->PointAt(2.0), KORMathPoint(2.0, 0.0, 0.0));
      EXPECT_TRUE(cartesian->GetContainer()->IsEqual(Factory(targetRoot)));

      // The point on the line keeps its parameter on the line's image.
      const auto* onLine = KORManagerImageOf<KORManagerTestPointOnCurve>(manager, _onLine);
      ASSERT_TRUE(onLine);
      EXPECT_NE(onLine, _onLine);
      EXPECT_EQ(onLine->GetCurve(), line->Itf());
      EXPECT_EQ(onLine->GetValue(), 0.75);

      // The point on the plane is bent and lies on the plane's transformed surface.
      const auto* onPlane = KORManagerImageOf<KORManagerTestNode>(manager, _onPlane);
      ASSERT_TRUE(onPlane);
      EXPECT_NE(onPlane, _onPlane);
      KOR_EXPECT_POINT_NEAR(onPlane->GetPosition(), KORMathPoint(1.5 * std::sin(0.5), 2.0 - 1.5 * std::cos(0.5), 1.0));
      KOR_EXPECT_POINT_NEAR(_onPlane->GetPosition(), KORMathPoint(1.0, 0.5, 0.0));
      ASSERT_EQ(onPlane->Links().size(), 1u);
      const auto* surface = KORImplOf<KORManagerTestNonLinearSurface>(onPlane->Links().front());
      ASSERT_TRUE(surface);
      ExpectTransformation(*surface, *bending);
      EXPECT_TRUE(surface->GetContainer()->IsEqual(Factory(targetRoot)));
      // Across factories the surface stands on an unchanged copy of the plane beside it.
      const auto* reference = KORImplOf<KORManagerTestPlane>(surface->GetReference());
      ASSERT_TRUE(reference);
      EXPECT_EQ(reference == _plane, !across);
      EXPECT_TRUE(reference->GetContainer()->IsEqual(Factory(targetRoot)));
      KOR_EXPECT_POINT_NEAR(reference->PointAt(0.3, -0.7), _plane->PointAt(0.3, -0.7));
      KORSurface* planeImage = nullptr;
      KORMathTransformation2D* onSurface = nullptr;
      manager.ComputeUV(_plane->Itf(), planeImage, onSurface);
      EXPECT_EQ(planeImage, surface->Itf());
      EXPECT_EQ(onSurface, nullptr) << "the transformed surface keeps the plane's parameters";
      EXPECT_EQ(manager.IsInvariant(_plane->Interface()), 0);

      // New: the surface, the two points and (across) the copies of the plane, the line and the
      // Cartesian point. Once the caller lets the bent point go, nothing uses the surface (nor the
      // plane's copy): the manager removes them as it ends.
      EXPECT_EQ(CountIn(targetRoot) - before, across ? 6 : 3);
      Factory(targetRoot)->Remove(manager.ReadImage(_onPlane->Interface()), KORITOVContainer::KORRemoveObjectOnly);
    }
    EXPECT_EQ(CountIn(targetRoot) - before, across ? 3 : 1);
    if (across)
      CloseRoot(targetRoot);
  }
}

// A surface already transformed is not moved in place: it gets a transformed surface of its own and
// keeps its transformation for its other users. An added surface is replaced the same way.
TEST_F(KORTransfoNonLinearManagerTest, TransformedSurfacesAreReplacedNotMoved)
{
  const Transformation bending = Bending();
  Transformation twist = Twist();
  ASSERT_TRUE(bending && twist);
  auto* plane = Put(new KORManagerTestPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  auto* twisted = Put(new KORManagerTestNonLinearSurface);
  twisted->Set(*twist, plane->Itf());
  auto* onTwisted = Put(new KORManagerTestNode(KORMathPoint(1.0, 1.0, 0.0), 0x04400003u), KORTOVExplicit);
  onTwisted->Link(twisted->Interface());
  auto* other = Put(new KORManagerTestPlane(KORMathPoint(0., 0., 1.), KORMathVector(0., 1., 0.),
                                            KORMathVector(0., 0., 1.)),
                    KORTOVExplicit);

  const KORManagerTestFactoryHandle target(_root);
  KORTransfoManager manager(*bending, target.Get());
  manager.Add(onTwisted->Interface(), nullptr);
  manager.Add(other->Interface(), nullptr);
  manager.Run();

  const auto* image = KORManagerImageOf<KORManagerTestNonLinearSurface>(manager, twisted);
  ASSERT_TRUE(image);
  EXPECT_NE(image, twisted);
  EXPECT_EQ(image->GetReference(), twisted->Itf());
  ExpectTransformation(*image, *bending);
  ExpectTransformation(*twisted, *twist);
  EXPECT_EQ(twisted->GetReference(), plane->Itf());
  EXPECT_EQ(KORManagerImageOf<KORManagerTestNode>(manager, onTwisted)->Links().front(), image->Interface());
  EXPECT_EQ(manager.ReadImage(plane->Interface()), plane->Interface()) << "reached through the twisted surface only";

  const auto* otherImage = KORManagerImageOf<KORManagerTestNonLinearSurface>(manager, other);
  ASSERT_TRUE(otherImage);
  EXPECT_EQ(otherImage->GetReference(), other->Itf());
  ExpectTransformation(*otherImage, *bending);
}

// A non-linear manager has no affine transformation and answers as no similitude; it keeps its own
// duplicate of the transformation, takes imposed images as they are and refuses a new transformation.
TEST_F(KORTransfoNonLinearManagerTest, ManagerAnswers)
{
  Transformation bending = Bending();
  KORTransfoManager manager(*bending, Factory());
  EXPECT_EQ(manager.GetKind(), 5);
  EXPECT_EQ(KORInternalRefusal([&] { manager.Run(); }), "KORTransfoManager::Run");
  KORMathTransformation* affine = nullptr;
  manager.GetMathTransformation(affine);
  EXPECT_EQ(affine, nullptr);
  manager.GetMathTransformationInverse(affine);
  EXPECT_EQ(affine, nullptr);
  KORMathNonLinearTransformation* held = nullptr;
  manager.GetMathNonLinearTransformation(held);
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, bending.get());
  const KORMathPoint p(1.0, 2.0, 3.0);
  const KORMathPoint image = bending->Apply(p);
  bending.reset();
  KOR_EXPECT_POINT_NEAR(held->Apply(p), image);
  double ratio = 7.0;
  EXPECT_EQ(manager.IsSimilitude(&ratio), 0);
  EXPECT_EQ(ratio, 7.0);
  EXPECT_EQ(manager.IsIdentity(), 0);
  long orientation = 0;
  manager.GetOrientationChange(orientation);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(KORInternalRefusal([&] { manager.SetTransformation(KORMathTransformation()); }),
            "KORTransfoManager::SetTransformation");

  auto* line = Put(KORManagerTestCurve::Line(KORMathPoint(), KORMathVector(1., 0., 0.)));
  auto* imposed = Put(KORManagerTestCurve::Circle(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  manager.Add(line->Interface(), imposed->Interface());
  manager.Run();
  EXPECT_EQ(manager.ReadImage(line->Interface()), imposed->Interface());
}
