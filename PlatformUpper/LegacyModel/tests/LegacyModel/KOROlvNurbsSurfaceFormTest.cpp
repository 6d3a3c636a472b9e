#include "KOROlvCodes.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace
{
// A rational biquadratic-by-cubic surface of 2 x 2 spans with poles off the origin; pole (i, j) of
// the block at i * 5 + j.
int NurbsFormFixture(KOROlvModelBuilder& ioBuilder)
{
  std::vector<KOROlvModelBuilder::Xyz> poles;
  std::vector<double> weights;
  for (int i = 0; i < 3 + 1; ++i)
    for (int j = 0; j < 5; ++j)
    {
      poles.push_back({10.0 + i + 0.1 * j, -4.0 + j + 0.2 * i, 3.0 + 0.3 * i * j});
      weights.push_back(1.0 + 0.1 * ((i + 2 * j) % 3));
    }
  return ioBuilder.NurbsSurface(2, 3, {0.0, 0.4, 1.0}, {3, 1, 3}, {-1.0, 0.5, 2.0}, {4, 1, 4}, 4, poles, weights);
}

struct NurbsFormRead
{
  int rational = 0, polesU = 0, polesV = 0, degreeU = 0, degreeV = 0, knotsU = 0, knotsV = 0;
  std::vector<double> poles, weights, valuesU, valuesV;
  std::vector<int> multU, multV;

  int Read(int iModel, int iElement)
  {
    int code = -1;
    gslnbs(iModel, iElement, rational, polesU, polesV, degreeU, degreeV, knotsU, knotsV, code);
    if (code)
      return code;
    poles.assign(3 * polesU * polesV, 0.0), weights.assign(polesU * polesV, 0.0);
    valuesU.assign(knotsU, 0.0), valuesV.assign(knotsV, 0.0), multU.assign(knotsU, 0), multV.assign(knotsV, 0);
    int firstCount = 0;
    girnbs(iModel, iElement, polesU, polesV, knotsU, knotsV, poles.data(), weights.data(), degreeU, valuesU.data(),
           multU.data(), degreeV, valuesV.data(), multV.data(), firstCount, code);
    return code;
  }
  int Write(int iModel, int iRewrite, int iElement, int& oElement) const
  {
    int code = -1;
    gcwnbs(iModel, iRewrite, iElement, rational, degreeU, degreeV, polesU, polesV, knotsU, knotsV, valuesU.data(),
           multU.data(), valuesV.data(), multV.data(), poles.data(), weights.data(), oElement, code);
    return code;
  }
};

double NurbsFormPoint(int iElement, double iU, double iV, int iCoordinate)
{
  int startPatches[2], endPatches[2], code = -1;
  double start[2], end[2];
  yprlel(iElement, startPatches, start, endPatches, end, code);
  const int patches[2] = {iU <= 0.4 ? 1 : 2, iV <= 0.5 ? 1 : 2};
  const double uv[2] = {iU, iV};
  double values[3] = {0, 0, 0};
  ypreva(iElement, patches, 1, uv, 1, values, code);
  EXPECT_EQ(code, 0);
  return values[iCoordinate];
}
} // namespace

TEST(KOROlvNurbsSurfaceForm, ReadTransposedToURunningFastestAndWrittenBackWhole)
{
  KOROlvModelBuilder builder;
  const int element = NurbsFormFixture(builder);
  NurbsFormRead form;
  ASSERT_EQ(form.Read(builder.Model(), element), 0);
  EXPECT_EQ(form.rational, 1);
  EXPECT_EQ(form.polesU, 4);
  EXPECT_EQ(form.polesV, 5);
  EXPECT_EQ(form.degreeU, 2);
  EXPECT_EQ(form.degreeV, 3);
  EXPECT_EQ(form.valuesU, (std::vector<double>{0.0, 0.4, 1.0}));
  EXPECT_EQ(form.multV, (std::vector<int>{4, 1, 4}));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 5; ++j)
    {
      const int at = i + 4 * j;
      EXPECT_EQ(form.poles[3 * at], 10.0 + i + 0.1 * j);
      EXPECT_EQ(form.poles[3 * at + 1], -4.0 + j + 0.2 * i);
      EXPECT_EQ(form.weights[at], 1.0 + 0.1 * ((i + 2 * j) % 3));
    }

  // Written as a new element it evaluates as the original; over the original, a moved pole moves it.
  int copy = 0;
  ASSERT_EQ(form.Write(builder.Model(), 0, 0, copy), 0);
  ASSERT_NE(copy, element);
  for (double u : {0.0, 0.3, 0.7})
    for (double v : {-1.0, 0.2, 1.9})
      EXPECT_NEAR(NurbsFormPoint(copy, u, v, 2), NurbsFormPoint(element, u, v, 2), 1e-13);
  const double before = NurbsFormPoint(element, 0.7, 1.2, 2);
  form.poles[3 * (2 + 4 * 3) + 2] += 1.0;
  int written = 0;
  ASSERT_EQ(form.Write(builder.Model(), 1, element, written), 0);
  EXPECT_EQ(written, element);
  EXPECT_GT(NurbsFormPoint(element, 0.7, 1.2, 2), before);
}

TEST(KOROlvNurbsSurfaceForm, RefusedFormsAndBuffersChangeNothing)
{
  KOROlvModelBuilder builder;
  const int element = NurbsFormFixture(builder);
  const std::vector<double> block = builder.Element(element).blocks[2];
  NurbsFormRead form;
  ASSERT_EQ(form.Read(builder.Model(), element), 0);
  const int count = KOROlvModel::Instance().GetElementCount(builder.Model());
  int written = 0;

  NurbsFormRead zeroWeight = form;
  zeroWeight.weights[3] = 0.0;
  EXPECT_NE(zeroWeight.Write(builder.Model(), 1, element, written), 0);
  NurbsFormRead badKnots = form;
  badKnots.multU[1] = 2;
  EXPECT_NE(badKnots.Write(builder.Model(), 1, element, written), 0);
  EXPECT_NE(badKnots.Write(builder.Model(), 0, 0, written), 0);
  NurbsFormRead notFinite = form;
  notFinite.poles[5] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(notFinite.Write(builder.Model(), 1, element, written), KOROlvCode::NotFinite);
  EXPECT_EQ(form.Write(builder.Model(), 1, builder.Point({0, 0, 0}), written), KOROlvCode::WrongType);
  EXPECT_EQ(builder.Element(element).blocks[2], block);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count + 1) << "only the point was added";

  // Buffers of other sizes than the form's are refused.
  std::vector<double> poles(3 * 20), weights(20), u(3), v(3);
  std::vector<int> mu(3), mv(3);
  int degreeU = 0, degreeV = 0, first = 0, code = -1;
  girnbs(builder.Model(), element, 4, 4, 3, 3, poles.data(), weights.data(), degreeU, u.data(), mu.data(), degreeV,
         v.data(), mv.data(), first, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  KOROlvModel::Instance().InjectFailure("gcwnbs", 1, 77);
  EXPECT_EQ(form.Write(builder.Model(), 1, element, written), 77);
  EXPECT_EQ(builder.Element(element).blocks[2], block);
}

TEST(KOROlvCanonicalBlock, TorusBlockDecodedIntoItsFrameRadiiAndAngles)
{
  // A reference direction not perpendicular to the axis: made so.
  const double block[16] = {11.0, 1.0, -2.0, 3.0, 0.0, 0.0, 2.0, 5.0, 1.5, 1.0, 0.0, 1.0, 0.1, 6.0, -0.5, 2.5};
  double origin[3], directions[9], values[3], angles[4] = {0, 0, 0, 0};
  int code = -1;
  ynqccm(block, 16, origin, directions, values, angles, code);
  ASSERT_EQ(code, 0);
  const double expected[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k)
    EXPECT_NEAR(directions[k], expected[k], 1e-15) << k;
  EXPECT_EQ(origin[1], -2.0);
  EXPECT_EQ(values[1], 5.0);
  EXPECT_EQ(values[2], 1.5);
  EXPECT_EQ(angles[3], 2.5);
  // Without angles they stay as given; short, non-finite, degenerate or other kinds are refused.
  double kept[4] = {9, 9, 9, 9};
  ynqccm(block, 12, origin, directions, values, kept, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(kept[0], 9.0);
  double bad[16];
  std::copy_n(block, 16, bad);
  bad[5] = std::numeric_limits<double>::quiet_NaN();
  struct Refusal
  {
    const double* block;
    int count;
    int code;
  };
  double degenerate[16], sphere[16];
  std::copy_n(block, 16, degenerate);
  std::copy_n(block, 16, sphere);
  degenerate[9] = 0.0, degenerate[10] = 0.0, degenerate[11] = 4.0;
  sphere[0] = 5.0;
  for (const Refusal& refusal :
       {Refusal{block, 11, KOROlvCode::BadBlock}, Refusal{bad, 16, KOROlvCode::NotFinite},
        Refusal{degenerate, 16, KOROlvCode::BadShape}, Refusal{sphere, 16, KOROlvCode::WrongType}})
  {
    double untouched[3] = {7, 7, 7};
    ynqccm(refusal.block, refusal.count, untouched, directions, values, angles, code);
    EXPECT_EQ(code, refusal.code);
    EXPECT_EQ(untouched[0], 7.0);
  }
}

TEST(KOROlvNurbsSurfaceForm, IsoCurvesLieOnTheSurfaceInBothDirections)
{
  KOROlvModelBuilder builder;
  const int element = NurbsFormFixture(builder);
  struct Iso
  {
    int iso;
    double value;
  };
  for (const Iso& iso : {Iso{1, 0.0}, Iso{1, 0.55}, Iso{1, 1.0}, Iso{2, -1.0}, Iso{2, 0.5}, Iso{2, 1.3}})
  {
    int curve = 0, code = -1;
    gsniso(builder.Model(), element, iso.iso, iso.value, curve, code);
    ASSERT_EQ(code, 0) << iso.iso << " " << iso.value;
    // Along v for an iso in u (knots -1, 0.5, 2), along u otherwise (0, 0.4, 1).
    const double knots[3] = {iso.iso == 1 ? -1.0 : 0.0, iso.iso == 1 ? 0.5 : 0.4, iso.iso == 1 ? 2.0 : 1.0};
    for (int k = 0; k <= 24; ++k)
    {
      const double w = knots[0] + (knots[2] - knots[0]) * k / 24.0;
      double point[3];
      ypreva(curve, w > knots[1] ? 2 : 1, 1, w, 1, point, code);
      ASSERT_EQ(code, 0);
      const double u = iso.iso == 1 ? iso.value : w, v = iso.iso == 1 ? w : iso.value;
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(point[c], NurbsFormPoint(element, u, v, c), 1e-12) << iso.iso << " " << iso.value << " " << w;
    }
  }
  // Values outside the knots, or not finite, make nothing.
  const int count = KOROlvModel::Instance().GetElementCount(builder.Model());
  for (const Iso& bad : {Iso{1, 1.5}, Iso{2, -1.5}, Iso{1, std::numeric_limits<double>::quiet_NaN()}})
  {
    int curve = -7, code = 0;
    gsniso(builder.Model(), element, bad.iso, bad.value, curve, code);
    EXPECT_EQ(code, KOROlvCode::BadIndex);
    EXPECT_EQ(curve, -7);
  }
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count);
}
