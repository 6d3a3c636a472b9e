#include "KORMarchingValueTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
std::vector<double> KORValueTableRow(double iX, long iDomain)
{
  std::vector<double> row;
  for (int k = 0; k < 5; ++k)
    row.push_back(iX * (k + 1) + 100.0 * static_cast<double>(iDomain));
  return row;
}
} // namespace

// Rows come back by the bits of their parameter and by their domain, through many growths of the table,
// with parameters one unit in the last place apart; a row is kept once; a closed table keeps and finds
// nothing, and opening it again starts empty.
TEST(KORMarchingValueTable, RowsComeBackByParameterBitsAndDomain)
{
  KORMarchingValueTable table;
  EXPECT_EQ(table.Find(0.5, 0), nullptr);
  table.Open(5);
  std::vector<double> xs;
  for (int i = 0; i < 750; ++i)
  {
    const double x = 0.37 + 0.001 * i;
    xs.push_back(x);
    xs.push_back(std::nextafter(x, 2.0));
  }
  xs.push_back(0.0);
  for (const long d : {0L, 1L})
    for (const double x : xs)
      table.Store(x, d, KORValueTableRow(x, d).data());
  for (const long d : {0L, 1L})
    for (const double x : xs)
    {
      const double* kept = table.Find(x, d);
      ASSERT_NE(kept, nullptr) << x << " " << d;
      const std::vector<double> expected = KORValueTableRow(x, d);
      for (int k = 0; k < 5; ++k)
        ASSERT_EQ(kept[k], expected[k]) << x << " " << d << " " << k;
    }
  EXPECT_EQ(table.Find(-0.0, 0), nullptr);
  EXPECT_EQ(table.Find(xs[3], 2), nullptr);
  EXPECT_EQ(table.Find(std::nan(""), 0), nullptr);
  const std::vector<double> other = KORValueTableRow(9.0, 9);
  table.Store(xs[3], 0, other.data());
  EXPECT_EQ(table.Find(xs[3], 0)[0], KORValueTableRow(xs[3], 0)[0]);

  table.Close();
  EXPECT_FALSE(table.IsOpen());
  EXPECT_EQ(table.Find(xs[3], 0), nullptr);
  table.Store(xs[3], 0, other.data());
  table.Open(5);
  EXPECT_EQ(table.Find(xs[3], 0), nullptr);
  table.Store(xs[3], 0, other.data());
  EXPECT_EQ(table.Find(xs[3], 0)[0], other[0]);
}
