#include "Frame/KORSurfaceEvaluation.h"
#include "KORTangentSurSurSingular.h"
#include "KORTorus.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
KORSurParam ParamOf(const KORSurface* iSurface, const KORMathPoint& iPoint)
{
  KORSurParam param;
  iSurface->GetParam(iPoint, param);
  return param;
}

// The 3D image of a step (dU, dV) in the local parameters of a point, by central differences of the
// surface's points: independent of the equations the tangents were computed on.
KORMathVector ImageOf(const KORSurface* iSurface, const KORSurParam& iParam, double iDu, double iDv)
{
  const double h = 1e-5;
  const auto at = [&](double iSign)
  {
    return KORSurfacePointAt(*iSurface,
                             KORSurParamAt(*iSurface, iParam.GetLocalParamU() + iSign * h * iDu, iParam.GetPatchNumberU(),
                                           iParam.GetLocalParamV() + iSign * h * iDv, iParam.GetPatchNumberV()));
  };
  return (1.0 / (2.0 * h)) * (at(1.0) - at(-1.0));
}

double SineBetween(const KORMathVector& iA, const KORMathVector& iB)
{
  return (iA ^ iB).Norm() / (iA.Norm() * iB.Norm());
}

struct Contact
{
  const char* name;
  KORSurface* first;
  KORSurface* second;
  KORMathPoint point;
  std::vector<KORMathVector> branches; // 3D directions, up to sign
};

// Every tangent is a unit step whose images on both surfaces agree, and the tangents follow the
// expected branches one to one.
void ExpectBranches(KORGeoFactory* iFactory, const Contact& iContact)
{
  SCOPED_TRACE(iContact.name);
  const KORSurParam p1 = ParamOf(iContact.first, iContact.point);
  const KORSurParam p2 = ParamOf(iContact.second, iContact.point);
  KORTangentSurSurSingular singular(iFactory, iContact.first, p1, iContact.second, p2);
  singular.Run();
  ASSERT_EQ(singular.GetNumberOfTangents(), static_cast<long>(iContact.branches.size()));
  std::vector<bool> matched(iContact.branches.size(), false);
  while (singular.NextTangent())
  {
    double t[4];
    singular.GetTangent(t);
    EXPECT_NEAR(t[0] * t[0] + t[1] * t[1] + t[2] * t[2] + t[3] * t[3], 1.0, 1e-12);
    const KORMathVector onFirst = ImageOf(iContact.first, p1, t[0], t[1]);
    const KORMathVector onSecond = ImageOf(iContact.second, p2, t[2], t[3]);
    EXPECT_LT((onFirst - onSecond).Norm(), 1e-6 * onFirst.Norm());
    bool found = false;
    for (std::size_t k = 0; k < iContact.branches.size(); ++k)
      if (!matched[k] && SineBetween(onFirst, iContact.branches[k]) < 1e-6)
        matched[k] = found = true;
    EXPECT_TRUE(found) << onFirst.GetX() << " " << onFirst.GetY() << " " << onFirst.GetZ();
  }
}
} // namespace

// Known branches: perpendicular cylinders of radius R meet in two ellipses in the planes x = +-z,
// which cross at (0, +-R, 0); a plane tangent to a torus at its inner equator cuts it along two
// curves of directions (0, 1, +-1); a plane along a ruling of a cylinder touches it along that ruling;
// where two surfaces cross the one branch is the line of their tangent planes.
TEST(KORTangentSurSurSingular, BranchesOfKnownContacts)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 1.5;
  const KORMathPoint origin(0., 0., 0.);
  KORCylinder* alongZ = container.Cylinder(KOROperatorTestContainer::TiltedAxis(origin, 0.), radius);
  KORCylinder* alongX = container.Cylinder(KOROperatorTestContainer::TiltedAxis(origin, 0.5 * M_PI), radius);
  KORTorus* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(origin, 0.), 2., -M_PI, M_PI, 1., 0.,
                                         2. * M_PI);
  const KORMathPoint inner(1., 0., 0.);
  const KORMathVector y(0., 1., 0.), z(0., 0., 1.);
  KORPlane* tangentToTorus = container.Plane(inner, KORMathVector(1., 0., 0.));
  // The same plane with its parameter lines along the two branches.
  KORPlane* diagonal = factory->CreatePlane(KORMathPlane(inner, y + z, y - z));
  KORPlane* alongRuling = container.Plane(KORMathPoint(radius, 0., 0.), KORMathVector(1., 0., 0.));
  const double a = 0.4;
  const KORMathPoint crossing(radius * std::sin(a), radius * std::cos(a), radius * std::sin(a));
  const Contact contacts[] = {
    {"cylinders at (0, R, 0)", alongZ, alongX, KORMathPoint(0., radius, 0.), {KORMathVector(1., 0., 1.),
                                                                             KORMathVector(1., 0., -1.)}},
    {"cylinders at (0, -R, 0), swapped", alongX, alongZ, KORMathPoint(0., -radius, 0.),
     {KORMathVector(1., 0., 1.), KORMathVector(1., 0., -1.)}},
    {"plane on a torus's saddle", tangentToTorus, torus, inner, {y + z, y - z}},
    {"torus's saddle on a plane", torus, tangentToTorus, inner, {y + z, y - z}},
    {"branches along the parameter lines", diagonal, torus, inner, {y + z, y - z}},
    {"plane along a ruling", alongRuling, alongZ, KORMathPoint(radius, 0., 0.3), {z}},
    {"cylinder on a plane along a ruling", alongZ, alongRuling, KORMathPoint(radius, 0., 0.3), {z}},
    {"transversal crossing", alongZ, alongX, crossing,
     {KORMathVector(std::cos(a), -std::sin(a), std::cos(a))}},
  };
  for (const Contact& contact : contacts)
    ExpectBranches(factory, contact);
}

// No branch: a sphere touching a plane (definite contact), two records of one sphere (contact of
// every order), and a sphere's pole, where its parameters give no tangent plane.
TEST(KORTangentSurSurSingular, NoBranchWithoutACrossing)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 2.), 2.);
  KORSphere* again = container.Sphere(KORMathPoint(0., 0., 2.), 2.);
  KORPlane* plane = container.PlaneZ0();
  const KORMathPoint touch(0., 0., 0.);
  const KORMathPoint side(2., 0., 2.);
  struct Case
  {
    const char* name;
    KORSurface* first;
    KORSurface* second;
    KORMathPoint point;
  } cases[] = {
    {"sphere on a plane", sphere, plane, touch},
    {"plane under a sphere's pole", plane, sphere, touch},
    {"one sphere twice", sphere, again, side},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTangentSurSurSingular singular(factory, c.first, ParamOf(c.first, c.point), c.second,
                                      ParamOf(c.second, c.point));
    singular.Run();
    EXPECT_EQ(singular.GetNumberOfTangents(), 0);
    EXPECT_FALSE(singular.NextTangent());
  }
}

// Reading without a current tangent raises; a second run reads its tangents from the first again.
TEST(KORTangentSurSurSingular, ReadingAndRunningAgain)
{
  KOROperatorTestContainer container;
  const double radius = 1.;
  const KORMathPoint origin(0., 0., 0.);
  KORCylinder* alongZ = container.Cylinder(KOROperatorTestContainer::TiltedAxis(origin, 0.), radius);
  KORCylinder* alongX = container.Cylinder(KOROperatorTestContainer::TiltedAxis(origin, 0.5 * M_PI), radius);
  const KORMathPoint point(0., radius, 0.);
  KORTangentSurSurSingular singular(container.Factory(), alongZ, ParamOf(alongZ, point), alongX,
                                    ParamOf(alongX, point));
  double t[4];
  const KORRaised expected{"KORGeoOpeInputError", 0x20005, {"NextTangent", "GetTangent"}};
  EXPECT_EQ(KORRaisedBy([&] { singular.GetTangent(t); }), expected);
  singular.Run();
  EXPECT_EQ(KORRaisedBy([&] { singular.GetTangent(t); }), expected);
  double first[2][4];
  for (auto& tangent : first)
  {
    ASSERT_TRUE(singular.NextTangent());
    singular.GetTangent(tangent);
  }
  EXPECT_FALSE(singular.NextTangent());
  EXPECT_EQ(KORRaisedBy([&] { singular.GetTangent(t); }), expected);
  singular.Run();
  ASSERT_TRUE(singular.NextTangent());
  singular.GetTangent(t);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(t[i], first[0][i]);
}
