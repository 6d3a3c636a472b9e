#include "SweepOperators/KORCrvUnspecSweepMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORConstantLaw.h"
#include "KORGeoFactory.h"
#include "KORLinearLaw.h"
#include "KORPlane.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSweepSurface.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// Scenes in a frame tilted off every canonical direction and moved off the origin: local (x, y, z).
KORMathAxis CrvUnspecSweepTTilted()
{
  const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
  const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
  return KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
}

struct CrvUnspecSweepTRemover
{
  void operator()(KORCrvUnspecSweep* iSweep) const
  {
    KORCrvUnspecSweep* sweep = iSweep;
    Remove(sweep);
  }
};
using CrvUnspecSweepTOperator = std::unique_ptr<KORCrvUnspecSweep, CrvUnspecSweepTRemover>;

class CrvUnspecSweepTScene
{
public:
  CrvUnspecSweepTScene() = default;
  ~CrvUnspecSweepTScene()
  {
    for (KORFrFCompositeCurve*& ccv : _owned)
      Remove(ccv);
  }
  CrvUnspecSweepTScene(const CrvUnspecSweepTScene&) = delete;
  CrvUnspecSweepTScene& operator=(const CrvUnspecSweepTScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORMathPoint At(double iX, double iY, double iZ) const { return _axis.EvalPoint(iX, iY, iZ); }
  KORMathVector Along(double iX, double iY, double iZ) const { return At(iX, iY, iZ) - _axis.GetOrigin(); }

  KORFrFCompositeCurve* Keep(KORFrFCompositeCurve* iCcv)
  {
    _owned.push_back(iCcv);
    return iCcv;
  }
  // A straight guide along local z from z0 to z1.
  KORFrFCompositeCurve* Straight(double iZ0, double iZ1)
  {
    return Keep(CreateCompositeCurve(Factory()->CreateLine(At(0., 0., iZ0), At(0., 0., iZ1))));
  }
  // The line along z from 0 to iLength, then the arc of radius iRadius tangent to it turning towards +x
  // about the axis parallel to y through (iRadius, 0, iLength), a quarter turn.
  KORFrFCompositeCurve* LineThenArc(double iLength, double iRadius)
  {
    KORCurve* line = Factory()->CreateLine(At(0., 0., 0.), At(0., 0., iLength));
    const KORMathPlane plane(At(iRadius, 0., iLength), Along(-1., 0., 0.), Along(0., 0., 1.));
    KORCurve* arc = Factory()->CreateCircle(iRadius, plane, 0., M_PI / 2.);
    KORCurve* curves[2] = {line, arc};
    return Keep(CreateCompositeCurve(2, curves));
  }
  // The circle of radius iRadius about the point z of the guide along z, in the plane normal to z.
  KORFrFCompositeCurve* Ring(double iZ, double iRadius)
  {
    const KORMathPlane plane(At(0., 0., iZ), Along(1., 0., 0.), Along(0., 1., 0.));
    return Keep(CreateCompositeCurve(Factory()->CreateCircle(iRadius, plane, 0., 2. * M_PI)));
  }
  // A cubic Bezier in the plane z = iZ, an open wavy profile.
  KORFrFCompositeCurve* Wave(double iZ)
  {
    const std::vector<KORMathPoint> poles = {At(-1., 0.2, iZ), At(-0.3, 1.1, iZ), At(0.4, -0.6, iZ),
                                             At(1.2, 0.5, iZ)};
    return Keep(CreateCompositeCurve(_container.Nurbs(3, poles)));
  }
  // The line along z from 0 to 4, then a cubic leaving it tangentially and bending towards x and y.
  KORFrFCompositeCurve* LineThenBent()
  {
    KORCurve* line = Factory()->CreateLine(At(0., 0., 0.), At(0., 0., 4.));
    const std::vector<KORMathPoint> poles = {At(0., 0., 4.), At(0., 0., 6.), At(1.5, 0.8, 8.), At(3., 0.5, 9.)};
    KORCurve* curves[2] = {line, _container.Nurbs(3, poles)};
    return Keep(CreateCompositeCurve(2, curves));
  }
  // A cubic guide bending in x and y as it runs along z.
  KORFrFCompositeCurve* Bent()
  {
    const std::vector<KORMathPoint> poles = {At(0., 0., 0.), At(0., 0., 3.), At(1.5, 0.8, 6.), At(3., 0.5, 8.)};
    return Keep(CreateCompositeCurve(_container.Nurbs(3, poles)));
  }

private:
  KORFrFTestContainer _container;
  KORMathAxis _axis = CrvUnspecSweepTTilted();
  std::vector<KORFrFCompositeCurve*> _owned;
};

std::vector<KORExtrudedSweepSurface*> CrvUnspecSweepTPieces(KORCrvUnspecSweep& ioSweep)
{
  std::vector<KORExtrudedSweepSurface*> pieces;
  ioSweep.BeginningExtrudedSweep();
  while (ioSweep.NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** row = ioSweep.GetExtrudedSurfaces();
    for (long i = 0; row && i < ioSweep.GetNumberOfExtrudedSurfaces(); ++i)
      pieces.push_back(row[i]);
  }
  return pieces;
}

KORMathPoint CrvUnspecSweepTPoint(const KORSurface& iSurface, double iU, double iV)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam param;
  iSurface.CreateParam(u0 + iU * (u1 - u0), v0 + iV * (v1 - v0), param);
  KORMathPoint point;
  iSurface.EvalPoint(param, point);
  return point;
}

double CrvUnspecSweepTDistance(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, const KORMathPoint& iPoint)
{
  KORFrFDistanceMinPtCcv distance(iFactory, iCcv, iPoint);
  distance.Run();
  return distance.GetDistance();
}

// Over a 20 x 20 grid of a surface swept by translating the profile: the extent along iZ (from iOrigin)
// and the largest distance to the profile of the points moved back along iShift per unit of that extent.
struct CrvUnspecSweepTTranslation
{
  double lowest = 1e9;
  double highest = -1e9;
  double offProfile = 0.;
};

CrvUnspecSweepTTranslation CrvUnspecSweepTTranslated(KORGeoFactory* iFactory, const KORSurface& iSurface,
                                                     KORFrFCompositeCurve* iProfile, const KORMathPoint& iOrigin,
                                                     const KORMathVector& iZ, const KORMathVector& iShift)
{
  CrvUnspecSweepTTranslation result;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      const KORMathPoint p = CrvUnspecSweepTPoint(iSurface, i / 19., j / 19.);
      const double height = (p - iOrigin) * iZ;
      result.lowest = std::min(result.lowest, height);
      result.highest = std::max(result.highest, height);
      result.offProfile =
        std::max(result.offProfile, CrvUnspecSweepTDistance(iFactory, iProfile, p - height * iShift));
    }
  return result;
}

// Runs the sweep: its one plain surface, or null when it made another count.
const KORSurface* CrvUnspecSweepTRunOne(KORCrvUnspecSweep& ioSweep)
{
  ioSweep.Run();
  ioSweep.BeginningSweep();
  if (!ioSweep.NextSweep() || ioSweep.GetNumberOfSurfaces() != 1)
    return nullptr;
  return ioSweep.GetSurfaces()[0];
}

// The id of the free-form input error a call raises, 0 when none, 1 for any other error.
unsigned long CrvUnspecSweepTRaised(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  catch (const KORError&)
  {
    return 1;
  }
  return 0;
}

int CrvUnspecSweepTGuideOrientation(const KORExtrudedSweepSurface& iPiece)
{
  int regular = 0, linear = 0, profile = 0, guide = 0;
  unsigned char swap = 0;
  KORMathTransformation2D* map = nullptr;
  iPiece.GetParametrization(regular, linear, profile, guide, swap, map);
  delete map;
  return guide;
}
} // namespace

TEST(KORCrvUnspecSweep, StraightGuideGivesOneExactPieceThatTranslatesTheProfile)
{
  CrvUnspecSweepTScene scene;
  KORFrFCompositeCurve* profile = scene.Wave(0.);
  CrvUnspecSweepTOperator sweep(CreateCanonicCrvUnspecSweep(scene.Factory(), scene.Straight(0., 6.), profile, 1, BASIC));
  auto* mk2 = static_cast<KORCrvUnspecSweepMk2*>(sweep.get());
  ASSERT_NE(mk2->GetCanonicTypes(), nullptr);
  EXPECT_EQ(mk2->GetCanonicTypes()[0], 1);
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 1);
  const std::vector<KORExtrudedSweepSurface*> pieces = CrvUnspecSweepTPieces(*sweep);
  ASSERT_EQ(pieces.size(), 1u);
  const KORSurface* surface = pieces[0]->GetSurface();
  ASSERT_NE(surface, nullptr);
  // An exact piece has nothing to check against.
  EXPECT_EQ(sweep->GetSweepChecker(), nullptr);
  const KORMathVector along = scene.Along(0., 0., 1.);
  double lowest = 1e9, highest = -1e9;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      const KORMathPoint p = CrvUnspecSweepTPoint(*surface, i / 19., j / 19.);
      const double z = (p - scene.At(0., 0., 0.)) * along;
      lowest = std::min(lowest, z);
      highest = std::max(highest, z);
      // Moved back along the guide onto the profile's plane, the point lies on the profile.
      const KORMathPoint back = p - z * along;
      EXPECT_LT(CrvUnspecSweepTDistance(scene.Factory(), profile, back), 1e-9) << i << " " << j;
    }
  EXPECT_NEAR(lowest, 0., 1e-12);
  EXPECT_NEAR(highest, 6., 1e-12);
}

TEST(KORCrvUnspecSweep, LineThenTangentArcGivesACylinderAndATorusPiece)
{
  CrvUnspecSweepTScene scene;
  const double radius = 0.5;
  const double bend = 3.;
  const double length = 4.;
  CrvUnspecSweepTOperator sweep(
    CreateCanonicCrvUnspecSweep(scene.Factory(), scene.LineThenArc(length, bend), scene.Ring(0., radius), 1, BASIC));
  auto* mk2 = static_cast<KORCrvUnspecSweepMk2*>(sweep.get());
  ASSERT_NE(mk2->GetCanonicTypes(), nullptr);
  EXPECT_EQ(mk2->GetCanonicTypes()[0], 1);
  EXPECT_EQ(mk2->GetCanonicTypes()[1], 2);
  const std::vector<KORExtrudedSweepSurface*> pieces = CrvUnspecSweepTPieces(*sweep);
  ASSERT_EQ(pieces.size(), 2u);
  const KORMathVector z = scene.Along(0., 0., 1.);
  const KORMathVector normal = scene.Along(0., 1., 0.);
  const KORMathPoint centre = scene.At(bend, 0., length);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      // The line piece: a cylinder of the profile's radius about the line.
      const KORMathPoint p = CrvUnspecSweepTPoint(*pieces[0]->GetSurface(), i / 19., j / 19.);
      const KORMathVector d = p - scene.At(0., 0., 0.);
      const KORMathVector across = d - (d * z) * z;
      EXPECT_NEAR(across.Norm(), radius, 1e-12);
      EXPECT_GT(d * z, -1e-12);
      EXPECT_LT(d * z, length + 1e-12);
      // The arc piece: a torus about the arc's axis.
      const KORMathPoint q = CrvUnspecSweepTPoint(*pieces[1]->GetSurface(), i / 19., j / 19.);
      const KORMathVector e = q - centre;
      const double h = e * normal;
      const double rho = (e - h * normal).Norm();
      EXPECT_NEAR(std::sqrt((rho - bend) * (rho - bend) + h * h), radius, 1e-12);
    }
}

TEST(KORCrvUnspecSweep, BentGuideGivesMarchedSurfacesAroundTheGuide)
{
  CrvUnspecSweepTScene scene;
  const double radius = 0.3;
  KORFrFCompositeCurve* guide = scene.Bent();
  for (int canonic = 0; canonic < 2; ++canonic)
  {
    KORFrFCompositeCurve* ring = scene.Ring(0., radius);
    CrvUnspecSweepTOperator sweep(canonic ? CreateCanonicCrvUnspecSweep(scene.Factory(), guide, ring, 1, BASIC)
                                          : CreateCrvUnspecSweep(scene.Factory(), guide, ring, 1, BASIC));
    std::vector<const KORSurface*> surfaces;
    if (canonic)
    {
      EXPECT_EQ(static_cast<KORCrvUnspecSweepMk2*>(sweep.get())->GetCanonicTypes()[0], 0);
      for (KORExtrudedSweepSurface* piece : CrvUnspecSweepTPieces(*sweep))
        surfaces.push_back(piece->GetSurface());
    }
    else
    {
      sweep->BeginningSweep();
      while (sweep->NextSweep())
        for (long k = 0; k < sweep->GetNumberOfSurfaces(); ++k)
          surfaces.push_back(sweep->GetSurfaces()[k]);
    }
    ASSERT_EQ(surfaces.size(), 1u) << canonic;
    ASSERT_NE(surfaces[0], nullptr) << canonic;
    // An orthogonal frame keeps the ring in the guide's normal planes: every point at the radius.
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
        EXPECT_NEAR(CrvUnspecSweepTDistance(scene.Factory(), guide, CrvUnspecSweepTPoint(*surfaces[0], i / 19., j / 19.)),
                    radius, 1e-3)
          << canonic << " " << i << " " << j;
  }
}

namespace
{
struct CrvUnspecSweepTFrameRemover
{
  void operator()(KORFrFMovingFrame* iFrame) const
  {
    KORFrFMovingFrame* frame = iFrame;
    Remove(frame);
  }
};
using CrvUnspecSweepTFrame = std::unique_ptr<KORFrFMovingFrame, CrvUnspecSweepTFrameRemover>;
} // namespace

TEST(KORCrvUnspecSweep, GuideAgainstTheSpineNegatesThePiecesGuideOrientation)
{
  CrvUnspecSweepTScene scene;
  KORFrFCompositeCurve* spine = scene.Straight(0., 6.);
  CrvUnspecSweepTFrame frame(CreateOrthoMovingFrame(spine));
  struct Case
  {
    double z0, z1;
    long orientation;
  };
  for (const Case c : {Case{0., 6., 1}, Case{6., 0., -1}})
  {
    CrvUnspecSweepTOperator sweep(
      CreateCanonicCrvUnspecSweep(scene.Factory(), scene.Straight(c.z0, c.z1), scene.Wave(0.), 1, ADVANCED));
    sweep->SetMovingFrame(frame.get());
    sweep->Run();
    auto* mk2 = static_cast<KORCrvUnspecSweepMk2*>(sweep.get());
    // A spine forbids the exact pieces.
    ASSERT_NE(mk2->GetCanonicTypes(), nullptr);
    EXPECT_EQ(mk2->GetCanonicTypes()[0], 0);
    EXPECT_EQ(mk2->GetGuideOrientation(), c.orientation);
    const std::vector<KORExtrudedSweepSurface*> pieces = CrvUnspecSweepTPieces(*sweep);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(CrvUnspecSweepTGuideOrientation(*pieces[0]), c.orientation) << c.z0;
    ASSERT_NE(pieces[0]->GetSurface(), nullptr);
  }
}

TEST(KORCrvUnspecSweep, ExactAndMarchedPiecesSurviveSaveAndLoad)
{
  CrvUnspecSweepTScene scene;
  CrvUnspecSweepTOperator exact(
    CreateCanonicCrvUnspecSweep(scene.Factory(), scene.LineThenArc(4., 3.), scene.Ring(0., 0.5), 1, BASIC));
  CrvUnspecSweepTOperator marched(CreateCrvUnspecSweep(scene.Factory(), scene.Bent(), scene.Wave(0.), 1, BASIC));
  std::vector<KORSurface*> surfaces;
  for (KORExtrudedSweepSurface* piece : CrvUnspecSweepTPieces(*exact))
    surfaces.push_back(piece->GetSurface());
  marched->BeginningSweep();
  while (marched->NextSweep())
    for (long k = 0; k < marched->GetNumberOfSurfaces(); ++k)
      surfaces.push_back(marched->GetSurfaces()[k]);
  ASSERT_EQ(surfaces.size(), 3u);
  std::stringstream stream;
  KORSaveTOVContainer(scene.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORSurface* surface : surfaces)
  {
    ASSERT_NE(surface, nullptr);
    const auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
        EXPECT_LT(CrvUnspecSweepTPoint(*back, i / 19., j / 19.).DistanceTo(CrvUnspecSweepTPoint(*surface, i / 19., j / 19.)),
                  1e-12);
  }
  KORCloseTOVContainer(reloaded);
}

TEST(KORCrvUnspecSweep, BadInputRaisesBeforeAnythingIsMade)
{
  CrvUnspecSweepTScene scene;
  KORGeoFactory* factory = scene.Factory();
  KORFrFCompositeCurve* guide = scene.Straight(0., 5.);
  KORFrFCompositeCurve* profile = scene.Wave(0.);
  // A guide whose poles all coincide has no length.
  const std::vector<KORMathPoint> still(4, scene.At(1., 1., 1.));
  KORFrFTestContainer other;
  KORFrFCompositeCurve* point = scene.Keep(CreateCompositeCurve(other.Nurbs(3, still)));
  struct Case
  {
    const char* name;
    std::function<KORCrvUnspecSweep*()> make;
    unsigned long id;
  };
  const std::vector<Case> cases = {
    {"null factory", [&] { return CreateCrvUnspecSweep(nullptr, guide, profile, 1, BASIC); }, 0x20003},
    {"null guide", [&] { return CreateCanonicCrvUnspecSweep(factory, nullptr, profile, 1, BASIC); }, 0x20003},
    {"null profile", [&] { return CreateCrvUnspecSweep(factory, guide, nullptr, 1, BASIC); }, 0x20003},
    {"null source", [&] { return CreateCrvUnspecSweep(static_cast<KORCrvUnspecSweep*>(nullptr), BASIC); }, 0x20003},
    {"zero-length profile", [&] { return CreateCrvUnspecSweep(factory, guide, point, 1, BASIC); }, 0x20008},
    {"zero-length guide", [&] { return CreateCanonicCrvUnspecSweep(factory, point, profile, 1, BASIC); }, 0x20008},
  };
  for (const Case& c : cases)
  {
    KORCrvUnspecSweep* made = nullptr;
    EXPECT_EQ(CrvUnspecSweepTRaised([&] { made = c.make(); }), c.id) << c.name;
    EXPECT_EQ(made, nullptr) << c.name;
    Remove(made);
  }
}

TEST(KORCrvUnspecSweep, OptionsCopyAndCanonicRecognition)
{
  CrvUnspecSweepTScene scene;
  KORFrFCompositeCurve* guide = scene.LineThenArc(4., 3.);
  CrvUnspecSweepTOperator sweep(CreateCanonicCrvUnspecSweep(scene.Factory(), guide, scene.Ring(0., 0.5), 1, ADVANCED));
  auto* mk2 = static_cast<KORCrvUnspecSweepMk2*>(sweep.get());
  EXPECT_STREQ(sweep->IsA(), "KORCrvUnspecSweep");
  EXPECT_TRUE(sweep->IsAKindOf("KORGeneralizedSweepSurface"));
  sweep->SetProfilePositionType(5);
  EXPECT_EQ(mk2->GetProfilePositionType(), 1);
  sweep->Run();
  EXPECT_EQ(mk2->GetCanonicTypes()[1], 2);
  // Recognition off: every piece is marched and the checker measures them, profile row 0 at t = 0.
  sweep->SetCanonicMode(0);
  sweep->Run();
  ASSERT_NE(mk2->GetCanonicTypes(), nullptr);
  EXPECT_EQ(mk2->GetCanonicTypes()[0], 0);
  EXPECT_EQ(mk2->GetCanonicTypes()[1], 0);
  for (KORExtrudedSweepSurface* piece : CrvUnspecSweepTPieces(*sweep))
    EXPECT_NE(piece->GetSurface(), nullptr);
  EXPECT_NE(sweep->GetSweepChecker(), nullptr);
  // A copy is plain, placed by type 0, and runs on its own.
  CrvUnspecSweepTOperator copy(CreateCrvUnspecSweep(sweep.get(), BASIC));
  auto* copied = static_cast<KORCrvUnspecSweepMk2*>(copy.get());
  EXPECT_FALSE(copied->IsCanonic());
  EXPECT_EQ(copied->GetProfilePositionType(), 0);
  EXPECT_EQ(copied->GetCanonicTypes(), nullptr);
  EXPECT_EQ(copy->GetGuide(), guide);
  // Plain operators ignore the canonic mode.
  copy->SetCanonicMode(1);
  copy->Run();
  EXPECT_EQ(copied->GetCanonicTypes(), nullptr);
  copy->BeginningSweep();
  ASSERT_TRUE(copy->NextSweep());
  ASSERT_EQ(copy->GetNumberOfSurfaces(), 1);
  EXPECT_NE(copy->GetSurfaces()[0], nullptr);
}

TEST(KORCrvUnspecSweep, MarchedPieceAfterAnExactPieceFollowsItsOwnGuideCurve)
{
  CrvUnspecSweepTScene scene;
  const double radius = 0.3;
  KORFrFCompositeCurve* guide = scene.LineThenBent();
  CrvUnspecSweepTOperator sweep(CreateCanonicCrvUnspecSweep(scene.Factory(), guide, scene.Ring(0., radius), 1, BASIC));
  const long* types = static_cast<KORCrvUnspecSweepMk2*>(sweep.get())->GetCanonicTypes();
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types[0], 1);
  EXPECT_EQ(types[1], 0);
  const std::vector<KORExtrudedSweepSurface*> pieces = CrvUnspecSweepTPieces(*sweep);
  ASSERT_EQ(pieces.size(), 2u);
  KORFrFCompositeCurve* bent = scene.Keep(CreateCompositeCurve(guide->GetOneCurve(1), guide->GetOneCrvLimits(1)));
  for (size_t k = 0; k < pieces.size(); ++k)
  {
    ASSERT_NE(pieces[k]->GetSurface(), nullptr) << k;
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
      {
        const KORMathPoint p = CrvUnspecSweepTPoint(*pieces[k]->GetSurface(), i / 19., j / 19.);
        EXPECT_NEAR(CrvUnspecSweepTDistance(scene.Factory(), guide, p), radius, 1e-3) << k << " " << i << " " << j;
        // The marched piece lies around its own guide curve, not around the line.
        if (k == 1)
        {
          EXPECT_NEAR(CrvUnspecSweepTDistance(scene.Factory(), bent, p), radius, 1e-3) << i << " " << j;
        }
      }
  }
}

TEST(KORCrvUnspecSweep, OnlyAConstantAngleFromAPlaneKeepsTheExactPiece)
{
  CrvUnspecSweepTScene scene;
  KORGeoFactory* factory = scene.Factory();
  KORFrFCompositeCurve* guide = scene.Straight(0., 6.);
  // The plane through the guide and local x.
  KORPlane* plane = factory->CreatePlane(KORMathPlane(scene.At(0., 0., 0.), scene.Along(1., 0., 0.), scene.Along(0., 0., 1.)));
  KORCurve* notASurface = factory->CreateLine(scene.At(0., 0., 0.), scene.At(1., 0., 0.));
  struct Case
  {
    const char* name;
    KORLaw* law;
    long type;
  };
  const std::vector<Case> cases = {
    {"no law", nullptr, 1},
    {"constant law", factory->CreateConstantLaw(0., 1., 0.3), 1},
    {"linear law", factory->CreateLinearLaw(0., 0., 1., 0.8), 0},
  };
  for (const Case& c : cases)
  {
    CrvUnspecSweepTOperator sweep(CreateCanonicCrvUnspecSweep(factory, guide, scene.Wave(0.), 1, ADVANCED));
    // A reference that is no surface is ignored.
    sweep->SetReference(notASurface);
    if (c.law)
      sweep->SetAngleLaw(c.law, plane);
    sweep->Run();
    const long* types = static_cast<KORCrvUnspecSweepMk2*>(sweep.get())->GetCanonicTypes();
    ASSERT_NE(types, nullptr) << c.name;
    EXPECT_EQ(types[0], c.type) << c.name;
    const std::vector<KORExtrudedSweepSurface*> pieces = CrvUnspecSweepTPieces(*sweep);
    ASSERT_EQ(pieces.size(), 1u) << c.name;
    EXPECT_NE(pieces[0]->GetSurface(), nullptr) << c.name;
  }
}

TEST(KORCrvUnspecSweep, ProfilePlaneMeetingTheGuidePlacesTheProfileThere)
{
  CrvUnspecSweepTScene scene;
  KORGeoFactory* factory = scene.Factory();
  KORFrFCompositeCurve* guide = scene.Straight(0., 6.);
  // The wave in the normal plane at z = 2: placed there, the exact piece is the wave run along the whole guide.
  KORFrFCompositeCurve* profile = scene.Wave(2.);
  CrvUnspecSweepTOperator sweep(CreateCanonicCrvUnspecSweep(factory, guide, profile, 2, BASIC));
  const std::vector<KORExtrudedSweepSurface*> pieces = CrvUnspecSweepTPieces(*sweep);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_NE(pieces[0]->GetSurface(), nullptr);
  const KORMathVector along = scene.Along(0., 0., 1.);
  double lowest = 1e9, highest = -1e9;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      const KORMathPoint p = CrvUnspecSweepTPoint(*pieces[0]->GetSurface(), i / 19., j / 19.);
      const double z = (p - scene.At(0., 0., 0.)) * along;
      lowest = std::min(lowest, z);
      highest = std::max(highest, z);
      EXPECT_LT(CrvUnspecSweepTDistance(factory, profile, p - (z - 2.) * along), 1e-9) << i << " " << j;
    }
  EXPECT_NEAR(lowest, 0., 1e-9);
  EXPECT_NEAR(highest, 6., 1e-9);
  // A profile in a plane along the guide, off it, never meets it.
  const std::vector<KORMathPoint> poles = {scene.At(5., -1., 1.), scene.At(5., 0., 2.), scene.At(5., 1., 1.5),
                                           scene.At(5., 2., 3.)};
  KORFrFTestContainer other;
  KORFrFCompositeCurve* aside = scene.Keep(CreateCompositeCurve(other.Nurbs(3, poles)));
  KORCrvUnspecSweep* made = nullptr;
  EXPECT_EQ(CrvUnspecSweepTRaised([&] { made = CreateCrvUnspecSweep(factory, guide, aside, 2, BASIC); }), 0x20018u);
  EXPECT_EQ(made, nullptr);
}

TEST(KORCrvUnspecSweep, SweepAlongASpineCoversAGuideOfSeveralCurves)
{
  CrvUnspecSweepTScene scene;
  KORGeoFactory* factory = scene.Factory();
  KORFrFCompositeCurve* spine = scene.Straight(0., 6.);
  CrvUnspecSweepTFrame frame(CreateOrthoMovingFrame(spine));
  KORCurve* curves[2] = {factory->CreateLine(scene.At(0.5, 0., 0.), scene.At(0.5, 0., 2.)),
                         factory->CreateLine(scene.At(0.5, 0., 2.), scene.At(0.5, 0., 6.))};
  KORFrFCompositeCurve* guide = scene.Keep(CreateCompositeCurve(2, curves));
  CrvUnspecSweepTOperator sweep(CreateCrvUnspecSweep(factory, guide, scene.Wave(0.), 1, ADVANCED));
  sweep->SetMovingFrame(frame.get());
  sweep->Run();
  sweep->BeginningSweep();
  ASSERT_TRUE(sweep->NextSweep());
  ASSERT_EQ(sweep->GetNumberOfSurfaces(), 1);
  const KORSurface* surface = sweep->GetSurfaces()[0];
  ASSERT_NE(surface, nullptr);
  const KORMathVector along = scene.Along(0., 0., 1.);
  double lowest = 1e9, highest = -1e9;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      const double z = (CrvUnspecSweepTPoint(*surface, i / 19., j / 19.) - scene.At(0., 0., 0.)) * along;
      lowest = std::min(lowest, z);
      highest = std::max(highest, z);
    }
  // From the guide's start to the end of its last curve, not of its first.
  EXPECT_NEAR(lowest, 0., 1e-3);
  EXPECT_NEAR(highest, 6., 1e-3);
}

// A copy given a new guide before any build sweeps along that guide, not along its source's.
TEST(KORCrvUnspecSweep, CopyGivenANewGuideSweepsAlongIt)
{
  CrvUnspecSweepTScene scene;
  KORFrFCompositeCurve* profile = scene.Wave(0.);
  CrvUnspecSweepTOperator source(CreateCrvUnspecSweep(scene.Factory(), scene.Straight(0., 6.), profile, 1, BASIC));
  CrvUnspecSweepTOperator copy(CreateCrvUnspecSweep(source.get(), ADVANCED));
  // A slanted guide from the profile's origin: 3 across x for every 4 along z, 5 long.
  KORFrFCompositeCurve* guide =
    scene.Keep(CreateCompositeCurve(scene.Factory()->CreateLine(scene.At(0., 0., 0.), scene.At(3., 0., 4.))));
  copy->SetProfilePositionType(1);
  copy->SetMasterGuide(guide);
  const KORSurface* surface = CrvUnspecSweepTRunOne(*copy);
  ASSERT_NE(surface, nullptr);
  // The profile translated along the new guide (3 across x for 4 along z), from z = 0 to 4.
  const CrvUnspecSweepTTranslation swept = CrvUnspecSweepTTranslated(
    scene.Factory(), *surface, profile, scene.At(0., 0., 0.), scene.Along(0., 0., 1.), scene.Along(0.75, 0., 1.));
  EXPECT_NEAR(swept.lowest, 0., 1e-3);
  EXPECT_NEAR(swept.highest, 4., 1e-3);
  EXPECT_LT(swept.offProfile, 1e-3);
}

// Placed by the frame at the guide's start when the spine begins before the guide: the profile, drawn
// there, is carried unchanged along the straight spine over the guide's extent.
TEST(KORCrvUnspecSweep, PositionOneWithASpineStartingBeforeTheGuide)
{
  CrvUnspecSweepTScene scene;
  KORGeoFactory* factory = scene.Factory();
  KORFrFCompositeCurve* spine = scene.Straight(-2., 8.);
  CrvUnspecSweepTFrame frame(CreateOrthoMovingFrame(spine));
  KORFrFCompositeCurve* guide =
    scene.Keep(CreateCompositeCurve(factory->CreateLine(scene.At(0.5, 0., 0.), scene.At(0.5, 0., 6.))));
  KORFrFCompositeCurve* profile = scene.Wave(0.);
  CrvUnspecSweepTOperator sweep(CreateCrvUnspecSweep(factory, guide, profile, 1, ADVANCED));
  sweep->SetMovingFrame(frame.get());
  const KORSurface* surface = CrvUnspecSweepTRunOne(*sweep);
  ASSERT_NE(surface, nullptr);
  const CrvUnspecSweepTTranslation swept = CrvUnspecSweepTTranslated(
    factory, *surface, profile, scene.At(0., 0., 0.), scene.Along(0., 0., 1.), scene.Along(0., 0., 1.));
  EXPECT_NEAR(swept.lowest, 0., 1e-3);
  EXPECT_NEAR(swept.highest, 6., 1e-3);
  EXPECT_LT(swept.offProfile, 1e-3);
}
