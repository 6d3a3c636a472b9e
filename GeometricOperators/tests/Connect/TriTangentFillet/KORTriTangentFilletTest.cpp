#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletEquation.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletInitSystem.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletInterpol.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletMakers.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletPieceMk2.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORChildProcess.h"
#include "KORFilletSurface.h"
#include "KORMacroPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathMxNFullMatrix.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "KORSimCurve.h"
#include "KORTriTangentFilletInit.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace
{
// The surface of the first piece over its whole track with every border (the middle contact too).
KORSurface* KORTriTangentWholeSurface(KORConnect& iConnect, KORTriTangentFilletPieceMk2*& oPiece,
                                      KORGeometry* oBorders[4])
{
  iConnect.BeginningPiece();
  oPiece = iConnect.NextPiece() ? dynamic_cast<KORTriTangentFilletPieceMk2*>(iConnect.GetPiece()) : nullptr;
  if (!oPiece)
    return nullptr;
  KORCrvParam start;
  KORCrvParam end;
  long orientation = 0;
  oPiece->GetSupportCurveLimits(start, end, orientation, 0);
  KORSurface* surface = nullptr;
  long status = 0;
  oPiece->CreateSurface(surface, status, start, end, 0, 0x1f, oBorders);
  return surface;
}
} // namespace

TEST_F(KORTriTangentFilletTest, TheEquationVanishesOnKnownSectionsAndItsJacobianIsItsDerivative)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  KORSurface* corner[3];
  MakeCorner(corner);
  const long up[3] = {1, 1, 1};
  struct Case
  {
    const char* name;
    KORSurface* const* surfaces;
    const long* orientations;
    double x[7];
  };
  const double r = 0.7;
  const double s = std::sqrt(2.0);
  const Case cases[] = {
    {"channel", reinterpret_cast<KORSurface* const*>(channel.surfaces), channel.orientations,
     {0.3, 0.0, 1.0, 0.3, 0.3, 0.0, 1.0}},
    {"corner", corner, up, {s * r, r, r / s, r / s, r, s * r, r}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTriTangentFilletEquation equation(c.surfaces[0], &c.orientations[0], c.surfaces[1], &c.orientations[1],
                                         c.surfaces[2], &c.orientations[2]);
    double f[6];
    equation.Eval(c.x, f);
    for (double value : f)
      EXPECT_NEAR(value, 0.0, 1e-12);
    // Off the solution: the Jacobian against central differences, the radius column free of r.
    double x[7];
    for (int j = 0; j < 7; ++j)
      x[j] = c.x[j] + 0.05 * (j + 1) * (j % 2 ? -1.0 : 1.0);
    KORMathMxNFullMatrix jacobian(6, 7);
    equation.Eval(x, f, &jacobian);
    const double h = 1e-6;
    for (int j = 0; j < 7; ++j)
    {
      double plus[7];
      double minus[7];
      std::copy(x, x + 7, plus);
      std::copy(x, x + 7, minus);
      plus[j] += h;
      minus[j] -= h;
      double fp[6];
      double fm[6];
      equation.Eval(plus, fp);
      equation.Eval(minus, fm);
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(jacobian.GetCoef(i, j), (fp[i] - fm[i]) / (2.0 * h), 1e-6) << i << "," << j;
    }
    KORMathMxNFullMatrix other(6, 7);
    x[6] += 0.3;
    equation.Eval(x, f, &other);
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(other.GetCoef(i, 6), jacobian.GetCoef(i, 6), 1e-14);
  }

  // Walls facing the same way: N2 ^ (N1 - N3) vanishes and the wall normals are taken as they are.
  {
    const long same[3] = {1, -1, 1};
    KORTriTangentFilletEquation equation(channel.surfaces[0], &same[0], channel.surfaces[1], &same[1],
                                         channel.surfaces[2], &same[2]);
    double f[6];
    equation.Eval(cases[0].x, f);
    const double expected[6] = {0., 0., 0., 2., 0., 0.};
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(f[i], expected[i], 1e-12) << i;
  }

  // The sense of a track in the corner: along growing r the contacts move with N2 ^ (N1 - N3).
  KORTriTangentFilletEquation equation(corner[0], &up[0], corner[1], &up[1], corner[2], &up[2]);
  const double* x = cases[1].x;
  double grow[7];
  ASSERT_EQ(equation.EvalTangent(x, grow), 0);
  if (grow[6] < 0.0)
    for (double& value : grow)
      value = -value;
  double back[7];
  double still[7] = {};
  for (int j = 0; j < 7; ++j)
    back[j] = -grow[j];
  struct Orientation
  {
    long mode;
    const double* tangent;
    long expected;
  };
  const Orientation orientations[] = {{1, grow, -1}, {1, back, 1},  {-1, grow, 1}, {-1, back, -1},
                                      {0, grow, 1},  {2, back, 1}, {1, still, 1}, {-1, still, 1}};
  for (const Orientation& o : orientations)
    EXPECT_EQ(equation.GetTangentOrientation(o.mode, x, o.tangent), o.expected) << o.mode;
}

TEST_F(KORTriTangentFilletTest, AChannelUnderAPlaneGivesAHalfCylinderOfHalfItsWidth)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  const double w = channel.w;
  const double h = channel.h;
  KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
  int32_t before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = KORTestEquationLocks(surfaces[i]);
  KORTriTangentTrace trace;
  KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], -1, surfaces[2], -1, BASIC));
  double lowest = 1e9;
  double highest = -1e9;
  ASSERT_GE(connect->GetNumberOfPieces(), 1);
  EXPECT_NE(trace.Text().find("Number of solution of the implicit system : "), std::string::npos);
  KORExpectSections(
    *connect, surfaces,
    [&](const double* iSample) {
      const double y = iSample[0];
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
      EXPECT_NEAR(iSample[6], w / 2, Resolution());
      EXPECT_NEAR(iSample[16], KORPI / 2, 1e-6);
      return KORTriTangentExpected{KORMathPoint(w / 2, y, h - w / 2),
                                   {KORMathPoint(0., y, h - w / 2), KORMathPoint(w / 2, y, h), KORMathPoint(w, y, h - w / 2)}};
    },
    Resolution());
  EXPECT_NEAR(lowest, -5.0, Resolution());
  EXPECT_NEAR(highest, 5.0, Resolution());

  // The surface is the half cylinder about (w/2, y, h - w/2) from wall to wall.
  KORTriTangentFilletPieceMk2* piece = nullptr;
  KORGeometry* borders[4] = {};
  KORSurface* surface = KORTriTangentWholeSurface(*connect, piece, borders);
  ASSERT_NE(surface, nullptr);
  EXPECT_NE(trace.Text().find("Resultat de Recherche de twist --> IStwisted = 0\n"), std::string::npos);
  EXPECT_EQ(piece->GetTwistStatus(), 0);
  KORSurLimits limits;
  surface->GetLimits(limits);
  for (double a : {0.0, 0.3, 1.0})
    for (double b : {0.0, 0.25, 0.5, 0.75, 1.0})
    {
      const KORMathPoint p = KORPointAt(*surface, KORSurParam(a, b, limits));
      EXPECT_NEAR(std::hypot(p.GetX() - w / 2, p.GetZ() - (h - w / 2)), w / 2, Resolution());
      EXPECT_GE(p.GetZ(), h - w / 2 - Resolution());
    }
  for (int k : {0, 1})
  {
    ASSERT_NE(borders[k], nullptr);
    const auto* border = dynamic_cast<const KORCurve*>(borders[k]);
    ASSERT_NE(border, nullptr);
    KORCrvParam low;
    border->GetStartLimit(low);
    EXPECT_NEAR(KORPointAt(*border, low).GetX(), k == 0 ? 0.0 : w, Resolution());
  }
  const KORConnectPieceSupport* middle = piece->GetSupportRecord(1);
  ASSERT_NE(middle->boundaryCurve, nullptr);
  KORCrvParam low;
  middle->boundaryCurve->GetStartLimit(low);
  const KORMathPoint onMiddle = KORPointAt(*middle->boundaryCurve, low);
  EXPECT_NEAR(onMiddle.GetX(), w / 2, Resolution());
  EXPECT_NEAR(onMiddle.GetZ(), h, Resolution());
  // The walls' flags follow the contacts along (N1 - N3) ^ N2 = (0, 2, 0); the middle's is 0.
  const KORMathSetOfPointsND& samples = piece->GetTrackPoints();
  const long along = samples.GetPoint(samples.GetNumberOfPoints() - 1)[0] > samples.GetPoint(0)[0] ? 1 : -1;
  EXPECT_EQ(piece->GetOrientation(0), along);
  EXPECT_EQ(piece->GetOrientation(1), 0);
  EXPECT_EQ(piece->GetOrientation(2), -along);

  connect.reset();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(KORTestEquationLocks(surfaces[i]), before[i]);
}

TEST_F(KORTriTangentFilletTest, InACornerEverySectionLiesOnTheConeAboutTheCorner)
{
  KORSurface* corner[3];
  MakeCorner(corner);
  KORConnectHolder connect(CreateConnect(container.Factory(), corner[0], 1, corner[1], 1, corner[2], 1, BASIC));
  const double s = std::sqrt(2.0);
  double smallest = 1e9;
  double largest = 0.0;
  KORExpectSections(
    *connect, corner,
    [&](const double* iSample) {
      const double r = iSample[6];
      smallest = std::min(smallest, r);
      largest = std::max(largest, r);
      return KORTriTangentExpected{KORMathPoint(r / s, r / s, r),
                                   {KORMathPoint(0., s * r, r), KORMathPoint(r / s, r / s, 0.), KORMathPoint(s * r, 0., r)}};
    },
    Resolution());
  // The cone runs from the corner to the supports' far borders.
  EXPECT_LT(smallest, 0.1);
  EXPECT_GT(largest, 2.0);
}

TEST_F(KORTriTangentFilletTest, ABallInACylinderBetweenTwoWallsRollsIntoASphere)
{
  const double w = 2.0;
  const KORMathVector y(0., 1., 0.);
  const KORMathVector z(0., 0., 1.);
  KORSurface* surfaces[3];
  surfaces[0] = Plane(KORMathPoint(0., 0., 0.), y, z, -3., 3., -3., 3.);
  surfaces[2] = Plane(KORMathPoint(w, 0., 0.), y, z, -3., 3., -3., 3.);
  KORCylinder* tube =
    container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.), y, z, KORMathVector(1., 0., 0.)), w / 2);
  surfaces[1] = tube;
  // The contact at the bottom of the tube, whichever way its parameters run.
  KORSurLimits tubeLimits;
  tube->GetLimits(tubeLimits);
  const KORMathPoint bottom(w / 2, 0., -w / 2);
  double uv[2] = {};
  bool found = false;
  for (double a = 0.0; a < 2.0 * KORPI && !found; a += KORPI / 2)
    for (const auto& [u, v] : {std::pair{a, w / 2}, std::pair{w / 2, a}})
      if (!found && KORPointAt(*tube, KORSurParamAt(*tube, u, v)).DistanceTo(bottom) < 1e-9)
      {
        uv[0] = u;
        uv[1] = v;
        found = true;
      }
  ASSERT_TRUE(found);
  const KORMathVector outward = KORMathVector(KORSurfaceNormalAt(*tube, KORSurParamAt(*tube, uv[0], uv[1])));
  const long inside = outward.GetZ() < 0.0 ? -1 : 1;
  KORConnectHolder connect(
    CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], inside, surfaces[2], -1, ADVANCED));
  KORMathSetOfPointsND start(7);
  const double point[7] = {0., 0., uv[0], uv[1], 0., 0., w / 2};
  start.AddPoint(point);
  connect->SetInitPoints(start, 0, 0);
  connect->Run();
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  KORConnectPieceMk2& piece = *pieces[0];
  EXPECT_EQ(piece.GetConfiguration(), 64);
  const KORMathPoint centre(w / 2, 0., 0.);
  KORForEachSection(piece, [&](const double* iSample) {
    EXPECT_NEAR(iSample[6], w / 2, Resolution());
    EXPECT_LT(KORSamplePoint(iSample, 13).DistanceTo(centre), Resolution());
    EXPECT_LT(KORTriTangentAt(surfaces[0], iSample).DistanceTo(KORMathPoint(0., 0., 0.)), Resolution());
    EXPECT_LT(KORTriTangentAt(surfaces[2], iSample + 4).DistanceTo(KORMathPoint(w, 0., 0.)), Resolution());
    EXPECT_NEAR(KORTriTangentAt(surfaces[1], iSample + 2).DistanceTo(centre), w / 2, Resolution());
  });
  for (long k : {0L, 2L})
  {
    KORGeometry* curve = nullptr;
    long orientation = 0;
    piece.GetSupportCurve(k, curve, orientation);
    ASSERT_NE(curve, nullptr);
    EXPECT_NE(dynamic_cast<KORMacroPoint*>(curve), nullptr) << k;
  }
  const KORFilletPieceSurface made = KORCreateWholeSurface(piece, 1);
  ASSERT_NE(made.surface, nullptr);
  EXPECT_TRUE(KORRepresentationOf(made.surface)->IsATypeOf(KORSurfaceTypeCode::Sphere));
  KORSurLimits limits;
  made.surface->GetLimits(limits);
  for (double a : {0.1, 0.5, 0.9})
    for (double b : {0.1, 0.5, 0.9})
      EXPECT_NEAR(KORPointAt(*made.surface, KORSurParam(a, b, limits)).DistanceTo(centre), w / 2, Resolution());
}

namespace
{
// A p-line of a support between two parameters, and the parameter on it at a global (u, v).
KORPLine* KORTriTangentLine(KORGeoFactory* iFactory, KORSurface* iSurface, double iU0, double iV0, double iU1, double iV1)
{
  return iFactory->CreatePLine(KORSurParamAt(*iSurface, iU0, iV0), KORSurParamAt(*iSurface, iU1, iV1), iSurface);
}

KORCrvParam KORTriTangentParamOn(const KORPCurve* iCurve, double iU, double iV)
{
  KORCrvParam param;
  iCurve->GetParamFromUV(KORSurParamAt(*iCurve->GetSurface(), iU, iV), param);
  return param;
}
} // namespace

TEST_F(KORTriTangentFilletTest, TheStartOperatorSolvesTheSectionBetweenTheEdgesOfTheMiddle)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  const double w = channel.w;
  const double h = channel.h;
  KORGeoFactory* factory = container.Factory();
  KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
  // The edges of the middle: wall 1 and the middle at x = 0, the middle and wall 2 at x = w.
  const KORPCurve* curves[4] = {KORTriTangentLine(factory, surfaces[0], -5., h, 5., h),
                                KORTriTangentLine(factory, surfaces[1], 0., -5., 0., 5.),
                                KORTriTangentLine(factory, surfaces[1], w, -5., w, 5.),
                                KORTriTangentLine(factory, surfaces[2], -5., h, 5., h)};
  const double y = 0.3;
  const KORCrvParam params[4] = {KORTriTangentParamOn(curves[0], y, h), KORTriTangentParamOn(curves[1], 0., y),
                                 KORTriTangentParamOn(curves[2], w, y), KORTriTangentParamOn(curves[3], y, h)};
  KORSurLimits limits[3];
  for (int i = 0; i < 3; ++i)
    surfaces[i]->GetLimits(limits[i]);
  int32_t before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = KORTestEquationLocks(surfaces[i]);

  KORTriTangentFilletInit* waiting =
    CreateConnectTriTangent(factory, curves, params, limits, channel.orientations, ADVANCED);
  EXPECT_EQ(waiting->GetDiagnostic(), 0);
  EXPECT_EQ(waiting->GetPointOnSurface(surfaces[0]), nullptr);
  Remove(waiting);

  KORTriTangentFilletInit* init = CreateConnectTriTangent(factory, curves, params, limits, channel.orientations, BASIC);
  ASSERT_EQ(init->GetDiagnostic(), 1);
  EXPECT_NEAR(init->GetRadius(), w / 2, 1e-9);
  EXPECT_LT(init->GetCentre().DistanceTo(KORMathPoint(w / 2, y, h - w / 2)), 1e-9);
  const KORMathPoint contacts[3] = {KORMathPoint(0., y, h - w / 2), KORMathPoint(w / 2, y, h),
                                    KORMathPoint(w, y, h - w / 2)};
  const KORMathVector normals[3] = {KORMathVector(1., 0., 0.), KORMathVector(0., 0., -1.), KORMathVector(-1., 0., 0.)};
  double start[7];
  init->GetStartPoint(start);
  EXPECT_NEAR(start[6], w / 2, 1e-9);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_LT(init->GetContact(i).DistanceTo(contacts[i]), 1e-9) << i;
    EXPECT_LT((KORMathVector(init->GetNormal(i)) - normals[i]).Norm(), 1e-9) << i;
    EXPECT_LT(KORTriTangentAt(surfaces[i], start + 2 * i).DistanceTo(contacts[i]), 1e-9) << i;
  }
  // Any surface but the first two answers the third's contact.
  const KORSurParam third = init->GetSurfaceParam(nullptr);
  EXPECT_LT(KORPointAt(*surfaces[2], third).DistanceTo(contacts[2]), 1e-9);
  KORPointOnSurface* point = init->GetPointOnSurface(surfaces[1]);
  ASSERT_NE(point, nullptr);
  KORSurParam onPoint;
  point->GetParam(onPoint);
  EXPECT_LT(KORPointAt(*surfaces[1], onPoint).DistanceTo(contacts[1]), 1e-9);
  // Both middle points on one edge: no room for a section.
  const KORPCurve* pinched[4] = {curves[0], curves[1], curves[1], curves[3]};
  const KORCrvParam pinchedParams[4] = {params[0], params[1], params[1], params[3]};
  init->SetPCurveAndParam(pinched, pinchedParams);
  init->Run();
  EXPECT_EQ(init->GetDiagnostic(), 0);
  Remove(init);
  Remove(static_cast<KORTriTangentFilletInit*>(nullptr));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(KORTestEquationLocks(surfaces[i]), before[i]) << i;

  const KORRaised noCurve{"KORGeoOpeInputError", 0x2000b, {"KORTriTangentFilletInit", "KORPCurve"}};
  for (int missing = 0; missing < 4; ++missing)
  {
    const KORPCurve* holed[4] = {curves[0], curves[1], curves[2], curves[3]};
    holed[missing] = nullptr;
    EXPECT_EQ(KORRaisedBy([&] { CreateConnectTriTangent(factory, holed, params, limits, channel.orientations, BASIC); }),
              noCurve)
      << missing;
  }
  EXPECT_EQ(KORRaisedBy([&] { CreateConnectTriTangent(nullptr, curves, params, limits, channel.orientations, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORTriTangentFilletInit", "KORGeoFactory"}}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(KORTestEquationLocks(surfaces[i]), before[i]) << i;
}

TEST_F(KORTriTangentFilletTest, WithoutAStartTheComputerMakesNoTrackAndWritesNothing)
{
  Channel channel = MakeChannel(2., 1., 5.);
  KORGeoFactory* implicitFactory = container.Factory()->GetImplicitGeoFactory();
  const long lines = KORTestCountOf(implicitFactory, KORCurveTypeCode::PLine);
  int32_t before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = KORTestEquationLocks(channel.surfaces[i]);
  // The centre above the middle would put the wall contacts above their limits.
  KORTriSurComputerArgs args;
  args.factory = container.Factory();
  for (int i = 0; i < 3; ++i)
  {
    args.surface[i] = channel.surfaces[i];
    channel.surfaces[i]->GetLimits(args.limits[i]);
    args.orientation[i] = i == 1 ? 1 : channel.orientations[i];
  }
  {
    std::unique_ptr<KORConnectComputer> computer(KORMakeTriTangentFilletComputer(args));
    KORTriTangentTrace trace;
    EXPECT_EQ(computer->Run(), 0);
    EXPECT_EQ(trace.Text(), "");
    EXPECT_EQ(computer->GetNumberOfResults(), 0);
    computer->Beginning();
    EXPECT_FALSE(computer->Next());
    EXPECT_EQ(KORRaisedBy([&] { delete computer->GetResult(); }),
              (KORRaised{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetResult"}}));
    EXPECT_EQ(KORRaisedBy([&] { computer->GetConfiguration(); }),
              (KORRaised{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetConfiguration"}}));
    // The iso-line the search moved from support to support is gone, whatever it found.
    EXPECT_EQ(KORTestCountOf(implicitFactory, KORCurveTypeCode::PLine), lines);
  }
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(KORTestEquationLocks(channel.surfaces[i]), before[i]) << i;
}

TEST_F(KORTriTangentFilletTest, AStartOnAPCurveOfTheMiddleIsReportedOntoTheSection)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  const double w = channel.w;
  const double h = channel.h;
  KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
  KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], -1, surfaces[2], -1, ADVANCED));
  // Across the middle at y = 0.5, from a guess off the section.
  KORPLine* across = KORTriTangentLine(container.Factory(), surfaces[1], 0., 0.5, w, 0.5);
  double point[7] = {0.4, 0.2, 0.3, 0.5, 0.6, -0.2, 0.8};
  double param = KORTriTangentParamOn(across, 0.3, 0.5).GetParam();
  KORBoolean out = 2;
  ASSERT_TRUE(connect->ReportInit(across, 1, point, &param, &out));
  EXPECT_NEAR(point[6], w / 2, 1e-9);
  const KORMathPoint contacts[3] = {KORMathPoint(0., 0.5, h - w / 2), KORMathPoint(w / 2, 0.5, h),
                                    KORMathPoint(w, 0.5, h - w / 2)};
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(KORTriTangentAt(surfaces[i], point + 2 * i).DistanceTo(contacts[i]), 1e-9) << i;
  EXPECT_NEAR(param, KORTriTangentParamOn(across, w / 2, 0.5).GetParam(), 1e-9);
  EXPECT_FALSE(out);
}

TEST_F(KORTriTangentFilletTest, TheSurfaceItsBordersAndSupportCurvesSurviveSaveAndLoad)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
  KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], -1, surfaces[2], -1, BASIC));
  KORTriTangentFilletPieceMk2* piece = nullptr;
  KORGeometry* borders[4] = {};
  KORSurface* surface = KORTriTangentWholeSurface(*connect, piece, borders);
  ASSERT_NE(surface, nullptr);
  long orientation = 0;
  std::vector<const KORGeometry*> made(borders, borders + 4);
  for (long k = 0; k < 3; ++k)
  {
    KORGeometry* curve = nullptr;
    piece->GetSupportCurve(k, curve, orientation);
    made.push_back(curve);
    made.push_back(piece->GetSupportRecord(k)->pcurve);
  }
  made.push_back(piece->GetSupportRecord(1)->boundaryCurve);

  const KORReloadedContainer reloaded(container.Factory());
  ASSERT_NE(reloaded.Factory(), nullptr);
  const auto* copy = reloaded.Find<KORFilletSurface>(surface);
  ASSERT_NE(copy, nullptr);
  KORSurLimits limits;
  surface->GetLimits(limits);
  for (double a : {0.2, 0.7})
    for (double b : {0.1, 0.5, 0.9})
    {
      const KORSurParam at(a, b, limits);
      EXPECT_LT(KORPointAt(*copy, KORSurParamAt(*copy, at.GetParamU(), at.GetParamV())).DistanceTo(KORPointAt(*surface, at)),
                container.Resolution());
    }
  for (const KORGeometry* curve : made)
  {
    ASSERT_NE(curve, nullptr);
    const auto* back = reloaded.Find<KORGeometry>(curve);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->IsA()), std::string(curve->IsA()));
  }
}

// The edges bounding the middle give the starts; a pair with no section between its edges only
// leaves its trace.
TEST_F(KORTriTangentFilletTest, TheEdgesBoundingTheMiddleGiveTheStarts)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  const double w = channel.w;
  const double h = channel.h;
  KORGeoFactory* factory = container.Factory();
  KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
  auto edge = [&](KORSurface* iWall, double iX, double iY0, double iY1) -> KORCurve* {
    KORSimCurve* made = factory->CreateSimCurve(KORTriTangentLine(factory, iWall, iY0, h, iY1, h));
    made->Append(KORTriTangentLine(factory, surfaces[1], iX, iY0, iX, iY1));
    return made;
  };
  KORCurve* first[1] = {edge(surfaces[0], 0., -5., 5.)};
  // The second edge of the second list lies far beyond the supports' limits.
  KORCurve* second[2] = {edge(surfaces[2], w, -5., 5.), edge(surfaces[2], w, 20., 21.)};
  KORCrvLimits firstLimits[1];
  KORCrvLimits secondLimits[2];
  first[0]->GetLimits(firstLimits[0]);
  for (int j = 0; j < 2; ++j)
    second[j]->GetLimits(secondLimits[j]);
  KORConnectHolder connect(CreateConnect(factory, surfaces[0], 1, surfaces[1], -1, surfaces[2], -1, ADVANCED));
  connect->SetCommonCurves(1, 2, first, second, firstLimits, secondLimits);
  KORTriTangentTrace trace;
  connect->Run();
  EXPECT_NE(trace.Text().find("Attention : pas d'init trouvee pour le couple : 0,1.\n"), std::string::npos);
  EXPECT_EQ(trace.Text().find("couple : 0,0."), std::string::npos);
  KORExpectSections(
    *connect, surfaces,
    [&](const double* iSample) {
      const double y = iSample[0];
      return KORTriTangentExpected{KORMathPoint(w / 2, y, h - w / 2),
                                   {KORMathPoint(0., y, h - w / 2), KORMathPoint(w / 2, y, h), KORMathPoint(w, y, h - w / 2)}};
    },
    Resolution());
}

// The start value chooses the way every track runs: against N2 ^ (N1 - N3) for 1, along it for -1.
TEST_F(KORTriTangentFilletTest, TheStartValueOrientsTheTracks)
{
  KORSurface* corner[3];
  MakeCorner(corner);
  const double r = 1.0;
  const double s = std::sqrt(2.0);
  const double point[7] = {s * r, r, r / s, r / s, r, s * r, r};
  KORMathSetOfPointsND start(7);
  start.AddPoint(point);
  for (long mode : {1L, -1L})
  {
    SCOPED_TRACE(mode);
    KORConnectHolder connect(CreateConnect(container.Factory(), corner[0], 1, corner[1], 1, corner[2], 1, ADVANCED));
    connect->SetInitPoints(start, mode, 0);
    connect->Run();
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const KORMathSetOfPointsND& samples = pieces[0]->GetTrackPoints();
    const double first = samples.GetPoint(0)[6];
    const double last = samples.GetPoint(samples.GetNumberOfPoints() - 1)[6];
    // The contacts move along N2 ^ (N1 - N3) = (1, 1, 0) as the radius grows.
    EXPECT_EQ(last > first, mode == -1);
    EXPECT_GT(std::abs(last - first), 1.0);
  }
}

// The start system on a p-curve finds the one section whose contact lies on it, within the absolute
// radii [0, 10000], and gives back every lock it took.
TEST_F(KORTriTangentFilletTest, TheStartSystemOnAPCurveFindsOneSectionAndGivesBackItsLocks)
{
  struct Case
  {
    const char* name;
    double w;
    long found;
  };
  for (const Case& c : {Case{"narrow", 2.0, 1}, Case{"wider than the largest radius", 30000.0, 0}})
  {
    SCOPED_TRACE(c.name);
    const Channel channel = MakeChannel(c.w, 1., 5.);
    KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
    int32_t before[3];
    KORSurLimits limits[3];
    for (int i = 0; i < 3; ++i)
    {
      before[i] = KORTestEquationLocks(surfaces[i]);
      surfaces[i]->GetLimits(limits[i]);
    }
    // Down wall 1 at y = 0.5, then across the middle at y = -1.
    KORPLine* down = KORTriTangentLine(container.Factory(), surfaces[0], 0.5, 1., 0.5, 1. - 3. * c.w);
    KORPLine* across = KORTriTangentLine(container.Factory(), surfaces[1], 0., -1., c.w, -1.);
    {
      KORTriSurInitArgs args;
      for (int i = 0; i < 3; ++i)
      {
        args.surface[i] = surfaces[i];
        args.limits[i] = limits[i];
        args.orientation[i] = channel.orientations[i];
      }
      args.pcurve = down;
      down->GetLimits(args.curveLimits);
      args.which = 0;
      std::unique_ptr<KORConnectInit> system(KORMakeTriTangentFilletInitSystem(args));
      for (int run = 0; run < 2; ++run)
      {
        system->Run();
        ASSERT_EQ(system->GetNumberOfInits(), c.found);
      }
      if (c.found)
      {
        double x[6];
        system->Beginning();
        ASSERT_TRUE(system->Next());
        system->GetInitPoint(x);
        EXPECT_NEAR(x[0], KORTriTangentParamOn(down, 0.5, 1. - c.w / 2).GetParam(), 1e-9);
        EXPECT_NEAR(x[1], c.w / 2, 1e-9);
        EXPECT_NEAR(x[2], 0.5, 1e-9);
        EXPECT_NEAR(x[3], 0.5, 1e-9);
        EXPECT_NEAR(x[5], c.w / 2, 1e-9);
        auto* onCurve = dynamic_cast<KORTriTangentFilletInitSystem*>(system.get());
        ASSERT_NE(onCurve, nullptr);
        KORCrvLimits acrossLimits;
        across->GetLimits(acrossLimits);
        onCurve->SetPCurve(across, acrossLimits, 1);
        system->Run();
        ASSERT_EQ(system->GetNumberOfInits(), 1);
        system->Beginning();
        ASSERT_TRUE(system->Next());
        system->GetInitPoint(x);
        EXPECT_NEAR(x[2], KORTriTangentParamOn(across, c.w / 2, -1.).GetParam(), 1e-9);
        EXPECT_NEAR(x[0], -1., 1e-9);
      }
    }
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(KORTestEquationLocks(surfaces[i]), before[i]) << i;
  }
}

// With the debug switches set when the library loads, the three contacts of every section are drawn in
// the implicit factory: the caller's container gets no point of them.
TEST(KORTriTangentFilletDebugTest, DebugDrawingsStayOutOfTheContainer)
{
  const KORTestEnvironment switches{{"KORConnectMarchingDebug", "1"}, {"KORConnectInterpolDebug", "1"}};
  KOR_TEST_IN_CHILD_PROCESS();
  KORTriTangentScene scene;
  const KORTriTangentScene::Channel channel = scene.MakeChannel(2., 1., 5.);
  KORGeoFactory* factory = scene.container.Factory();
  KORConnectHolder connect(CreateConnect(factory, channel.surfaces[0], 1, channel.surfaces[1], -1, channel.surfaces[2],
                                         -1, BASIC));
  ASSERT_GE(connect->GetNumberOfPieces(), 1);
  EXPECT_EQ(KORTestCountOf(factory, KORCurveTypeCode::Point), 0);
}

// Walls shorter than the middle: the track leaves both at once, so it stops at their borders unless
// both may be extrapolated; then it goes on to the middle's.
TEST_F(KORTriTangentFilletTest, ATrackGoesOnAcrossTheWallsBordersWhenBothMayBeExtrapolated)
{
  struct Case
  {
    long flagged;
    double reach;
  };
  for (const Case& c : {Case{0, 2.0}, Case{1, 2.0}, Case{2, 5.0}})
  {
    SCOPED_TRACE(c.flagged);
    const Channel channel = MakeChannel(2., 1., 5.);
    KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
    for (int i : {0, 2})
    {
      KORSurLimits limits;
      limits.SetExtremities(-2., channel.h - 3. * channel.w, 2., channel.h, nullptr);
      surfaces[i]->SetLimits(limits);
    }
    KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], -1, surfaces[2], -1, ADVANCED));
    if (c.flagged > 0)
      connect->SetSupportExtrapolation(0);
    if (c.flagged > 1)
      connect->SetSupportExtrapolation(2);
    connect->Run();
    double lowest = 1e9;
    double highest = -1e9;
    for (const KORConnectPieceMk2* piece : KORFilletPieces(*connect))
      for (long i = 0; i < piece->GetNumberOfSamples(); ++i)
      {
        lowest = std::min(lowest, piece->GetTrackPoints().GetPoint(i)[0]);
        highest = std::max(highest, piece->GetTrackPoints().GetPoint(i)[0]);
      }
    EXPECT_NEAR(lowest, -c.reach, Resolution());
    EXPECT_NEAR(highest, c.reach, Resolution());
  }
}

// A ball of radius w/2 between the walls x = 0 and x = w rolls inside a tube of radius R about the x
// axis: its centre runs on the circle of radius R - w/2 in x = w/2, the middle contact on the tube's
// circle in that plane and the section point M is that contact. The section data and their first and
// second derivatives along the track (of unit speed in the unknowns) are those of the circles.
TEST_F(KORTriTangentFilletTest, TheSectionDataAndTheirDerivativesFollowABallRollingInATube)
{
  const double w = 2.0;
  const double radius = 2.0;
  const double r = w / 2;
  const double e = radius - r;
  const KORMathVector y(0., 1., 0.);
  const KORMathVector z(0., 0., 1.);
  KORSurface* surfaces[3];
  surfaces[0] = Plane(KORMathPoint(0., 0., 0.), y, z, -3., 3., -3., 3.);
  surfaces[2] = Plane(KORMathPoint(w, 0., 0.), y, z, -3., 3., -3., 3.);
  KORCylinder* tube = container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.), y, z, KORMathVector(1., 0., 0.)), radius);
  surfaces[1] = tube;
  // The tube's parameters of its circle in x = w/2, and their rate in the angle.
  const double phi = 0.7;
  auto onTube = [&](double iAngle) {
    KORSurParam param;
    tube->GetParam(KORMathPoint(w / 2, radius * std::cos(iAngle), radius * std::sin(iAngle)), param);
    return param;
  };
  const KORSurParam at = onTube(phi);
  const double uv[2] = {at.GetParamU(), at.GetParamV()};
  ASSERT_LT(KORPointAt(*tube, at).DistanceTo(KORMathPoint(w / 2, radius * std::cos(phi), radius * std::sin(phi))), 1e-9);
  const double step = 1e-5;
  const double uvRate[2] = {(onTube(phi + step).GetParamU() - onTube(phi - step).GetParamU()) / (2.0 * step),
                            (onTube(phi + step).GetParamV() - onTube(phi - step).GetParamV()) / (2.0 * step)};
  const long inside =
    KORMathVector(KORSurfaceNormalAt(*tube, at)) * KORMathVector(0., std::cos(phi), std::sin(phi)) > 0. ? -1 : 1;
  const long orientations[3] = {1, inside, -1};
  KORTriTangentFilletEquation equation(surfaces[0], &orientations[0], surfaces[1], &orientations[1], surfaces[2],
                                       &orientations[2]);
  const KORFilletSupportEquation supports[3] = {KORFilletSupportEquation(surfaces[0], true),
                                                KORFilletSupportEquation(surfaces[1], true),
                                                KORFilletSupportEquation(surfaces[2], true)};
  const KORFilletSupportEquation* views[3] = {&supports[0], &supports[1], &supports[2]};
  KORMathIntervalND domain(7);
  KORTriTangentFilletInterpol interpolation(views, orientations, &equation, &domain, 0.1 * Resolution(), 1e-5);

  const double c = std::cos(phi);
  const double s = std::sin(phi);
  double x[18] = {e * c, e * s, uv[0], uv[1], e * c, e * s, r};
  double f[6];
  equation.Eval(x, f);
  for (double value : f)
    ASSERT_NEAR(value, 0.0, 1e-12);
  // Unit speed along the track.
  const double speed = std::sqrt(2.0 * e * e + uvRate[0] * uvRate[0] + uvRate[1] * uvRate[1]);
  double d[18] = {-e * s / speed, e * c / speed, uvRate[0] / speed, uvRate[1] / speed, -e * s / speed, e * c / speed, 0.0};
  double second[18];
  interpolation.ComputeDataAtPoint(x, d, second);
  struct Circle
  {
    const char* name;
    long at;
    double along;
    double size;
  };
  for (const Circle& circle : {Circle{"A", 7, 0.0, e}, Circle{"M", 10, w / 2, radius}, Circle{"C", 13, w / 2, e}})
  {
    SCOPED_TRACE(circle.name);
    const double value[3] = {circle.along, circle.size * c, circle.size * s};
    const double rate[3] = {0.0, -circle.size * s / speed, circle.size * c / speed};
    const double bend[3] = {0.0, -circle.size * c / (speed * speed), -circle.size * s / (speed * speed)};
    for (int j = 0; j < 3; ++j)
    {
      EXPECT_NEAR(x[circle.at + j], value[j], 1e-9) << j;
      EXPECT_NEAR(d[circle.at + j], rate[j], 1e-7) << j;
      EXPECT_NEAR(second[circle.at + j], bend[j], 1e-3) << j;
    }
  }
  EXPECT_NEAR(x[16], KORPI / 2, 1e-9);
  EXPECT_NEAR(x[17], 1.0, 1e-9);
  for (long k : {16L, 17L})
  {
    EXPECT_NEAR(d[k], 0.0, 1e-7) << k;
    EXPECT_NEAR(second[k], 0.0, 1e-3) << k;
  }
  // The exact section has a quality far below the tolerance, a displaced one above it.
  double quality[28];
  std::copy(x, x + 18, quality);
  for (int k = 0; k < 10; ++k)
    quality[18 + k] = d[7 + k];
  EXPECT_LT(interpolation.Quality(quality), 1e-3 * interpolation.GetTolerance());
  quality[14] += 10.0 * Resolution();
  EXPECT_GT(interpolation.Quality(quality), interpolation.GetTolerance());
}


// The ball rolling in the tube, marched: every section is the closed form, and the first wall's
// contact, a circle on a plane, becomes a p-circle running forwards.
TEST_F(KORTriTangentFilletTest, ABallRollingInATubeTouchesThePlaneWallAlongACircle)
{
  const double w = 2.0;
  const double radius = 2.0;
  const double e = radius - w / 2;
  const KORMathVector y(0., 1., 0.);
  const KORMathVector z(0., 0., 1.);
  KORSurface* surfaces[3];
  surfaces[0] = Plane(KORMathPoint(0., 0., 0.), y, z, -3., 3., -3., 3.);
  surfaces[2] = Plane(KORMathPoint(w, 0., 0.), y, z, -3., 3., -3., 3.);
  KORCylinder* tube = container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.), y, z, KORMathVector(1., 0., 0.)), radius);
  surfaces[1] = tube;
  KORSurParam bottom;
  tube->GetParam(KORMathPoint(w / 2, 0., -radius), bottom);
  const long inside = KORMathVector(KORSurfaceNormalAt(*tube, bottom)).GetZ() < 0. ? -1 : 1;
  KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], inside, surfaces[2], -1, BASIC));
  KORExpectSections(
    *connect, surfaces,
    [&](const double* iSample) {
      const double angle = std::atan2(iSample[1], iSample[0]);
      const double c = std::cos(angle);
      const double s = std::sin(angle);
      return KORTriTangentExpected{KORMathPoint(w / 2, e * c, e * s),
                                   {KORMathPoint(0., e * c, e * s), KORMathPoint(w / 2, radius * c, radius * s),
                                    KORMathPoint(w, e * c, e * s)}};
    },
    Resolution());
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_FALSE(pieces.empty());
  KORExpectContactCircle(*pieces[0], 0, KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), e, Resolution());
}

// Walls tangent to a tube where a ball as wide as the tube touches them: both wall contacts lie in
// the plane of the circle it would roll on, so the ball only pivots there and the start gives no track.
TEST_F(KORTriTangentFilletTest, ABallThatOnlyPivotsGivesNoTrack)
{
  const double radius = 1.0;
  const KORMathVector x(1., 0., 0.);
  const KORMathVector z(0., 0., 1.);
  KORSurface* surfaces[3];
  // y = -R (parameters (z, x), normal +y) and y = R.
  surfaces[0] = Plane(KORMathPoint(0., -radius, 0.), z, x, -3., 3., -3., 3.);
  surfaces[2] = Plane(KORMathPoint(0., radius, 0.), z, x, -3., 3., -3., 3.);
  KORCylinder* tube =
    container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.), z, x), radius);
  surfaces[1] = tube;
  KORSurParam bottom;
  tube->GetParam(KORMathPoint(0., 0., -radius), bottom);
  const long inside = KORMathVector(KORSurfaceNormalAt(*tube, bottom)).GetZ() < 0. ? -1 : 1;
  KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], inside, surfaces[2], -1, ADVANCED));
  KORMathSetOfPointsND start(7);
  const double point[7] = {0., 0., bottom.GetParamU(), bottom.GetParamV(), 0., 0., radius};
  start.AddPoint(point);
  connect->SetInitPoints(start, 0, 0);
  KORTriTangentTrace trace;
  connect->Run();
  EXPECT_EQ(connect->GetNumberOfPieces(), 0);
  EXPECT_NE(trace.Text().find("Number of solution of the implicit system : 0\n"), std::string::npos);
}
