#include "KORError.h"
#include "KORTOVRecordValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace
{
// Whether a check refused its values with the readers' error.
bool RefusedByReader(const std::function<void()>& iCheck)
{
  try
  {
    iCheck();
  }
  catch (const KORError& error)
  {
    EXPECT_STREQ(error.GetMsgId(), "GeoObIntInvalidParameterValue");
    return true;
  }
  return false;
}

// The values at the edges of the rules: the limits and their neighbours, zeros, subnormals, infinities
// and NaN of both signs.
std::vector<double> RecordRuleEdgeValues()
{
  const double limit = KORTOVRecordValues::MaxMagnitude;
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> values = {0.0, -0.0, 1.0, -3.5, 4.9e-324, -4.9e-324, infinity, -infinity, nan, -nan};
  for (double edge : {limit, 1.0 / limit})
    for (double value : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, infinity)})
    {
      values.push_back(value);
      values.push_back(-value);
    }
  return values;
}
} // namespace

// The array checks give, for every value at every place of arrays of 1 to 5 values, the answer of
// their rule value by value.
TEST(KORTOVRecordValues, ArrayChecksAreTheirRulesValueByValue)
{
  for (double value : RecordRuleEdgeValues())
  {
    SCOPED_TRACE(value);
    const bool withinModel = std::fabs(value) <= KORTOVRecordValues::MaxMagnitude;
    const bool weight = value > 0.0 && KORTOVRecordValues::IsScale(value);
    for (std::size_t count = 1; count <= 5; ++count)
      for (std::size_t at = 0; at < count; ++at)
      {
        std::vector<double> values(count, 1.0);
        values[at] = value;
        EXPECT_EQ(RefusedByReader([&] { KORTOVRecordValues::RequireWithinModel(values.data(), count); }), !withinModel);
        // The other weights near the value: only the rule of one weight decides.
        std::vector<double> weights(count, weight ? value : 1.0);
        weights[at] = value;
        EXPECT_EQ(RefusedByReader([&] { KORTOVRecordValues::RequireWeights(weights.data(), count); }), !weight);
      }
  }
  // The ratio of the weights, at its bound and beyond it, wherever the extremes lie.
  const double ratio = KORTOVRecordValues::MaxWeightRatio;
  struct RatioCase
  {
    std::vector<double> weights;
    bool refused;
  };
  for (const RatioCase& c : std::vector<RatioCase>{{{2.0, 2.0 * ratio, 3.0}, false},
                                                   {{2.0 * ratio, 5.0, 2.0}, false},
                                                   {{2.0, std::nextafter(2.0 * ratio, 1e300), 3.0}, true},
                                                   {{7.0, 1e-3, 1e-3 * ratio * 1.5}, true}})
    EXPECT_EQ(RefusedByReader([&] { KORTOVRecordValues::RequireWeights(c.weights.data(), c.weights.size()); }),
              c.refused);
}
