#include "CompareOctet.h"
#include "KORCartesianPoint.h"
#include "KORChildProcess.h"
#include "KORGeoFactory.h"
#include "KORGeoFactoryTmp.h"
#include "KORIBrothers.h"
#include "KORILinkableObject.h"
#include "KORINamingContext.h"
#include "KORIOrientation.h"
#include "KORLine.h"
#include "KORLinkablePointTmp.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KOROlvFace.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORPlane.h"
#include "KORSO.h"
#include "KORSession.h"
#include "KORSurface.h"
#include "KORUnicodeString.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using SubGeoXyz = std::array<double, 3>;

SubGeoXyz SubGeoUnit(SubGeoXyz a)
{
  const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  return {a[0] / n, a[1] / n, a[2] / n};
}
SubGeoXyz SubGeoCross(SubGeoXyz a, SubGeoXyz b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
SubGeoXyz SubGeoAt(SubGeoXyz p, double s, SubGeoXyz d) { return {p[0] + s * d[0], p[1] + s * d[1], p[2] + s * d[2]}; }
double SubGeoGap(const KORMathPoint& p, SubGeoXyz q)
{
  return std::hypot(p.GetX() - q[0], p.GetY() - q[1], p.GetZ() - q[2]);
}
// |sin| of the angle between a direction and an expected unit axis.
double SubGeoSkew(const KORMathVector& v, SubGeoXyz a)
{
  const SubGeoXyz c = SubGeoCross(SubGeoUnit({v.GetX(), v.GetY(), v.GetZ()}), a);
  return std::hypot(c[0], c[1], c[2]);
}

// A tilted right-handed frame off the world axes.
struct SubGeoFrame
{
  SubGeoXyz a = SubGeoUnit({0.3, -0.5, 0.81});
  SubGeoXyz d = SubGeoUnit(SubGeoCross(a, {1.0, 0.2, -0.4}));
  SubGeoXyz e = SubGeoCross(a, d);
};

_SEQUENCE_octet SubGeoName(const std::string& iText)
{
  return _SEQUENCE_octet(iText.size(), reinterpret_cast<const unsigned char*>(iText.data()));
}

// An interface of a legacy element, released at the end of the scope.
template <class Itf>
struct SubGeoServed
{
  SubGeoServed(int iElement, const char* iName) : it(static_cast<Itf*>(KORVABindInterface(iElement, iName, 1))) {}
  ~SubGeoServed()
  {
    if (it)
      it->Release();
  }
  SubGeoServed(const SubGeoServed&) = delete;
  SubGeoServed& operator=(const SubGeoServed&) = delete;
  Itf* operator->() const { return it; }
  Itf* it;
};

// The names of a set of brothers, in order.
std::vector<std::string> SubGeoNamesOf(const KORSO& iSet)
{
  std::vector<std::string> names;
  for (int i = 0; i < iSet.GetSize(); ++i)
  {
    KORILinkableObject_var linkable(iSet[i]);
    _SEQUENCE_octet identifier;
    bool uuid = true;
    linkable->GetIdentifier(identifier, uuid);
    EXPECT_FALSE(uuid);
    names.emplace_back(reinterpret_cast<const char*>(identifier.get_buffer()), identifier.length());
  }
  return names;
}

std::unique_ptr<KORSO> SubGeoBrothers(int iElement)
{
  SubGeoServed<KORIBrothers> brothers(iElement, "KORIBrothers");
  EXPECT_NE(brothers.it, nullptr);
  return std::unique_ptr<KORSO>(brothers.it ? brothers->GetBrothers() : nullptr);
}

// Objects in the temporary factory.
int SubGeoTemporaryCount()
{
  KORGeoFactory* factory = GetGeoFactoryTmp();
  if (!factory)
    return -1;
  int count = 0;
  for (KORGeometry* object = factory->Next(nullptr, 1); object; object = factory->Next(object, 1))
    ++count;
  factory->Release();
  return count;
}

// The answer of a name, asked for the interface named.
KORBaseUnknown_var SubGeoResolve(int iElement, const std::string& iName, const char* iItf)
{
  SubGeoServed<KORINamingContext> context(iElement, "KORINamingContext");
  EXPECT_NE(context.it, nullptr);
  KORBaseUnknown* answer = context.it ? context->GetObject_B(SubGeoName(iName), nullptr, iItf) : nullptr;
  KORBaseUnknown_var handle(answer);
  if (answer)
    answer->Release();
  return handle;
}
} // namespace

TEST(KORSubGeoLinkTest, CircleSubElementsLieWhereItsCentreAndNormalSayAndNamesMustMatchExactly)
{
  KOROlvModelBuilder builder;
  const SubGeoFrame f;
  const SubGeoXyz p{4.0, -3.0, 2.5};
  const double c1 = 1.0, c2 = 2.0;
  const int circle = builder.Conic(20, p, f.d, f.e, 0.0, 4.0, c1, c2, 0.9, 0.5, 2.0);
  const int ellipse = builder.Conic(21, p, f.d, f.e, 0.5, 4.0, c1, c2, 0.9, 0.5, 2.0);
  const SubGeoXyz centre = SubGeoAt(SubGeoAt(p, c1, f.d), c2, f.e);

  const std::unique_ptr<KORSO> brothers = SubGeoBrothers(circle);
  ASSERT_TRUE(brothers);
  EXPECT_EQ(SubGeoNamesOf(*brothers), (std::vector<std::string>{"Plane", "Center", "Axis"}));
  KORPlane_var plane((*brothers)[0]);
  KORCartesianPoint_var point((*brothers)[1]);
  KORLine_var axis((*brothers)[2]);
  ASSERT_TRUE(plane && point && axis);
  KORMathPlane mathPlane;
  plane->GetAxis(mathPlane);
  EXPECT_LT(SubGeoSkew(mathPlane.GetNormal(), f.a), 1e-12);
  EXPECT_LT(mathPlane.Distance(KORMathPoint(centre[0], centre[1], centre[2])), 1e-12);
  KORMathPoint at;
  point->GetMathPoint(at);
  EXPECT_LT(SubGeoGap(at, centre), 1e-12);
  axis->GetOrigin(at);
  EXPECT_LT(SubGeoGap(at, centre), 1e-12);
  KORMathDirection direction;
  axis->GetDirection(direction);
  EXPECT_LT(SubGeoSkew(direction, f.a), 1e-12);
  // The axis object places itself at the line's origin, with no orientation of its own.
  KORIOrientation_var orientation((*brothers)[2]);
  ASSERT_TRUE(orientation);
  double placed[3] = {7, 7, 7};
  orientation->GetOrientationPoint(nullptr, placed);
  EXPECT_LT(SubGeoGap(KORMathPoint(placed[0], placed[1], placed[2]), centre), 1e-12);
  EXPECT_EQ(orientation->GetOrientation(nullptr), 0);

  // Resolved by name, the axis is the same line.
  KORLine_var resolved(SubGeoResolve(circle, "Axis", "KORLine"));
  ASSERT_TRUE(resolved);
  resolved->GetDirection(direction);
  EXPECT_LT(SubGeoSkew(direction, f.a), 1e-12);
  // Names compare case and length exactly; another conic has only its plane.
  const std::string withZero("Axis\0", 5);
  for (const std::string& name : {std::string("axis"), withZero, std::string("Axi"), std::string(), std::string("Top")})
    EXPECT_FALSE(SubGeoResolve(circle, name, "KORBaseUnknown")) << name.size();
  EXPECT_FALSE(SubGeoResolve(ellipse, "Center", "KORBaseUnknown"));
  EXPECT_TRUE(SubGeoResolve(ellipse, "Plane", "KORPlane"));
  EXPECT_EQ(SubGeoBrothers(ellipse)->GetSize(), 1);
  // An interface the object does not answer: null.
  EXPECT_FALSE(SubGeoResolve(circle, "Axis", "KORPlane"));

  // These contexts only resolve names.
  SubGeoServed<KORINamingContext> context(circle, "KORINamingContext");
  EXPECT_EQ(context->GetObjectW("Axis", nullptr, "KORLine"), nullptr);
  EXPECT_EQ(context->GetRelativeName_B(KORBaseUnknown_var(resolved), KORUnicodeString()).length(), 0u);
  EXPECT_EQ(context->ListNamedObjects("KORLine").length(), 0u);
}

TEST(KORSubGeoLinkTest, ConeAxisAndApexAtTheirClosedFormsAndItsFaceAddsItsSurface)
{
  KOROlvModelBuilder builder;
  const SubGeoFrame f;
  const SubGeoXyz p0{-2.0, 5.0, 1.0};
  const SubGeoXyz p1 = SubGeoAt(p0, 1.0, f.a);
  // Radius 2 at p0 and 1 at p1: the apex lies 2 along the axis from p0.
  KOROlvElement element;
  element.type = 5;
  element.subtype = 1;
  element.blocks[51] = {9.0, p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], 2.0, 1.0, f.d[0], f.d[1], f.d[2], 0.0, 0.0};
  element.blocks[52] = {0.0, 6.0};
  const int cone = builder.Add(std::move(element));
  const int face = builder.Face(cone, {});
  const int planeElement = builder.Plane(p0, f.d, f.e);
  const int planeFace = builder.Face(planeElement, {});
  const SubGeoXyz apex = SubGeoAt(p0, 2.0, f.a);

  struct Case
  {
    int element;
    std::vector<std::string> names;
  };
  const Case cases[] = {{cone, {"Axis", "Top"}}, {face, {"Axis", "Top", "Surface"}}, {planeFace, {"Surface"}}};
  for (const Case& c : cases)
  {
    const std::unique_ptr<KORSO> brothers = SubGeoBrothers(c.element);
    ASSERT_TRUE(brothers);
    EXPECT_EQ(SubGeoNamesOf(*brothers), c.names) << c.element;
    if (c.element == planeFace)
      continue;
    KORLine_var axis((*brothers)[0]);
    KORCartesianPoint_var top((*brothers)[1]);
    ASSERT_TRUE(axis && top);
    KORMathPoint at;
    axis->GetOrigin(at);
    EXPECT_LT(SubGeoGap(at, p0), 1e-12);
    KORMathDirection direction;
    axis->GetDirection(direction);
    EXPECT_LT(SubGeoSkew(direction, f.a), 1e-12);
    top->GetMathPoint(at);
    EXPECT_LT(SubGeoGap(at, apex), 1e-9);
  }

  // The surface object answers its surface, its orientation and the face's point.
  const std::unique_ptr<KORSO> brothers = SubGeoBrothers(face);
  KORSurface_var surface((*brothers)[2]);
  KORIOrientation_var orientation((*brothers)[2]);
  ASSERT_TRUE(surface && orientation);
  EXPECT_EQ(orientation->GetOrientation(nullptr), surface->GetOrientation());
  double placed[3] = {};
  orientation->GetOrientationPoint(nullptr, placed);
  KORMathPoint onFace;
  KORFace_var served(static_cast<KORBaseUnknown*>(SubGeoServed<KORFace>(face, "KORFace").it));
  ASSERT_TRUE(served);
  ASSERT_EQ(served->GetPointOnFace(onFace), 1);
  EXPECT_LT(SubGeoGap(onFace, {placed[0], placed[1], placed[2]}), 1e-12);
  EXPECT_GT(SubGeoGap(onFace, {0, 0, 0}), 1.0);

  // A plane element is no surface element: no sub-element. A name of another kind: null.
  EXPECT_FALSE(SubGeoResolve(cone, "Surface", "KORBaseUnknown"));
  EXPECT_FALSE(SubGeoResolve(cone, "Center", "KORBaseUnknown"));
  EXPECT_TRUE(SubGeoResolve(face, "Surface", "KORSurface"));
}

TEST(KORSubGeoLinkTest, SphereHasOnlyItsCentreAndTorusItsPlaneAxisAndCentre)
{
  KOROlvModelBuilder builder;
  const SubGeoFrame f;
  const SubGeoXyz c{-6.0, 4.0, 9.0};
  const double twoPi = 2.0 * std::acos(-1.0);
  auto canonical = [&](std::vector<double> iBlock, std::vector<double> iLimits) {
    KOROlvElement element;
    element.type = 5;
    element.subtype = 1;
    element.blocks[51] = std::move(iBlock);
    element.blocks[52] = std::move(iLimits);
    return builder.Add(std::move(element));
  };
  const int sphere = canonical({5.0, c[0], c[1], c[2], 2.5, 0.0, f.a[0], f.a[1], f.a[2], f.d[0], f.d[1], f.d[2], 0.0,
                                0.0, 0.0, 81.0},
                               {0.2, 5.0, -0.4, 1.1});
  const int torus = canonical({11.0, c[0], c[1], c[2], 3.0 * f.a[0], 3.0 * f.a[1], 3.0 * f.a[2], 5.0, 1.5, f.d[0],
                               f.d[1], f.d[2], 0.0, twoPi, -1.0, 4.0},
                              {0.0, twoPi, -1.0, 4.0});

  const std::unique_ptr<KORSO> round = SubGeoBrothers(sphere);
  EXPECT_EQ(SubGeoNamesOf(*round), (std::vector<std::string>{"Center"}));
  EXPECT_FALSE(SubGeoResolve(sphere, "Axis", "KORBaseUnknown"));
  KORCartesianPoint_var centre(SubGeoResolve(sphere, "Center", "KORCartesianPoint"));
  ASSERT_TRUE(centre);
  KORMathPoint at;
  centre->GetMathPoint(at);
  EXPECT_LT(SubGeoGap(at, c), 1e-12);

  const std::unique_ptr<KORSO> ring = SubGeoBrothers(torus);
  EXPECT_EQ(SubGeoNamesOf(*ring), (std::vector<std::string>{"Plane", "Axis", "Center"}));
  KORPlane_var plane((*ring)[0]);
  KORLine_var axis((*ring)[1]);
  KORCartesianPoint_var middle((*ring)[2]);
  ASSERT_TRUE(plane && axis && middle);
  KORMathPlane mathPlane;
  plane->GetAxis(mathPlane);
  EXPECT_LT(SubGeoSkew(mathPlane.GetNormal(), f.a), 1e-12);
  EXPECT_LT(SubGeoGap(mathPlane.GetOrigin(), c), 1e-12);
  KORMathDirection direction;
  axis->GetDirection(direction);
  EXPECT_LT(SubGeoSkew(direction, f.a), 1e-12);
  middle->GetMathPoint(at);
  EXPECT_LT(SubGeoGap(at, c), 1e-12);
}

TEST(KORSubGeoLinkTest, TemporaryGeometryLeavesTheFactoryWithItsObjectAndErasedElementsMakeNothing)
{
  KOROlvModelBuilder builder;
  const SubGeoFrame f;
  const int circle = builder.Conic(20, {1.0, 2.0, 3.0}, f.d, f.e, 0.0, 4.0, 0.0, 0.0, 0.0, 0.0, 3.0);
  const int before = SubGeoTemporaryCount();
  ASSERT_GE(before, 0);
  {
    const std::unique_ptr<KORSO> brothers = SubGeoBrothers(circle);
    EXPECT_EQ(SubGeoTemporaryCount(), before + 3);
    // A resolved line stays in the factory, usable, while held, though its object is gone; it leaves the
    // factory once let go.
    KORLine_var line(SubGeoResolve(circle, "Axis", "KORLine"));
    ASSERT_TRUE(line);
    EXPECT_EQ(SubGeoTemporaryCount(), before + 4);
    KORMathPoint origin;
    line->GetOrigin(origin);
    EXPECT_LT(SubGeoGap(origin, {1.0, 2.0, 3.0}), 1e-12);
  }
  EXPECT_EQ(SubGeoTemporaryCount(), before);

  // An erased element: nothing resolved, no brother, nothing left in the factory.
  SubGeoServed<KORINamingContext> context(circle, "KORINamingContext");
  SubGeoServed<KORIBrothers> brothers(circle, "KORIBrothers");
  ASSERT_TRUE(context.it && brothers.it);
  int code = -1;
  gieras(builder.Model(), circle, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(context->GetObject_B(SubGeoName("Axis"), nullptr, "KORLine"), nullptr);
  const std::unique_ptr<KORSO> none(brothers->GetBrothers());
  EXPECT_EQ(none->GetSize(), 0);
  EXPECT_EQ(SubGeoTemporaryCount(), before);
}

TEST(KORSubGeoLinkTest, AnObjectWithoutFatherIsNullAndLinksNowhereButKeepsItsGeometry)
{
  auto* point = new KORLinkablePointTmp(KORMathPoint(1.5, -2.0, 7.0), nullptr, SubGeoName("Center"));
  KORILinkableObject_var linkable(static_cast<KORBaseUnknown*>(point));
  KORIOrientation_var orientation(static_cast<KORBaseUnknown*>(point));
  KORCartesianPoint_var geometry(static_cast<KORBaseUnknown*>(point));
  point->Release();
  ASSERT_TRUE(linkable && orientation && geometry);
  EXPECT_EQ(linkable->GetImpl()->IsNull(), 1);
  EXPECT_EQ(linkable->GetDocument(), nullptr);
  EXPECT_EQ(linkable->BindInterface("KORFace"), nullptr);
  EXPECT_EQ(linkable->GetLocatorType().length(), 0u);
  EXPECT_EQ(linkable->GetSymbolicLink(), nullptr);
  _SEQUENCE_octet identifier;
  bool uuid = true;
  linkable->GetIdentifier(identifier, uuid);
  EXPECT_EQ(CompareOctet(identifier, SubGeoName("Center")), 1);
  EXPECT_FALSE(uuid);
  double placed[3] = {};
  orientation->GetOrientationPoint(nullptr, placed);
  EXPECT_EQ(placed[0], 1.5);
  EXPECT_EQ(placed[1], -2.0);
  EXPECT_EQ(placed[2], 7.0);
  EXPECT_EQ(CompareOctet(_SEQUENCE_octet(), _SEQUENCE_octet()), 1);
  EXPECT_EQ(CompareOctet(SubGeoName("Top"), SubGeoName("Tap")), 0);
}

TEST(KORSubGeoLinkTest, TheTemporaryFactoryIsMadeOnceAndHandedToTheSession)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORSession* session = KORSession::Create_Session("test session");
  KORGeoFactory* first = GetGeoFactoryTmp();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(session->GetTemporaryFactory(), static_cast<KORBaseUnknown*>(first));
  const auto count = first->GetOwnCount();
  KORGeoFactory* second = GetGeoFactoryTmp();
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->GetOwnCount(), count + 1);
  second->Release();
  first->Release();
  KORSession::Delete_Session();
}
