#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct RangeCase
{
  std::string name;
  std::function<KORKnotVector()> knots;
  double start;
  double end;
};

std::unique_ptr<KORMathNurbsMultiForm> FormOn(const KORKnotVector& iKnots)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < iKnots.GetNumberOfControlPoints(); ++i)
    poles.emplace_back(1.0 + i, 0.5 * i * i, -2.0 + 0.25 * i);
  auto form = std::make_unique<KORMathNurbsMultiForm>();
  form->Set(poles.data(), 0, &iKnots, 3, 1, nullptr);
  return form;
}

std::vector<double> KnotsOf(const KORKnotVector& iKnots)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  return std::vector<double>(knots, knots + iKnots.GetNumberOfKnots());
}

// Parameters at every knot, between knots and (when periodic) a period away, visited downwards then
// upwards: the arcs found at knots depend on where the previous search left the cursor.
std::vector<double> ProbesOf(const KORKnotVector& iKnots)
{
  const std::vector<double> knots = KnotsOf(iKnots);
  const double period = knots.back() - knots.front();
  std::vector<double> probes;
  for (size_t i = knots.size(); i-- > 0;)
  {
    probes.push_back(knots[i]);
    if (i > 0)
      probes.push_back(0.5 * (knots[i - 1] + knots[i]));
  }
  for (const double knot : knots)
    probes.push_back(knot);
  if (iKnots.IsPeriodic())
    for (const double knot : knots)
      probes.push_back(knot + period);
  return probes;
}

// Every observable of a knot vector, taken in a fixed order from its current state.
void ExpectSameState(const KORKnotVector& iActual, const KORKnotVector& iExpected)
{
  ASSERT_EQ(iActual.GetDegree(), iExpected.GetDegree());
  ASSERT_EQ(iActual.GetNumberOfKnots(), iExpected.GetNumberOfKnots());
  EXPECT_EQ(iActual.IsPeriodic(), iExpected.IsPeriodic());
  EXPECT_EQ(iActual.IsUniform(), iExpected.IsUniform());
  EXPECT_EQ(iActual.GetIndexOffset(), iExpected.GetIndexOffset());
  EXPECT_EQ(iActual.GetNumberOfControlPoints(), iExpected.GetNumberOfControlPoints());
  const std::vector<double> actualKnots = KnotsOf(iActual), expectedKnots = KnotsOf(iExpected);
  EXPECT_EQ(0, std::memcmp(actualKnots.data(), expectedKnots.data(), actualKnots.size() * sizeof(double)));
  for (long rank = 1; rank <= iActual.GetNumberOfKnots(); ++rank)
    EXPECT_EQ(iActual.GetKnotMultiplicity(rank), iExpected.GetKnotMultiplicity(rank));
  for (const double probe : ProbesOf(iExpected))
  {
    double actualLocal = 0.0, expectedLocal = 0.0;
    long actualArc = 0, expectedArc = 0;
    iActual.ConvertGlobalToLocalParameter(probe, actualLocal, actualArc);
    iExpected.ConvertGlobalToLocalParameter(probe, expectedLocal, expectedArc);
    EXPECT_EQ(actualArc, expectedArc) << probe;
    EXPECT_EQ(0, std::memcmp(&actualLocal, &expectedLocal, sizeof(double))) << probe;
  }
  const size_t block = static_cast<size_t>((iActual.GetDegree() + 1) * (iActual.GetDegree() + 1));
  for (long arc = 0; arc < iActual.GetNumberOfArcs(); ++arc)
    EXPECT_EQ(0, std::memcmp(iActual.GetBasisCoefficients(arc), iExpected.GetBasisCoefficients(arc),
                             block * sizeof(double)))
      << "arc " << arc;
  std::vector<double> actualGreville(static_cast<size_t>(iActual.GetNumberOfControlPoints()));
  std::vector<double> expectedGreville(actualGreville.size());
  for (long pole = 1; pole <= iActual.GetNumberOfControlPoints(); ++pole)
  {
    actualGreville[static_cast<size_t>(pole - 1)] = iActual.ParameterAssociatedToVertexRank(pole);
    expectedGreville[static_cast<size_t>(pole - 1)] = iExpected.ParameterAssociatedToVertexRank(pole);
  }
  EXPECT_EQ(actualGreville, expectedGreville);
}
} // namespace

// A range change leaves the form's knot vector exactly as a vector made afresh from the new knots and the
// multiplicities would be, whatever searches and caches the old one had seen; a range onto itself keeps
// every knot bit for bit.
TEST(KORMathNurbsMultiFormRange, LeavesTheStateOfAFreshKnotVector)
{
  const std::vector<RangeCase> cases = {
    {"uniform onto itself", [] { return KORKnotVector(3, 0, 4, 0.0, 0.25); }, 0.0, 1.0},
    {"multiple knots onto itself",
     [] {
       const double knots[] = {0.0, 0.3, 0.45, 0.7, 1.0};
       const long multiplicities[] = {4, 2, 1, 3, 4};
       return KORKnotVector(3, 0, 5, knots, multiplicities, 0);
     },
     0.0, 1.0},
    {"off the origin onto itself",
     [] {
       const double knots[] = {2.0, 2.5, 3.1, 4.75, 5.0};
       const long multiplicities[] = {3, 1, 2, 1, 3};
       return KORKnotVector(2, 0, 5, knots, multiplicities, 0);
     },
     2.0, 5.0},
    {"periodic onto itself", [] { return KORKnotVector(3, 1, 5, 0.0, 0.2); }, 0.0, 1.0},
    {"offset onto itself", [] { return KORKnotVector(3, 0, 3, 0.0, 1.0 / 3.0, 2); }, 0.0, 1.0},
    {"stretched", [] { return KORKnotVector(3, 0, 4, 0.0, 0.25); }, -1.0, 3.0},
    {"periodic shifted", [] { return KORKnotVector(2, 1, 4, 1.0, 0.5); }, 0.0, 1.0},
  };
  for (const RangeCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORKnotVector original = c.knots();
    std::unique_ptr<KORMathNurbsMultiForm> form = FormOn(original);
    // Searches from the last knot down, a full basis cache and the flattened sequence, all before the change.
    const KORKnotVector& before = *form->GetKnotVector();
    for (const double probe : ProbesOf(before))
      before.SearchArcFromParameter(probe);
    for (long arc = 0; arc < before.GetNumberOfArcs(); ++arc)
      before.GetBasisCoefficients(arc);
    before.GetKnotSequence();
    before.SearchArcFromParameter(KnotsOf(before).back());

    form->ChangeParametricSpace(c.start, c.end);
    const KORKnotVector& after = *form->GetKnotVector();
    std::vector<double> knots = KnotsOf(after);
    EXPECT_EQ(knots.front(), c.start);
    EXPECT_EQ(knots.back(), c.end);
    if (c.start == KnotsOf(original).front() && c.end == KnotsOf(original).back())
    {
      EXPECT_EQ(knots, KnotsOf(original));
    }
    std::vector<long> multiplicities;
    for (long rank = 1; rank <= after.GetNumberOfKnots(); ++rank)
      multiplicities.push_back(original.GetKnotMultiplicity(rank));
    const KORKnotVector fresh(original.GetDegree(), original.IsPeriodic(), original.GetNumberOfKnots(), knots.data(),
                              multiplicities.data(), 0);
    ExpectSameState(after, fresh);
  }
}
