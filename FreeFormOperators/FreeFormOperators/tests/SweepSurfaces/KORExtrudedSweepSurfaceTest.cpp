#include "Couplings/KORFrFCouplingGeometry.h"
#include "KORExtrudedSweepSurface.h"
#include "KORExtrudedSweepSurfaceByCircle.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORRaisedId.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
using SweepSurfacesExtCcv = std::unique_ptr<KORFrFCompositeCurve>;

// The pieces of one creation, deleted together (the first owns the guide piece).
struct SweepSurfacesExtPieces
{
  KORExtrudedSweepSurface** pieces = nullptr;
  long count = 0;
  ~SweepSurfacesExtPieces()
  {
    for (long i = count - 1; i >= 0; --i)
      delete pieces[i];
    delete[] pieces;
  }
};

// (profile parameter, guide parameter) to the point of the piece's surface.
KORMathPoint SweepSurfacesExtPointAt(KORExtrudedSweepSurface& ioPiece, double iP, double iS, const KORCurve* iProfile,
                             const KORCurve* iGuide)
{
  const KORCrvParam p(iP, KORFrFLimitsOf(iProfile).GetStartParam());
  const KORCrvParam s(iS, KORFrFLimitsOf(iGuide).GetStartParam());
  KORSurParam uv;
  ioPiece.GetEquivalentPoints(1, &p, &s, &uv);
  KORMathPoint point;
  ioPiece.GetSurface()->EvalPoint(uv, point);
  return point;
}

double SweepSurfacesExtAt(const KORCrvLimits& iLimits, int iK, int iN)
{
  double low = 0., high = 0.;
  iLimits.GetExtremities(low, high);
  return low + (high - low) * iK / iN;
}

// A profile of two curves: a cubic in a tilted plane and a segment leaving it.
struct SweepSurfacesExtProfile
{
  explicit SweepSurfacesExtProfile(const KORFrFTestContainer& iContainer)
  {
    const KORFrFCouplingFrame f;
    cubic = iContainer.Nurbs(3, {f.At(0.0, 0.0, 0.0), f.At(0.3, 1.0, 0.2), f.At(0.9, 1.4, -0.3), f.At(1.5, 0.5, 0.1)});
    segment = iContainer.Segment(f.At(1.5, 0.5, 0.1), f.At(2.0, -0.5, 0.4));
    KORCurve* curves[2] = {cubic, segment};
    ccv.reset(CreateCompositeCurve(2, curves));
  }
  KORCurve* cubic = nullptr;
  KORCurve* segment = nullptr;
  SweepSurfacesExtCcv ccv;
};
} // namespace

// Along a straight guide curve each piece is its profile curve, placed, translated along the guide:
// every (profile, guide) pair maps onto the point placement(profile(p)) + (G(s) - G(s0)), on the guide as
// given and on the reversed guide.
TEST(KORExtrudedSweepSurface, LinePiecesTranslateThePlacedProfile)
{
  KORFrFTestContainer container;
  const SweepSurfacesExtProfile profile(container);
  const KORMathPoint a(-2.0, 1.0, 3.0), b(1.0, 5.0, 3.5), c(4.0, 6.0, 1.0);
  KORCurve* legs[2] = {container.Segment(a, b), container.Segment(b, c)};
  SweepSurfacesExtCcv guide(CreateCompositeCurve(2, legs));
  SweepSurfacesExtCcv reversed(KORFrFInvertACCV(guide.get()));
  KORMathTransformation placement(0.7, KORMathLine(KORMathPoint(1.0, -1.0, 2.0), KORMathVector(1.0, 2.0, -2.0)));
  const KORCurve* curves[2] = {profile.cubic, profile.segment};

  struct Case
  {
    KORFrFCompositeCurve* guide;
    long index;
  };
  for (const Case& k : {Case{guide.get(), 1}, Case{reversed.get(), 0}})
  {
    SweepSurfacesExtPieces made;
    made.pieces = CreateExtrudedSweepSurfaceByLine(container.Factory(), profile.ccv.get(), k.guide, k.index, &placement);
    made.count = 2;
    const KORCurve* guideCurve = k.guide->GetOneCurve(k.index);
    const KORMathPoint g0 = guideCurve->EvalPoint(KORFrFLimitsOf(guideCurve).GetStartParam());
    for (long i = 0; i < 2; ++i)
    {
      KORExtrudedSweepSurface& piece = *made.pieces[i];
      EXPECT_EQ(piece.GetSurface(), nullptr);
      piece.GetResult();
      ASSERT_NE(piece.GetSupportSurface(), nullptr);
      double worst = 0.;
      for (int pk = 0; pk <= 20; ++pk)
        for (int sk = 0; sk <= 20; ++sk)
        {
          const double p = SweepSurfacesExtAt(KORFrFLimitsOf(curves[i]), pk, 20);
          const double s = SweepSurfacesExtAt(KORFrFLimitsOf(guideCurve), sk, 20);
          const KORMathPoint expected = placement * curves[i]->EvalPoint(KORCrvParam(p, KORFrFLimitsOf(curves[i]).GetStartParam())) +
                                        (guideCurve->EvalPoint(KORCrvParam(s, KORFrFLimitsOf(guideCurve).GetStartParam())) - g0);
          worst = std::max(worst, SweepSurfacesExtPointAt(piece, p, s, curves[i], guideCurve).DistanceTo(expected));
        }
      EXPECT_LT(worst, 1e-12) << "piece " << i << " on guide index " << k.index;
    }
  }
}

// Along a circular guide the exact piece of a circle profile in a meridian plane is a torus: every
// point of the mapped grid satisfies |sqrt((rho - a)^2 + z^2) - R| < 1e-12 and turns with the guide.
TEST(KORExtrudedSweepSurface, CirclePieceOfACircleIsATorus)
{
  KORFrFTestContainer container;
  const KORFrFCouplingFrame f;
  const double a = 3.0, radius = 0.8, start = 0.3, end = 2.0;
  KORCurve* arc = f.Arc(container.Factory(), 0.0, 0.0, a, start, end);
  SweepSurfacesExtCcv guide(CreateCompositeCurve(arc));
  const KORMathVector toStart = std::cos(start) * f.u + std::sin(start) * f.v;
  KORCurve* circle = container.Factory()->CreateCircle(radius, KORMathPlane(f.At(0.0, 0.0) + a * toStart, toStart, f.w),
                                                       0.0, 2.0 * std::numbers::pi);
  SweepSurfacesExtCcv profile(CreateCompositeCurve(circle));
  KORMathAxis ignored;
  SweepSurfacesExtPieces made;
  made.pieces = CreateExtrudedSweepSurfaceByCircle(container.Factory(), profile.get(), guide.get(), 0, nullptr, ignored);
  made.count = 1;
  KORExtrudedSweepSurface& piece = *made.pieces[0];
  piece.GetResult();
  ASSERT_NE(piece.GetSupportSurface(), nullptr);
  const auto* byCircle = static_cast<KORExtrudedSweepSurfaceByCircle*>(&piece);
  EXPECT_LT(byCircle->GetAxis().GetOrigin().DistanceTo(f.At(0.0, 0.0)), 1e-12);
  EXPECT_LT((byCircle->GetAxis().GetThirdDirection() - f.w).Norm(), 1e-12);

  double worstTorus = 0., worstTurn = 0.;
  for (int pk = 0; pk <= 20; ++pk)
    for (int sk = 0; sk <= 20; ++sk)
    {
      const double p = SweepSurfacesExtAt(KORFrFLimitsOf(circle), pk, 20);
      const double s = SweepSurfacesExtAt(KORFrFLimitsOf(arc), sk, 20);
      const KORMathPoint x = SweepSurfacesExtPointAt(piece, p, s, circle, arc);
      const KORMathVector local = x - f.At(0.0, 0.0);
      const double z = local * f.w;
      const double rho = std::hypot(local * f.u, local * f.v);
      worstTorus = std::max(worstTorus, std::fabs(std::hypot(rho - a, z) - radius));
      // The point turns about the axis with the guide point from the profile's meridian.
      const KORMathPoint g = arc->EvalPoint(KORCrvParam(s, KORFrFLimitsOf(arc).GetStartParam()));
      const KORMathVector gl = g - f.At(0.0, 0.0);
      const double turn = std::atan2(local * f.v, local * f.u) - std::atan2(gl * f.v, gl * f.u);
      worstTurn = std::max(worstTurn, std::fabs(std::remainder(turn, 2.0 * std::numbers::pi)));
    }
  EXPECT_LT(worstTorus, 1e-12);
  EXPECT_LT(worstTurn, 1e-12);
}

// The linear map follows the orientations: a negated guide orientation exchanges the v range, so the
// guide's start comes to the other side; the parametrization copy is the caller's.
TEST(KORExtrudedSweepSurface, GuideOrientationExchangesTheGuideRange)
{
  KORFrFTestContainer container;
  const SweepSurfacesExtProfile profile(container);
  KORCurve* line = container.Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(0.0, 0.0, 5.0));
  SweepSurfacesExtCcv guide(CreateCompositeCurve(line));
  SweepSurfacesExtPieces made;
  made.pieces = CreateExtrudedSweepSurfaceByLine(container.Factory(), profile.ccv.get(), guide.get(), 0, nullptr);
  made.count = 2;
  KORExtrudedSweepSurface& piece = *made.pieces[0];
  piece.GetResult();
  const double p = SweepSurfacesExtAt(KORFrFLimitsOf(profile.cubic), 1, 4);
  const KORCrvLimits guideLimits = KORFrFLimitsOf(line);
  const KORMathPoint before = SweepSurfacesExtPointAt(piece, p, guideLimits.GetLowParam(), profile.cubic, line);
  piece.NegateGuideOrientation();
  const KORMathPoint after = SweepSurfacesExtPointAt(piece, p, guideLimits.GetLowParam(), profile.cubic, line);
  EXPECT_LT(std::fabs((after - before).GetZ() - 5.0), 1e-12);
  int regular = 0, linear = 0, po = 0, go = 0;
  unsigned char swap = 0;
  KORMathTransformation2D* map = nullptr;
  piece.GetParametrization(regular, linear, po, go, swap, map);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(linear, 1);
  delete map;
}

// Bad input is refused before anything is made: missing curves, a guide index out of range, a
// straight guide of no length, a guide that is not a circle for the circle creator.
TEST(KORExtrudedSweepSurface, BadInputIsRefused)
{
  KORFrFTestContainer container;
  const SweepSurfacesExtProfile profile(container);
  KORCurve* line = container.Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(0.0, 0.0, 5.0));
  SweepSurfacesExtCcv straight(CreateCompositeCurve(line));
  SweepSurfacesExtCcv closed(CreateCompositeCurve(container.Arc(KORMathPoint(1.0, 1.0, 1.0), 2.0, 0.0, 2.0 * std::numbers::pi)));
  KORMathAxis frame;
  KORGeoFactory* factory = container.Factory();
  KORFrFCompositeCurve* p = profile.ccv.get();
  struct Case
  {
    std::function<void()> create;
    unsigned int id;
  };
  const std::vector<Case> cases = {
    {[&] { CreateExtrudedSweepSurface(nullptr, p, straight.get(), 0, nullptr, 0); }, 0x20003u},
    {[&] { CreateExtrudedSweepSurface(factory, nullptr, straight.get(), 0, nullptr, 0); }, 0x20003u},
    {[&] { CreateExtrudedSweepSurfaceByLine(factory, p, nullptr, 0, nullptr); }, 0x20003u},
    {[&] { CreateExtrudedSweepSurfaceByLine(factory, p, straight.get(), 1, nullptr); }, 0x20008u},
    {[&] { CreateExtrudedSweepSurfaceByLine(factory, p, closed.get(), 0, nullptr); }, 0x20008u},
    {[&] { CreateExtrudedSweepSurfaceByCircle(factory, p, straight.get(), 0, nullptr, frame); }, 0x2000cu},
    {[&] { CreateExtrudedSweepSurfaceByCircle(factory, p, straight.get(), -1, nullptr, frame); }, 0x20008u},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(cases[i].create), cases[i].id) << "case " << i;
}

// Marched pieces count their equivalent-point calls; one without a surface writes nothing.
TEST(KORExtrudedSweepSurface, MarchedPieceWithoutSurfaceAnswersNothing)
{
  KORFrFTestContainer container;
  const SweepSurfacesExtProfile profile(container);
  KORCurve* line = container.Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(0.0, 0.0, 5.0));
  SweepSurfacesExtCcv guide(CreateCompositeCurve(line));
  SweepSurfacesExtPieces made;
  made.pieces = CreateExtrudedSweepSurface(container.Factory(), profile.ccv.get(), guide.get(), 0, nullptr, 0);
  made.count = 2;
  KORExtrudedSweepSurface& piece = *made.pieces[1];
  EXPECT_EQ(piece.GetProfileIndex(), 1);
  EXPECT_EQ(piece.GetGuideIndex(), 0);
  const KORCrvParam pp = KORFrFLimitsOf(profile.segment).GetStartParam();
  const KORCrvParam gp = KORFrFLimitsOf(line).GetStartParam();
  KORSurParam untouched;
  untouched.SetLocalParamU(7.0);
  const int before = KORExtrudedSweepSurface::_DbgGetEquivalentPointsCount;
  piece.GetEquivalentPoints(1, &pp, &gp, &untouched);
  piece.GetEquivalentPoints(1, &pp, &gp, &untouched);
  EXPECT_EQ(KORExtrudedSweepSurface::_DbgGetEquivalentPointsCount, before + 2);
  EXPECT_EQ(untouched.GetLocalParamU(), 7.0);
  EXPECT_EQ(piece.CreateParallelPCurve(pp, KORFrFLimitsOf(line)), nullptr);
}

// The exact surface of a free-form profile curve stays whole in the container after its pieces go, and
// survives a save and a load.
TEST(KORExtrudedSweepSurface, ExactSurfaceOutlivesItsPieces)
{
  KORFrFTestContainer container;
  const SweepSurfacesExtProfile profile(container);
  KORCurve* line = container.Segment(KORMathPoint(1.0, 0.0, 0.0), KORMathPoint(1.0, 2.0, 5.0));
  SweepSurfacesExtCcv guide(CreateCompositeCurve(line));
  unsigned long tag = 0;
  KORSurParam uv;
  KORMathPoint expected;
  {
    SweepSurfacesExtPieces made;
    made.pieces = CreateExtrudedSweepSurfaceByLine(container.Factory(), profile.ccv.get(), guide.get(), 0, nullptr);
    made.count = 2;
    made.pieces[0]->GetResult();
    KORSurface* surface = made.pieces[0]->GetSupportSurface();
    ASSERT_NE(surface, nullptr);
    tag = surface->GetPersistentTag();
    KORSurLimits limits;
    surface->GetLimits(limits);
    uv = KORSurParam(0.3, 0.7, limits);
    surface->EvalPoint(uv, expected);
  }
  auto* kept = dynamic_cast<KORSurface*>(container.Factory()->FindObjectFromTag(tag));
  ASSERT_NE(kept, nullptr);
  KORMathPoint point;
  kept->EvalPoint(uv, point);
  EXPECT_EQ(point.DistanceTo(expected), 0.0);
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  KORSurParam at;
  back->CreateParam(uv.GetParamU(), uv.GetParamV(), at);
  back->EvalPoint(at, point);
  EXPECT_LT(point.DistanceTo(expected), 1e-12);
  KORCloseTOVContainer(reloaded);
}
