#include "KORFrFSweepChecker.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORRaisedId.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTorus.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr double kSweepCheckPi = std::numbers::pi;

struct SweepCheckCapture
{
  SweepCheckCapture() : previous(KORTOVOutput::_std_out.SetStream(&text)) {}
  ~SweepCheckCapture() { KORTOVOutput::_std_out.SetStream(previous ? previous : &std::cout); }
  SweepCheckCapture(const SweepCheckCapture&) = delete;
  SweepCheckCapture& operator=(const SweepCheckCapture&) = delete;
  std::ostringstream text;
  std::ostream* previous;
};

// A tilted right-handed frame away from the origin.
struct SweepCheckFrame
{
  KORMathPoint origin{3.0, -2.0, 5.0};
  KORMathVector i, j, k;
  SweepCheckFrame()
  {
    const double a = 0.4, b = 0.7;
    i = KORMathVector(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
    j = KORMathVector(-std::sin(a), std::cos(a), 0.0);
    k = i ^ j;
  }
  KORMathPoint At(double x, double y, double z) const { return origin + x * i + y * j + z * k; }
};

void SweepCheckSetLimits(KORSurface* ioSurface, double iU0, double iV0, double iU1, double iV1)
{
  KORSurLimits limits;
  ioSurface->GetLimits(limits);
  limits.SetExtremities(iU0, iV0, iU1, iV1, limits.GetReference());
  ioSurface->SetLimits(limits);
}

// A polyline profile Q0 Q1 Q2 in the frame's (i, j) plane swept along k over [0, 3] in two rows;
// guides run along k through Q0 and Q2; profiles at heights 0, 1.5 and 3 (rows 0, 1, 1).
struct SweepCheckRuled
{
  KORFrFTestContainer container;
  SweepCheckFrame frame;
  std::vector<KORMathPoint> corners;
  std::vector<KORSurface*> grid;
  std::vector<KORFrFCompositeCurve*> guides;
  std::vector<KORFrFCompositeCurve*> profiles;
  std::vector<long> orientations{1, 1, 1};
  std::vector<long> rows{0, 1, 1};
  const double heights[3] = {0.0, 1.5, 3.0};

  SweepCheckRuled()
  {
    corners = {frame.At(0, 0, 0), frame.At(2, 0, 0), frame.At(2, 1.5, 0)};
    KORGeoFactory* factory = container.Factory();
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 2; ++column)
      {
        const KORMathVector side = corners[column + 1] - corners[column];
        KORMathVector along = side;
        along.Normalize();
        KORSurface* plane = factory->CreatePlane(
          KORMathPlane(corners[column] + heights[row] * frame.k, frame.k, along));
        SweepCheckSetLimits(plane, 0.0, 0.0, 1.5, std::sqrt(side.SquareNorm()));
        grid.push_back(plane);
      }
    for (int g : {0, 2})
      guides.push_back(Guide(g, KORMathVector(0, 0, 0)));
    for (double h : heights)
      profiles.push_back(Profile(h, KORMathVector(0, 0, 0)));
  }
  ~SweepCheckRuled()
  {
    for (KORFrFCompositeCurve* ccv : guides)
      Remove(ccv);
    for (KORFrFCompositeCurve* ccv : profiles)
      Remove(ccv);
  }
  SweepCheckRuled(const SweepCheckRuled&) = delete;
  SweepCheckRuled& operator=(const SweepCheckRuled&) = delete;

  KORFrFCompositeCurve* Guide(int iCorner, const KORMathVector& iShift) const
  {
    const KORMathPoint base = corners[iCorner] + iShift;
    KORCurve* pieces[2] = {container.Segment(base, base + 1.5 * frame.k),
                           container.Segment(base + 1.5 * frame.k, base + 3.0 * frame.k)};
    return CreateCompositeCurve(2, pieces);
  }
  KORFrFCompositeCurve* Profile(double iHeight, const KORMathVector& iShift) const
  {
    const KORMathVector up = iHeight * frame.k + iShift;
    KORCurve* pieces[2] = {container.Segment(corners[0] + up, corners[1] + up),
                           container.Segment(corners[1] + up, corners[2] + up)};
    return CreateCompositeCurve(2, pieces);
  }
  KORFrFSweepChecker Checker()
  {
    return KORFrFSweepChecker(container.Factory(), static_cast<long>(guides.size()), guides.data(),
                              static_cast<long>(profiles.size()), profiles.data(), orientations.data(), 1, 0, 0,
                              rows.data(), 2, 2, grid.data());
  }
};

struct SweepCheckRecord
{
  KORTransitionDeviationResult values;
  KORTransitionPositionResult points;
};

SweepCheckRecord SweepCheckGuideRecord(const KORFrFSweepChecker& iChecker, long iGuide)
{
  SweepCheckRecord record;
  iChecker.GetMaxDevOnGuide(iGuide, 0, record.values, record.points);
  return record;
}

SweepCheckRecord SweepCheckProfileRecord(const KORFrFSweepChecker& iChecker, long iProfile)
{
  SweepCheckRecord record;
  iChecker.GetMaxDevOnProfile(iProfile, 0, record.values, record.points);
  return record;
}

double SweepCheckDistanceToSegment(const KORMathPoint& iPoint, const KORMathPoint& iA, const KORMathPoint& iB)
{
  const KORMathVector ab = iB - iA;
  const double t = std::clamp(((iPoint - iA) * ab) / ab.SquareNorm(), 0.0, 1.0);
  return iPoint.DistanceTo(iA + t * ab);
}
} // namespace

TEST(KORFrFSweepChecker, ExactRuledPiecesFollowTheirGuidesAndProfiles)
{
  // Guides through both ends and the inner joint of the master profile, which is also taken
  // reversed (orientation -1, its columns mirrored).
  for (long masterOrientation : {1L, -1L})
  {
    SweepCheckRuled scene;
    scene.guides.push_back(scene.Guide(1, KORMathVector(0, 0, 0)));
    if (masterOrientation < 0)
    {
      KORFrFCompositeCurve* reversed = KORFrFInvertACCV(scene.profiles[0]);
      Remove(scene.profiles[0]);
      scene.profiles[0] = reversed;
      scene.orientations[0] = -1;
    }
    SweepCheckCapture capture;
    KORFrFSweepChecker checker = scene.Checker();
    checker.Run();
    const double resolution = scene.container.Resolution();
    const int corners[3] = {0, 2, 1};
    for (long g = 0; g < 3; ++g)
    {
      const SweepCheckRecord record = SweepCheckGuideRecord(checker, g);
      EXPECT_GE(record.values.values[0], 0.0) << masterOrientation << " " << g << capture.text.str();
      EXPECT_LT(record.values.values[0], resolution) << g;
      EXPECT_EQ(record.values.values[1], -1.0) << "position only";
      ASSERT_NE(record.points.points[0], nullptr);
      // The point of the record lies on the guide, which runs along k through its corner.
      KORMathPoint onGuide;
      record.points.points[0]->GetMathPoint(onGuide);
      const KORMathPoint base = scene.corners[corners[g]];
      EXPECT_LT(SweepCheckDistanceToSegment(onGuide, base, base + 3.0 * scene.frame.k), 1e-9);
      // The border's point stays valid: the border curves it lies on are kept.
      ASSERT_NE(record.points.points[1], nullptr);
      KORMathPoint onBorder;
      record.points.points[1]->GetMathPoint(onBorder);
      EXPECT_LT(SweepCheckDistanceToSegment(onBorder, base, base + 3.0 * scene.frame.k), 1e-9);
    }
    for (long p = 0; p < 3; ++p)
    {
      const SweepCheckRecord record = SweepCheckProfileRecord(checker, p);
      EXPECT_GE(record.values.values[0], 0.0) << p;
      EXPECT_LT(record.values.values[0], resolution) << p;
      for (int k = 1; k < 5; ++k)
        EXPECT_EQ(record.values.values[k], 0.0) << p;
    }
    const std::string text = capture.text.str();
    EXPECT_NE(text.find("Distance (Guide[1] / Profile[0]): "), std::string::npos) << text;
    EXPECT_NE(text.find(" Max Deviation pour Guide 2: "), std::string::npos) << text;
    EXPECT_NE(text.find(" Max Deviation pour profil 2: "), std::string::npos) << text;
    EXPECT_EQ(text.find("Checker not yet implemented"), std::string::npos);
  }
}

TEST(KORFrFSweepChecker, ProfileOffTheSurfacesReportsItsOffset)
{
  // The profile moved along the normal of the first column's plane by d: that column is d away,
  // the second (perpendicular) column d away at its start too.
  struct Case
  {
    double offset;
    long orientation;
  };
  for (const Case& c : {Case{0.0, 1}, Case{0.01, 1}, Case{0.2, 1}, Case{0.05, -1}})
  {
    SweepCheckRuled scene;
    SweepCheckCapture capture;
    const KORMathVector normal = scene.frame.j;
    Remove(scene.profiles[1]);
    scene.profiles[1] = scene.Profile(1.5, -c.offset * normal);
    if (c.orientation < 0)
    {
      KORFrFCompositeCurve* reversed = KORFrFInvertACCV(scene.profiles[1]);
      Remove(scene.profiles[1]);
      scene.profiles[1] = reversed;
      scene.orientations[1] = -1;
    }
    KORFrFSweepChecker checker = scene.Checker();
    checker.Run();
    const SweepCheckRecord record = SweepCheckProfileRecord(checker, 1);
    EXPECT_NEAR(record.values.values[0], c.offset, 1e-6) << c.offset << " " << c.orientation;
    if (c.offset > 0.0)
    {
      ASSERT_NE(record.points.points[0], nullptr);
      ASSERT_NE(checker.GetProfileSurfacePoint(1, 0), nullptr);
      KORMathPoint onCurve, onSurface;
      record.points.points[0]->GetMathPoint(onCurve);
      KORPointOnSurface* point = checker.GetProfileSurfacePoint(1, 0);
      point->GetMathPoint(onSurface);
      EXPECT_NEAR(onCurve.DistanceTo(onSurface), c.offset, 1e-6);
    }
  }
}

TEST(KORFrFSweepChecker, GuidesOffTheProfileOrInsideACurveAreNotMeasured)
{
  struct Case
  {
    int corner;
    double shift;
    const char* message;
  };
  // Moved off by 0.1 the guide is too far; through the middle of the first curve it meets the
  // profile away from a curve end.
  for (const Case& c : {Case{0, 0.1, "Distance (Guide[0] / Profile[0]): 0.1"},
                        Case{-1, 0.0, " Pt (Guide[0]/Profile) n'est pas en extremite"}})
  {
    SweepCheckRuled scene;
    SweepCheckCapture capture;
    Remove(scene.guides[0]);
    if (c.corner >= 0)
      scene.guides[0] = scene.Guide(c.corner, -c.shift * scene.frame.i);
    else
    {
      const KORMathPoint middle = scene.frame.At(1, 0, 0);
      KORCurve* piece = scene.container.Segment(middle, middle + 3.0 * scene.frame.k);
      scene.guides[0] = CreateCompositeCurve(piece);
    }
    KORFrFSweepChecker checker = scene.Checker();
    checker.Run();
    const SweepCheckRecord record = SweepCheckGuideRecord(checker, 0);
    EXPECT_EQ(record.values.values[0], -1.0) << c.message;
    EXPECT_EQ(record.points.points[0], nullptr);
    EXPECT_NE(capture.text.str().find(c.message), std::string::npos) << capture.text.str();
    EXPECT_LT(SweepCheckGuideRecord(checker, 1).values.values[0], scene.container.Resolution());
  }
}

TEST(KORFrFSweepChecker, TangentPlaneMeasureAgainstAReferenceDirection)
{
  // The surfaces along the first profile contain k: a reference tilted by a out of the planes
  // departs by a (degrees) from the plane of the first column, by less from the second column.
  for (double degrees : {0.0, 5.0, 20.0})
  {
    SweepCheckRuled scene;
    SweepCheckCapture capture;
    const double a = degrees * kSweepCheckPi / 180.0;
    // Out of the first column's plane (spanned by i and k) toward its normal j.
    const KORMathVector reference = std::cos(a) * scene.frame.k + std::sin(a) * scene.frame.j;
    KORFrFSweepChecker checker = scene.Checker();
    checker.ActivateTangencyDeviation(1, &reference);
    checker.Run();
    const SweepCheckRecord record = SweepCheckProfileRecord(checker, 0);
    EXPECT_LT(record.values.values[0], scene.container.Resolution()) << degrees;
    EXPECT_NEAR(record.values.values[1], degrees, 1e-6) << degrees;
    ASSERT_NE(checker.GetProfileSurfacePoint(0, 1), nullptr);
    EXPECT_NE(capture.text.str().find(" Max TgtPlane Deviation pour Profil 0: "), std::string::npos);
    // The last profile keeps the plain deviation measure.
    EXPECT_EQ(SweepCheckProfileRecord(checker, 2).values.values[1], 0.0);
  }
}

TEST(KORFrFSweepChecker, TangencyCasesAndSwitches)
{
  SweepCheckRuled scene;
  const KORMathVector k = scene.frame.k;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const KORMathVector bad[2] = {KORMathVector(nan, 0, 0), KORMathVector(0, 0, 0)};
  {
    // Refused cases and vectors change nothing: every profile gets the deviation measure.
    SweepCheckCapture capture;
    KORFrFSweepChecker checker = scene.Checker();
    checker.ActivateTangencyDeviation(3, &k);
    checker.ActivateTangencyDeviation(-1);
    checker.ActivateTangencyDeviation(1, &bad[0]);
    checker.ActivateTangencyDeviation(2, &bad[1]);
    checker.Run();
    const std::string text = capture.text.str();
    EXPECT_NE(text.find("ActivateTangencyDeviation: iCase=3 => Bad argument "), std::string::npos) << text;
    EXPECT_NE(text.find("ActivateTangencyDeviation: iCase=-1 => Bad argument "), std::string::npos);
    EXPECT_EQ(text.find("Tgt"), std::string::npos) << text;
    EXPECT_EQ(SweepCheckProfileRecord(checker, 0).values.values[1], 0.0);
  }
  {
    // Both ends without a kept vector: position and tangency at the first and last profiles.
    SweepCheckCapture capture;
    KORFrFSweepChecker checker = scene.Checker();
    checker.ActivateTangencyDeviation(0, &k);
    checker.ActivateChecker(1);
    checker.Run();
    const std::string text = capture.text.str();
    EXPECT_NE(text.find(" Max Tgt Deviation pour Profil 0: "), std::string::npos) << text;
    EXPECT_NE(text.find(" Max Tgt Deviation pour Profil 2: "), std::string::npos) << text;
    EXPECT_EQ(text.find("TgtPlane"), std::string::npos) << text;
    EXPECT_NE(text.find("Checker not yet implemented"), std::string::npos);
    EXPECT_LT(SweepCheckProfileRecord(checker, 2).values.values[0], scene.container.Resolution());
  }
  {
    // Switched off: nothing measured, nothing copied.
    SweepCheckCapture capture;
    KORFrFSweepChecker checker = scene.Checker();
    checker.ActivateMaxDeviation(0);
    checker.Run();
    EXPECT_TRUE(capture.text.str().empty());
    SweepCheckRecord record;
    record.values.values[0] = 42.0;
    checker.GetMaxDevOnGuide(0, 0, record.values, record.points);
    EXPECT_EQ(record.values.values[0], 42.0);
  }
}

TEST(KORFrFSweepChecker, ProfilesInNoDomainAndMirroredRows)
{
  SweepCheckRuled scene;
  SweepCheckCapture capture;
  // Profile 1 in no domain is skipped; with the master guide reversed profile k reads the row of
  // profile 2 - k, so the profile at height 3 reads row 0 and lies 3 away from it.
  scene.rows = {1, -1, 0};
  KORFrFSweepChecker checker = scene.Checker();
  checker.SetOrnMG(-1);
  EXPECT_EQ(checker.GetOrnMG(), -1);
  checker.Run();
  EXPECT_EQ(SweepCheckProfileRecord(checker, 1).values.values[0], -1.0);
  EXPECT_LT(SweepCheckProfileRecord(checker, 0).values.values[0], scene.container.Resolution());
  EXPECT_LT(SweepCheckProfileRecord(checker, 2).values.values[0], scene.container.Resolution());
  // Out-of-range records are left alone.
  SweepCheckRecord record;
  checker.GetMaxDevOnProfile(7, 0, record.values, record.points);
  EXPECT_EQ(record.values.values[0], -1.0);
}

TEST(KORFrFSweepChecker, TorusPiecesOfACircleAlongACircle)
{
  // A tube of radius r about a circle of radius R, both circles cut in halves: columns are the
  // halves of the section, rows the quarter turns of the guide; guides on the outer and inner
  // equators.
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const SweepCheckFrame frame;
  const double R = 4.0, r = 1.0;
  const KORMathAxis axis(frame.origin, frame.i, frame.j, frame.k);
  std::vector<KORSurface*> grid;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      grid.push_back(factory->CreateTorus(axis, R, row * kSweepCheckPi / 2, (row + 1) * kSweepCheckPi / 2, r,
                                          column * kSweepCheckPi, (column + 1) * kSweepCheckPi));
  const KORMathPlane equator(frame.origin, frame.i, frame.j);
  std::vector<KORFrFCompositeCurve*> guides;
  for (double radius : {R + r, R - r})
  {
    KORCurve* arcs[2] = {factory->CreateCircle(radius, equator, 0.0, kSweepCheckPi / 2),
                         factory->CreateCircle(radius, equator, kSweepCheckPi / 2, kSweepCheckPi)};
    guides.push_back(CreateCompositeCurve(2, arcs));
  }
  std::vector<KORFrFCompositeCurve*> profiles;
  for (double theta : {0.0, kSweepCheckPi})
  {
    const KORMathVector d = std::cos(theta) * frame.i + std::sin(theta) * frame.j;
    const KORMathPlane section(frame.origin + R * d, d, frame.k);
    KORCurve* arcs[2] = {factory->CreateCircle(r, section, 0.0, kSweepCheckPi),
                         factory->CreateCircle(r, section, kSweepCheckPi, 2 * kSweepCheckPi)};
    profiles.push_back(CreateCompositeCurve(2, arcs));
  }
  long orientations[2] = {1, 1};
  long rows[2] = {0, 1};
  SweepCheckCapture capture;
  KORFrFSweepChecker checker(factory, 2, guides.data(), 2, profiles.data(), orientations, 1, 0, 0, rows, 2, 2,
                             grid.data());
  checker.Run();
  for (long g = 0; g < 2; ++g)
  {
    const SweepCheckRecord record = SweepCheckGuideRecord(checker, g);
    EXPECT_GE(record.values.values[0], 0.0) << g << capture.text.str();
    EXPECT_LT(record.values.values[0], container.Resolution()) << g;
  }
  for (long p = 0; p < 2; ++p)
  {
    const SweepCheckRecord record = SweepCheckProfileRecord(checker, p);
    EXPECT_GE(record.values.values[0], 0.0) << p;
    EXPECT_LT(record.values.values[0], container.Resolution()) << p;
  }
  for (KORFrFCompositeCurve* ccv : guides)
    Remove(ccv);
  for (KORFrFCompositeCurve* ccv : profiles)
    Remove(ccv);
}

TEST(KORFrFSweepChecker, MissingArgumentsAreRefused)
{
  SweepCheckRuled scene;
  long orientations[3] = {1, 1, 1};
  EXPECT_EQ(KORRaisedId([&] {
              KORFrFSweepChecker checker(nullptr, 0, nullptr, 0, nullptr, nullptr, 1, 0, 0, nullptr, 0, 0, nullptr);
            }),
            0x20003u);
  EXPECT_EQ(KORRaisedId([&] {
              KORFrFSweepChecker checker(scene.container.Factory(), 2, nullptr, 0, nullptr, nullptr, 1, 0, 0, nullptr,
                                         0, 0, nullptr);
            }),
            0x20003u);
  EXPECT_EQ(KORRaisedId([&] {
              KORFrFSweepChecker checker(scene.container.Factory(), 0, nullptr, 3, scene.profiles.data(),
                                         orientations, 1, 0, 0, nullptr, 0, 0, nullptr);
            }),
            0x20003u);
  // Without a grid nothing is measured against surfaces, and nothing breaks.
  SweepCheckCapture capture;
  KORFrFSweepChecker checker(scene.container.Factory(), 2, scene.guides.data(), 3, scene.profiles.data(),
                             orientations, 1, 5, 0, scene.rows.data(), 2, 2, nullptr);
  checker.Run();
  EXPECT_EQ(SweepCheckGuideRecord(checker, 0).values.values[0], -1.0);
  EXPECT_EQ(SweepCheckProfileRecord(checker, 0).values.values[0], -1.0);
}
