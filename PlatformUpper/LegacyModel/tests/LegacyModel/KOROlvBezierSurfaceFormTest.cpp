#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// A grid of patches of one degree in both directions, pole (a, b) of patch k at (k, a, b).
int BezierFormGrid(KOROlvModelBuilder& ioBuilder, int iPatchesU, int iPatchesV, int iDegree)
{
  std::vector<double> block{double(iPatchesU), double(iPatchesV), double(iDegree), double(iDegree)};
  for (int k = 0; k < iPatchesU * iPatchesV; ++k)
    for (int a = 0; a <= iDegree; ++a)
      for (int b = 0; b <= iDegree; ++b)
        block.insert(block.end(), {double(k), double(a), double(b)});
  return ioBuilder.Add(5, 2, std::move(block));
}
} // namespace

TEST(KOROlvBezierSurfaceForm, SizesKnotsAndPatchesWithEveryBufferChecked)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int element = BezierFormGrid(builder, 3, 2, 2);
  int missing = -1, polesU = 0, polesV = 0, degreeU = 0, knotsU = 0, distinctU = 0, degreeV = 0, knotsV = 0,
      distinctV = 0, code = -1;
  gslnsf(model, element, missing, polesU, polesV, degreeU, knotsU, distinctU, degreeV, knotsV, distinctV, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(polesU, 7);
  EXPECT_EQ(polesV, 5);
  EXPECT_EQ(knotsU, 10);
  EXPECT_EQ(distinctV, 3);
  std::vector<double> poles(3 * 35), valuesU(10), valuesV(8);
  std::vector<int> indicesU(4), indicesV(3);
  gssnsf(model, element, polesU, polesV, knotsU, distinctU, knotsV, distinctV, poles.data(), valuesU.data(),
         indicesU.data(), valuesV.data(), indicesV.data(), code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(valuesU, (std::vector<double>{0, 0, 0, 1, 1, 2, 2, 3, 3, 3}));
  EXPECT_EQ(indicesU, (std::vector<int>{3, 5, 7, 10}));
  // Pole (4, 3) of the form (from 0) lies in patch u 2, v 1 (from 0: k = 1 * 3 + 2 = 5) at its pole (0, 1).
  EXPECT_EQ(poles[3 * (3 * 7 + 4)], 5.0);
  EXPECT_EQ(poles[3 * (3 * 7 + 4) + 1], 0.0);
  EXPECT_EQ(poles[3 * (3 * 7 + 4) + 2], 1.0);
  std::vector<double> patch(3 * 256, -1.0);
  int countU = 0, countV = 0;
  gsoimh(model, element, 3, 2, patch.data(), countU, countV, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(countU, 3);
  EXPECT_EQ(patch[3 * (2 + 16 * 1)], 5.0);
  EXPECT_EQ(patch[3 * (3 + 16 * 0)], -1.0) << "beyond the patch's points nothing is written";

  // Refusals: wrong buffer sizes, patches outside the grid, patches larger than the buffer, other types.
  gssnsf(model, element, polesU, polesV, knotsU - 1, distinctU, knotsV, distinctV, poles.data(), valuesU.data(),
         indicesU.data(), valuesV.data(), indicesV.data(), code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  for (const auto& index : {std::pair{0, 1}, std::pair{4, 1}, std::pair{1, 3}, std::pair{-2, 1}})
  {
    gsoimh(model, element, index.first, index.second, patch.data(), countU, countV, code);
    EXPECT_EQ(code, KOROlvCode::BadIndex) << index.first << " " << index.second;
  }
  const int large = BezierFormGrid(builder, 1, 1, 16);
  gsoimh(model, large, 1, 1, patch.data(), countU, countV, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  gslnsf(model, builder.Point({0, 0, 0}), missing, polesU, polesV, degreeU, knotsU, distinctU, degreeV, knotsV,
         distinctV, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
}
