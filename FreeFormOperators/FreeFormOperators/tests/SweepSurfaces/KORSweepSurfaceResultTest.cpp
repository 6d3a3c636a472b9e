#include "KORCheckSpineContinuity.h"
#include "KORExtrudedSweepSurfaceResult.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFGeneralizedSweepSurface.h"
#include "KORGeneralizedSweepSurface.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORGeoOpInError.h"
#include "KORRaisedId.h"
#include "KORSweepSurfaceResult.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
KORSweepSurface* SweepSurfacesFakeSurface(long iIndex)
{
  // Never dereferenced: the lists only carry the pointers.
  return reinterpret_cast<KORSweepSurface*>(0x1000 + 0x10 * iIndex);
}
} // namespace

// Results added one after the other are visited newest first; a copy is not linked; Destroy of the
// head frees the whole chain and leaves the arrays to their owner.
TEST(KORSweepSurfaceResult, ListsVisitNewestFirstAndDestroyLeavesArrays)
{
  std::vector<std::unique_ptr<KORSweepSurface*[]>> arrays;
  KORSweepSurfaceResult* head = nullptr;
  for (long k = 0; k < 3; ++k)
  {
    arrays.emplace_back(new KORSweepSurface*[k + 1]);
    for (long i = 0; i <= k; ++i)
      arrays.back()[i] = SweepSurfacesFakeSurface(10 * k + i);
    auto* result = new KORSweepSurfaceResult(arrays.back().get(), k + 1);
    head = head ? head->Add(result) : result;
  }
  std::vector<long> counts;
  for (KORSweepSurfaceResult* result = head; result; result = result->Next())
    counts.push_back(result->GetNumberOfCrossSurfaces());
  EXPECT_EQ(counts, (std::vector<long>{3, 2, 1}));
  EXPECT_EQ(head->GetSurfaces(), arrays[2].get());

  const KORSweepSurfaceResult copy(*head);
  EXPECT_EQ(copy.GetNext(), nullptr);
  EXPECT_EQ(copy.GetSurfaces(), arrays[2].get());
  KORSweepSurfaceResult assigned(nullptr, 0);
  assigned = *head;
  EXPECT_EQ(assigned.GetNext(), head->GetNext());
  EXPECT_EQ(assigned.GetNumberOfCrossSurfaces(), 3);

  Destroy(head);
  Destroy(static_cast<KORSweepSurfaceResult*>(nullptr));
  // The arrays survive the lists (the sanitized build would report a double free).
  EXPECT_EQ(arrays[1][1], SweepSurfacesFakeSurface(11));

  KORExtrudedSweepSurfaceResult* pieces = nullptr;
  for (long k = 0; k < 3; ++k)
  {
    auto* result = new KORExtrudedSweepSurfaceResult(nullptr, k);
    pieces = pieces ? pieces->Add(result) : result;
  }
  EXPECT_EQ(pieces->GetNumberOfCrossSurfaces(), 2);
  EXPECT_EQ(pieces->Next()->Next()->GetNumberOfCrossSurfaces(), 0);
  const KORExtrudedSweepSurfaceResult pieceCopy(*pieces);
  EXPECT_EQ(pieceCopy.GetNext(), nullptr);
  Destroy(pieces);
}

// The kind test compares the class name's text: a name built elsewhere is recognised.
TEST(KORGeneralizedSweepSurface, KindIsRecognisedByItsText)
{
  KORFrFTestContainer container;
  KORGeneralizedSweepSurfaceMk2 sweep(container.Factory(), nullptr);
  const std::string name = std::string("KORGeneralized") + "SweepSurface";
  EXPECT_STREQ(sweep.IsA(), "KORGeneralizedSweepSurface");
  EXPECT_EQ(sweep.IsAKindOf(name.c_str()), 1);
  EXPECT_EQ(sweep.IsAKindOf("KORGeneralizedSweep"), 0);
  EXPECT_EQ(sweep.IsAKindOf(nullptr), 0);
  // Without a shape every query answers empty instead of failing.
  EXPECT_EQ(sweep.GetNumberOfSweeps(), 0);
  EXPECT_EQ(sweep.NextSweep(), 0);
  EXPECT_EQ(sweep.GetSurfaces(), nullptr);
  EXPECT_EQ(sweep.GetNumberOfExtrudedSweeps(), 0);
  EXPECT_EQ(sweep.NextExtrudedSweep(), 0);
  EXPECT_EQ(sweep.GetExtrudedSurfaces(), nullptr);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { sweep.Run(); }), 0x20003u);
}

// A missing factory, shape or section is named by the creators.
TEST(KORGeneralizedSweepSurface, CreatorsNameTheMissingInput)
{
  KORFrFTestContainer container;
  KORFrFSweepShape* noShape = nullptr;
  KORFrFSection* noSection = nullptr;
  struct Case
  {
    std::function<void()> create;
    const char* diagnostic;
  };
  const std::vector<Case> cases = {
    {[&] { CreateGeneralizedSweepSurface(nullptr, noShape, BASIC); },
     "Can not create a KORGeneralizedSweepSurface with a NULL KORGeoFactory."},
    {[&] { CreateGeneralizedSweepSurface(container.Factory(), noShape, BASIC); },
     "Can not create a KORGeneralizedSweepSurface with a NULL KORFrFSweepShape."},
    {[&] { CreateFrFGeneralizedSweepSurface(nullptr, noSection, ADVANCED); },
     "Can not create a KORFrFGeneralizedSweepSurface with a NULL KORGeoFactory."},
    {[&] { CreateFrFGeneralizedSweepSurface(container.Factory(), noSection, ADVANCED); },
     "Can not create a KORFrFGeneralizedSweepSurface with a NULL KORFrFSection."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORFrFDiagnosticOf(c.create), c.diagnostic);
  KORGeneralizedSweepSurface* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// A spine with a corner is flagged, and refused unless asked not to raise; a tangent chain passes.
TEST(KORCheckSpineContinuity, CornersAreFlaggedAndRefused)
{
  KORFrFTestContainer container;
  const KORMathPoint a(1.0, 2.0, -1.0), b(4.0, 2.0, -1.0), c(4.0, 6.0, -1.0), d(7.0, 2.0, -1.0);
  KORCurve* corner[2] = {container.Segment(a, b), container.Segment(b, c)};
  KORCurve* straight[2] = {container.Segment(a, b), container.Segment(b, d)};
  // A half circle whose end tangent continues along the next segment.
  KORCurve* smooth[2] = {container.Arc(KORMathPoint(4.0, 3.0, -1.0), 1.0, -M_PI / 2.0, 0.0),
                         container.Segment(KORMathPoint(5.0, 3.0, -1.0), KORMathPoint(5.0, 8.0, -1.0))};
  std::unique_ptr<KORFrFCompositeCurve> cornered(CreateCompositeCurve(2, corner));
  std::unique_ptr<KORFrFCompositeCurve> tangent(CreateCompositeCurve(2, smooth));
  std::unique_ptr<KORFrFCompositeCurve> folded(CreateCompositeCurve(2, straight));

  int flag = -1;
  CheckSpineContinuity(tangent.get(), flag, 0);
  EXPECT_EQ(flag, 0);
  CheckSpineContinuity(cornered.get(), flag, 1);
  EXPECT_EQ(flag, 1);
  flag = 0;
  try
  {
    CheckSpineContinuity(cornered.get(), flag, 0);
    ADD_FAILURE() << "a cornered spine passed";
  }
  catch (const KORGeoOpInError& error)
  {
    EXPECT_EQ(std::string(error.GetMsgId()), "GeoOpInSweepInvalidSpine_ERR_3001");
  }
  EXPECT_EQ(flag, 1);
  CheckSpineContinuity(folded.get(), flag, 1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CheckSpineContinuity(nullptr, flag, 1); }), 0x20003u);
}
