#include "KORFrFCrvUnspecSection.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "Sections/KORFrFSectionTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// A profile drawn across a straight spine: a cubic from the guide point and a segment on from its end,
// in the section plane z = -2 of the tilted frame (t = 0.3 on a spine from z = -5 to z = 5).
std::vector<KORCurve*> FrFCrvSectionStraightProfile(const KORFrFTestContainer& iContainer)
{
  return {iContainer.Nurbs(3, {KORSectionAt(2, 1, -2), KORSectionAt(3, 2, -2), KORSectionAt(4, 1, -2),
                               KORSectionAt(5, 3, -2)}),
          iContainer.Segment(KORSectionAt(5, 3, -2), KORSectionAt(5, 4, -2))};
}
} // namespace

TEST(KORFrFCrvUnspecSection, OnStraightGuidesTheProfileSlidesAlongTheGuideWhereItWasDrawnAtItsParameter)
{
  KORFrFTestContainer container;
  auto spine = KORSectionChain(container.Segment(KORSectionAt(0, 0, -5), KORSectionAt(0, 0, 5)));
  auto guide = KORSectionChain(container.Segment(KORSectionAt(2, 1, -5), KORSectionAt(2, 1, 5)));
  std::vector<KORCurve*> curves = FrFCrvSectionStraightProfile(container);
  KORSectionPtr section(CreateCrvUnspecSection(container.Factory(), spine.get(), guide.get(), curves.data(), 2));
  ASSERT_NE(section->GetCoupling(), nullptr);
  const std::vector<KORMathPoint> drawn = KORSectionDrawn(*section);
  for (int k = 0; k <= 200; ++k)
  {
    const double t = k / 200.;
    const KORMathTransformation slide(KORSectionDir(0, 0, 10. * (t - 0.3)));
    EXPECT_LT(KORSectionGap(KORSectionPlaced(*section, t), KORSectionMoved(slide, drawn)), 1e-9) << t;
  }
}

TEST(KORFrFCrvUnspecSection, OnCircularGuidesTheProfileTurnsWithTheGuide)
{
  KORFrFTestContainer container;
  const KORMathAxis axis = KORSectionTilted();
  const KORMathPlane plane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
  const double span = 1.5 * std::numbers::pi;
  auto spine = KORSectionChain(container.Factory()->CreateCircle(3., plane, 0., span));
  auto guide = KORSectionChain(container.Factory()->CreateCircle(5., plane, 0., span));
  // Drawn in the meridian half-plane at t = 0.4, starting on the guide.
  const double drawnAngle = 0.4 * span;
  auto meridian = [&](double iR, double iZ) {
    return KORSectionAt(iR * std::cos(drawnAngle), iR * std::sin(drawnAngle), iZ);
  };
  std::vector<KORCurve*> curves = {container.Nurbs(2, {meridian(5, 0), meridian(6, 1), meridian(5.5, 2)})};
  KORSectionPtr section(CreateCrvUnspecSection(container.Factory(), spine.get(), guide.get(), curves.data(), 1));
  const std::vector<KORMathPoint> drawn = KORSectionDrawn(*section);
  for (int k = 0; k <= 200; ++k)
  {
    const double t = k / 200.;
    const KORMathTransformation turn((t - 0.4) * span, KORMathLine(axis.GetOrigin(), axis.GetThirdDirection()));
    EXPECT_LT(KORSectionGap(KORSectionPlaced(*section, t), KORSectionMoved(turn, drawn)), 1e-7) << t;
  }
}

TEST(KORFrFCrvUnspecSection, WithoutCouplingTheProfileRidesOnTheFrameOrigin)
{
  KORFrFTestContainer container;
  auto spine = KORSectionChain(container.Segment(KORSectionAt(0, 0, -5), KORSectionAt(0, 0, 5)));
  // The profile is held in an axis of its own, far from the spine: its origin rides on the spine, its
  // third direction along the spine's tangent.
  const KORMathAxis own(KORMathPoint(-20., 11., 3.), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1),
                        KORMathVector(1, 0, 0));
  std::vector<KORCurve*> curves = {container.Segment(own.GetOrigin(), own.EvalPoint(0, 0, 2)),
                                   container.Segment(own.EvalPoint(0, 0, 2), own.EvalPoint(1.5, 0, 2))};
  KORMathAxis given = own;
  KORSectionPtr held(CreateCrvUnspecSection(container.Factory(), spine.get(), curves.data(), 2, &given, nullptr));
  KORSectionPtr plain(CreateCrvUnspecSection(container.Factory(), spine.get(), curves.data(), 2, nullptr, nullptr));
  EXPECT_EQ(held->GetCoupling(), nullptr);
  const std::vector<KORMathPoint> drawn = KORSectionDrawn(*plain);
  for (int k = 0; k <= 200; ++k)
  {
    const double t = k / 200.;
    const KORMathPoint onSpine = KORSectionAt(0, 0, -5. + 10. * t);
    const std::vector<KORMathPoint> placed = KORSectionPlaced(*held, t);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_LT(placed[0].DistanceTo(onSpine), 1e-9) << t;
    EXPECT_LT(placed[1].DistanceTo(onSpine + KORSectionDir(0, 0, 2)), 1e-9) << t;
    const KORMathVector across = placed[3] - placed[2];
    EXPECT_NEAR(across.Norm(), 1.5, 1e-9) << t;
    EXPECT_NEAR(across * KORSectionDir(0, 0, 1), 0., 1e-9) << t;
    // Held in the frame's own axis at 0, the profile is where it was drawn at 0 and slides from there.
    const KORMathTransformation slide(KORSectionDir(0, 0, 10. * t));
    EXPECT_LT(KORSectionGap(KORSectionPlaced(*plain, t), KORSectionMoved(slide, drawn)), 1e-9) << t;
  }
}

TEST(KORFrFCrvUnspecSection, MultiformsAndSectionsCarryThePlacedPolesOnTheSegmentKnots)
{
  KORFrFTestContainer container;
  auto spine = KORSectionChain(container.Segment(KORSectionAt(0, 0, -5), KORSectionAt(0, 0, 5)));
  auto guide = KORSectionChain(container.Segment(KORSectionAt(2, 1, -5), KORSectionAt(2, 1, 5)));
  std::vector<KORCurve*> curves = FrFCrvSectionStraightProfile(container);
  KORSectionPtr section(CreateCrvUnspecSection(container.Factory(), spine.get(), guide.get(), curves.data(), 2));
  const long segments = section->GetNumberOfSurfaces();
  ASSERT_EQ(segments, 2);
  const double parameters[3] = {0., 0.5, 1.};
  KORMathSetOfPointsND spineParameters(1, 3);
  for (const double& parameter : parameters)
    spineParameters.AddPoint(&parameter);
  KORFrFNurbsMultiForm** sections = section->GetSection(&spineParameters);
  for (double t : {0., 0.3, 0.5, 0.77, 1.})
  {
    const std::vector<KORMathPoint> placed = KORSectionPlaced(*section, t);
    KORMathSetOfPoints asSet;
    section->Eval(t, &asSet);
    ASSERT_EQ(asSet.GetNumberOfPoints(), static_cast<long>(placed.size()));
    for (size_t k = 0; k < placed.size(); ++k)
      EXPECT_EQ(asSet.GetPoint(static_cast<long>(k)).DistanceTo(placed[k]), 0.) << t;
    KORFrFNurbsMultiForm** forms = section->GetProfile(t);
    KORNurbsCurve** all = section->GetAllProfiles(t, container.Factory());
    size_t pole = 0;
    for (long i = 0; i < segments; ++i)
    {
      const KORFrFNurbsMultiForm* segment = section->GetProfile()->GetOneSegment(i);
      ASSERT_EQ(forms[i]->GetNumberOfForms(), 1);
      ASSERT_EQ(forms[i]->GetNumberOfCPsByForm(), segment->GetNumberOfCPsByForm());
      EXPECT_TRUE(KORSectionSameKnots(*forms[i]->GetKnotVector(), *segment->GetKnotVector()));
      const size_t first = pole;
      for (long k = 1; k <= segment->GetNumberOfCPsByForm(); ++k, ++pole)
        EXPECT_LT(forms[i]->GetOneControlPoint(k, 1).DistanceTo(placed[pole]), 1e-12) << t;
      // The factory curve of the segment starts on its first placed pole.
      EXPECT_LT(KORSectionPointOf(*all[i], all[i]->GetStartLimit()).DistanceTo(placed[first]), 1e-9) << t;
      delete forms[i];
    }
    delete[] forms;
    delete[] all;
  }
  for (long i = 0; i < segments; ++i)
  {
    ASSERT_EQ(sections[i]->GetNumberOfForms(), 3);
    EXPECT_TRUE(KORSectionSameKnots(*sections[i]->GetKnotVector(),
                                    *section->GetProfile()->GetOneSegment(i)->GetKnotVector()));
    for (int f = 0; f < 3; ++f)
    {
      const std::vector<KORMathPoint> placed = KORSectionPlaced(*section, parameters[f]);
      const size_t offset = i == 0 ? 0 : static_cast<size_t>(section->GetProfile()->GetOneSegment(0)->GetNumberOfCPs());
      for (long k = 1; k <= sections[i]->GetNumberOfCPsByForm(); ++k)
        EXPECT_LT(sections[i]->GetOneControlPoint(k, f + 1).DistanceTo(placed[offset + k - 1]), 1e-12);
    }
    delete sections[i];
  }
  delete[] sections;
}
