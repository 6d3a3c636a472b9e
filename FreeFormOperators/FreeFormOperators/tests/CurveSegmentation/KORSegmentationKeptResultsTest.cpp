#include "KORSegmentation.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCurve.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// The segmentation's results are pinned to the bit: the arc count, the deviation, the knots and the
// poles of every result, as a hash, over cubic, quintic, rational, listed and imposed-point inputs in
// a tilted frame off the origin, by tolerance and by count. The values were taken before the length
// walks, the deviation and the knot-vector projection ran on flat coefficient blocks; any change of
// the sums those make shows here. They were taken again after the deviation's searches changed their
// ending (the short search's distances kept with their bounds instead of measured again, its foot
// taken where the converged step lands, a peak's golden section stopped where the bounds cannot tell
// its points apart): the cubic, quintic and listed cases report their deviation a few bounds higher,
// with the same knots and poles. The side-by-side table of the bounded deviation against the settled one is what bounds that
// change. Taken again after the bounded foot search ended at an iterate whose Newton step leaves its
// distance within a tenth of its bound (the excess added to it) and the cut scan's searches dropped
// their confirming evaluation: every case's knots and poles move by less than 1e-12 of the curve's size,
// as EarlyFeetAndCutsKeepTheConvergedResults (the table against the converged path) bounds them.
namespace
{
struct KeptDeleter
{
  void operator()(KORSegmentation* iOperator) const { Remove(iOperator); }
};
using KeptPtr = std::unique_ptr<KORSegmentation, KeptDeleter>;

KORMathPoint KeptTilted(double iX, double iY, double iZ)
{
  const double a = 0.45, b = 0.8;
  const double x1 = iX * std::cos(a) - iY * std::sin(a), y1 = iX * std::sin(a) + iY * std::cos(a);
  const double y2 = y1 * std::cos(b) - iZ * std::sin(b), z2 = y1 * std::sin(b) + iZ * std::cos(b);
  return KORMathPoint(x1 + 31.0, y2 - 12.0, z2 + 57.0);
}

// A winding B-spline of the degree, uniform over [0, arcs]; rational with varying weights on request.
KORCurve* KeptWinding(KORGeoFactory* iFactory, long iDegree, long iArcs, double iPhase, bool iRational)
{
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long i = 0; i < iArcs + iDegree; ++i)
  {
    poles.push_back(KeptTilted(1.5 * i, 2.0 * std::sin(0.9 * i + iPhase), std::cos(1.3 * i) + 0.1 * i));
    weights.push_back(1.0 + 0.3 * std::sin(0.7 * i));
  }
  const KORKnotVector knots(iDegree, 0, iArcs, 0.0, 1.0);
  return iFactory->CreateNurbsCurve(knots, iRational ? 1 : 0,
                                    KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    iRational ? weights.data() : nullptr, KORParameterizationAsGiven);
}

void KeptMix(std::uint64_t& ioHash, std::uint64_t iValue)
{
  for (int byte = 0; byte < 8; ++byte)
  {
    ioHash ^= (iValue >> (8 * byte)) & 0xffu;
    ioHash *= 1099511628211ull;
  }
}

void KeptMix(std::uint64_t& ioHash, double iValue)
{
  std::uint64_t bits = 0;
  std::memcpy(&bits, &iValue, sizeof(bits));
  KeptMix(ioHash, bits);
}

// The hash of the arc count, the deviation of result 0, and the knots and poles of iCount results.
std::uint64_t KeptHash(KORSegmentation& ioSegmentation, long iCount)
{
  std::uint64_t hash = 14695981039346656037ull;
  KeptMix(hash, static_cast<std::uint64_t>(ioSegmentation.GetNbSeg()));
  KORNurbsCurve** results = ioSegmentation.GetResult();
  long first = 0;
  KeptMix(hash, ioSegmentation.GetMaxDistance(first));
  for (long r = 0; r < iCount; ++r)
  {
    const KORKnotVector* knots = results[r]->GetKnotVector();
    const double* k = nullptr;
    knots->GetKnots(k);
    for (long i = 0; i < knots->GetNumberOfKnots(); ++i)
      KeptMix(hash, k[i]);
    for (long i = 1; i <= knots->GetNumberOfControlPoints(); ++i)
    {
      const KORMathPoint pole = results[r]->GetOneControlPoint(i);
      KeptMix(hash, pole.GetX());
      KeptMix(hash, pole.GetY());
      KeptMix(hash, pole.GetZ());
    }
  }
  return hash;
}
} // namespace

TEST(KORSegmentationKeptResults, ResultsKeepTheirBits)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* cubic = KeptWinding(factory, 3, 40, 0.0, false);
  KORCurve* quintic = KeptWinding(factory, 5, 12, 0.4, false);
  KORCurve* rational = KeptWinding(factory, 3, 15, 1.1, true);
  KORCurve* other = KeptWinding(factory, 3, 40, 0.2, false);

  struct Case
  {
    const char* name;
    std::uint64_t hash;
    std::function<KORSegmentation*()> make;
    long results;
  };
  double coarse = 1e-2, fine = 1e-3;
  KORCrvParam imposed;
  KORCrvLimits limits;
  cubic->GetLimits(limits);
  cubic->CreateParam(limits.GetLowParam() + 0.37 * (limits.GetHighParam() - limits.GetLowParam()), imposed);
  long one = 1;
  KORListPtrKORCurve list;
  list.Append(cubic);
  list.Append(other);
  const Case cases[] = {
    {"cubic to 1e-3", 0x561b3278f09afbe6ull, [&] { return CreateSegmentation(factory, cubic, fine, BASIC); }, 1},
    {"cubic into 17", 0x6681ec8cb64f6d19ull, [&] { return CreateSegmentation(factory, cubic, 17L, BASIC); }, 1},
    {"cubic, imposed point, to 1e-2", 0x35aa23872af8688aull,
     [&] { return CreateSegmentation(factory, cubic, coarse, one, &imposed, BASIC); }, 1},
    {"quintic to 1e-3", 0x82b27921f57f19ffull, [&] { return CreateSegmentation(factory, quintic, fine, BASIC); }, 1},
    {"quintic into 9", 0xa5a736a71aea59adull, [&] { return CreateSegmentation(factory, quintic, 9L, BASIC); }, 1},
    {"rational to 1e-2", 0xa4ae9e39fa6fed4bull, [&] { return CreateSegmentation(factory, rational, coarse, BASIC); }, 1},
    {"list into 11", 0x2edf29b5752cf096ull, [&] { return CreateSegmentation(factory, list, 11L, BASIC); }, 2},
    {"list to 1e-2", 0x94f7ab0620c22615ull, [&] { return CreateSegmentation(factory, list, coarse, BASIC); }, 2},
  };
  for (const Case& kept : cases)
  {
    KeptPtr segmentation(kept.make());
    ASSERT_TRUE(segmentation) << kept.name;
    const std::uint64_t hash = KeptHash(*segmentation, kept.results);
    EXPECT_EQ(hash, kept.hash) << kept.name << std::hex << " 0x" << hash;
  }
}
