#include "KORNurbsKnotInsertionMatrix.h"

#include "KORMathMxNFullMatrix.h"
#include "Support/KORNurbsNumericsTestTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(KORNurbsKnotInsertionMatrix, OneInsertionIntoACubicBezier)
{
  const double flat[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  double alpha[3] = {};
  double beta[3] = {};
  KORMathMxNFullMatrix* raw = nullptr;
  ComputeSimpleInsertionMatrix(flat, 8, 3, 0.5, 4, 1, alpha, beta, raw);
  const std::unique_ptr<KORMathMxNFullMatrix> matrix(raw);
  ASSERT_TRUE(matrix);
  EXPECT_EQ(matrix->GetNumberOfRows(), 9);
  EXPECT_EQ(matrix->GetNumberOfColumns(), 8);
  const double expected[5][4] = {{1, 0, 0, 0}, {0.5, 0.5, 0, 0}, {0, 0.5, 0.5, 0}, {0, 0, 0.5, 0.5}, {0, 0, 0, 1}};
  for (long r = 0; r < 5; ++r)
    for (long c = 0; c < 4; ++c)
      EXPECT_EQ(matrix->GetCoef(r, c), expected[r][c]) << r << ", " << c;
  for (long c = 0; c < 8; ++c)
    EXPECT_EQ(matrix->GetCoef(8, c), 0.0);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(alpha[k], 0.5);
    EXPECT_EQ(beta[k], 0.5);
  }

  // Indices that would read outside the sequence give no matrix.
  for (const long first : {2L, 7L})
  {
    ComputeSimpleInsertionMatrix(flat, 8, 3, 0.5, first, 1, nullptr, nullptr, raw);
    EXPECT_EQ(raw, nullptr) << first;
  }
  ComputeSimpleInsertionMatrix(flat, 8, 3, 0.5, 4, 5, nullptr, nullptr, raw);
  EXPECT_EQ(raw, nullptr);
}

TEST(KORNurbsKnotInsertionMatrix, GlobalMatrixReproducesTheMultiFormsInsertion)
{
  const KORSplineData data{3,
                           {0.0, 1.0, 2.5, 4.0},
                           {4, 1, 2, 4},
                           2,
                           {{0, 0, 0},
                            {1, 0, 2},
                            {1, 2, 0},
                            {0, 3, 1},
                            {2, 3, 1},
                            {3, 1, 0},
                            {4, 0, 1},
                            {5, 2, 2},
                            {6, 1, 0},
                            {5, 5, 5},
                            {7, 0, 1},
                            {8, 2, 2},
                            {9, 0, 0},
                            {7, 7, 7}}};
  const std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
  const KORKnotVector knotVector = data.KnotVector();
  // A new knot twice, an existing one raised to full multiplicity, an existing one raised once, and a
  // value outside the range, which inserts nothing.
  const double values[4] = {0.5, 2.5, 1.0, 5.0};
  const long multiplicities[4] = {2, 3, 2, 1};
  KORMathMxNFullMatrix* raw = nullptr;
  ComputeGlobalInsertionMatrix(knotVector, 4, values, multiplicities, raw);
  const std::unique_ptr<KORMathMxNFullMatrix> matrix(raw);
  ASSERT_TRUE(matrix);
  const long nbOld = knotVector.GetNumberOfControlPoints();
  EXPECT_EQ(matrix->GetNumberOfColumns(), nbOld + 4);
  EXPECT_EQ(matrix->GetNumberOfRows(), nbOld + 4 + 4);

  form->MultipleKnotInsertion(values, multiplicities, 3);
  const long nbNew = form->GetNumberOfCPsByForm();
  ASSERT_EQ(nbNew, nbOld + 4);
  for (long pole = 0; pole < nbNew; ++pole)
    for (long f = 0; f < 2; ++f)
      for (size_t c = 0; c < 3; ++c)
      {
        double expected = 0.0;
        for (long old = 0; old < nbOld; ++old)
          expected += matrix->GetCoef(pole, old) * data.poles[static_cast<size_t>(old * 2 + f)][c];
        EXPECT_NEAR(KORCoordinates(form->GetOneControlPoint(pole + 1, f + 1))[c], expected, 1e-12)
          << "pole " << pole << " form " << f;
      }

  const double outside[2] = {-1.0, 4.0};
  const long once[2] = {1, 1};
  ComputeGlobalInsertionMatrix(knotVector, 2, outside, once, raw);
  EXPECT_EQ(raw, nullptr);
}

TEST(KORNurbsKnotInsertionMatrix, RemovalWeights)
{
  // Polyline (0,0) (1,1) (2,0) on knots 0, 1, 2: the middle pole's distance to the chord's midpoint,
  // over the coefficient sum 2.
  const KORKnotVector polyline = KORClampedKnotVector(1, {0.0, 1.0, 2.0}, {1});
  const KORMathPoint corner[3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  double weight = -1.0;
  AssignKnotWeight(&polyline, corner, 1, 3, 1, nullptr, weight, 0);
  EXPECT_NEAR(weight, 0.5, 1e-15);

  // Two cubic forms with a knot inserted at 0.4: removable exactly; moving one pole makes it count.
  KORSplineData data{
    3, {0.0, 1.0}, {4, 4}, 2, {{0, 0, 0}, {5, 5, 5}, {1, 2, 0}, {6, 4, 5}, {3, 2, 1}, {8, 6, 5}, {4, 0, 0}, {9, 5, 4}}};
  const std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
  form->KnotInsertion(0.4, 1);
  const KORKnotVector& refined = *form->GetKnotVector();
  std::vector<KORMathPoint> interleaved(form->GetControlPoints(), form->GetControlPoints() + form->GetNumberOfCPs());
  std::vector<KORMathPoint> consecutive;
  for (long f = 1; f <= 2; ++f)
    for (long pole = 1; pole <= 5; ++pole)
      consecutive.push_back(form->GetOneControlPoint(pole, f));
  std::vector<double> work(5 * 3 + 2, 0.0);
  AssignKnotWeight(&refined, interleaved.data(), 2, 3, 1, work.data(), weight, 0);
  EXPECT_NEAR(weight, 0.0, 1e-14);
  AssignKnotWeight(&refined, consecutive.data(), 2, 3, 1, nullptr, weight, 1);
  EXPECT_NEAR(weight, 0.0, 1e-14);

  // The coefficients around 0.4 with its occurrence left out (knots 0, 0, 0 | 1, 1, 1): every alpha
  // 0.4, so c = 0.216, 0.36, 0.24, 0.16, 0.064 (sum 1.04) on poles 4 down to 0 with alternating signs.
  double product = 0.0;
  double flat[6] = {};
  double alpha[3] = {};
  double beta[3] = {};
  ComputeInsertionMatrixCoeff(&refined, 3, 0.4, 1, 1, alpha, beta, flat, product);
  EXPECT_EQ((std::vector<double>(flat, flat + 6)), (std::vector<double>{0, 0, 0, 1, 1, 1}));
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(alpha[k], 0.4, 1e-15);
  EXPECT_NEAR(product, 0.216, 1e-15);
  // Pole 3 of the second form moved by 1 along z: the weight is its coefficient over the sum.
  consecutive[5 + 3].SetZ(consecutive[5 + 3].GetZ() + 1.0);
  AssignKnotWeight(&refined, consecutive.data(), 2, 3, 1, nullptr, weight, 1);
  EXPECT_NEAR(weight, 0.16 / 1.04, 1e-14);
  AssignKnotWeight(&refined, consecutive.data(), 2, 2, 1, nullptr, weight, 1);
  EXPECT_NEAR(weight, 0.0, 1e-14);
}

TEST(KORNurbsKnotInsertionMatrix, FlattenedSequenceLookups)
{
  const long multiplicities[3] = {4, 1, 4};
  const double knots[3] = {0.0, 1.0, 2.0};
  EXPECT_EQ(r_Knot_etendu(1, multiplicities), 5);
  EXPECT_EQ(r_Knot_etendu(2, multiplicities), 9);
  EXPECT_EQ(r_Knot_etendu(-1, multiplicities), 0);
  struct Case
  {
    long index;
    double knot;
  };
  for (const Case& testCase : {Case{0, 0.0}, Case{3, 0.0}, Case{4, 1.0}, Case{5, 2.0}, Case{8, 2.0}, Case{9, 0.0}})
    EXPECT_EQ(Knot_etendu(0, 3, knots, multiplicities, testCase.index), testCase.knot) << testCase.index;
  // Running sums with a gap per knot: 5, 7, 12 against flattened 4, 5, 9.
  struct Rank
  {
    long index;
    long rank;
  };
  for (const Rank& testCase : {Rank{0, 3}, Rank{4, 3}, Rank{5, 4}, Rank{6, 4}, Rank{11, 8}, Rank{12, -7}})
    EXPECT_EQ(Calcul_r_pour_jpol(-7, 3, multiplicities, testCase.index), testCase.rank) << testCase.index;
}
