#include "Smoothing/KORLissBandSystem.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The plain least squares of the smoothing on small fixed cases: noisy points of a tilted curve off the
// origin, on a knot vector of inner multiplicity degree - 2, the end poles kept.
struct LissBandCase
{
  const char* name;
  long degree;
  long dimension;
  // Some parameters exactly on inner knots: rows with zero basis values.
  bool onKnots;
  // Two rows out of order: the arcs are met more than once.
  bool shuffled;
  // Rows whose parameters step back over knots: the rows met after them on their arcs fall behind.
  bool backOverKnots;
};

std::vector<KORMathPoint> LissBandSolve(const LissBandCase& iCase)
{
  const long count = 61;
  // A fixed noise, the same with every standard library.
  const auto noise = [](long iRow, long iCoordinate) { return 1e-3 * std::sin(37.0 * iRow + 11.0 * iCoordinate); };
  std::vector<double> params(count), points(3 * count);
  const double knots[5] = {0.0, 0.21, 0.47, 0.73, 1.0};
  for (long i = 0; i < count; ++i)
  {
    double t = static_cast<double>(i) / static_cast<double>(count - 1);
    if (iCase.onKnots && (i == 13 || i == 28 || i == 44))
      t = knots[i == 13 ? 1 : (i == 28 ? 2 : 3)];
    if (iCase.backOverKnots && (i == 30 || i == 47))
      t = i == 30 ? 0.1 : 0.4;
    params[static_cast<size_t>(i)] = t;
    const double s = 4.0 * t;
    const double local[3] = {3.0 * std::cos(s) + noise(i, 0), 2.0 * std::sin(s) + noise(i, 1),
                             iCase.dimension == 3 ? 0.5 * s * s + noise(i, 2) : 0.0};
    // Tilted about z and moved off the origin.
    points[static_cast<size_t>(3 * i)] = 7.0 + 0.8 * local[0] - 0.6 * local[1];
    points[static_cast<size_t>(3 * i + 1)] = -4.0 + 0.6 * local[0] + 0.8 * local[1];
    points[static_cast<size_t>(3 * i + 2)] = iCase.dimension == 3 ? 2.5 + local[2] : 0.0;
  }
  if (iCase.shuffled)
    for (long i : {20L, 50L})
    {
      std::swap(params[static_cast<size_t>(i)], params[static_cast<size_t>(i + 1)]);
      for (long c = 0; c < 3; ++c)
        std::swap(points[static_cast<size_t>(3 * i + c)], points[static_cast<size_t>(3 * (i + 1) + c)]);
    }
  const long inner = iCase.degree - 2, ends = iCase.degree + 1;
  const long multiplicities[5] = {ends, inner, inner, inner, ends};
  const KORKnotVector vector(iCase.degree, 0, 5, knots, multiplicities);
  std::vector<KORMathPoint> poles(static_cast<size_t>(vector.GetNumberOfControlPoints()),
                                  KORMathPoint(points[0], points[1], points[2]));
  poles.back() = KORMathPoint(points[3 * count - 3], points[3 * count - 2], points[3 * count - 1]);
  KORFrFNurbsMultiForm form;
  form.Set(poles.data(), 0, &vector, iCase.dimension, 1, nullptr);
  const long fixed[2] = {1, 1};
  KORLissBandSystem system;
  if (!system.Solve(form, fixed, points.data(), params.data(), count))
    return {};
  return std::vector<KORMathPoint>(form.GetControlPoints(), form.GetControlPoints() + form.GetNumberOfCPsByForm());
}

const LissBandCase kLissBandCases[] = {
  {"quintic", 5, 3, false, false, false},     {"quinticOnKnots", 5, 3, true, false, false},
  {"quinticShuffled", 5, 3, true, true, false}, {"quinticPlane", 5, 2, true, false, false},
  {"quartic", 4, 3, true, false, false},      {"cubicShuffled", 3, 3, true, true, false},
  {"quinticBackOverKnots", 5, 3, true, true, true},
};

// The poles each case gave when every row was added to the band in place, one at a time.
const std::map<std::string, std::vector<std::vector<double>>> kLissBandPoles = {
  {"quintic",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x1.3fffb5bff541dp+1},
     {0x1.2637c10aa698fp+3, -0x1.efb7287a746a6p+0, 0x1.40d0a42c77b8cp+1},
     {0x1.1d4767e119998p+3, -0x1.b6c84df20448p+0, 0x1.4352d774e8079p+1},
     {0x1.11b6aa075f868p+3, -0x1.9b66775850919p+0, 0x1.4e05aadd3ad08p+1},
     {0x1.e89a34ad1705cp+2, -0x1.8183b4eb2bb9fp+0, 0x1.6b6c6b701146p+1},
     {0x1.a608c4cb76316p+2, -0x1.dade06d5bcadap+0, 0x1.a11bc943503fdp+1},
     {0x1.81bbbc4e581fp+2, -0x1.1416291d936a8p+1, 0x1.c4bbeb9b5d4cdp+1},
     {0x1.418e7d05cc11fp+2, -0x1.7cc0c9f7f11e6p+1, 0x1.0dd60e24168d6p+2},
     {0x1.1b88aa4a4c0d3p+2, -0x1.feb5ae99f11adp+1, 0x1.46729ae1ccc65p+2},
     {0x1.10fa9c18dcc6ep+2, -0x1.21047c2de8572p+2, 0x1.66c339d0b5accp+2},
     {0x1.109177b935bc4p+2, -0x1.5fd7770c21e25p+2, 0x1.ae711727ebafp+2},
     {0x1.34712400ce58ep+2, -0x1.8ac90330df508p+2, 0x1.02cdebea1fe99p+3},
     {0x1.50e204eed6044p+2, -0x1.988a655f8566ap+2, 0x1.1a4ba06593f3cp+3},
     {0x1.7163e1d51c587p+2, -0x1.9d4c2a6b0e5c8p+2, 0x1.348b5e2edac0fp+3},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x1.4ff8b5b7880b7p+3},
   }},
  {"quinticOnKnots",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x1.3fffb5bff541dp+1},
     {0x1.2637588411dafp+3, -0x1.efba21de1175bp+0, 0x1.40d2d885f416p+1},
     {0x1.1d484f73eff0ap+3, -0x1.b6c0787f3249ep+0, 0x1.434d970558704p+1},
     {0x1.11b617277c743p+3, -0x1.9b6e0d5e2b595p+0, 0x1.4e09c58ebdd2bp+1},
     {0x1.e89afa577fddcp+2, -0x1.8177430633d39p+0, 0x1.6b677d1b0631bp+1},
     {0x1.a608cee69cc3ap+2, -0x1.dae57f00bee6cp+0, 0x1.a11dee90b23b6p+1},
     {0x1.81bb7bd606b13p+2, -0x1.141459563844ep+1, 0x1.c4bb4019ddb62p+1},
     {0x1.418eb8e20a075p+2, -0x1.7cc1a0560f87bp+1, 0x1.0dd61f23e8dedp+2},
     {0x1.1b885e298c324p+2, -0x1.feb58f5c79a5ap+1, 0x1.4672cdd6a3da7p+2},
     {0x1.10fb1267a7272p+2, -0x1.2104776418923p+2, 0x1.66c2d8c3c6414p+2},
     {0x1.1090e9ac742a4p+2, -0x1.5fd79ff0ae3dep+2, 0x1.ae719f51656f2p+2},
     {0x1.347136d34c867p+2, -0x1.8ac8b2f0a51d3p+2, 0x1.02cdcddc01e3dp+3},
     {0x1.50e2392e9dfep+2, -0x1.988ae2f7f1b0ep+2, 0x1.1a4baee41404ap+3},
     {0x1.7163bf5cd3b3dp+2, -0x1.9d4bf1e37923p+2, 0x1.348b5c057db1cp+3},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x1.4ff8b5b7880b7p+3},
   }},
  {"quinticShuffled",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x1.3fffb5bff541dp+1},
     {0x1.2637588411dbp+3, -0x1.efba21de1175cp+0, 0x1.40d2d885f415dp+1},
     {0x1.1d484f73eff0ap+3, -0x1.b6c0787f324a1p+0, 0x1.434d970558708p+1},
     {0x1.11b617277c741p+3, -0x1.9b6e0d5e2b593p+0, 0x1.4e09c58ebdd27p+1},
     {0x1.e89afa577fde3p+2, -0x1.8177430633d3dp+0, 0x1.6b677d1b06321p+1},
     {0x1.a608cee69cc35p+2, -0x1.dae57f00bee68p+0, 0x1.a11dee90b23bp+1},
     {0x1.81bb7bd606b18p+2, -0x1.1414595638451p+1, 0x1.c4bb4019ddb6bp+1},
     {0x1.418eb8e20a06cp+2, -0x1.7cc1a0560f877p+1, 0x1.0dd61f23e8de4p+2},
     {0x1.1b885e298c32dp+2, -0x1.feb58f5c79a5fp+1, 0x1.4672cdd6a3dbp+2},
     {0x1.10fb1267a7261p+2, -0x1.210477641891dp+2, 0x1.66c2d8c3c6404p+2},
     {0x1.1090e9ac742c6p+2, -0x1.5fd79ff0ae3e6p+2, 0x1.ae719f516571p+2},
     {0x1.347136d34c844p+2, -0x1.8ac8b2f0a51cdp+2, 0x1.02cdcddc01e2ep+3},
     {0x1.50e2392e9e012p+2, -0x1.988ae2f7f1b12p+2, 0x1.1a4baee41405cp+3},
     {0x1.7163bf5cd3b26p+2, -0x1.9d4bf1e37923p+2, 0x1.348b5c057db16p+3},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x1.4ff8b5b7880b7p+3},
   }},
  {"quinticPlane",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x0p+0},
     {0x1.2637588411dafp+3, -0x1.efba21de1175bp+0, 0x0p+0},
     {0x1.1d484f73eff0ap+3, -0x1.b6c0787f3249ep+0, 0x0p+0},
     {0x1.11b617277c743p+3, -0x1.9b6e0d5e2b595p+0, 0x0p+0},
     {0x1.e89afa577fddcp+2, -0x1.8177430633d39p+0, 0x0p+0},
     {0x1.a608cee69cc3ap+2, -0x1.dae57f00bee6cp+0, 0x0p+0},
     {0x1.81bb7bd606b13p+2, -0x1.141459563844ep+1, 0x0p+0},
     {0x1.418eb8e20a075p+2, -0x1.7cc1a0560f87bp+1, 0x0p+0},
     {0x1.1b885e298c324p+2, -0x1.feb58f5c79a5ap+1, 0x0p+0},
     {0x1.10fb1267a7272p+2, -0x1.2104776418923p+2, 0x0p+0},
     {0x1.1090e9ac742a4p+2, -0x1.5fd79ff0ae3dep+2, 0x0p+0},
     {0x1.347136d34c867p+2, -0x1.8ac8b2f0a51d3p+2, 0x0p+0},
     {0x1.50e2392e9dfep+2, -0x1.988ae2f7f1b0ep+2, 0x0p+0},
     {0x1.7163bf5cd3b3dp+2, -0x1.9d4bf1e37923p+2, 0x0p+0},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x0p+0},
   }},
  {"quartic",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x1.3fffb5bff541dp+1},
     {0x1.24ab3e2d8d6ffp+3, -0x1.dcc85b6273f4fp+0, 0x1.403a91a1c6646p+1},
     {0x1.1829271ab66ccp+3, -0x1.a273d5095070bp+0, 0x1.4752198b9156fp+1},
     {0x1.e858b6a73c22dp+2, -0x1.71dfecfdbeeedp+0, 0x1.696ee9f391956p+1},
     {0x1.9303177b2942dp+2, -0x1.f75af8cdbd99dp+0, 0x1.b07ef858bc0bcp+1},
     {0x1.3d29c73db1614p+2, -0x1.77b381ce150c5p+1, 0x1.0b65fd30d1662p+2},
     {0x1.13032ceaf02c2p+2, -0x1.1080569906a4dp+2, 0x1.556513f9c87b2p+2},
     {0x1.09ea207ede717p+2, -0x1.63b3fc2e2f3d4p+2, 0x1.accdce064fa15p+2},
     {0x1.3fdf9fa87edf6p+2, -0x1.94aa247cba884p+2, 0x1.0df1bb91c765bp+3},
     {0x1.68b7588c57fecp+2, -0x1.9e729b2b97147p+2, 0x1.2d83d04a54f81p+3},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x1.4ff8b5b7880b7p+3},
   }},
  {"quinticBackOverKnots",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x1.3fffb5bff541dp+1},
     {0x1.263fb2e306b91p+3, -0x1.ef8a644fd923ep+0, 0x1.40a9c16707c8ep+1},
     {0x1.1d35771bbf70ep+3, -0x1.b72d61411b2b5p+0, 0x1.43aaa6f4143c9p+1},
     {0x1.11be4b2f41913p+3, -0x1.9b39df2bf3e74p+0, 0x1.4ddfd6081e583p+1},
     {0x1.e883fb7c7482p+2, -0x1.81bf8efdf9be5p+0, 0x1.6ba2068cd9209p+1},
     {0x1.a6204d3dd5a3cp+2, -0x1.daac94057fc1ep+0, 0x1.a0e721aefd994p+1},
     {0x1.819ba47e8087fp+2, -0x1.1432f69e9feccp+1, 0x1.c500d2361765cp+1},
     {0x1.41b867ee20a94p+2, -0x1.7ca899e84efb8p+1, 0x1.0dad08557050bp+2},
     {0x1.1b7bbab0a8c8ap+2, -0x1.fec12948a61d7p+1, 0x1.468071eed00e7p+2},
     {0x1.10fccd74f536ep+2, -0x1.2100e863d9cf2p+2, 0x1.66bf57d0a270ap+2},
     {0x1.108f81c538373p+2, -0x1.5fde21669c838p+2, 0x1.ae76a0bdb61p+2},
     {0x1.3474505c51f6p+2, -0x1.8abc3f44e8425p+2, 0x1.02c8d5512b2aap+3},
     {0x1.50ddfc3b713eep+2, -0x1.989bbe3ee2951p+2, 0x1.1a526ea534f66p+3},
     {0x1.7165785a01cd9p+2, -0x1.9d450c71152cfp+2, 0x1.34889a4462e9fp+3},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x1.4ff8b5b7880b7p+3},
   }},
  {"cubicShuffled",
   {
     {0x1.2cd1b71431485p+3, -0x1.19b3d06bb1818p+1, 0x1.3fffb5bff541dp+1},
     {0x1.2221058172553p+3, -0x1.c15a0467e3556p+0, 0x1.4006b6940faa5p+1},
     {0x1.e97099a562539p+2, -0x1.3da79e9c2622cp+0, 0x1.61a72a79697c8p+1},
     {0x1.30367e35e92ebp+2, -0x1.6a1bd350dfd59p+1, 0x1.05959bea69fbp+2},
     {0x1.eee020e871c3ap+1, -0x1.6df7cb5b9ddb7p+2, 0x1.a752568b9bbb5p+2},
     {0x1.599a9b0fdeafcp+2, -0x1.a1001be22f8b9p+2, 0x1.21f20c236ef84p+3},
     {0x1.95c04d117c3a4p+2, -0x1.98bd24c4ea626p+2, 0x1.4ff8b5b7880b7p+3},
   }},
};
} // namespace

// Summing an arc's rows at once keeps every sum of the normal equations, in order: the poles stay bit for
// bit those of the rows added one at a time, with rows on the knots (zero basis values), rows met out of
// order, rows stepping back over knots (the rows behind them left out), plane points and degrees off the
// quintic.
TEST(KORLissBandSystem, ArcRowsKeepEverySum)
{
  for (const LissBandCase& fixture : kLissBandCases)
  {
    SCOPED_TRACE(fixture.name);
    const std::vector<KORMathPoint> poles = LissBandSolve(fixture);
    const std::vector<std::vector<double>>& expected = kLissBandPoles.at(fixture.name);
    ASSERT_EQ(poles.size(), expected.size());
    for (size_t i = 0; i < poles.size(); ++i)
    {
      EXPECT_EQ(poles[i].GetX(), expected[i][0]) << i;
      EXPECT_EQ(poles[i].GetY(), expected[i][1]) << i;
      EXPECT_EQ(poles[i].GetZ(), expected[i][2]) << i;
    }
  }
}
