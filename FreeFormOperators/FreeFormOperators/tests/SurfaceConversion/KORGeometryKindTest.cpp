#include "KORMathGridOfPoints.h"
#include "SurfaceConversion/KORSurConvTestKit.h"

#include "KORChamferSurface.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORDraftSurface.h"
#include "KOREllipse.h"
#include "KORFilletSurface.h"
#include "KORGenericRuledSurface.h"
#include "KORGeometryKind.h"
#include "KORHelix.h"
#include "KORLine.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KOROffsetSurface.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSphere.h"
#include "KORSplineCurve.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <string>
#include <utility>

namespace
{
// The kind cast and dynamic_cast give the same pointer for every interface the dispatches select on.
template <class... Interfaces> void KindTMatchesDynamicCast(const KORGeometry* iObject, const std::string& iName)
{
  const auto same = [&](auto iTag) {
    using Interface = typename decltype(iTag)::type;
    EXPECT_EQ(KORKindCast<Interface>(iObject), dynamic_cast<const Interface*>(iObject))
      << iName << " as " << Interface::ClassName();
  };
  (same(std::type_identity<Interfaces>{}), ...);
}

void KindTCheck(const KORGeometry* iObject, const std::string& iName)
{
  ASSERT_NE(iObject, nullptr) << iName;
  KindTMatchesDynamicCast<KORLine, KORCircle, KOREllipse, KORNurbsCurve, KORSplineCurve, KORPCurve, KORPLine,
                          KORPCircle, KORPEllipse, KORPNurbs, KORPSpline, KORElementarySurface, KORPlane,
                          KORCylinder, KORCone, KORSphere, KORTorus, KORNurbsSurface, KORRevolutionSurface,
                          KORTabulatedCylinder, KORRuledSurface, KORGenericRuledSurface, KORGenericFillet,
                          KORSweepSurface, KORChamferSurface, KORDraftSurface, KORFilletSurface,
                          KOROffsetSurface>(iObject, iName);
}
} // namespace

// Objects of every kind the dispatches select on, and a helix of none, are cast alike by the kind query
// and by dynamic_cast (the helix through dynamic_cast itself).
TEST(KORGeometryKind, KindCastAgreesWithDynamicCast)
{
  KORFrFTestContainer container;
  KORGeoFactory* f = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  const KORMathPlane plane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection());
  KORPlane* support = f->CreatePlane(plane);
  KORTorus* torus = f->CreateTorus(frame, 4.0, -0.6, 3.1, 1.5, 0.2, 5.0);
  KORSurParam low, high;
  support->CreateParam(0.5, -0.25, low);
  support->CreateParam(2.0, 1.5, high);
  KORSurParam lowOnTorus, highOnTorus;
  torus->CreateParam(0.5, 0.7, lowOnTorus);
  torus->CreateParam(1.5, 1.1, highOnTorus);
  KORCurve* profile = KORSurConvProfile(f, 4);
  const KORMathLine axis(frame.GetOrigin(), frame.GetThirdDirection());
  KORCurve* helix = f->CreateHelix(axis, frame.GetOrigin() + 6.0 * frame.GetFirstDirection(), 0.0, 3.0, 0.5, 1, 0.0);

  const std::vector<std::pair<std::string, const KORGeometry*>> objects = {
    {"line", f->CreateLine(frame.GetOrigin(), frame.EvalPoint(1.0, 2.0, 3.0))},
    {"circle", f->CreateCircle(2.0, plane, 0.3, 2.5)},
    {"ellipse", f->CreateEllipse(3.0, 1.0, plane)},
    {"nurbs curve", profile},
    {"helix", helix},
    {"p-line on a plane", f->CreatePLine(low, high, support)},
    {"p-line on a torus", f->CreatePLine(lowOnTorus, highOnTorus, torus)},
    {"p-circle", f->CreatePCircle(0.5, low, support)},
    {"plane", support},
    {"cylinder", f->CreateCylinder(frame, 2.5, -1.0, 3.0, 0.4, 4.9)},
    {"cone", f->CreateCone(frame, 2.0, 0.5, -0.3, 2.2, 0.5, 3.0)},
    {"sphere", f->CreateSphere(frame, 3.0)},
    {"torus", torus},
    {"nurbs surface", f->CreateNurbsSurface(KORKnotVector(2), KORKnotVector(1), 0, [] {
       KORMathGridOfPoints grid(3, 2);
       for (long i = 0; i < 3; ++i)
         for (long j = 0; j < 2; ++j)
           grid.SetPoint(KORMathPoint(1.0 + i, -2.0 + j, 0.3 * i * j), i, j);
       return grid;
     }(), nullptr, KORParameterizationAsGiven)},
    {"revolution", f->CreateRevolutionSurface(profile, frame, 0.3, 4.1)},
    {"offset", f->CreateOffsetSurface(0.5, f->CreateSphere(frame, 3.0, 0.5, 5.5, -1.2, 0.9))},
  };
  for (const auto& [name, object] : objects)
    KindTCheck(object, name);
  EXPECT_EQ(torus->GetGeometryKind(), KORGeometryKind::Torus);
  EXPECT_EQ(profile->GetGeometryKind(), KORGeometryKind::NurbsCurve);
  EXPECT_EQ(helix->GetGeometryKind(), KORGeometryKind::Other);
  EXPECT_EQ(KORKindCast<KORTorus>(static_cast<const KORSurface*>(nullptr)), nullptr);
}
