#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSetOfGuides.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "Sections/KORFrFSectionTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace
{
// What the creations are given, every piece valid; the cases null one piece at a time.
struct FrFCreationInputs
{
  explicit FrFCreationInputs(const KORFrFTestContainer& iContainer)
    : spine(KORSectionChain(iContainer.Segment(KORSectionAt(0, 0, -5), KORSectionAt(0, 0, 5)))),
      guide(KORSectionChain(iContainer.Segment(KORSectionAt(2, 0, -5), KORSectionAt(2, 0, 5)))),
      plain(KORSectionChain(iContainer.Segment(KORSectionAt(0, 3, -5), KORSectionAt(0, 3, 5))))
  {
    curves = {iContainer.Nurbs(2, {KORSectionAt(2, 0, 0), KORSectionAt(3, 1, 0), KORSectionAt(4, 0, 0)})};
    withNull = {curves[0], nullptr};
    support = iContainer.Factory()->CreatePlane(
      KORMathPlane(KORSectionAt(3, 0, 0), KORSectionDir(0, 1, 0), KORSectionDir(0, 0, 1)));
    KORFrFCompositeCurve* limit[2] = {guide.get(), plain.get()};
    KORGeometry* functional[1] = {support};
    oneAndOne = CreateSetOfGuides(1, limit, 0, nullptr, 1, functional);
    twoLimits = CreateSetOfGuides(2, limit, 0, nullptr, 1, functional);
    frame = CreateOrthoMovingFrame(spine.get());
    profile = CreateProfile(iContainer.Factory(), 1, curves.data(), nullptr);
  }
  ~FrFCreationInputs()
  {
    Remove(oneAndOne);
    Remove(twoLimits);
    Remove(frame);
    Remove(profile);
  }
  FrFCreationInputs(const FrFCreationInputs&) = delete;
  FrFCreationInputs& operator=(const FrFCreationInputs&) = delete;

  KORSectionCcv spine, guide, plain;
  std::vector<KORCurve*> curves, withNull;
  KORPlane* support = nullptr;
  KORFrFSetOfGuides* oneAndOne = nullptr;
  KORFrFSetOfGuides* twoLimits = nullptr;
  KORFrFMovingFrame* frame = nullptr;
  KORFrFProfile* profile = nullptr;
};

std::string FrFCreationMissing(const char* iType)
{
  return std::string("Can not create a CreateFrFSection with a NULL ") + iType + ".";
}
} // namespace

TEST(KORFrFSectionCreation, MissingOrUnfitInputsAreRefusedBeforeAnythingIsMade)
{
  KORFrFTestContainer container;
  FrFCreationInputs in(container);
  KORGeoFactory* f = container.Factory();
  KORCurve** c = in.curves.data();
  const KORMathPoint p1 = KORSectionAt(2, 0, 0);
  const KORMathPoint p2 = KORSectionAt(4, 0, 0);
  const KORMathVector d = KORSectionDir(0, 0, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    std::function<KORFrFSection*()> create;
    unsigned int id;
    std::string diagnostic;
  };
  const Case cases[] = {
    {"frame section without guides",
     [&] { return CreateCrvUnspecSection(nullptr, nullptr, in.frame, nullptr, 0, nullptr, in.profile, 0); }, 0x20003,
     FrFCreationMissing("KORFrFSetOfGuides")},
    {"frame section without frame",
     [&] { return CreateCrvUnspecSection(nullptr, in.oneAndOne, nullptr, nullptr, 0, nullptr, in.profile, 0); },
     0x20003, FrFCreationMissing("KORFrFMovingFrame")},
    {"frame section without profile",
     [&] { return CreateCrvUnspecSection(nullptr, in.oneAndOne, in.frame, nullptr, 0, nullptr, nullptr, 0); }, 0x20003,
     FrFCreationMissing("KORFrFProfile")},
    {"spine and guide without factory",
     [&] { return CreateCrvUnspecSection(nullptr, in.spine.get(), in.guide.get(), c, 1); }, 0x20003,
     FrFCreationMissing("KORGeoFactory")},
    {"spine and guide without spine", [&] { return CreateCrvUnspecSection(f, nullptr, in.guide.get(), c, 1); },
     0x20003, FrFCreationMissing("KORFrFCompositeCurve")},
    {"spine and guide without guide", [&] { return CreateCrvUnspecSection(f, in.spine.get(), nullptr, c, 1); },
     0x20003, FrFCreationMissing("KORFrFCompositeCurve")},
    {"spine and guide without curves",
     [&] { return CreateCrvUnspecSection(f, in.spine.get(), in.guide.get(), nullptr, 1); }, 0x20003,
     FrFCreationMissing("KORCurve")},
    {"spine and guide with a null curve",
     [&] { return CreateCrvUnspecSection(f, in.spine.get(), in.guide.get(), in.withNull.data(), 2); }, 0x20003,
     FrFCreationMissing("KORCurve")},
    {"spine and guide without a curve",
     [&] { return CreateCrvUnspecSection(f, in.spine.get(), in.guide.get(), c, 0); }, 0x20008, ""},
    {"spine alone without factory",
     [&] { return CreateCrvUnspecSection(nullptr, in.spine.get(), c, 1, nullptr, nullptr); }, 0x20003,
     FrFCreationMissing("KORGeoFactory")},
    {"spine alone without spine", [&] { return CreateCrvUnspecSection(f, nullptr, c, 1, nullptr, nullptr); }, 0x20003,
     FrFCreationMissing("KORFrFCompositeCurve")},
    {"spine alone without curves",
     [&] { return CreateCrvUnspecSection(f, in.spine.get(), nullptr, 1, nullptr, nullptr); }, 0x20003,
     FrFCreationMissing("KORCurve")},
    {"support without factory", [&] { return CreateCrvUnspecSectionSurC1(nullptr, in.spine.get(), c, 1); }, 0x20003,
     FrFCreationMissing("KORGeoFactory")},
    {"support without curve on it", [&] { return CreateCrvUnspecSectionSurC1(f, nullptr, c, 1); }, 0x20003,
     FrFCreationMissing("KORPCurve")},
    {"support without curves", [&] { return CreateCrvUnspecSectionSurC1(f, in.spine.get(), nullptr, 1); }, 0x20003,
     FrFCreationMissing("KORCurve")},
    {"support from a curve on no surface", [&] { return CreateCrvUnspecSectionSurC1(f, in.spine.get(), c, 1); },
     0x2000c, ""},
    {"two rails without guides",
     [&] { return CreateUnspecSectionBiRail(nullptr, nullptr, in.frame, nullptr, 0, nullptr, in.profile, p1, p2, d, 0); },
     0x20003, FrFCreationMissing("KORFrFSetOfGuides")},
    {"two rails without frame",
     [&] {
       return CreateUnspecSectionBiRail(nullptr, in.twoLimits, nullptr, nullptr, 0, nullptr, in.profile, p1, p2, d, 0);
     },
     0x20003, FrFCreationMissing("KORFrFMovingFrame")},
    {"two rails without profile",
     [&] {
       return CreateUnspecSectionBiRail(nullptr, in.twoLimits, in.frame, nullptr, 0, nullptr, nullptr, p1, p2, d, 0);
     },
     0x20003, FrFCreationMissing("KORFrFProfile")},
    {"two rails on a point chord",
     [&] {
       return CreateUnspecSectionBiRail(nullptr, in.twoLimits, in.frame, nullptr, 0, nullptr, in.profile, p1, p1, d, 0);
     },
     0x20008, ""},
    {"two rails with the normal along the chord",
     [&] {
       return CreateUnspecSectionBiRail(nullptr, in.twoLimits, in.frame, nullptr, 0, nullptr, in.profile, p1, p2,
                                        p2 - p1, 0);
     },
     0x20008, ""},
    {"two rails with a NaN point",
     [&] {
       return CreateUnspecSectionBiRail(nullptr, in.twoLimits, in.frame, nullptr, 0, nullptr, in.profile,
                                        KORMathPoint(nan, 0, 0), p2, d, 0);
     },
     0x20008, ""},
    {"rails without factory", [&] { return CreateUnspecSectionBiRail(nullptr, in.guide.get(), in.plain.get(), c, 1); },
     0x20003, FrFCreationMissing("KORGeoFactory")},
    {"rails without rail 2", [&] { return CreateUnspecSectionBiRail(f, in.guide.get(), nullptr, c, 1); }, 0x20003,
     FrFCreationMissing("KORFrFCompositeCurve")},
    {"rails without curves", [&] { return CreateUnspecSectionBiRail(f, in.guide.get(), in.plain.get(), nullptr, 1); },
     0x20003, FrFCreationMissing("KORCurve")},
    {"rails without a curve", [&] { return CreateUnspecSectionBiRail(f, in.guide.get(), in.plain.get(), c, 0); },
     0x20008, ""},
    {"curve to surface without factory",
     [&] { return CreateUnspecSectionCrvC0SurC0(nullptr, in.frame, in.oneAndOne, c, 1); }, 0x20003,
     FrFCreationMissing("KORGeoFactory")},
    {"curve to surface without guides", [&] { return CreateUnspecSectionCrvC0SurC0(f, in.frame, nullptr, c, 1); },
     0x20003, FrFCreationMissing("KORFrFSetOfGuides")},
    {"curve to surface without frame", [&] { return CreateUnspecSectionCrvC0SurC0(f, nullptr, in.oneAndOne, c, 1); },
     0x20003, FrFCreationMissing("KORFrFMovingFrame")},
    {"curve to surface without curves",
     [&] { return CreateUnspecSectionCrvC0SurC0(f, in.frame, in.oneAndOne, nullptr, 1); }, 0x20003,
     FrFCreationMissing("KORCurve")},
    {"curve to surface without a curve", [&] { return CreateUnspecSectionCrvC0SurC0(f, in.frame, in.oneAndOne, c, 0); },
     0x20003, FrFCreationMissing("KORFrFProfile")},
    {"curve to surface with two limit guides",
     [&] { return CreateUnspecSectionCrvC0SurC0(f, in.frame, in.twoLimits, c, 1); }, 0x20003,
     FrFCreationMissing("KORFrFSetOfGuides")},
  };
  for (const Case& c : cases)
  {
    KORFrFSection* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = c.create(); }), c.id) << c.name;
    if (!c.diagnostic.empty())
    {
      EXPECT_EQ(KORFrFDiagnosticOf([&] { made = c.create(); }), c.diagnostic) << c.name;
    }
    EXPECT_EQ(made, nullptr) << c.name;
  }
}

TEST(KORFrFSectionCreation, SectionQueriesRefuseMissingArguments)
{
  KORFrFTestContainer container;
  FrFCreationInputs in(container);
  KORSectionPtr section(
    CreateCrvUnspecSection(container.Factory(), in.spine.get(), in.guide.get(), in.curves.data(), 1));
  KORMathSetOfPointsND none(1, 0);
  EXPECT_EQ(KORRaisedId([&] { section->GetSection(nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { section->GetSection(&none); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { section->GetAllProfiles(0.5, nullptr); }), 0x20003u);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> values(static_cast<size_t>(3 * section->GetNumberOfPoints()), 0.);
  EXPECT_EQ(KORRaisedId([&] { section->Eval(nan, values.data()); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { delete section->GetTransformation(std::numeric_limits<double>::infinity()); }), 0x20008u);
  for (double value : values)
    EXPECT_EQ(value, 0.);
}

TEST(KORFrFSectionCreation, AllProfilesOfAChainAreTheFirstSectionsWhateverSectionIsAsked)
{
  KORFrFTestContainer container;
  FrFCreationInputs in(container);
  KORGeoFactory* factory = container.Factory();
  // The first profile has two segments, the second three: asked from the second section, the chain
  // gives the first section's two.
  std::vector<KORCurve*> two = {container.Segment(KORSectionAt(2, 0, 0), KORSectionAt(3, 1, 0)),
                                container.Segment(KORSectionAt(3, 1, 0), KORSectionAt(4, 0, 0))};
  std::vector<KORCurve*> three = {container.Segment(KORSectionAt(2, 0, 1), KORSectionAt(3, 1, 1)),
                                  container.Segment(KORSectionAt(3, 1, 1), KORSectionAt(4, 0, 1)),
                                  container.Segment(KORSectionAt(4, 0, 1), KORSectionAt(5, 2, 1))};
  KORFrFSection* first = CreateCrvUnspecSection(nullptr, in.oneAndOne, in.frame, nullptr, 0, nullptr,
                                                CreateProfile(factory, 2, two.data(), nullptr), 0);
  KORFrFSection* second = CreateCrvUnspecSection(nullptr, in.oneAndOne, in.frame, nullptr, 0, first,
                                                 CreateProfile(factory, 3, three.data(), nullptr), 0);
  KORSectionPtr chain(second);
  const KORFrFProfile* firstProfile = first->GetProfile();
  const KORFrFProfile* secondProfile = second->GetProfile();
  for (double t : {0., 0.25, 1.})
  {
    const std::vector<KORMathPoint> placed = KORSectionPlaced(*first, t);
    KORNurbsCurve** curves = second->GetAllProfiles(t, factory);
    ASSERT_NE(curves, nullptr);
    for (long i = 0; i < 2; ++i)
    {
      ASSERT_NE(curves[i], nullptr);
      EXPECT_LT(KORSectionPointOf(*curves[i], curves[i]->GetStartLimit()).DistanceTo(placed[2 * i]), 1e-9) << t;
      EXPECT_LT(KORSectionPointOf(*curves[i], curves[i]->GetEndLimit()).DistanceTo(placed[2 * i + 1]), 1e-9) << t;
    }
    delete[] curves;
  }
  // The sections made from parts handed to them keep them: with flag 0 the profiles stay the caller's.
  chain.reset();
  KORFrFProfile* leftFirst = const_cast<KORFrFProfile*>(firstProfile);
  KORFrFProfile* leftSecond = const_cast<KORFrFProfile*>(secondProfile);
  Remove(leftFirst);
  Remove(leftSecond);
}
