#include "KORCouplingType.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCouplingMk2.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurvesMk2.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
struct FrFBaseSetDeleter
{
  void operator()(KORFrFSetOfBaseCurves* iSet) const { Remove(iSet); }
};
using FrFBaseSetPtr = std::unique_ptr<KORFrFSetOfBaseCurves, FrFBaseSetDeleter>;

// A tilted frame off the origin in which the profiles of these tests lie.
struct FrFProfileFrame
{
  KORMathPoint origin{3, -2, 6};
  KORMathVector u{0.6, 0.8, 0.0};
  KORMathVector v{0.0, 0.0, 1.0};
  KORMathPoint At(double iX, double iY) const { return origin + iX * u + iY * v; }
  KORMathPlane Plane(double iX, double iY) const { return KORMathPlane(At(iX, iY), u, v); }
};

// The composite curves and profiles of a test, removed with it.
class FrFBaseCurveBench
{
public:
  ~FrFBaseCurveBench()
  {
    for (KORFrFProfile*& profile : _profiles)
      Remove(profile);
    for (KORFrFCompositeCurve*& ccv : _chains)
      Remove(ccv);
  }
  KORGeoFactory* Factory() const { return _container.Factory(); }
  double Resolution() const { return _container.Resolution(); }
  KORFrFCompositeCurve* Chain(std::vector<KORCurve*> iCurves, std::vector<long> iOrientations = {})
  {
    if (iOrientations.empty())
      iOrientations.assign(iCurves.size(), 1);
    std::vector<KORCrvLimits> limits;
    for (KORCurve* curve : iCurves)
      limits.push_back(KORFrFLimitsOf(curve));
    _chains.push_back(CreateCompositeCurve(static_cast<long>(iCurves.size()), iCurves.data(), limits.data(),
                                           iOrientations.data(), nullptr));
    return _chains.back();
  }
  KORCurve* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    return _container.Segment(iStart, iEnd);
  }
  KORCurve* Arc(const KORMathPlane& iPlane, double iRadius, double iStart, double iEnd) const
  {
    return Factory()->CreateCircle(iRadius, iPlane, iStart, iEnd);
  }
  KORFrFProfile* Profile(KORFrFCompositeCurve* iChain)
  {
    _profiles.push_back(CreateProfile(Factory(), iChain));
    return _profiles.back();
  }

private:
  KORFrFTestContainer _container;
  std::vector<KORFrFCompositeCurve*> _chains;
  std::vector<KORFrFProfile*> _profiles;
};

// The point of a curve at the start (iEnd 0) or end (1) of its limits.
KORMathPoint FrFCurveEnd(const KORCurve* iCurve, int iEnd)
{
  const KORCrvLimits limits = KORFrFLimitsOf(iCurve);
  KORMathPoint point;
  iCurve->Eval(iEnd == 0 ? limits.GetStartParam() : limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &point,
               nullptr, nullptr, nullptr);
  return point;
}

// Samples segment iSegment of a profile at 201 parameters, ends included.
std::vector<KORMathPoint> FrFSegmentSamples(KORGeoFactory* iFactory, const KORFrFProfile& iProfile, long iSegment)
{
  KORNurbsCurve* curve = iProfile.GetOneSegment(iSegment)->ConvertToNurbsCurve(iFactory);
  double low = 0, high = 0;
  KORFrFLimitsOf(curve).GetExtremities(low, high);
  std::vector<KORMathPoint> samples;
  for (int k = 0; k <= 200; ++k)
  {
    KORCrvParam param;
    curve->CreateParam(low + (high - low) * k / 200.0, param);
    KORMathPoint point;
    curve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    samples.push_back(point);
  }
  iFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  return samples;
}

// Segment iSegment of every profile has one degree, one knot vector and one pole count.
void FrFExpectHomogeneous(const KORFrFSetOfBaseCurves& iSet, long iSegment)
{
  const KORFrFNurbsMultiForm* first = iSet.GetOneBaseCurve(0)->GetOneSegment(iSegment);
  const KORKnotVector* reference = first->GetKnotVector();
  const double* referenceKnots = nullptr;
  reference->GetKnots(referenceKnots);
  for (long i = 1; i < iSet.GetNumberOfBaseCurves(); ++i)
  {
    const KORFrFNurbsMultiForm* form = iSet.GetOneBaseCurve(i)->GetOneSegment(iSegment);
    const KORKnotVector* knots = form->GetKnotVector();
    EXPECT_EQ(form->GetNumberOfCPsByForm(), first->GetNumberOfCPsByForm()) << i;
    ASSERT_EQ(knots->GetDegree(), reference->GetDegree()) << i;
    ASSERT_EQ(knots->GetNumberOfKnots(), reference->GetNumberOfKnots()) << i;
    const double* values = nullptr;
    knots->GetKnots(values);
    for (long k = 0; k < knots->GetNumberOfKnots(); ++k)
      EXPECT_NEAR(values[k], referenceKnots[k], 1e-12) << i << " knot " << k;
  }
}

// A coupling that only lists its guides.
class FrFListedCoupling : public KORFrFCouplingMk2
{
public:
  explicit FrFListedCoupling(std::vector<const KORFrFCompositeCurve*> iCurves) : _curves(std::move(iCurves)) {}
  void GetType(KORCouplingType& oType) const override { oType = static_cast<KORCouplingType>(0); }
  const KORMathInterval* GetCouplingDomain() const override { return nullptr; }
  long GetNumberOfCurve() const override { return static_cast<long>(_curves.size()); }
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override { return _curves[iIndex]; }

private:
  std::vector<const KORFrFCompositeCurve*> _curves;
};
} // namespace

TEST(KORFrFSetOfBaseCurves, APlainSetKeepsTheCallersProfilesAndTracksOrientations)
{
  FrFBaseCurveBench bench;
  const FrFProfileFrame f;
  KORFrFProfile* a = bench.Profile(bench.Chain({bench.Segment(f.At(0, 0), f.At(1, 0))}));
  KORFrFProfile* b = bench.Profile(bench.Chain({bench.Segment(f.At(0, 0), f.At(1, 1))}));
  KORFrFProfile* c = bench.Profile(bench.Chain({bench.Segment(f.At(0, 0), f.At(2, 1))}));
  KORFrFProfile* apart = bench.Profile(bench.Chain({bench.Segment(f.At(5, 5), f.At(6, 6))}));
  KORFrFProfile* profiles[2] = {a, b};
  FrFBaseSetPtr set(CreateSetOfBaseCurves(2, profiles));
  EXPECT_FALSE(static_cast<KORFrFSetOfBaseCurvesMk2&>(*set).OwnsBaseCurves());
  EXPECT_EQ(set->GetClosure(), 0);
  EXPECT_EQ(set->GetOneBaseOrientation(0), 0);

  const long orientations[2] = {-1, 1};
  set->SetOrientations(orientations);
  set->Insert(1, c);
  set->Append(a);
  ASSERT_EQ(set->GetNumberOfBaseCurves(), 4);
  const KORFrFProfile* expected[4] = {a, c, b, a};
  const long expectedOrientations[4] = {-1, 1, 1, 1};
  for (long i = 0; i < 4; ++i)
  {
    EXPECT_EQ(set->GetOneBaseCurve(i), expected[i]) << i;
    EXPECT_EQ(set->GetOneBaseOrientation(i), expectedOrientations[i]) << i;
  }
  EXPECT_EQ(set->GetOneBaseCurve(4), nullptr);
  EXPECT_EQ(set->GetOneBaseOrientation(-1), 0);

  // Refused edits leave the set as it was.
  EXPECT_EQ(KORRaisedId([&] { set->Insert(6, c); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { set->Append(nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { set->SetAxis(4, nullptr); }), 0x20008u);
  EXPECT_EQ(set->GetNumberOfBaseCurves(), 4);
  EXPECT_EQ(KORFrFDiagnosticOf([] { CreateSetOfBaseCurves(1, nullptr); }),
            "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFProfile.");

  // The profiles share their start (orientation -1 of the first makes its end count, which is not shared):
  // computed once, the fixed points stay what they were.
  FrFBaseSetPtr forwards(CreateSetOfBaseCurves(2, profiles));
  KORMathPoint* start = nullptr;
  KORMathPoint* end = nullptr;
  forwards->ComputeFixedPoints(start, end);
  ASSERT_NE(start, nullptr);
  EXPECT_LT(start->DistanceTo(f.At(0, 0)), 1e-12);
  EXPECT_EQ(end, nullptr);
  delete start;
  forwards->Append(apart);
  forwards->ComputeFixedPoints(start, end);
  ASSERT_NE(start, nullptr);
  EXPECT_LT(start->DistanceTo(f.At(0, 0)), 1e-12);
  delete start;

  // The set borrowed them: they are whole after it goes.
  set.reset();
  EXPECT_EQ(a->GetNumberOfSegments(), 1);
  EXPECT_EQ(c->GetNumberOfSegments(), 1);
}

TEST(KORFrFSetOfBaseCurves, HomogenisedProfilesShareKnotsAndKeepTheirShapes)
{
  FrFBaseCurveBench bench;
  const FrFProfileFrame f;
  const double radius = 2.0;
  KORFrFCompositeCurve* curves[3] = {
    bench.Chain({bench.Segment(f.At(0, 0), f.At(4, 1)), bench.Segment(f.At(4, 1), f.At(5, 3))}),
    bench.Chain({bench.Arc(f.Plane(0, 0), radius, 0.1, 1.9), bench.Segment(f.At(radius * std::cos(1.9), radius * std::sin(1.9)), f.At(-3, 3))}),
    bench.Chain({bench.Segment(f.At(0, 2), f.At(1, 2)), bench.Arc(f.Plane(1, 0), radius, 0.3, std::numbers::pi / 2)},
                {1, -1}),
  };
  for (long reference : {-1L, 1L})
  {
    FrFBaseSetPtr set(CreateSetOfBaseCurves(bench.Factory(), 3, curves, reference));
    ASSERT_EQ(set->GetNumberOfBaseCurves(), 3);
    EXPECT_TRUE(static_cast<KORFrFSetOfBaseCurvesMk2&>(*set).OwnsBaseCurves());
    for (long j = 0; j < 2; ++j)
      FrFExpectHomogeneous(*set, j);
    for (long i = 0; i < 3; ++i)
    {
      const KORFrFProfile& profile = *set->GetOneBaseCurve(i);
      ASSERT_EQ(profile.GetNumberOfSegments(), 2);
      EXPECT_EQ(profile.GetNumberOfPoints(),
                profile.GetOneSegment(0)->GetNumberOfCPsByForm() + profile.GetOneSegment(1)->GetNumberOfCPsByForm());
    }
    // The line pieces stay on their lines, the arcs at the radius from their centres, in the profile plane.
    for (const KORMathPoint& p : FrFSegmentSamples(bench.Factory(), *set->GetOneBaseCurve(0), 0))
    {
      const KORMathVector offset = p - f.origin;
      EXPECT_NEAR(((offset ^ (f.At(4, 1) - f.origin)).Norm()), 0.0, 1e-9);
    }
    for (const KORMathPoint& p : FrFSegmentSamples(bench.Factory(), *set->GetOneBaseCurve(1), 0))
      EXPECT_NEAR(p.DistanceTo(f.At(0, 0)), radius, 1e-9) << reference;
    for (const KORMathPoint& p : FrFSegmentSamples(bench.Factory(), *set->GetOneBaseCurve(2), 1))
    {
      EXPECT_NEAR(p.DistanceTo(f.At(1, 0)), radius, 1e-9) << reference;
      EXPECT_NEAR((p - f.origin) * (f.u ^ f.v), 0.0, 1e-9);
    }
  }
}

TEST(KORFrFSetOfBaseCurves, ProfilesThatCannotBePairedAreRefused)
{
  FrFBaseCurveBench bench;
  const FrFProfileFrame f;
  KORFrFCompositeCurve* one = bench.Chain({bench.Segment(f.At(0, 0), f.At(1, 0))});
  KORFrFCompositeCurve* two = bench.Chain({bench.Segment(f.At(0, 0), f.At(1, 0)), bench.Segment(f.At(1, 0), f.At(1, 1))});
  KORFrFCompositeCurve* mixed[2] = {one, two};
  KORFrFCompositeCurve* same[2] = {one, one};
  KORFrFCompositeCurve* holed[2] = {one, nullptr};
  long orientations[2] = {1, 1};
  long zero[2] = {1, 0};
  KORMathVector tangent(0, 0, 1);
  KORGeoFactory* factory = bench.Factory();
  const char* const profiles = "The Profiles value is not valid.";
  struct Case
  {
    const char* what;
    std::function<KORFrFSetOfBaseCurves*()> create;
    const char* diagnostic;
  };
  const Case cases[] = {
    {"segment counts differ", [&] { return CreateSetOfBaseCurves(factory, 2, mixed, -1); }, profiles},
    {"reference past the curves", [&] { return CreateSetOfBaseCurves(factory, 2, same, 2); }, profiles},
    {"no curve", [&] { return CreateSetOfBaseCurves(factory, 0, same, -1); }, profiles},
    {"null curve array", [&] { return CreateSetOfBaseCurves(factory, 2, nullptr, -1); },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFCompositeCurve."},
    {"null curve", [&] { return CreateSetOfBaseCurves(factory, 2, holed, -1); },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFCompositeCurve."},
    {"null factory", [&] { return CreateSetOfBaseCurves(nullptr, 2, same, -1); },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL KORGeoFactory."},
    {"oriented: segment counts differ",
     [&] {
       return CreateSetOfBaseCurves(factory, 2, mixed, orientations, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0);
     },
     profiles},
    {"oriented: negative reference",
     [&] {
       return CreateSetOfBaseCurves(factory, 2, same, orientations, 0, 0, nullptr, nullptr, nullptr, nullptr, -1, 0);
     },
     profiles},
    {"oriented: reference past the curves",
     [&] {
       return CreateSetOfBaseCurves(factory, 2, same, orientations, 0, 0, nullptr, nullptr, nullptr, nullptr, 2, 0);
     },
     profiles},
    {"oriented: orientation 0",
     [&] { return CreateSetOfBaseCurves(factory, 2, same, zero, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0); },
     "The Orientations value is not valid."},
    {"oriented: tangency without its forms",
     [&] {
       return CreateSetOfBaseCurves(factory, 2, same, orientations, 0, 1, &tangent, nullptr, nullptr, nullptr, 0, 0);
     },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFNurbsMultiForm."},
    {"oriented: null curves first",
     [&] {
       return CreateSetOfBaseCurves(nullptr, 2, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0);
     },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFCompositeCurve."},
    {"oriented: then the factory",
     [&] { return CreateSetOfBaseCurves(nullptr, 2, same, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0); },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL KORGeoFactory."},
    {"oriented: then the orientations",
     [&] { return CreateSetOfBaseCurves(factory, 2, same, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0); },
     "Can not create a CreateFrFSetOfBaseCurves with a NULL Orientations."},
  };
  for (const Case& c : cases)
  {
    KORFrFSetOfBaseCurves* made = nullptr;
    EXPECT_EQ(KORFrFDiagnosticOf([&] { made = c.create(); }), c.diagnostic) << c.what;
    EXPECT_EQ(made, nullptr) << c.what;
  }
}

TEST(KORFrFSetOfBaseCurves, OrientedProfilesRunTheGivenWayWithTheirTangency)
{
  FrFBaseCurveBench bench;
  const FrFProfileFrame f;
  const double radius = 1.5;
  // Two arcs from one point: the second is given backwards and oriented -1.
  KORCurve* forwards = bench.Arc(f.Plane(0, 0), radius, 0.0, 2.0);
  KORCurve* backwards = bench.Arc(f.Plane(2 * radius, 0), radius, 0.5, std::numbers::pi);
  KORFrFCompositeCurve* curves[2] = {bench.Chain({forwards}), bench.Chain({backwards})};
  long orientations[2] = {1, -1};
  const KORMathVector startTangent(0.0, 0.0, 2.0);
  KORMathVector startVector = startTangent;
  // End tangents: feet on a line, tips shifted by one vector, so every tangent is that vector's direction.
  const KORMathVector shift(-0.8, 0.6, 0.0);
  const KORMathPoint feet[2] = {f.At(0, 4), f.At(3, 4)};
  const KORMathPoint tips[2] = {feet[0] + shift, feet[1] + shift};
  const KORMathSetOfPoints footSet(2, feet), tipSet(2, tips);
  const KORMathSetOfPoints* forms[2] = {&footSet, &tipSet};
  const KORKnotVector linear(1, 0, 1, 0.0, 1.0);
  KORFrFNurbsMultiForm* endTangents[1] = {new KORFrFNurbsMultiForm(forms, 0, &linear, 3, 2, nullptr)};

  FrFBaseSetPtr set(CreateSetOfBaseCurves(bench.Factory(), 2, curves, orientations, 1, 1, &startVector, nullptr,
                                          nullptr, endTangents, 0, 1));
  ASSERT_EQ(set->GetNumberOfBaseCurves(), 2);
  EXPECT_EQ(set->GetClosure(), 1);
  EXPECT_EQ(set->GetOneBaseOrientation(0), 1);
  EXPECT_EQ(set->GetOneBaseOrientation(1), -1);
  FrFExpectHomogeneous(*set, 0);
  const KORMathPoint centres[2] = {f.At(0, 0), f.At(2 * radius, 0)};
  const KORMathPoint starts[2] = {FrFCurveEnd(forwards, 0), FrFCurveEnd(backwards, 1)};
  const KORMathPoint ends[2] = {FrFCurveEnd(forwards, 1), FrFCurveEnd(backwards, 0)};
  for (long i = 0; i < 2; ++i)
  {
    const KORFrFProfile& profile = *set->GetOneBaseCurve(i);
    EXPECT_FALSE(profile.GetOneSegment(0)->IsRational()) << i;
    const std::vector<KORMathPoint> samples = FrFSegmentSamples(bench.Factory(), profile, 0);
    EXPECT_LT(samples.front().DistanceTo(starts[i]), 1e-9) << i;
    EXPECT_LT(samples.back().DistanceTo(ends[i]), 1e-9) << i;
    for (const KORMathPoint& p : samples)
      EXPECT_NEAR(p.DistanceTo(centres[i]), radius, bench.Resolution()) << i;
  }

  const KORFrFProfile& first = *set->GetOneBaseCurve(0);
  const KORFrFProfile& last = *set->GetOneBaseCurve(1);
  ASSERT_EQ(first.GetNumberOfTangents(), first.GetNumberOfPoints());
  std::vector<double> directions(3 * first.GetNumberOfPoints());
  ASSERT_TRUE(first.GetTangents(directions.data()));
  EXPECT_EQ(directions[2], 2.0);
  ASSERT_EQ(last.GetNumberOfTangents(), last.GetNumberOfPoints());
  std::vector<KORMathPoint> footPoints(last.GetNumberOfPoints()), tipPoints(last.GetNumberOfPoints());
  last.GetTangents(footPoints.data(), tipPoints.data());
  for (size_t k = 0; k < footPoints.size(); ++k)
    EXPECT_LT(((tipPoints[k] - footPoints[k]) - shift).Norm(), 1e-12) << k;

  // The shared start of the two arcs, read with their orientations.
  KORMathPoint* start = nullptr;
  KORMathPoint* end = nullptr;
  set->ComputeFixedPoints(start, end);
  ASSERT_NE(start, nullptr);
  EXPECT_LT(start->DistanceTo(starts[0]), bench.Resolution());
  EXPECT_EQ(end, nullptr);
  delete start;
}

TEST(KORFrFSetOfBaseCurves, ACouplingGivesOneOwnedProfilePerGuide)
{
  FrFBaseCurveBench bench;
  const FrFProfileFrame f;
  KORFrFCompositeCurve* a = bench.Chain({bench.Segment(f.At(0, 0), f.At(1, 0))});
  KORFrFCompositeCurve* b = bench.Chain({bench.Segment(f.At(0, 1), f.At(1, 2))});
  FrFListedCoupling coupling({a, b});
  FrFBaseSetPtr set(CreateSetOfBaseCurves(bench.Factory(), &coupling));
  ASSERT_EQ(set->GetNumberOfBaseCurves(), 2);
  EXPECT_EQ(set->GetOneBaseCurve(0)->GetInitCcv(), a);
  EXPECT_EQ(set->GetOneBaseCurve(1)->GetInitCcv(), b);
  EXPECT_TRUE(static_cast<KORFrFSetOfBaseCurvesMk2&>(*set).OwnsBaseCurves());

  FrFListedCoupling hollow({a, nullptr});
  FrFListedCoupling empty({});
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateSetOfBaseCurves(bench.Factory(), nullptr); }),
            "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFCoupling.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateSetOfBaseCurves(nullptr, &coupling); }),
            "Can not create a CreateFrFSetOfBaseCurves with a NULL KORGeoFactory.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateSetOfBaseCurves(bench.Factory(), &hollow); }),
            "Can not create a CreateFrFSetOfBaseCurves with a NULL KORFrFCompositeCurve.");
  EXPECT_EQ(KORRaisedId([&] { CreateSetOfBaseCurves(bench.Factory(), &empty); }), 0x20008u);
}
