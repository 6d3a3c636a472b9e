#include "KORFrFSweepUnspecBiRailMk2.h"

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCouplingMk2.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "SweepShapes/KORFrFSweepUnspecTestProfile.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
const KORImplProfGuide KORBiRailRail1{2.0, 0.5, 3.0, -1.0};
const KORImplProfGuide KORBiRailRail2{-1.0, 2.0, 0.5, 3.5};
// A guide coupled before the rails, as a spine would be.
const KORImplProfGuide KORBiRailLeader{6.0, 6.0, 7.0, 5.0};

// The section plane's normal: the orthogonal frame of the scene runs along local x.
const KORMathVector KORBiRailNormal = KORImplProfPlace.Direction(1.0, 0.0, 0.0);

// The poles the two-rail sweep should give at w, built from the rail points alone: the profile's
// coordinates in its axis, scaled by the ratio of the rails' distance to the chord, in the frame from
// A towards B with the section normal.
std::vector<KORMathPoint> KORBiRailExpected(const KORSwUnspecProfile& iProfile, const KORMathPoint& iA,
                                            const KORMathPoint& iB)
{
  KORMathVector x = iB - iA;
  const double scale = x.Norm() / iProfile.Chord();
  x.Normalize();
  KORMathVector y = KORBiRailNormal ^ x;
  y.Normalize();
  const KORMathVector z = x ^ y;
  std::vector<KORMathPoint> expected;
  for (const KORMathPoint& pole : iProfile.Poles())
  {
    const KORMathVector local = iProfile.InAxis(pole);
    expected.push_back(iA + scale * (local.GetX() * x + local.GetY() * y + local.GetZ() * z));
  }
  return expected;
}

// The point of a rail at the parameter the coupling gives it at w.
KORMathPoint KORBiRailCoupled(const KORFrFCoupling& iCoupling, long iIndex, const KORFrFCompositeCurve& iRail, double iW)
{
  long arc = 0;
  KORCrvParam param;
  EXPECT_EQ(iCoupling.EvalCouplingParameters(iW, iIndex, arc, param), 1);
  KORMathPoint point;
  iRail.EvalPoint(KORFrFCCvParam(arc, param, 0.0), &point);
  return point;
}

// A coupling that reports its own removal.
class KORBiRailWatchedCoupling : public KORFrFCouplingMk2
{
public:
  explicit KORBiRailWatchedCoupling(bool& oRemoved) : _removed(oRemoved) {}
  ~KORBiRailWatchedCoupling() override { _removed = true; }
  void GetType(KORCouplingType& oType) const override { oType = KORParametricCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return nullptr; }
  long GetNumberOfCurve() const override { return 2; }

private:
  bool& _removed;
};

struct KORBiRailCase
{
  const char* name;
  bool leader;     // a third coupled curve ahead of the rails
  bool byArc;      // a coupling that answers by arc and curve parameter only
};
} // namespace

// At 50 values of w, whatever the coupling: the section's end poles are the coupled rail points (which
// are the rails' crossings with the section plane, to the intersection's accuracy) and every pole is the
// profile placed between them; the frame runs from the first rail point towards the second; the
// transformation without scaling puts the chord's end at unit distance along it.
TEST(KORFrFSweepUnspecBiRailMk2, SectionSpansTheCoupledRailPoints)
{
  const KORBiRailCase cases[] = {
      {"intersection, two curves", false, false},
      {"intersection, leader then rails", true, false},
      {"by arc, two curves", false, true},
      {"by arc, leader then rails", true, true},
  };
  for (const KORBiRailCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<KORImplProfGuide> limits;
    if (c.leader)
      limits.push_back(KORBiRailLeader);
    KORImplProfScene scene(limits, {KORBiRailRail1, KORBiRailRail2});
    const long first = c.leader ? 1 : 0;
    KORFrFCompositeCurve* byArcCurves[3] = {nullptr, nullptr, nullptr};
    long n = 0;
    if (c.leader)
      byArcCurves[n++] = scene.LimitCcv(0);
    byArcCurves[n++] = scene.Guides()->GetOneCcvMiddleGuide(0);
    byArcCurves[n++] = scene.Guides()->GetOneCcvMiddleGuide(1);
    const KORSwUnspecCouplingHandle byArc(c.byArc ? CreateCCVParametricCoupling(byArcCurves, n, 1, nullptr) : nullptr);
    const KORFrFCoupling& coupling = c.byArc ? *byArc : *scene.Coupling();
    KORSwUnspecProfile profile(scene.Factory());
    {
      KORSwUnspecShapeHandle shape(new KORFrFSweepUnspecBiRailMk2(c.byArc ? byArc.get() : scene.Coupling(), scene.Guides(),
                                                                  scene.Frame(), nullptr, 0, nullptr, profile.Get(),
                                                                  0));
      ASSERT_EQ(shape->GetNumberOfPoints(), profile.Get()->GetNumberOfPoints());
      ASSERT_EQ(shape->GetNumberOfSurfaces(), 2);
      const long count = shape->GetNumberOfPoints();
      for (int k = 0; k < 50; ++k)
      {
        const double w = k / 49.0;
        const KORMathPoint a = KORBiRailCoupled(coupling, first, *scene.Guides()->GetOneCcvMiddleGuide(0), w);
        const KORMathPoint b = KORBiRailCoupled(coupling, first + 1, *scene.Guides()->GetOneCcvMiddleGuide(1), w);
        const double size = 1.0 + std::max(KORMathVector(a.GetX(), a.GetY(), a.GetZ()).Norm(), (b - a).Norm());
        EXPECT_LT(a.DistanceTo(scene.GuidePoint(first, w)), 1e-8 * size);
        EXPECT_LT(b.DistanceTo(scene.GuidePoint(first + 1, w)), 1e-8 * size);
        std::vector<double> values(static_cast<size_t>(3 * count));
        shape->Eval(w, values.data());
        const double* last = values.data() + 3 * (count - 1);
        EXPECT_LT(a.DistanceTo(KORMathPoint(values[0], values[1], values[2])), 1e-12 * size) << w;
        EXPECT_LT(b.DistanceTo(KORMathPoint(last[0], last[1], last[2])), 1e-12 * size) << w;
        EXPECT_LT(KORSwUnspecMaxError(*shape, w, KORBiRailExpected(profile, a, b)), 1e-12 * size) << w;

        KORMathAxis axis;
        shape->GetLocalFrame(w, axis);
        KORMathVector x = b - a;
        x.Normalize();
        EXPECT_LT(axis.GetOrigin().DistanceTo(a), 1e-12 * size);
        EXPECT_LT((KORMathVector(axis.GetFirstDirection()) - x).Norm(), 1e-12);
        const std::unique_ptr<KORMathTransformation> unscaled(shape->GetTransformation(w));
        KORMathPoint chordEnd;
        profile.Get()->GetEndPoint(chordEnd);
        EXPECT_LT(unscaled->Apply(chordEnd).DistanceTo(a + x), 1e-12 * size);
      }
    }
  }
}

// A profile reversed (orientation -1, its axis at its end point pointing back to its start) runs from
// the second rail to the first: its start on B and its end on A.
TEST(KORFrFSweepUnspecBiRailMk2, ReversedProfileRunsFromTheSecondRail)
{
  KORImplProfScene scene({}, {KORBiRailRail1, KORBiRailRail2});
  KORSwUnspecProfile profile(scene.Factory());
  profile.AxisAtEnd();
  KORSwUnspecShapeHandle shape(new KORFrFSweepUnspecBiRailMk2(scene.Coupling(), scene.Guides(), scene.Frame(),
                                                              nullptr, 0, nullptr, profile.Get(), 0));
  shape->SetMasterProfileOrientation(-1);
  shape->RefreshDatas();
  const long count = shape->GetNumberOfPoints();
  std::vector<double> values(static_cast<size_t>(3 * count));
  for (const double w : {0.0, 0.35, 0.8, 1.0})
  {
    const KORMathPoint a = KORBiRailCoupled(*scene.Coupling(), 0, *scene.Guides()->GetOneCcvMiddleGuide(0), w);
    const KORMathPoint b = KORBiRailCoupled(*scene.Coupling(), 1, *scene.Guides()->GetOneCcvMiddleGuide(1), w);
    shape->Eval(w, values.data());
    const double* last = values.data() + 3 * (count - 1);
    EXPECT_LT(b.DistanceTo(KORMathPoint(values[0], values[1], values[2])), 1e-11) << w;
    EXPECT_LT(a.DistanceTo(KORMathPoint(last[0], last[1], last[2])), 1e-11) << w;
  }
}

// The sections at several parameters: one multiform per profile piece, one form per parameter, the
// poles of each form those of Eval at its parameter, the arc piece's weights repeated on every form;
// the profile at w gives the same forms one by one.
TEST(KORFrFSweepUnspecBiRailMk2, SectionsCarryThePiecesWeights)
{
  KORImplProfScene scene({}, {KORBiRailRail1, KORBiRailRail2});
  KORSwUnspecProfile profile(scene.Factory());
  KORSwUnspecShapeHandle shape(new KORFrFSweepUnspecBiRailMk2(scene.Coupling(), scene.Guides(), scene.Frame(),
                                                              nullptr, 0, nullptr, profile.Get(), 0));
  const double ws[] = {0.05, 0.4, 0.41, 0.93};
  const long m = 4;
  KORMathSetOfPointsND params(1);
  for (long j = 0; j < m; ++j)
    params.AddPoint(&ws[j]);
  std::unique_ptr<KORFrFShapeResult> raw(shape->GetSection(static_cast<const KORMathSetOfPointsND*>(&params)));
  auto* result = static_cast<KORFrFMultiFormResult*>(raw.get());
  ASSERT_EQ(result->GetNumberOfMultiForm(), 2);
  const long count = shape->GetNumberOfPoints();
  std::vector<double> values(static_cast<size_t>(3 * count));
  for (long j = 0; j < m; ++j)
  {
    shape->Eval(ws[j], values.data());
    KORFrFNurbsMultiForm** atW = shape->GetProfile(ws[j]);
    long offset = 0;
    for (long i = 0; i < 2; ++i)
    {
      const KORFrFNurbsMultiForm* form = result->GetNurbsMultiForm(i);
      const KORFrFNurbsMultiForm* piece = profile.Get()->GetOneSegment(i);
      const long poles = piece->GetNumberOfCPs();
      ASSERT_EQ(form->GetNumberOfForms(), m);
      ASSERT_EQ(form->GetNumberOfCPsByForm(), poles);
      ASSERT_EQ(form->IsRational(), piece->IsRational());
      ASSERT_EQ(atW[i]->GetNumberOfCPs(), poles);
      for (long p = 0; p < poles; ++p)
      {
        const KORMathPoint fromEval(values[3 * (offset + p)], values[3 * (offset + p) + 1], values[3 * (offset + p) + 2]);
        EXPECT_LT(form->GetControlPoints()[p * m + j].DistanceTo(fromEval), 1e-12);
        EXPECT_LT(atW[i]->GetControlPoints()[p].DistanceTo(fromEval), 1e-12);
        if (piece->IsRational())
        {
          EXPECT_DOUBLE_EQ(form->GetWeights()[p * m + j], piece->GetWeights()[p]);
          EXPECT_DOUBLE_EQ(atW[i]->GetWeights()[p], piece->GetWeights()[p]);
        }
      }
      offset += poles;
      delete atW[i];
    }
    delete[] atW;
  }
  EXPECT_EQ(profile.Get()->GetOneSegment(0)->IsRational(), 1);
  result->DeletePointedObject(nullptr);
}

// A profile whose ends coincide is refused before the shape takes anything over: an owning shape
// removes none of the caller's objects and the chain it would have joined stays as it was.
TEST(KORFrFSweepUnspecBiRailMk2, ClosedProfileRefusedBeforeAnythingIsTaken)
{
  KORImplProfScene scene({}, {KORBiRailRail1, KORBiRailRail2});
  KORSwUnspecProfile open(scene.Factory());
  KORSwUnspecProfile closed(scene.Factory(), true);
  KORSwUnspecShapeHandle previous(new KORFrFSweepUnspecBiRailMk2(scene.Coupling(), scene.Guides(), scene.Frame(),
                                                                 nullptr, 0, nullptr, open.Get(), 0));
  bool removed = false;
  auto* watched = new KORBiRailWatchedCoupling(removed);
  EXPECT_EQ(KORImplProfKeyOf([&] {
              KORFrFSweepShape* shape = new KORFrFSweepUnspecBiRailMk2(watched, scene.Guides(), scene.Frame(), nullptr,
                                                                      0, previous.get(), closed.Get(), 0);
              Remove(shape);
            }),
            "KORGeometricOperators:GeoOpInSweepClosedProfile_ERR_3006");
  EXPECT_EQ(KORImplProfKeyOf([&] {
              KORFrFSweepShape* shape = new KORFrFSweepUnspecBiRailMk2(watched, nullptr, nullptr, nullptr, 0,
                                                                      previous.get(), closed.Get(), 1);
              Remove(shape);
            }),
            "KORGeometricOperators:GeoOpInSweepClosedProfile_ERR_3006");
  EXPECT_FALSE(removed);
  EXPECT_EQ(previous->GetNumberOfShapes(), 1);
  EXPECT_GT(closed.Get()->GetNumberOfPoints(), 0);
  KORFrFCoupling* coupling = watched;
  Remove(coupling);
  EXPECT_TRUE(removed);
}

// Rails that meet, exactly or within the resolution, collapse the section onto their common point
// with no direction left undefined.
TEST(KORFrFSweepUnspecBiRailMk2, MeetingRailsCollapseTheSection)
{
  const KORImplProfGuide meetingA{2.0, 0.5, 1.0, 1.0};
  const KORImplProfGuide meetingB{-1.0, 2.0, 1.0, 1.0};
  KORImplProfScene scene({}, {meetingA, meetingB});
  KORFrFCompositeCurve* rails[2] = {scene.Guides()->GetOneCcvMiddleGuide(0), scene.Guides()->GetOneCcvMiddleGuide(1)};
  const KORSwUnspecCouplingHandle byArc(CreateCCVParametricCoupling(rails, 2, 1, nullptr));
  KORSwUnspecProfile profile(scene.Factory());
  const KORMathPoint meeting = KORImplProfPlace(10.0, 1.0, 1.0);
  for (KORFrFCoupling* coupling : {byArc.get(), scene.Coupling()})
  {
    KORSwUnspecShapeHandle shape(new KORFrFSweepUnspecBiRailMk2(coupling, scene.Guides(), scene.Frame(), nullptr, 0,
                                                                nullptr, profile.Get(), 0));
    const std::vector<KORMathPoint> collapsed(static_cast<size_t>(shape->GetNumberOfPoints()), meeting);
    EXPECT_LT(KORSwUnspecMaxError(*shape, 1.0, collapsed), 1e-8);
  }
}

// Without a coupling, or with fewer than two rails, the two-rail shape cannot place its profile: a
// clear input error, not a read of missing objects.
TEST(KORFrFSweepUnspecBiRailMk2, MissingRailsOrCouplingRaise)
{
  KORImplProfScene scene({}, {KORBiRailRail1, KORBiRailRail2});
  KORImplProfScene oneRail({}, {KORBiRailRail1});
  KORSwUnspecProfile profile(scene.Factory());
  KORSwUnspecShapeHandle noCoupling(new KORFrFSweepUnspecBiRailMk2(nullptr, scene.Guides(), scene.Frame(), nullptr, 0,
                                                                   nullptr, profile.Get(), 0));
  KORSwUnspecShapeHandle single(new KORFrFSweepUnspecBiRailMk2(oneRail.Coupling(), oneRail.Guides(), oneRail.Frame(),
                                                               nullptr, 0, nullptr, profile.Get(), 0));
  std::vector<double> values(static_cast<size_t>(3 * profile.Get()->GetNumberOfPoints()));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { noCoupling->Eval(0.5, values.data()); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { single->Eval(0.5, values.data()); }), 0x20003u);
}
