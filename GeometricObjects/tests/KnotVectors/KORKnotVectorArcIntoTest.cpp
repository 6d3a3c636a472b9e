#include "KORKnotVector.h"
#include "Support/KORKnotVectorTestTools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct ArcIntoCase
{
  const char* name;
  long degree;
  long periodic;
  std::vector<double> knots;
  std::vector<long> multiplicities;
};

// Bit patterns, so that a zero of the other sign is a difference too.
std::vector<unsigned char> BytesOf(const double* iValues, std::size_t iCount)
{
  std::vector<unsigned char> bytes(iCount * sizeof(double));
  std::memcpy(bytes.data(), iValues, bytes.size());
  return bytes;
}
} // namespace

// The block written in place is the cached block bit for bit, zeros' signs included: uneven knots off
// the origin, inner knots of every multiplicity up to a break (degree + 1), the degrees the evaluation
// unrolls (3, 5) and others, a periodic vector (through the cache); the cache stays unfilled.
TEST(KORKnotVectorArcInto, WritesTheCachedBlockBitForBit)
{
  const std::vector<ArcIntoCase> cases = {
    {"linear", 1, 0, {-2.5, -1.0, 0.3, 4.0}, {2, 1, 1, 2}},
    {"quadratic", 2, 0, {0.1, 0.35, 0.36, 2.0, 7.5}, {3, 1, 2, 1, 3}},
    {"cubic", 3, 0, {-3.0, -2.9, 0.0, 1e-3, 5.0, 5.5}, {4, 1, 3, 2, 4, 4}},
    {"quintic C3", 5, 0, {1.0, 1.0016, 1.0032, 1.2, 1.9, 3.7, 3.71}, {6, 2, 2, 2, 2, 2, 6}},
    {"quintic mixed", 5, 0, {-10.0, -7.0, -6.5, 0.0, 0.25, 9.0}, {6, 1, 3, 6, 5, 6}},
    {"degree 7", 7, 0, {0.0, 0.2, 0.9, 1.1, 4.0}, {8, 1, 4, 7, 8}},
    {"periodic cubic", 3, 1, {-1.0, -0.2, 0.6, 1.4, 2.2}, {1, 1, 2, 1, 1}},
  };
  for (const ArcIntoCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORKnotVector knots(c.degree, c.periodic, static_cast<long>(c.knots.size()), c.knots.data(),
                              c.multiplicities.data());
    const std::size_t size = static_cast<std::size_t>((c.degree + 1) * (c.degree + 1));
    std::vector<std::vector<double>> written;
    for (long arc = 0; arc < knots.GetNumberOfArcs(); ++arc)
    {
      written.emplace_back(size, -7.0);
      knots.ComputeArcInto(arc, written.back().data());
    }
    if (!c.periodic)
    {
      EXPECT_EQ(knots.GetSize(), 10L * knots.GetNumberOfKnots()) << "the cache was filled";
    }
    for (long arc = 0; arc < knots.GetNumberOfArcs(); ++arc)
      EXPECT_EQ(BytesOf(written[static_cast<std::size_t>(arc)].data(), size),
                BytesOf(knots.GetBasisCoefficients(arc), size))
        << "arc " << arc;
  }
}

// An arc outside the vector or a null block is refused, the block left as it was.
TEST(KORKnotVectorArcInto, RefusesArcsOutsideTheVectorAndANullBlock)
{
  const double values[] = {0.0, 1.0, 2.5};
  const long multiplicities[] = {4, 1, 4};
  const KORKnotVector knots(3, 0, 3, values, multiplicities);
  std::vector<double> block(16, -7.0);
  const char* text = "ArcNum in KORKnotVector::ComputeArcInto";
  const KORExpectedInputError cases[] = {
    {"before the first", [&] { knots.ComputeArcInto(-1, block.data()); }, 0x20006, {text}, {0, 1}},
    {"after the last", [&] { knots.ComputeArcInto(2, block.data()); }, 0x20006, {text}, {0, 1}},
    {"null block", [&] { knots.ComputeArcInto(0, nullptr); }, 0x20001, {"Block in KORKnotVector::ComputeArcInto"}, {}},
  };
  for (const KORExpectedInputError& c : cases)
    KORExpectInputError(c);
  EXPECT_EQ(block, std::vector<double>(16, -7.0));
}
