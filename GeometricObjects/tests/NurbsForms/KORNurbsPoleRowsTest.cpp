#include "KORKnotVector.h"
#include "KORNurbsPoleRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Rows of two polynomial forms (width 6) with values that differ from row to row.
std::vector<double> PoleRowsOf(long iCount)
{
  std::vector<double> rows;
  for (long i = 0; i < iCount; ++i)
    for (long c = 0; c < 6; ++c)
      rows.push_back(std::sin(0.7 * static_cast<double>(i) + 1.3 * static_cast<double>(c)) + static_cast<double>(i));
  return rows;
}
} // namespace

// Appending the raised rows after the rows a caller keeps gives the poles and knots of the raise in
// place, on the arc-by-arc path (clamped) and on the one-degree-at-a-time path (periodic).
TEST(KORNurbsPoleRows, AppendedRaiseMatchesTheRaiseInPlace)
{
  const KORKnotVector clamped(3, 0, 6, 0.0, 0.5);
  const KORKnotVector periodic(3, 1, 6, 0.0, 0.5);
  for (const KORKnotVector* knots : {&clamped, &periodic})
  {
    SCOPED_TRACE(knots->IsPeriodic() ? "periodic" : "clamped");
    const KORNurbsPoleRows rows(*knots, 6, PoleRowsOf(knots->GetNumberOfControlPoints()));
    KORNurbsPoleRows raised(*knots, 6, rows.GetRows());
    raised.IncreaseDegree(2);

    const std::vector<double> kept = {-1.0, -2.0, -3.0, -4.0, -5.0, -6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0};
    std::vector<double> buffer = kept;
    const KORKnotVector appendedKnots = rows.AppendRaisedRows(2, buffer);

    EXPECT_EQ(appendedKnots.GetDegree(), 5);
    EXPECT_EQ(appendedKnots.GetNumberOfControlPoints(), raised.GetKnotVector().GetNumberOfControlPoints());
    ASSERT_EQ(buffer.size(), kept.size() + raised.GetRows().size());
    EXPECT_EQ(std::vector<double>(buffer.begin(), buffer.begin() + 12), kept);
    EXPECT_EQ(std::vector<double>(buffer.begin() + 12, buffer.end()), raised.GetRows());
  }
}
