#include "Support/BaseImplTestGeometry.h"

#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCircleTmp.h"
#include "KORCone.h"
#include "KORConeTmp.h"
#include "KORCylinder.h"
#include "KORCylinderTmp.h"
#include "KORGeometryTmp.h"
#include "KORLine.h"
#include "KORLineTmp.h"
#include "KORListPtrKORGeometry.h"
#include "KORMathBox.h"
#include "KORMathLine.h"
#include "KORPlane.h"
#include "KORPlaneTmp.h"
#include "KORSphereTmp.h"
#include "KORCartesianPointTmp.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
// A rotation about a slanted axis followed by a translation.
KORMathTransformation Moved()
{
  const KORMathTransformation rotation(0.7, KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(1, 1, 1)));
  return KORMathTransformation(KORMathVector(4, -5, 6)) * rotation;
}

const KORMathPlane kPlane(KORMathPoint(1, 0, 2), KORMathVector(1, 1, 0), KORMathVector(0, 0, 3));

// The modeler's error output collected for the life of the object.
class CollectErrorOutput
{
public:
  CollectErrorOutput() : _previous(KORTOVOutput::_std_err.SetStream(&_text)) {}
  ~CollectErrorOutput() { KORTOVOutput::_std_err.SetStream(_previous); }
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

// A view through GetInstance, released at the end of the scope.
template <class Itf>
class View
{
public:
  View(KORGeometry* iSource, const KORMathTransformation& iTransformation)
    : _view(GetInstance(iSource, iTransformation))
  {
  }
  ~View()
  {
    if (_view)
      _view->Release();
  }
  Itf* operator->() const { return static_cast<Itf*>(_view); }
  Itf* Get() const { return static_cast<Itf*>(_view); }
  bool IsA(const IID& iIID) const
  {
    void* answer = nullptr;
    if (!_view || _view->QueryInterface(iIID, &answer) != S_OK)
      return false;
    static_cast<KORBaseUnknown*>(answer)->Release();
    return true;
  }

private:
  KORGeometry* _view;
};
} // namespace

TEST(TemporaryView, PointGivesTransformedCoordinatesAndIgnoresSetters)
{
  const KORMathPoint p(3, -1, 2);
  KORCartesianPoint* source = BaseImplInterfaceOf<KORCartesianPoint>(new BaseImplPoint(p));
  {
    View<KORCartesianPoint> view(source, Moved());
    ASSERT_TRUE(view.IsA(IID_KORCartesianPoint));
    KORMathPoint seen;
    view->GetMathPoint(seen);
    BaseImplExpectNear(seen, Moved().Apply(p));
    view->SetX(100.0);
    EXPECT_DOUBLE_EQ(view->GetX(), seen.GetX());
    double x, y, z;
    view->GetCoord(x, y, z);
    BaseImplExpectNear(KORMathPoint(x, y, z), seen);
    EXPECT_EQ(source->GetX(), 3.0);
  }
  source->Release();
}

TEST(TemporaryView, LineGivesTransformedClosedForm)
{
  const KORMathPoint origin(1, 2, 3);
  const KORMathVector direction(2, 0, -1);
  KORLine* source = BaseImplInterfaceOf<KORLine>(new BaseImplLine(origin, direction));
  {
    const KORMathTransformation t = Moved();
    View<KORLine> view(source, t);
    ASSERT_TRUE(view.IsA(IID_KORLine));
    BaseImplExpectNear(view->GetOrigin(), t.Apply(origin));
    KORMathDirection seen;
    view->GetDirection(seen);
    BaseImplExpectNear(seen, KORMathDirection(t.Apply(direction)));

    for (double u : {-1.5, 0.0, 0.25, 3.0})
    {
      const KORCrvParam param(u, view->GetParamReference());
      BaseImplExpectNear(view->EvalPoint(param), t.Apply(origin + u * direction));
      // Inversion through the view: the transformed point gives back the source's parameter.
      KORCrvParam found;
      EXPECT_EQ(view->GetParam(t.Apply(origin + u * direction), found), KORCurve::KOROneSolution);
      EXPECT_NEAR(found.GetParam(), u, 1e-12);
    }
    BaseImplExpectNear(view->EvalFirstDeriv(KORCrvParam(0.5, view->GetParamReference())), KORMathVector());
    KORCrvLimits limits;
    view->GetLimits(limits);
    EXPECT_DOUBLE_EQ(limits.GetHighParam(), 1.0);

    view->SetOrigin(KORMathPoint(9, 9, 9));
    view->Set(KORMathPoint(), KORMathPoint(1, 1, 1));
    BaseImplExpectNear(view->GetOrigin(), t.Apply(origin));
  }
  source->Release();
  EXPECT_EQ(BaseImplLine::alive, 0);
}

TEST(TemporaryView, CircleMovedByTranslation)
{
  const KORMathPlane support(KORMathPoint(0, 1, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORCircle* source = BaseImplInterfaceOf<KORCircle>(new BaseImplCircle(support, 2.0, 0.5, 2.5));
  {
    View<KORCircle> view(source, KORMathTransformation(KORMathVector(10, 0, 0)));
    ASSERT_TRUE(view.IsA(IID_KORCircle));
    BaseImplExpectNear(view->GetOrigin(), KORMathPoint(10, 1, 0));
    EXPECT_EQ(view->GetRadius(), 2.0);
    EXPECT_EQ(view->GetStartAngle(), 0.5);
    EXPECT_EQ(view->GetEndAngle(), 2.5);
    KORCrvLimits limits;
    view->GetLimits(limits);
    EXPECT_DOUBLE_EQ(limits.GetHighParam(), 2.5);
    EXPECT_TRUE(view->GetLimits() == limits);
    const KORCrvParamRefMonoArc reference;
    BaseImplExpectNear(view->EvalFirstDeriv(KORCrvParam(1.0, &reference)), KORMathVector());
    BaseImplExpectNear(view->EvalPoint(KORCrvParam(KORPI / 2, &reference)), KORMathPoint(10, 3, 0));
  }
  source->Release();
}

TEST(TemporaryView, CircleGivesTransformedPointsAndSupport)
{
  const KORMathTransformation t = Moved();
  BaseImplCircle* circle = new BaseImplCircle(kPlane, 1.5, 0.0, 3.0);
  circle->AddRef();
  KORCircle* source = BaseImplInterfaceOf<KORCircle>(circle);
  {
    View<KORCircle> view(source, t);
    const KORCrvParamRefMonoArc reference;
    for (double angle : {0.0, 1.0, 2.5})
      BaseImplExpectNear(view->EvalPoint(KORCrvParam(angle, &reference)), t.Apply(circle->PointAt(angle)));
    KORMathPlane seen;
    view->GetSupport(seen);
    const KORMathPlane expected = t * kPlane;
    BaseImplExpectNear(seen.GetOrigin(), expected.GetOrigin());
    BaseImplExpectNear(seen.GetFirstDirection(), expected.GetFirstDirection());
    BaseImplExpectNear(seen.GetNormal(), expected.GetNormal());
    EXPECT_EQ(view->GetParamReference(), nullptr);
  }
  source->Release();
  circle->Release();
}

TEST(TemporaryView, PlaneGivesTransformedAxisAndProjection)
{
  const KORMathTransformation t = Moved();
  KORPlane* source = BaseImplInterfaceOf<KORPlane>(new BaseImplPlane(kPlane));
  {
    View<KORPlane> view(source, t);
    ASSERT_TRUE(view.IsA(IID_KORPlane));
    const KORMathPlane expected = t * kPlane;
    KORMathPlane axis;
    view->GetAxis(axis);
    BaseImplExpectNear(axis.GetOrigin(), expected.GetOrigin());
    BaseImplExpectNear(axis.GetFirstDirection(), expected.GetFirstDirection());
    BaseImplExpectNear(axis.GetSecondDirection(), expected.GetSecondDirection());
    KORMathPoint origin(7, 7, 7);
    KORMathDirection first, second;
    view->GetAxis(origin, first, second);
    BaseImplExpectNear(origin, expected.GetOrigin());
    BaseImplExpectNear(second, expected.GetSecondDirection());
    KORMathPoint point;
    KORMathVector normal;
    view->GetNormal(point, normal);
    BaseImplExpectNear(point, expected.GetOrigin());
    BaseImplExpectNear(normal, expected.GetNormal());

    // The projection of a point through the view is its projection onto the moved plane.
    for (const KORMathPoint& q : {KORMathPoint(3, 1, -2), KORMathPoint(-4, 0.5, 8), KORMathPoint()})
    {
      KORSurParam param;
      EXPECT_EQ(view->GetParam(q, param), KORSurface::KOROneSolution);
      KORMathPoint projected;
      view->EvalPoint(param, projected);
      BaseImplExpectNear(projected, expected.Project(q), 1e-11);
      BaseImplExpectNear(view->EvalPoint(param), t.Apply(kPlane.EvalPoint(param.GetParamU(), param.GetParamV())));
    }
  }
  source->Release();
  EXPECT_EQ(BaseImplPlane::alive, 0);
}

TEST(TemporaryView, CylinderGivesTransformedAxis)
{
  const KORMathTransformation t = Moved();
  const KORMathAxis frame(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1),
                          KORMathVector(1, 0, 0));
  KORCylinder* source = BaseImplInterfaceOf<KORCylinder>(new BaseImplCylinder(frame, 4.0));
  {
    View<KORCylinder> view(source, t);
    ASSERT_TRUE(view.IsA(IID_KORCylinder));
    const KORMathAxis expected = t * frame;
    KORMathPoint origin;
    KORMathVector first, second, third;
    view->GetAxis(origin, first, second, third);
    BaseImplExpectNear(origin, expected.GetOrigin());
    BaseImplExpectNear(first, expected.GetFirstDirection());
    BaseImplExpectNear(third, expected.GetThirdDirection());
    EXPECT_EQ(view->GetRadius(), 4.0);
    EXPECT_EQ(view->GetEndLength(), 2.0);
  }
  source->Release();
}

// A cone view moves its apex and axis; what does not depend on position is the source's, or 0.
TEST(TemporaryView, ConeGivesTransformedApexAndTheSourceValues)
{
  const KORMathTransformation t = Moved();
  const KORMathAxis frame(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1),
                          KORMathVector(1, 0, 0));
  auto* implementation = new BaseImplCone(frame, 2.0, 0.5);
  const KORMathPoint sourceApex = implementation->GetApex();
  KORCone* source = BaseImplInterfaceOf<KORCone>(implementation);
  {
    View<KORCone> view(source, t);
    ASSERT_TRUE(view.IsA(IID_KORCone));
    BaseImplExpectNear(view->GetApex(), t.Apply(sourceApex));
    KORMathPoint apex;
    view->GetApex(apex);
    BaseImplExpectNear(apex, t.Apply(sourceApex));
    KORMathAxis axis;
    view->GetAxis(axis);
    BaseImplExpectNear(axis.GetOrigin(), (t * frame).GetOrigin());
    BaseImplExpectNear(KORMathVector(axis.GetThirdDirection()), KORMathVector((t * frame).GetThirdDirection()));

    const double values[] = {view->GetStartRadius(),    view->GetSemiAngle(),    view->GetConeAngle(),
                             view->GetStartAngle(),     view->GetEndAngle(),     view->GetStartRuleLength(),
                             view->GetEndRuleLength(),  view->GetUScale(),       view->GetVScale()};
    const double expected[] = {2.0, 0.5, 1.0, 0.5, 2.5, -1.0, 3.0, 2.0, 4.0};
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(values[i], expected[i]) << i;
    EXPECT_EQ(view->GetVShift(), 0.0);
    EXPECT_EQ(view->GetRadiusAtV(1.5), 0.0);

    view->SetUScale(7.0);
    view->SetOrigin(KORMathPoint(9, 9, 9));
    EXPECT_EQ(source->GetUScale(), 2.0);
    BaseImplExpectNear(source->GetAxis().GetOrigin(), frame.GetOrigin());
  }
  source->Release();
}

TEST(TemporaryView, GetInstanceChoosesTheKindInOrder)
{
  // An object that is both a plane and a point gives a plane view.
  KORPlane* both = BaseImplInterfaceOf<KORPlane>(new BaseImplPlanePoint(kPlane));
  {
    View<KORPlane> view(both, Moved());
    EXPECT_TRUE(view.IsA(IID_KORPlane));
    EXPECT_FALSE(view.IsA(IID_KORCartesianPoint));
  }
  both->Release();

  // A surface of another kind, and no geometry, give no view.
  KORSurface* other = BaseImplInterfaceOf<KORSurface>(new KORSurfaceImpl);
  EXPECT_EQ(GetInstance(other, Moved()), nullptr);
  other->Release();
  EXPECT_EQ(GetInstance(nullptr, Moved()), nullptr);
}

TEST(TemporaryView, ViewHoldsItsSourceUntilReleased)
{
  KORPlane* source = BaseImplInterfaceOf<KORPlane>(new BaseImplPlane(kPlane));
  KORGeometry* view = GetInstance(source, Moved());
  ASSERT_NE(view, nullptr);
  source->Release();
  EXPECT_EQ(BaseImplPlane::alive, 1);
  KORGeometry* reference = static_cast<KORPlaneTmp*>(view->GetImpl())->GetReference();
  KORMathPlane axis;
  static_cast<KORPlane*>(reference)->GetAxis(axis);
  BaseImplExpectNear(axis.GetOrigin(), kPlane.GetOrigin());
  reference->Release();
  view->Release();
  EXPECT_EQ(BaseImplPlane::alive, 0);
}

TEST(TemporaryView, TypeCodes)
{
  KORLine* line = BaseImplInterfaceOf<KORLine>(new BaseImplLine(KORMathPoint(), KORMathVector(1, 0, 0)));
  KORCircle* circle = BaseImplInterfaceOf<KORCircle>(new BaseImplCircle(kPlane, 1.0, 0.0, 1.0));
  KORPlane* plane = BaseImplInterfaceOf<KORPlane>(new BaseImplPlane(kPlane));
  KORCartesianPoint* point = BaseImplInterfaceOf<KORCartesianPoint>(new BaseImplPoint(KORMathPoint()));
  KORCylinder* cylinder = BaseImplInterfaceOf<KORCylinder>(new BaseImplCylinder(KORMathAxis(), 1.0));
  KORCone* cone = BaseImplInterfaceOf<KORCone>(new BaseImplCone(KORMathAxis(), 1.0, 0.5));
  const KORMathTransformation t;
  struct Case
  {
    const KORGeometryTmp* view;
    std::vector<unsigned int> codes;
  };
  KORLineTmp lineView(line, t);
  KORCircleTmp circleView(circle, t);
  KORPlaneTmp planeView(plane, t);
  KORCartesianPointTmp pointView(point, t);
  KORCylinderTmp cylinderView(cylinder, t);
  KORConeTmp coneView(cone, t);
  const std::vector<unsigned int> probes = {1,         0x3000002, 0x3300003, 0x3310004, 0x3500003, 0x4000002,
                                            0x4100003, 0x6000002, 0x6050004, 0x6090004, 0x6051005, 0x3400003,
                                            0x6052005, 0x6053005};
  const Case cases[] = {
    {&lineView, {1, 0x3000002, 0x3500003}},
    {&circleView, {1, 0x3000002, 0x3300003, 0x3310004}},
    {&planeView, {1, 0x6000002, 0x6090004}},
    {&pointView, {1, 0x4000002, 0x4100003}},
    {&cylinderView, {1, 0x6000002, 0x6050004, 0x6051005}},
    {&coneView, {1, 0x6000002, 0x6050004, 0x6053005}},
  };
  for (const Case& c : cases)
    for (unsigned int code : probes)
    {
      const bool expected = std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end();
      EXPECT_EQ(c.view->IsATypeOf(code), expected ? 1 : 0) << c.view->IsA() << " " << std::hex << code;
    }
  KORGeometryTmp base;
  for (unsigned int code : probes)
    EXPECT_EQ(base.IsATypeOf(code), 1);
  line->Release();
  circle->Release();
  plane->Release();
  point->Release();
  cylinder->Release();
  cone->Release();
}

// What a view does not answer from its source gives empty values; a few also write a line.
TEST(TemporaryView, UnsupportedOperationsAnswerEmpty)
{
  KORPlane* source = BaseImplInterfaceOf<KORPlane>(new BaseImplPlane(kPlane));
  {
    View<KORPlane> view(source, Moved());
    EXPECT_EQ(view->GetContainer(), nullptr);
    EXPECT_EQ(view->GetPersistentTag(), 0u);
    EXPECT_EQ(view->IsModifiable(), 1);
    EXPECT_EQ(view->PutAttribute(nullptr), 1);
    EXPECT_TRUE(view->GetBoundingBox().IsEmpty());
    EXPECT_EQ(view->EvalNormal(KORSurParam()).GetX(), KORMathDirection().GetX());
    EXPECT_EQ(view->GetKnotVectorU(), nullptr);
    KORMathVector du(1, 2, 3), dv;
    view->EvalFirstDeriv(KORSurParam(), du, dv);
    BaseImplExpectNear(du, KORMathVector(1, 2, 3));

    CollectErrorOutput errors;
    EXPECT_EQ(view->IsLinear(), static_cast<KORIsoParameter>(1));
    KORListPtrKORGeometry links;
    view->GetAllLinks(links);
    EXPECT_EQ(links.Size(), 0);
    EXPECT_EQ(errors.Text(), "KORGeometryTmp : Method IsLinear not yet implemented \n"
                             "KORGeometryTmp : Method KORGeometryTmp::GetAllLinks not yet implemented \n");
  }
  source->Release();

  KORCylinder* cylinder = BaseImplInterfaceOf<KORCylinder>(new BaseImplCylinder(KORMathAxis(), 1.0));
  {
    View<KORCylinder> view(cylinder, Moved());
    CollectErrorOutput errors;
    BaseImplExpectNear(view->EvalPoint(KORSurParam()), KORMathPoint(0, 0, 0));
    EXPECT_EQ(errors.Text(), "KORGeometryTmp : Method EvalPoint not yet implemented \n");
  }
  cylinder->Release();
}
