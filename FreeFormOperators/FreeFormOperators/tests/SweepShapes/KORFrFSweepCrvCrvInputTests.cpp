#include "KORFrFSweepCrvCrvTestScene.h"

#include "KORFrFOpeInputError.h"
#include "KORMathPlane.h"
#include "KORSectionDeformEngine.h"
#include "KORSectionSolverEngine.h"

#include <gtest/gtest.h>

#include <limits>
#include <malloc.h>
#include <vector>

namespace
{
// A caller's engine: checks what the shape hands over while it reads it, and moves every section by a
// fixed vector so that its work shows in the evaluated poles.
class CrvCrvTShiftEngine : public KORSectionSolverEngine
{
public:
  CrvCrvTShiftEngine(std::vector<KORFrFProfile*> iProfiles, const KORFrFSetOfBaseCurves* iSet)
    : _profiles(std::move(iProfiles)), _set(iSet)
  {
  }
  void InitializeSections(int iProfileCount, double* iParams, int iPieceCount, KORFrFNurbsMultiForm*** iPieces,
                          unsigned char iClosed) override
  {
    ++initialized;
    bool same = iProfileCount == static_cast<int>(_profiles.size()) && iClosed == 0;
    for (int i = 0; same && i < iProfileCount; ++i)
    {
      same = iParams[i] == _profiles[static_cast<size_t>(i)]->GetParameter() &&
             iPieceCount == _profiles[static_cast<size_t>(i)]->GetNumberOfSegments();
      for (int k = 0; same && k < iPieceCount; ++k)
        same = iPieces[i][k] == _profiles[static_cast<size_t>(i)]->GetOneSegment(k);
    }
    handedOver = handedOver && same;
  }
  void SetOrientations(long* iOrientations) override
  {
    for (size_t i = 0; i < _profiles.size(); ++i)
      handedOver = handedOver && iOrientations[i] == _set->GetOneBaseOrientation(static_cast<long>(i));
  }
  void SetTangents(int, const KORMathVector*) override {}
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override { frame = iFrame; }
  void EvalSection(double, const KORMathPlane&, KORFrFNurbsMultiForm** iIn, KORFrFNurbsMultiForm** oOut) override
  {
    for (int k = 0; oOut && iIn && k < static_cast<int>(_profiles[0]->GetNumberOfSegments()); ++k)
      for (long p = 1; p <= iIn[k]->GetNumberOfCPsByForm(); ++p)
        oOut[k]->SetOneControlPoint(p, 1, iIn[k]->GetOneControlPoint(p, 1) + shift);
  }

  int initialized = 0;
  bool handedOver = true;
  KORFrFMovingFrame* frame = nullptr;
  KORMathVector shift = KORMathVector(0.25, -0.5, 1.);

private:
  std::vector<KORFrFProfile*> _profiles;
  const KORFrFSetOfBaseCurves* _set;
};

size_t CrvCrvTHeapInUse()
{
  return mallinfo2().uordblks;
}
} // namespace

TEST(KORFrFSweepCrvCrv, BadInputIsRefusedBeforeTheShapeIsLinked)
{
  CrvCrvTScene scene;
  KORFrFProfile* good = scene.AddProfile(0.2, CrvCrvTThreePieces(0.));
  KORFrFProfile* other = scene.AddProfile(0.7, CrvCrvTThreePieces(0.2));
  KORFrFProfile* twin = scene.AddProfile(0.2, CrvCrvTThreePieces(0.3));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORFrFProfile* nanParameter = scene.AddProfile(0.5, CrvCrvTThreePieces(0.));
  nanParameter->SetParameter(nan);
  KORFrFSetOfBaseCurves* goodSet = scene.BaseCurves({good, other});
  auto first = scene.Shape(goodSet);

  struct Case
  {
    const char* name;
    KORFrFSetOfGuides* guides;
    KORFrFSetOfBaseCurves* baseCurves;
    KORFrFMovingFrame* frame;
    KORFrFCoupling* coupling;
    unsigned int id;
  };
  const Case cases[] = {
    {"null guides", nullptr, goodSet, scene.Frame(), scene.Coupling(), 0x20003},
    {"null profiles", scene.Guides(), nullptr, scene.Frame(), scene.Coupling(), 0x20003},
    {"null frame", scene.Guides(), goodSet, nullptr, scene.Coupling(), 0x20003},
    {"guides without coupling", scene.Guides(), goodSet, scene.Frame(), nullptr, 0x20003},
    {"coincident profiles", scene.Guides(), scene.BaseCurves({good, twin}), scene.Frame(), scene.Coupling(), 0x20008},
    {"NaN parameter", scene.Guides(), scene.BaseCurves({good, nanParameter}), scene.Frame(), scene.Coupling(),
     0x20008}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CrvCrvTInputErrorOf([&] {
                KORFrFSweepCrvCrvMk2 shape(c.guides, c.baseCurves, c.frame, c.coupling, nullptr, 0, first.get(), 0);
              }),
              c.id);
    // The refused shape never joined the chain of the one given as previous.
    EXPECT_EQ(first->GetNumberOfShapes(), 1);
  }

  // Evaluation refuses a NaN parameter and a shape whose abstract profile was not built.
  EXPECT_EQ(CrvCrvTInputErrorOf([&] { CrvCrvTEval(*first, nan); }), 0x20008u);
  auto deferred = scene.Shape(goodSet, 1);
  EXPECT_EQ(CrvCrvTInputErrorOf([&] { CrvCrvTEval(*deferred, 0.5); }), 0x20002u);
  deferred->InitiateAbstractProfile();
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*deferred, 0.7), CrvCrvTPoles(*other)), 1e-12);
}

TEST(KORFrFSweepCrvCrv, FirstOrLastGuideWithoutBreakRecordIsRefused)
{
  for (int skipped : {0, 1})
  {
    CrvCrvTScene scene;
    KORFrFProfile* profile = scene.AddProfile(0.4, CrvCrvTThreePieces(0.), skipped);
    KORFrFSetOfBaseCurves* set = scene.BaseCurves({profile});
    EXPECT_EQ(CrvCrvTInputErrorOf([&] { scene.Shape(set); }), 0x20002u) << skipped;
  }
}

TEST(KORFrFSweepCrvCrv, FreePieceWithoutDirectionRaisesInsteadOfLeavingAnUnusableShape)
{
  CrvCrvTScene scene;
  CrvCrvTDrawing drawing = CrvCrvTThreePieces(0.);
  // The inner piece's second pole on the first guide: the free piece before it has no direction.
  drawing.pieces[1][1] = drawing.pieces[1][0];
  KORFrFProfile* profile = scene.AddProfile(0.4, drawing);
  KORFrFSetOfBaseCurves* set = scene.BaseCurves({profile});
  EXPECT_EQ(CrvCrvTKeyOf([&] { scene.Shape(set); }), "KORGeometricOperators:GeoOpIntSweepInvalidError_ERR_3500");
}

TEST(KORFrFSweepCrvCrv, SectionEnginesCorrectEverySectionAndTheirArraysAreFreed)
{
  CrvCrvTScene scene;
  KORFrFProfile* first = scene.AddProfile(0.1, CrvCrvTThreePieces(0.));
  KORFrFProfile* last = scene.AddProfile(0.9, CrvCrvTThreePieces(0.2));
  KORFrFSetOfBaseCurves* set = scene.BaseCurves({first, last});
  set->SetOrientations(std::vector<long>{1, -1}.data());
  auto shape = scene.Shape(set);
  // A profile of several pieces gets the real deformation engine; its corners stay corners.
  ASSERT_NE(shape->GetSectionDeformEngine(), nullptr);
  const std::vector<KORMathPoint> plain = CrvCrvTEval(*shape, 0.35);

  CrvCrvTShiftEngine engine({first, last}, set);
  shape->SetSectionSolverEngine(&engine);
  EXPECT_EQ(engine.initialized, 1);
  EXPECT_TRUE(engine.handedOver);
  EXPECT_EQ(engine.frame, scene.Frame());
  const std::vector<KORMathPoint> shifted = CrvCrvTEval(*shape, 0.35);
  ASSERT_EQ(shifted.size(), plain.size());
  for (size_t j = 0; j < plain.size(); ++j)
    EXPECT_LT(shifted[j].DistanceTo(plain[j] + engine.shift), 1e-12) << j;
  shape->SetSectionSolverEngine(nullptr);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, 0.35), plain), 1e-12);

  // Handing an engine over again and again keeps no array behind.
  shape->SetSectionSolverEngine(&engine);
  shape->SetSectionSolverEngine(nullptr);
  const size_t before = CrvCrvTHeapInUse();
  for (int k = 0; k < 200; ++k)
  {
    shape->SetSectionSolverEngine(&engine);
    shape->SetSectionSolverEngine(nullptr);
  }
  EXPECT_LT(CrvCrvTHeapInUse(), before + 1024);
}

TEST(KORFrFSweepCrvCrv, SinglePieceProfileOnOneGuideIsPlacedRigidlyWithoutEngine)
{
  CrvCrvTScene scene(1);
  CrvCrvTDrawing drawing;
  drawing.pieces.push_back({{{-0.5, 0.}}, {{-0.2, 0.4}}, {{0.3, -0.2}}, {{0.6, 0.1}}});
  KORFrFProfile* profile = scene.AddProfile(0.25, drawing);
  auto shape = scene.Shape(scene.BaseCurves({profile}));
  EXPECT_EQ(shape->GetSectionDeformEngine(), nullptr);
  EXPECT_EQ(shape->GetLayoutKind(), 1);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, 0.25), CrvCrvTPoles(*profile)), 1e-12);
  // Rigid: distances between poles are those of the profile at every w.
  const std::vector<KORMathPoint> drawn = CrvCrvTPoles(*profile);
  for (int k = 0; k <= 20; ++k)
  {
    const std::vector<KORMathPoint> placed = CrvCrvTEval(*shape, k / 20.);
    for (size_t j = 1; j < drawn.size(); ++j)
      EXPECT_NEAR(placed[j].DistanceTo(placed[0]), drawn[j].DistanceTo(drawn[0]), 1e-12);
    const KORMathPoint guide = scene.GuidePoints(k / 20.)[0];
    const KORMathPoint guideAtProfile = scene.GuidePoints(0.25)[0];
    for (size_t j = 0; j < drawn.size(); ++j)
      EXPECT_NEAR(placed[j].DistanceTo(guide), drawn[j].DistanceTo(guideAtProfile), 1e-12);
  }
}
