#include "KORInlineArray.h"
#include "KORKnotVector.h"
#include "Support/KORKnotVectorTestTools.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Degree 2, knots 0, 1, 2 with multiplicities 3, 1, 3: 4 poles, 2 arcs.
KORKnotVector QuadraticTwoArcs(long iIndexOffset = 0)
{
  const double knots[] = {0.0, 1.0, 2.0};
  const long multiplicities[] = {3, 1, 3};
  return KORKnotVector(2, 0, 3, knots, multiplicities, iIndexOffset);
}

// Degree 3, periodic, 4 arcs on 0 .. 4: all multiplicities 1, 4 poles.
KORKnotVector PeriodicCubic()
{
  return KORKnotVector(3, 1, 4, 0.0, 1.0, 0);
}

// Captures the modeler's error output while it lives.
class ErrorOutputCapture
{
public:
  ErrorOutputCapture() : _previous(KORTOVOutput::_std_err.SetStream(&_text)) {}
  ~ErrorOutputCapture() { KORTOVOutput::_std_err.SetStream(_previous); }
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};
} // namespace

TEST(KORKnotVector, ConstructorsBuildTheStatedVectors)
{
  const double knots[] = {0.0, 0.5, 2.0, 3.0};
  const long multiplicities[] = {3, 2, 1, 3};
  struct Case
  {
    const char* name;
    KORKnotVector vector;
    short degree;
    unsigned char periodic, uniform;
    std::vector<double> knots;
    std::vector<long> multiplicities;
    short poles;
  } cases[] = {
    {"Bezier", KORKnotVector(3), 3, 0, 1, {0, 1}, {4, 4}, 4},
    {"uniform clamped", KORKnotVector(2, 0, 3, 1.0, 0.5, 0), 2, 0, 1, {1, 1.5, 2, 2.5}, {3, 1, 1, 3}, 5},
    {"uniform periodic", PeriodicCubic(), 3, 1, 1, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 4},
    {"non-uniform", KORKnotVector(2, 0, 4, knots, multiplicities, 0), 2, 0, 0, {0, 0.5, 2, 3}, {3, 2, 1, 3}, 6},
    {"simple knots", KORKnotVector(0, 4, knots, 2, 0), 3, 0, 0, {0, 0.5, 2, 3}, {4, 1, 1, 4}, 6},
    {"simple knots periodic", KORKnotVector(1, 4, knots, 1, 0), 2, 1, 0, {0, 0.5, 2, 3}, {1, 1, 1, 1}, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.vector.GetDegree(), c.degree);
    EXPECT_EQ(c.vector.IsPeriodic(), c.periodic);
    EXPECT_EQ(c.vector.IsUniform(), c.uniform);
    EXPECT_EQ(KORKnotsOf(c.vector), c.knots);
    EXPECT_EQ(KORMultiplicitiesOf(c.vector), c.multiplicities);
    EXPECT_EQ(c.vector.GetNumberOfControlPoints(), c.poles);
    EXPECT_EQ(c.vector.GetNumberOfArcs(), static_cast<short>(c.knots.size() - 1));
    EXPECT_EQ(c.vector.GetIndexOffset(), 0);
  }
}

TEST(KORKnotVector, InvalidDefinitionsAreRefused)
{
  const double knots[] = {0.0, 1.0, 2.0};
  const double closeKnots[] = {0.0, 1.0, 1.0 + 1e-14};
  const long clamped[] = {3, 1, 3};
  const long tooHigh[] = {3, 4, 3};
  const long unclamped[] = {2, 1, 3};
  const long periodicEnds[] = {1, 1, 2};
  // Wrapped to 16 bits this multiplicity would read as 1.
  const long wrapping[] = {3, 65537, 3};
  std::vector<double> manyKnots(5000);
  std::vector<long> manyMultiplicities(5000, 10);
  for (size_t i = 0; i < manyKnots.size(); ++i)
    manyKnots[i] = static_cast<double>(i);
  manyMultiplicities.front() = manyMultiplicities.back() = 11;
  const char* count = "KnotsCount(or ArcCount) in KORKnotVector ";

  const KORExpectedInputError cases[] = {
    {"degree 0", [] { KORKnotVector(0L); }, 0x20005, {"Degree in KORKnotVector "}, {0}},
    {"degree beyond 16 bits", [] { KORKnotVector(70000L); }, 0x20004, {"Degree in KORKnotVector "}, {32766}},
    {"one knot", [&] { KORKnotVector(2, 0, 1, knots, clamped, 0); }, 0x20005, {count}, {1}},
    {"uniform of one knot", [] { KORKnotVector(2, 0, 0, 0.0, 1.0, 0); }, 0x20005, {count}, {1}},
    {"10001 knots",
     [] {
       std::vector<double> values(10001);
       std::vector<long> multiplicities(10001, 1);
       for (size_t i = 0; i < values.size(); ++i)
         values[i] = static_cast<double>(i);
       KORKnotVector(1, 1, 10001, values.data(), multiplicities.data(), 0);
     },
     0x20004, {count}, {10000}},
    {"30001 knots", [&] { KORKnotVector(2, 0, 30001, knots, clamped, 0); }, 0x20004, {count}, {30000}},
    {"70000 arcs", [] { KORKnotVector(2, 0, 70000, 0.0, 1.0, 0); }, 0x20004, {count}, {30000}},
    {"65535 arcs", [] { KORKnotVector(2, 0, 65535, 0.0, 1.0, 0); }, 0x20004, {count}, {30000}},
    {"step 0", [] { KORKnotVector(2, 0, 3, 0.0, 0.0, 0); }, 0x20008, {"Step in KORKnotVector constructor "}, {}, {0.0}},
    {"knots too close", [&] { KORKnotVector(2, 0, 3, closeKnots, clamped, 0); }, 0x20020,
     {"Knots in KORKnotVector "}, {}},
    {"decreasing scale", [] { KORKnotVector(KORKnotVector(2L), -1.0, 0.0); }, 0x20020, {"Knots in KORKnotVector "}, {}},
    {"multiplicity above degree + 1", [&] { KORKnotVector(2, 0, 3, knots, tooHigh, 0); }, 0x20006,
     {"Multiplicity range in KORKnotVector "}, {1, 3}},
    {"multiplicity beyond 16 bits", [&] { KORKnotVector(2, 0, 3, knots, wrapping, 0); }, 0x20006,
     {"Multiplicity range in KORKnotVector "}, {1, 3}},
    {"unclamped", [&] { KORKnotVector(2, 0, 3, knots, unclamped, 0); }, 0x20022, {}, {3}},
    {"periodic ends differ", [&] { KORKnotVector(2, 1, 3, knots, periodicEnds, 0); }, 0x20021, {}, {}},
    {"poles beyond 16 bits",
     [&] { KORKnotVector(10, 0, 5000, manyKnots.data(), manyMultiplicities.data(), 0); }, 0x20004,
     {"ControlPointsCount in KORKnotVector "}, {32767}},
    {"index offset beyond 16 bits", [&] { KORKnotVector(2, 0, 3, knots, clamped, 70000); }, 0x20006,
     {"IndexOffset in KORKnotVector "}, {-32768, 32767}},
    {"null knots", [&] { KORKnotVector(2, 0, 3, nullptr, clamped, 0); }, 0x20001, {"Knots in KORKnotVector "}, {}},
    {"reset to 70000 arcs", [] { KORKnotVector(2L).SetUniformKnotVector(2, 0, 70000, 0.0, 1.0, 0); }, 0x20004,
     {count}, {30000}},
    {"reset of one knot", [&] { KORKnotVector(2L).SetNonUniformKnotVector(2, 0, 1, knots, clamped, 0); }, 0x20005,
     {count}, {1}},
    {"uniform reset with step 0", [] { KORKnotVector(2L).SetUniformKnotVector(2, 0, 3, 0.0, 0.0, 0); }, 0x20020,
     {"Knots in KORKnotVector "}, {}},
    {"offset set beyond 16 bits", [] { KORKnotVector(2L).SetIndexOffset(-40000); }, 0x20006,
     {"IndexOffset in KORKnotVector::SetIndexOffset"}, {-32768, 32767}},
  };
  for (const KORExpectedInputError& c : cases)
    KORExpectInputError(c);
}

TEST(KORKnotVector, RefusedResetLeavesTheVectorAsItWas)
{
  KORKnotVector vector = QuadraticTwoArcs();
  const double knots[] = {0.0, 5.0, 4.0};
  const long multiplicities[] = {2, 1, 2};
  EXPECT_THROW(vector.SetNonUniformKnotVector(1, 0, 3, knots, multiplicities, 0), KORGeometricObjectsInputError);
  EXPECT_THROW(vector.SetDegree(40000), KORGeometricObjectsInputError);
  EXPECT_THROW(vector.Set(QuadraticTwoArcs(), 0.0, 1.0), KORGeometricObjectsInputError);
  EXPECT_EQ(vector.GetDegree(), 2);
  EXPECT_EQ(KORKnotsOf(vector), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(KORMultiplicitiesOf(vector), (std::vector<long>{3, 1, 3}));
  EXPECT_EQ(vector.GetNumberOfControlPoints(), 4);
}

TEST(KORKnotVector, ArcSearchWalksFromTheRememberedArc)
{
  // Each row: parameters searched in turn on one vector, and the arcs expected.
  struct Case
  {
    const char* name;
    long indexOffset;
    std::vector<double> parameters;
    std::vector<long> arcs;
  } cases[] = {
    {"inner knot reached from the left", 0, {0.5, 1.0}, {1, 1}},
    {"inner knot reached from the right", 0, {1.5, 1.0}, {2, 2}},
    {"beyond the ends", 0, {-7.0, 9.0, 2.0, 0.0}, {1, 2, 2, 1}},
    {"index offset 2", 2, {0.25, 1.75, -1.0}, {-1, 0, -1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORKnotVector vector = QuadraticTwoArcs(c.indexOffset);
    for (size_t i = 0; i < c.parameters.size(); ++i)
      EXPECT_EQ(vector.SearchArcFromParameter(c.parameters[i]), c.arcs[i]) << c.parameters[i];
  }
}

// The search finds at once or by bisection what the walk from the remembered arc finds: long runs of
// values in any order, knots and values beyond the ends included, against the walk itself.
TEST(KORKnotVector, ArcSearchFindsWhatTheWalkFromTheRememberedArcFinds)
{
  // Knots nearly even, and knots so uneven (geometric) that the search must bisect.
  for (const bool even : {true, false})
  {
    SCOPED_TRACE(even ? "nearly even knots" : "geometric knots");
    std::vector<double> knots;
    for (int i = 0; i <= 40; ++i)
      knots.push_back(even ? i + 0.3 * std::sin(0.7 * i) : std::pow(1.3, i));
    std::vector<long> multiplicities(knots.size(), 1);
    multiplicities.front() = 2;
    multiplicities.back() = 2;
    const long offset = 3;
    const KORKnotVector vector(1, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data(), offset);
    const long lastArc = static_cast<long>(knots.size()) - 1;
    long walkArc = 1;
    const auto walk = [&](double iValue) {
      while (iValue > knots[static_cast<size_t>(walkArc)] && walkArc < lastArc)
        ++walkArc;
      while (iValue < knots[static_cast<size_t>(walkArc - 1)] && walkArc > 1)
        --walkArc;
      return walkArc - offset;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(knots.front() - 2.0, knots.back() + 2.0);
    std::uniform_int_distribution<size_t> anyKnot(0, knots.size() - 1);
    const double span = knots.back() - knots.front();
    for (int i = 0; i < 20000; ++i)
    {
      // Values anywhere, on knots, and increasing runs that the cursor serves.
      const int kind = i % 3;
      const double value = kind == 0   ? anywhere(random)
                           : kind == 1 ? knots[anyKnot(random)]
                                       : knots.front() + span * ((i % 4200) / 4000.0 - 0.02);
      ASSERT_EQ(vector.SearchArcFromParameter(value), walk(value)) << i << " " << value;
    }
    // Not a number stays on the remembered arc.
    const long before = vector.SearchArcFromParameter(knots[7] + 0.5 * (knots[8] - knots[7]));
    EXPECT_EQ(vector.SearchArcFromParameter(std::numeric_limits<double>::quiet_NaN()), before);
  }
}

TEST(KORKnotVector, FarJumpsFindTheArcTheWalkWouldFind)
{
  // Knots 0, 1, ..., 20: a jump of many arcs ends where the walk from the remembered arc would,
  // knots reached from the left on the arc before them, from the right on the arc after them.
  std::vector<double> knots;
  std::vector<long> multiplicities;
  for (long i = 0; i <= 20; ++i)
  {
    knots.push_back(static_cast<double>(i));
    multiplicities.push_back(i == 0 || i == 20 ? 4 : 1);
  }
  const KORKnotVector vector(3, 0, 21, knots.data(), multiplicities.data());
  const double parameters[] = {0.5, 7.0, 15.5, 3.0, 3.0, 12.0, 12.5, 25.0, -4.0, 19.999, 0.0};
  const long arcs[] = {1, 7, 16, 4, 4, 12, 13, 20, 1, 20, 1};
  for (size_t i = 0; i < std::size(parameters); ++i)
    EXPECT_EQ(vector.SearchArcFromParameter(parameters[i]), arcs[i]) << parameters[i];
}

TEST(KORKnotVector, GlobalAndLocalParametersConvertThroughTheArcs)
{
  const KORKnotVector vector = QuadraticTwoArcs(2);
  double local = 0.0;
  long arc = 0;
  vector.ConvertGlobalToLocalParameter(1.25, local, arc);
  EXPECT_EQ(arc, 0);
  EXPECT_DOUBLE_EQ(local, 0.25);
  vector.ConvertGlobalToLocalParameter(3.0, local, arc);
  EXPECT_EQ(arc, 0);
  EXPECT_DOUBLE_EQ(local, 2.0);

  double global = 0.0;
  vector.ConvertLocalToGlobalParameter(0.75, -1, global);
  EXPECT_DOUBLE_EQ(global, 0.75);
  vector.ConvertLocalToGlobalParameter(0.5, 0, global);
  EXPECT_DOUBLE_EQ(global, 1.5);

  long firstArc = 0, lastArc = 0;
  double start = -1.0, end = -1.0;
  vector.GetMaxExtremities(firstArc, start, lastArc, end);
  EXPECT_EQ(firstArc, -1);
  EXPECT_EQ(lastArc, 0);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 1.0);
  vector.GetInternalExtremities(0, start, end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 1.0);

  // Arcs outside a non-periodic vector have no knots to read.
  const KORExpectedInputError cases[] = {
    {"local to global", [&] { vector.ConvertLocalToGlobalParameter(0.5, 1, global); }, 0x20006,
     {"ArcNum in KORKnotVector::ConvertLocalToGlobalParameter"}, {-1, 0}},
    {"internal extremities", [&] { vector.GetInternalExtremities(-2, start, end); }, 0x20006,
     {"ArcNum in KORKnotVector::GetInternalExtremities"}, {-1, 0}},
  };
  for (const KORExpectedInputError& c : cases)
    KORExpectInputError(c);
}

TEST(KORKnotVector, PeriodicVectorRepeatsItsArcsByWholePeriods)
{
  // Period 2 on knots 0, 1, 2: virtual arc c covers [c - 1, c].
  struct Case
  {
    double global;
    long arc;
    double local;
  } cases[] = {
    {5.5, 6, 0.5},
    {0.25, 1, 0.25},
    {-0.5, 0, 0.5},
    {-3.75, -3, 0.25},
    {2.0, 2, 1.0},       // reached from below: the arc that ends at the knot
    {2000.0, 2000, 1.0}, // far above, reached from below
    {1.0e9 + 0.25, 1000000001, 0.25},
    {5000.25, 5001, 0.25},
    {2000.0, 2001, 0.0}, // far below, reached from above: the arc that starts at the knot
    {-1.0e9 + 0.5, -999999999, 0.5},
  };
  const KORKnotVector vector(1, 1, 2, 0.0, 1.0, 0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.global);
    double local = -1.0;
    long arc = 0;
    vector.ConvertGlobalToLocalParameter(c.global, local, arc);
    EXPECT_EQ(arc, c.arc);
    EXPECT_NEAR(local, c.local, 1e-6);
    double global = 0.0;
    vector.ConvertLocalToGlobalParameter(c.local, c.arc, global);
    EXPECT_NEAR(global, c.global, 1e-6);
  }

  // Not a number and infinities find some arc and leave the vector usable.
  double local = 0.0;
  long arc = 0;
  vector.ConvertGlobalToLocalParameter(std::numeric_limits<double>::infinity(), local, arc);
  vector.ConvertGlobalToLocalParameter(-std::numeric_limits<double>::infinity(), local, arc);
  vector.ConvertGlobalToLocalParameter(std::numeric_limits<double>::quiet_NaN(), local, arc);
  vector.ConvertGlobalToLocalParameter(3.5, local, arc);
  EXPECT_EQ(arc, 4);
  EXPECT_DOUBLE_EQ(local, 0.5);
}

TEST(KORKnotVector, VirtualIndicesWrapOnPeriodicVectorsOnly)
{
  const KORKnotVector periodic = PeriodicCubic();
  const KORKnotVector clamped = QuadraticTwoArcs();
  struct Case
  {
    long index, knot, vertex;
  } cases[] = {{4, 0, 0}, {-1, 3, 3}, {9, 1, 1}, {-5, 3, 3}, {2, 2, 2}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(periodic.VirtualToReal(c.index), c.knot) << c.index;
    EXPECT_EQ(periodic.VirtualToRealVertex(c.index), c.vertex) << c.index;
    EXPECT_EQ(clamped.VirtualToReal(c.index), c.index);
    EXPECT_EQ(clamped.VirtualToRealVertex(c.index), c.index);
  }
  EXPECT_EQ(periodic.GetKnotMultiplicity(-1), 1);
  EXPECT_EQ(periodic.GetKnotMultiplicity(17), 1);
  KORExpectInputError({"rank 0", [&] { clamped.GetKnotMultiplicity(0); }, 0x20006,
                       {"KnotRank in  KORKnotVector::GetKnotMultiplicity"}, {1, 3}});
}

TEST(KORKnotVector, PolesAndArcsFollowTheFlattenedKnots)
{
  // Flattened knots 0 0 0 1 2 2 2: pole v acts on [t(v), t(v + 3)].
  const KORKnotVector clamped = QuadraticTwoArcs();
  // Uniform periodic cubic: arc a uses poles a .. a + 3.
  const KORKnotVector periodic = PeriodicCubic();
  struct Case
  {
    const KORKnotVector* vector;
    long vertex, firstArc, lastArc;
    double greville;
  } cases[] = {
    {&clamped, 1, 1, 1, 0.0},  {&clamped, 2, 1, 2, 0.5},  {&clamped, 3, 1, 2, 1.5},
    {&clamped, 4, 2, 2, 2.0},  {&periodic, 1, 2, 5, -1.0}, {&periodic, 2, 3, 6, 0.0},
    {&periodic, 4, 1, 4, 2.0}, {&periodic, 5, 2, 5, 3.0}, {&periodic, 0, 1, 4, -2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.vertex);
    long first = 0, last = 0;
    c.vector->ArcsDependingOnOneVertex(c.vertex, first, last);
    EXPECT_EQ(first, c.firstArc);
    EXPECT_EQ(last, c.lastArc);
    EXPECT_DOUBLE_EQ(c.vector->ParameterAssociatedToVertexRank(c.vertex), c.greville);
  }

  struct ArcCase
  {
    const KORKnotVector* vector;
    long arc, firstVertex;
  } arcCases[] = {{&clamped, 1, 1}, {&clamped, 2, 2}, {&periodic, 1, 1}, {&periodic, 3, 3}, {&periodic, 5, 1},
                  {&periodic, -1, 3}};
  for (const ArcCase& c : arcCases)
  {
    long first = 0;
    c.vector->FirstVertexForOneArc(c.arc, first);
    EXPECT_EQ(first, c.firstVertex) << c.arc;
  }
  long first = 0;
  KORExpectInputError({"arc beyond the last", [&] { clamped.FirstVertexForOneArc(3, first); }, 0x20006,
                       {"ArcNum in KORKnotVector::FirstVertexForOneArc"}, {1, 2}});
}

TEST(KORKnotVector, GrevilleAbscissaeOfUnequalMultiplicities)
{
  // Degree 3, knots 0 1 3 6 with multiplicities 4 2 1 4: flattened 0 0 0 0 1 1 3 6 6 6 6.
  const double knots[] = {0.0, 1.0, 3.0, 6.0};
  const long multiplicities[] = {4, 2, 1, 4};
  const KORKnotVector vector(3, 0, 4, knots, multiplicities, 0);
  const double expected[] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 5.0 / 3.0, 10.0 / 3.0, 5.0, 6.0};
  ASSERT_EQ(vector.GetNumberOfControlPoints(), 7);
  for (long pole = 1; pole <= 7; ++pole)
    EXPECT_NEAR(vector.ParameterAssociatedToVertexRank(pole), expected[pole - 1], 1e-15) << pole;
}

// All poles' abscissae at once are the one-pole walk's bit for bit: clamped vectors of degrees 1 to 5
// with raised and irregular knots off the origin, a start at -0, and the periodic ones that fall back.
TEST(KORKnotVector, GrevilleAbscissaeOfEveryPoleInOnePass)
{
  const double irregular[] = {-3.7, -2.9, -2.2, -0.3, 0.1, 1.9, 4.25};
  const long raised[] = {6, 2, 1, 5, 1, 3, 6};
  const long simple[] = {2, 1, 1, 1, 1, 1, 2};
  const double fromZero[] = {-0.0, 0.3, 0.7, 1.0};
  const long fromZeroMultiplicities[] = {4, 1, 3, 4};
  const double periodicKnots[] = {0.5, 1.25, 2.0, 3.5};
  const long periodicMultiplicities[] = {1, 2, 1, 1};
  const KORKnotVector vectors[] = {KORKnotVector(5, 0, 7, irregular, raised, 0),
                                   KORKnotVector(1, 0, 7, irregular, simple, 0),
                                   KORKnotVector(3, 0, 9, -1.1, 0.37, 2),
                                   KORKnotVector(2, 0, 1, 0.0, 1.0),
                                   KORKnotVector(3, 0, 4, fromZero, fromZeroMultiplicities, 0),
                                   KORKnotVector(2, 1, 4, periodicKnots, periodicMultiplicities, 0),
                                   KORKnotVector(3, 1, 6, 0.2, 0.5)};
  for (const KORKnotVector& vector : vectors)
  {
    SCOPED_TRACE(testing::Message() << "degree " << vector.GetDegree() << ", periodic " << int(vector.IsPeriodic()));
    std::vector<double> all(static_cast<size_t>(vector.GetNumberOfControlPoints()));
    vector.ParametersAssociatedToVertices(all.data());
    for (long pole = 1; pole <= vector.GetNumberOfControlPoints(); ++pole)
    {
      const double one = vector.ParameterAssociatedToVertexRank(pole);
      EXPECT_EQ(std::memcmp(&all[static_cast<size_t>(pole - 1)], &one, sizeof(double)), 0)
        << pole << ": " << all[static_cast<size_t>(pole - 1)] << " against " << one;
    }
  }
}

TEST(KORKnotVector, ContinuityAtInnerKnots)
{
  const KORKnotVector vector = QuadraticTwoArcs();
  const double knots[] = {0.0, 1.0, 2.0, 3.0};
  const long multiplicities[] = {1, 2, 1, 1};
  // Periodic degree 2: C0 at knot 1, C1 at knot 2 and at knot 3, which is knot 0.
  const KORKnotVector periodic(2, 1, 4, knots, multiplicities, 0);
  struct Case
  {
    const KORKnotVector* vector;
    long order, startArc, endArc;
    unsigned char continuous;
  } cases[] = {
    {&vector, 2, 1, 2, 0},   {&vector, 1, 1, 2, 1},   {&vector, 5, 2, 2, 1},      {&periodic, 1, 1, 2, 0},
    {&periodic, 1, 2, 3, 1}, {&periodic, 1, 3, 4, 1}, {&periodic, 1, 4, 5, 0},    {&periodic, 0, -50, 50, 1},
    {&periodic, 1, 0, 1, 1}, {&periodic, 1, -40, 80, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.vector->IsContinuousOnDomain(c.order, c.startArc, c.endArc), c.continuous)
      << c.order << " " << c.startArc << " " << c.endArc;

  const KORExpectedInputError errors[] = {
    {"negative order", [&] { vector.IsContinuousOnDomain(-1, 1, 2); }, 0x20002,
     {"ContinuityOrder in KORKnotVector::IsContinuousOnDomain"}, {}},
    {"reversed arcs", [&] { vector.IsContinuousOnDomain(1, 2, 1); }, 0x2000a,
     {"StartArcNum in KORKnotVector::IsContinuousOnDomain", "EndArcNum"}, {}},
    {"arc beyond the last", [&] { QuadraticTwoArcs(1).IsContinuousOnDomain(1, 0, 2); }, 0x20006,
     {"ArcNum in  KORKnotVector::IsContinuousOnDomain"}, {0, 1}},
  };
  for (const KORExpectedInputError& c : errors)
    KORExpectInputError(c);
}

TEST(KORKnotVector, MovesInTheFlattenedSequence)
{
  // Flattened 0 0 0 | 1 | 2 2 2 as (knot index, position).
  const KORKnotVector clamped = QuadraticTwoArcs();
  const double knots[] = {0.0, 1.0, 2.0, 3.0};
  const long multiplicities[] = {2, 1, 2, 2};
  // One period holds knots 1 .. 3 (ranks 2 .. 4): 5 positions.
  const KORKnotVector periodic(2, 1, 4, knots, multiplicities, 0);
  struct Case
  {
    const KORKnotVector* vector;
    long knot, position, move, expectedKnot, expectedPosition;
  } cases[] = {
    {&clamped, 0, 1, 3, 1, 1},   {&clamped, 0, 2, 4, 2, 2},    {&clamped, 2, 3, -6, 0, 1},
    {&clamped, 1, 1, 0, 1, 1},   {&periodic, 3, 2, 1, 1, 1},   {&periodic, 0, 1, -1, 2, 2},
    {&periodic, 1, 1, 5, 1, 1},  {&periodic, 1, 1, -5, 1, 1},  {&periodic, 0, 2, 3, 2, 2},
    {&periodic, 2, 1, 5000000000001, 2, 2}, {&periodic, 2, 1, -5000000000001, 1, 1},
  };
  for (const Case& c : cases)
  {
    long knot = c.knot, position = c.position;
    c.vector->MoveInExtendedKnotVector(knot, position, c.move);
    EXPECT_EQ(knot, c.expectedKnot) << c.knot << "," << c.position << " by " << c.move;
    EXPECT_EQ(position, c.expectedPosition) << c.knot << "," << c.position << " by " << c.move;
  }

  long knot = 0, position = 0;
  const KORExpectedInputError errors[] = {
    {"past the end", [&] { knot = 2, position = 1, clamped.MoveInExtendedKnotVector(knot, position, 3); }, 0x20002,
     {"iMove in  KORKnotVector::MoveInExtendedKnotVector"}, {}},
    {"before the start", [&] { knot = 1, position = 1, clamped.MoveInExtendedKnotVector(knot, position, -4); },
     0x20002, {"iMove in  KORKnotVector::MoveInExtendedKnotVector"}, {}},
    {"knot index", [&] { knot = 3, position = 1, clamped.MoveInExtendedKnotVector(knot, position, 1); }, 0x20006,
     {"KnotIndex in  KORKnotVector::MoveInExtendedKnotVector"}, {1, 3}},
    {"position", [&] { knot = 1, position = 2, clamped.MoveInExtendedKnotVector(knot, position, 1); }, 0x20006,
     {"Position in KORKnotVector::MoveInExtendedKnotVector"}, {1, 1}},
  };
  for (const KORExpectedInputError& c : errors)
    KORExpectInputError(c);
}

TEST(KORKnotVector, ExtrapolationAddsArcsAtEitherEnd)
{
  // Appended after a cubic Bezier vector with continuities 1 and 2: multiplicities 3 - c.
  KORKnotVector appended(3L);
  const double after[] = {2.0, 3.0};
  const long continuities[] = {1, 2};
  appended.Extrapol(2, after, continuities);
  EXPECT_EQ(KORKnotsOf(appended), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(KORMultiplicitiesOf(appended), (std::vector<long>{4, 2, 1, 4}));
  EXPECT_EQ(appended.GetNumberOfControlPoints(), 7);
  EXPECT_EQ(appended.GetIndexOffset(), 0);
  EXPECT_EQ(appended.IsUniform(), 0);

  // Prepended: the old arcs keep their numbers, the new ones come below.
  KORKnotVector prepended = QuadraticTwoArcs();
  const double before[] = {-3.0, -1.0};
  prepended.Extrapol(2, before);
  EXPECT_EQ(prepended.GetIndexOffset(), 2);
  EXPECT_EQ(KORKnotsOf(prepended), (std::vector<double>{-3, -1, 0, 1, 2}));
  EXPECT_EQ(KORMultiplicitiesOf(prepended), (std::vector<long>{3, 1, 1, 1, 3}));
  EXPECT_EQ(prepended.SearchArcFromParameter(0.5), 1);
  EXPECT_EQ(prepended.SearchArcFromParameter(1.5), 2);
  EXPECT_EQ(prepended.SearchArcFromParameter(-0.5), 0);
  EXPECT_EQ(prepended.SearchArcFromParameter(-2.0), -1);
  double global = 0.0;
  prepended.ConvertLocalToGlobalParameter(0.25, 1, global);
  EXPECT_DOUBLE_EQ(global, 0.25);
}

TEST(KORKnotVector, ExtrapolationRefusals)
{
  KORKnotVector vector = QuadraticTwoArcs();
  const double inside[] = {1.5, 3.0};
  const double after[] = {3.0};
  const long badContinuity[] = {5};
  {
    ErrorOutputCapture capture;
    const KORExpectedInputError cases[] = {
      {"no knot", [&] { vector.Extrapol(0, after); }, 0x20005, {"NbOfParameters in KORKnotVector Extrapol "}, {0}},
      {"inside", [&] { vector.Extrapol(2, inside); }, 0x20020, {"Knots in KORKnotVector::Extrapol"}, {}},
      {"continuity above the degree", [&] { vector.Extrapol(1, after, badContinuity); }, 0x20006,
       {"Multiplicity range in KORKnotVector "}, {1, 3}},
      {"count beyond 16 bits", [&] { vector.Extrapol(70000, after); }, 0x20004,
       {"KnotsCount(or ArcCount) in KORKnotVector "}, {30000}},
    };
    for (const KORExpectedInputError& c : cases)
      KORExpectInputError(c);
    EXPECT_EQ(capture.Text(),
              "New Knots must be strictly outside the currents knots values in KORKnotVector::Extrapol method\n");
  }
  EXPECT_EQ(KORKnotsOf(vector), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(KORMultiplicitiesOf(vector), (std::vector<long>{3, 1, 3}));

  KORKnotVector periodic = PeriodicCubic();
  ErrorOutputCapture capture;
  const double beyond[] = {5.0};
  periodic.Extrapol(1, beyond);
  EXPECT_EQ(capture.Text(), "Extrapol is an Invalid method For Periodic KnotVector\n");
  EXPECT_EQ(KORKnotsOf(periodic), (std::vector<double>{0, 1, 2, 3, 4, 5}));
}

TEST(KORKnotVector, KnotValueAndMultiplicityChanges)
{
  KORKnotVector vector = QuadraticTwoArcs();
  const KORExpectedInputError cases[] = {
    {"value rank", [&] { vector.SetKnotValue(4, 3.0); }, 0x20006, {"KnotRank in  KORKnotVector::SetKnotValue"},
     {1, 3}},
    {"value too close", [&] { vector.SetKnotValue(2, 2.0 - 1e-14); }, 0x20020,
     {"KnotValues in KORKnotVector::SetKnotValue"}, {}},
    {"value not a number", [&] { vector.SetKnotValue(2, std::nan("")); }, 0x20020,
     {"KnotValues in KORKnotVector::SetKnotValue"}, {}},
    {"multiplicity rank", [&] { vector.SetKnotMultiplicity(0, 1); }, 0x20006,
     {"KnotRank in  KORKnotVector::SetKnotMultiplicity"}, {1, 3}},
    {"multiplicity range", [&] { vector.SetKnotMultiplicity(2, 4); }, 0x20006,
     {"Multiplicity range in KORKnotVector::SetKnotMultiplicity"}, {1, 3}},
  };
  for (const KORExpectedInputError& c : cases)
    KORExpectInputError(c);
  EXPECT_EQ(KORKnotsOf(vector), (std::vector<double>{0, 1, 2}));

  vector.SetKnotValue(2, 0.5);
  vector.SetKnotMultiplicity(2, 2);
  EXPECT_EQ(KORKnotsOf(vector), (std::vector<double>{0, 0.5, 2}));
  EXPECT_EQ(KORMultiplicitiesOf(vector), (std::vector<long>{3, 2, 3}));
  EXPECT_EQ(vector.GetNumberOfControlPoints(), 5);

  // The first and the last knot of a periodic vector are one point.
  KORKnotVector periodic = PeriodicCubic();
  periodic.SetKnotMultiplicity(5, 2);
  EXPECT_EQ(KORMultiplicitiesOf(periodic), (std::vector<long>{2, 1, 1, 1, 2}));
  EXPECT_EQ(periodic.GetNumberOfControlPoints(), 5);
  EXPECT_EQ(periodic.IsUniform(), 0);
}

TEST(KORKnotVector, DegreeChangeMovesInnerMultiplicities)
{
  struct Case
  {
    const char* name;
    KORKnotVector vector;
    long degree;
    std::vector<long> multiplicities;
    short poles;
    unsigned char uniform;
  } cases[] = {
    {"raise clamped", KORKnotVector(2, 0, 2, 0.0, 1.0, 0), 3, {4, 2, 4}, 6, 0},
    {"lower clamped", KORKnotVector(3, 0, 2, 0.0, 1.0, 0), 2, {3, 1, 3}, 4, 1},
    {"raise periodic", KORKnotVector(2, 1, 3, 0.0, 1.0, 0), 4, {3, 3, 3, 3}, 9, 0},
    {"lower periodic", KORKnotVector(2, 1, 3, 0.0, 1.0, 0), 1, {1, 1, 1, 1}, 3, 1},
  };
  for (Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    c.vector.SetDegree(c.degree);
    EXPECT_EQ(c.vector.GetDegree(), c.degree);
    EXPECT_EQ(KORMultiplicitiesOf(c.vector), c.multiplicities);
    EXPECT_EQ(c.vector.GetNumberOfControlPoints(), c.poles);
    EXPECT_EQ(c.vector.IsUniform(), c.uniform);
  }
  KORExpectInputError({"degree 0", [] { KORKnotVector(2L).SetDegree(0); }, 0x20005, {"Degree in KORKnotVector "}, {0}});
}

TEST(KORKnotVector, CopiesMapKnotsAndKeepTheCursor)
{
  const KORKnotVector source = QuadraticTwoArcs(1);
  const KORKnotVector scaled(source, 2.0, 1.0);
  EXPECT_EQ(KORKnotsOf(scaled), (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(KORMultiplicitiesOf(scaled), (std::vector<long>{3, 1, 3}));
  EXPECT_EQ(scaled.GetIndexOffset(), 1);

  KORKnotVector assigned(5L);
  assigned = scaled;
  EXPECT_EQ(KORKnotsOf(assigned), (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(assigned.GetDegree(), 2);

  KORKnotVector set = PeriodicCubic();
  set.Set(source, 0.5, 0.0);
  EXPECT_EQ(KORKnotsOf(set), (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(set.IsPeriodic(), 0);

  // The cursor travels with the copy: the tie at an inner knot resolves the same way.
  const KORKnotVector walked = QuadraticTwoArcs();
  walked.SearchArcFromParameter(1.5);
  const KORKnotVector copy(walked);
  EXPECT_EQ(copy.SearchArcFromParameter(1.0), 2);
}

TEST(KORKnotVector, ExtremeIndicesNeitherOverflowNorWrap)
{
  constexpr long kMax = std::numeric_limits<long>::max();
  constexpr long kMin = std::numeric_limits<long>::min();
  const KORKnotVector periodic = PeriodicCubic();

  // kMin is a multiple of the 4 arcs and of the 4 poles.
  EXPECT_EQ(periodic.GetKnotMultiplicity(kMin), 1);
  long first = 0, last = 0;
  periodic.FirstVertexForOneArc(kMin + 1, first);
  EXPECT_EQ(first, 1);
  // kMax - 1 = 4 (2^61 - 1) + 2: pole kMax acts like pole 3, on arcs 4 .. 7.
  periodic.ArcsDependingOnOneVertex(kMax, first, last);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(last, 7);
  EXPECT_EQ(periodic.IsContinuousOnDomain(2, kMin, kMax), 1);
  EXPECT_EQ(periodic.IsContinuousOnDomain(3, kMin, kMax), 0);

  double global = 0.0;
  periodic.ConvertLocalToGlobalParameter(0.5, kMax, global);
  EXPECT_DOUBLE_EQ(global, std::ldexp(1.0, 63));
  EXPECT_EQ(periodic.SearchArcFromParameter(2.5), 3);
  EXPECT_NEAR(periodic.ParameterAssociatedToVertexRank(kMin) / -std::ldexp(1.0, 63), 1.0, 1e-12);

  const KORKnotVector clamped = QuadraticTwoArcs();
  KORExpectInputError({"move to the start", [&] {
                         long knot = 2, position = 1;
                         clamped.MoveInExtendedKnotVector(knot, position, kMin);
                       },
                       0x20002, {"iMove in  KORKnotVector::MoveInExtendedKnotVector"}, {}});
  KORExpectInputError({"arcs", [&] { KORKnotVector(2, 0, kMax, 0.0, 1.0, 0); }, 0x20004,
                       {"KnotsCount(or ArcCount) in KORKnotVector "}, {30000}});
  const double after[] = {3.0};
  KORExpectInputError({"extrapolation", [&] { KORKnotVector(clamped).Extrapol(kMax, after); }, 0x20004,
                       {"KnotsCount(or ArcCount) in KORKnotVector "}, {30000}});
}

// A reader hands its arrays over: the vector is the one the arrays would build, and a refused set
// leaves it as it was.
TEST(KORKnotVector, ResetFromArraysTakenOver)
{
  const double knots[] = {-1.0, 0.5, 2.0, 4.0};
  const long multiplicities[] = {3, 2, 1, 3};
  const KORKnotVector expected(2, 0, 4, knots, multiplicities, 1);
  KORKnotVector vector = QuadraticTwoArcs();
  vector.SetNonUniformKnotVector(2, 0, std::vector<double>(knots, knots + 4),
                                 std::vector<long>(multiplicities, multiplicities + 4), 1);
  EXPECT_EQ(KORKnotsOf(vector), KORKnotsOf(expected));
  EXPECT_EQ(KORMultiplicitiesOf(vector), KORMultiplicitiesOf(expected));
  EXPECT_EQ(vector.GetNumberOfControlPoints(), expected.GetNumberOfControlPoints());
  EXPECT_EQ(vector.GetIndexOffset(), 1);

  KORKnotVector kept = QuadraticTwoArcs();
  EXPECT_THROW(kept.SetNonUniformKnotVector(2, 0, {0.0, 1.0, 2.0}, {3, 3}), KORGeometricObjectsInputError);
  EXPECT_THROW(kept.SetNonUniformKnotVector(2, 0, {0.0, 2.0, 1.0}, {3, 1, 3}), KORGeometricObjectsInputError);
  EXPECT_THROW(kept.SetNonUniformKnotVector(2, 0, {0.0}, {3}), KORGeometricObjectsInputError);
  EXPECT_EQ(KORKnotsOf(kept), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(KORMultiplicitiesOf(kept), (std::vector<long>{3, 1, 3}));
}

// The knots of up to 8 stay inside the vector, more go to the heap: vectors extended, copied and moved
// across that limit are the vectors built at once from their knots, basis blocks included, bit for bit.
TEST(KORKnotVector, ChangesAcrossTheInlineRoomGiveTheVectorBuiltAtOnce)
{
  auto built = [](const std::vector<double>& iKnots, const std::vector<long>& iMultiplicities, long iOffset) {
    return KORKnotVector(3, 0, static_cast<long>(iKnots.size()), iKnots.data(), iMultiplicities.data(), iOffset);
  };
  auto expectSame = [](const KORKnotVector& iActual, const KORKnotVector& iExpected, const char* iCase) {
    EXPECT_EQ(KORKnotsOf(iActual), KORKnotsOf(iExpected)) << iCase;
    EXPECT_EQ(KORMultiplicitiesOf(iActual), KORMultiplicitiesOf(iExpected)) << iCase;
    EXPECT_EQ(iActual.GetNumberOfControlPoints(), iExpected.GetNumberOfControlPoints()) << iCase;
    EXPECT_EQ(iActual.GetIndexOffset(), iExpected.GetIndexOffset()) << iCase;
    for (long arc = 0; arc < iExpected.GetNumberOfArcs(); ++arc)
    {
      const double* actual = iActual.GetBasisCoefficients(arc);
      const double* expected = iExpected.GetBasisCoefficients(arc);
      EXPECT_TRUE(std::equal(actual, actual + 16, expected)) << iCase << ", arc " << arc;
    }
  };
  const std::vector<double> seven = {0.0, 0.5, 1.25, 2.0, 3.0, 3.5, 5.0};
  const std::vector<long> sevenMultiplicities = {4, 1, 2, 1, 3, 1, 4};
  const std::vector<double> ten = {0.0, 0.5, 1.25, 2.0, 3.0, 3.5, 5.0, 6.0, 6.5, 8.0};
  const std::vector<long> tenMultiplicities = {4, 1, 2, 1, 3, 1, 2, 1, 1, 4};

  KORKnotVector appended = built(seven, sevenMultiplicities, 0);
  appended.GetBasisCoefficients(2);
  const double after[] = {6.0, 6.5, 8.0};
  const long continuities[] = {1, 2, 2};
  appended.Extrapol(3, after, continuities);
  expectSame(appended, built(ten, tenMultiplicities, 0), "appended");

  KORKnotVector prepended = built({3.5, 5.0, 6.0, 6.5, 8.0}, {4, 2, 1, 1, 4}, 0);
  const double before[] = {0.0, 0.5, 1.25, 2.0, 3.0};
  const long beforeContinuities[] = {2, 1, 2, 0, 2};
  prepended.Extrapol(5, before, beforeContinuities);
  expectSame(prepended, built(ten, tenMultiplicities, 5), "prepended");

  // Copies and moves from the heap into the inline room and back.
  KORKnotVector target = built(seven, sevenMultiplicities, 0);
  target = appended;
  expectSame(target, appended, "copied over an inline vector");
  KORKnotVector small = built(seven, sevenMultiplicities, 0);
  target = small;
  expectSame(target, small, "copied over a heap vector");
  KORKnotVector moved(std::move(appended));
  expectSame(moved, built(ten, tenMultiplicities, 0), "moved");
  moved = std::move(small);
  expectSame(moved, built(seven, sevenMultiplicities, 0), "moved over a heap vector");
  // Reset from its own knots.
  const double* own = nullptr;
  moved.GetKnots(own);
  moved.SetNonUniformKnotVector(3, 0, 7, own, sevenMultiplicities.data(), 1);
  expectSame(moved, built(seven, sevenMultiplicities, 1), "reset from its own knots");
}

namespace
{
// Four values inside: the random walk below crosses the limit both ways many times.
using InlineArray = KORInlineArray<long, 4>;

std::vector<long> InlineValuesOf(const InlineArray& iArray)
{
  return std::vector<long>(iArray.begin(), iArray.end());
}

// The array and a std::vector given the same operations hold the same values after each of them.
void ExpectSameAsVector(const InlineArray& iArray, const std::vector<long>& iModel, int iStep)
{
  ASSERT_EQ(iArray.size(), iModel.size()) << "step " << iStep;
  EXPECT_EQ(InlineValuesOf(iArray), iModel) << "step " << iStep;
}
} // namespace

// A seeded walk of every operation, against std::vector: resizes, assignments (from the array's own
// values too), insertions at the front, middle and end, copies and moves in both directions between
// the inline room and the heap.
TEST(KORInlineArray, EveryOperationKeepsTheValuesAVectorWould)
{
  std::mt19937 random(20261217);
  InlineArray array;
  std::vector<long> model;
  long next = 1;
  auto fresh = [&next](std::size_t iCount) {
    std::vector<long> values;
    for (std::size_t i = 0; i < iCount; ++i)
      values.push_back(next++);
    return values;
  };
  for (int step = 0; step < 4000; ++step)
  {
    const std::size_t count = random() % 11;
    switch (random() % 9)
    {
    case 0:
      array.resize(count, next);
      model.resize(count, next++);
      break;
    case 1:
    {
      const std::vector<long> values = fresh(count);
      array.assign(values.data(), values.data() + values.size());
      model = values;
      break;
    }
    case 2:
    {
      // A range of the array's own values: a tail, moved to the front.
      const std::size_t from = model.empty() ? 0 : random() % model.size();
      array.assign(array.data() + from, array.data() + array.size());
      model.assign(model.begin() + static_cast<std::ptrdiff_t>(from), model.end());
      break;
    }
    case 3:
    {
      const std::size_t at = random() % (model.size() + 1);
      const std::vector<long> values = fresh(count);
      array.insert(array.begin() + at, values.data(), values.data() + values.size());
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), values.begin(), values.end());
      break;
    }
    case 4:
    {
      const std::size_t at = random() % (model.size() + 1);
      array.insert(array.begin() + at, count, next);
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), count, next++);
      break;
    }
    case 5:
    {
      // A copy is independent of its source.
      InlineArray copy(array);
      ExpectSameAsVector(copy, model, step);
      if (!copy.empty())
        copy[0] = -1;
      ExpectSameAsVector(array, model, step);
      break;
    }
    case 6:
    {
      // Moved away and back: the source is left empty each time.
      InlineArray moved(std::move(array));
      EXPECT_TRUE(array.empty());
      ExpectSameAsVector(moved, model, step);
      array = std::move(moved);
      EXPECT_TRUE(moved.empty());
      break;
    }
    case 7:
    {
      // Assigned over an array of another size, copied and moved.
      InlineArray other(random() % 9, -7);
      other = array;
      ExpectSameAsVector(other, model, step);
      InlineArray target(random() % 9, -8);
      target = std::move(other);
      ExpectSameAsVector(target, model, step);
      array.clear();
      model.clear();
      array = target;
      model = InlineValuesOf(target);
      break;
    }
    default:
      array.assign(count, next);
      model.assign(count, next++);
      break;
    }
    ExpectSameAsVector(array, model, step);
    if (HasFailure())
      return;
  }
}

TEST(KORInlineArray, ComparesByValuesAndAssignsFromALiteral)
{
  const InlineArray small{1, 2, 3};
  InlineArray large(12, 5);
  EXPECT_NE(small, large);
  large = {1, 2, 3};
  EXPECT_EQ(small, large);
  large.back() = 4;
  EXPECT_NE(small, large);
  EXPECT_EQ(large.front(), 1);
  EXPECT_EQ(InlineArray(), InlineArray{});
}

namespace
{
// Everything a reset leaves: the error raised (id and parameters), or every observable of the vector,
// basis blocks and arc search included, the knots as hexadecimal.
std::string ResetOutcome(KORKnotVector& ioVector, const std::function<void()>& iReset)
{
  std::ostringstream text;
  text << std::hexfloat;
  try
  {
    iReset();
  }
  catch (const KORGeometricObjectsInputError& error)
  {
    text << "error " << error.GetId();
    for (int i = 1; i <= error.GetStringParameterCount(); ++i)
      text << " '" << error.GetStringParameter(i) << "'";
    for (int i = 1; i <= error.GetIntegerParameterCount(); ++i)
      text << " " << error.GetIntegerParameter(i);
    text << "; left with " << ioVector.GetNumberOfKnots() << " knots";
    return text.str();
  }
  text << "degree " << ioVector.GetDegree() << " periodic " << int(ioVector.IsPeriodic()) << " uniform "
       << int(ioVector.IsUniform()) << " poles " << ioVector.GetNumberOfControlPoints() << " offset "
       << ioVector.GetIndexOffset() << " knots";
  for (double knot : KORKnotsOf(ioVector))
    text << " " << knot;
  for (long multiplicity : KORMultiplicitiesOf(ioVector))
    text << " " << multiplicity;
  const std::vector<double> knots = KORKnotsOf(ioVector);
  text << " arc of the middle " << ioVector.SearchArcFromParameter(0.5 * (knots.front() + knots.back()));
  // The basis of the usual degrees (a wrongly accepted huge degree is told by its other observables).
  const std::size_t blockSize = static_cast<std::size_t>((ioVector.GetDegree() + 1) * (ioVector.GetDegree() + 1));
  for (long arc = 0; ioVector.GetDegree() <= 8 && arc < ioVector.GetNumberOfArcs(); ++arc)
  {
    const double* block = ioVector.GetBasisCoefficients(arc);
    for (std::size_t k = 0; k < blockSize; ++k)
      text << " " << block[k];
  }
  return text.str();
}
} // namespace

// The reader's reset is the setter's: on a blank vector and on one already set, every shape a damaged
// record can give (each fault alone and faults together, whose order decides the error) leaves the
// same vector or raises the same error, a refused vector left as it was.
TEST(KORKnotVector, ReaderResetIsTheSetterBitForBitAndErrorForError)
{
  struct Case
  {
    const char* name;
    long degree;
    long periodic;
    std::vector<double> knots;
    std::vector<long> multiplicities;
    long offset = 0;
  };
  const std::vector<Case> cases = {
    {"clamped cubic", 3, 0, {0.0, 0.4, 1.0}, {4, 1, 4}},
    {"tilted knots, offset", 2, 0, {-7.25, -3.0, 0.1, 12.5}, {3, 2, 1, 3}, -4},
    {"periodic", 3, 1, {1.0, 2.0, 3.5, 4.0, 6.0}, {1, 1, 1, 1, 1}, 2},
    {"beyond the inline room", 3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 1, 2, 1, 3, 1, 1, 2, 1, 1, 4}},
    {"one knot", 3, 0, {0.0}, {4}},
    {"degree 0 and close knots", 0, 0, {0.0, 0.0, 1.0}, {1, 1, 1}},
    {"degree beyond the limit", 40000, 0, {0.0, 1.0}, {40001, 40001}},
    {"close knots and a bad multiplicity", 2, 0, {0.0, 1.0, 1.0 + 1e-20, 2.0}, {3, 9, 1, 3}},
    {"decreasing knots", 2, 0, {0.0, 2.0, 1.0}, {3, 1, 3}},
    {"NaN knot", 2, 0, {0.0, std::nan(""), 2.0}, {3, 1, 3}},
    {"bad multiplicity and bad ends", 2, 0, {0.0, 1.0, 2.0}, {2, 0, 3}},
    {"bad ends", 2, 0, {0.0, 1.0, 2.0}, {3, 1, 2}},
    {"periodic ends differ", 2, 1, {0.0, 1.0, 2.0}, {1, 1, 2}},
    {"bad ends and bad offset", 2, 0, {0.0, 1.0, 2.0}, {2, 1, 3}, 40000},
    {"bad offset", 2, 0, {0.0, 1.0, 2.0}, {3, 1, 3}, -40000},
    {"too many poles", 32766, 0, {0, 1, 2}, {32767, 32767, 32767}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const long count = static_cast<long>(c.knots.size());
    for (const bool alreadySet : {false, true})
    {
      KORKnotVector bySetter;
      KORKnotVector byReader;
      if (alreadySet)
      {
        bySetter = QuadraticTwoArcs();
        byReader = QuadraticTwoArcs();
        bySetter.GetBasisCoefficients(1);
        byReader.GetBasisCoefficients(1);
      }
      const std::string expected = ResetOutcome(bySetter, [&] {
        bySetter.SetNonUniformKnotVector(c.degree, c.periodic, count, c.knots.data(), c.multiplicities.data(),
                                         c.offset);
      });
      const std::string actual = ResetOutcome(byReader, [&] {
        byReader.SetReadKnotVector(c.degree, c.periodic, count, c.knots.data(), c.multiplicities.data(), c.offset);
      });
      EXPECT_EQ(actual, expected) << (alreadySet ? "set before" : "blank");
      EXPECT_EQ(KORKnotsOf(byReader), KORKnotsOf(bySetter));
    }
  }
  const double knots[] = {0.0, 1.0};
  const long multiplicities[] = {2, 2};
  for (const bool nullKnots : {true, false})
  {
    KORKnotVector bySetter;
    KORKnotVector byReader;
    const double* k = nullKnots ? nullptr : knots;
    const long* m = nullKnots ? multiplicities : nullptr;
    EXPECT_EQ(ResetOutcome(byReader, [&] { byReader.SetReadKnotVector(1, 0, 2, k, m, 0); }),
              ResetOutcome(bySetter, [&] { bySetter.SetNonUniformKnotVector(1, 0, 2, k, m, 0); }));
  }
}
