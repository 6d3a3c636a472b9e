#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORTOVOutput.h"
#include "ParamTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace
{
// The text one value prints on a standard stream.
template <class Value>
std::string Printed(const Value& iValue)
{
  std::ostringstream stream;
  stream << iValue;
  return stream.str();
}
} // namespace

TEST(ParamPrint, TextFormsOnAStandardStream)
{
  const KORCrvParamRefMonoArc monoArc;
  const KORSurParamRefMonoPatch monoPatch;
  KORSurLimits surLimits;
  surLimits.SetExtremities(0.5, -1.0, 2.0, 3.25, &monoPatch);
  struct Case
  {
    std::string printed;
    const char* expected;
  } cases[] = {
    {Printed(KORCrvParam(KORParamData{0.5, 2}, &monoArc)), "(2,0.5)"},
    {Printed(KORCrvParam(KORParamData{1.0 / 3.0, -1}, &monoArc)), "(-1,0.333333)"},
    {Printed(KORCrvLimits()), "( empty KORCrvLimits ) \n"},
    {Printed(KORCrvLimits(KORParamData{0.25, 1}, KORParamData{1e-7, 3}, &monoArc, KORNoVerification)),
     "(KORCrvLimits: (1,0.25) <= Parameter <= (3,1e-07))"},
    {Printed(KORSurParam(2, 0.5, 1, 4.0, &monoPatch)), "(2,0.5 & 1,4)"},
    {Printed(KORSurLimits()), "empty KORSurLimits\n"},
    {Printed(surLimits), "KORSurLimits:{(1,0.5)<u<(1,2) & (1,-1)<v<(1,3.25)}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.printed, c.expected);
}

TEST(ParamPrint, ModelerOutputPassesThroughToItsStream)
{
  const KORCrvParamRefMonoArc monoArc;
  const KORSurParamRefMonoPatch monoPatch;
  KORTOVOutput output;
  output.CollectString();
  output << KORCrvParam(KORParamData{0.5, 2}, &monoArc) << KORCrvLimits() << KORSurParam(1, 0.125, 3, 2.0, &monoPatch)
         << KORSurLimits();
  EXPECT_EQ(output.GetString(), "(2,0.5)( empty KORCrvLimits ) \n(1,0.125 & 3,2)empty KORSurLimits\n");

  // Without a stream nothing is written and the output is returned.
  KORTOVOutput silent;
  KORTOVOutput& returned = silent << KORCrvParam();
  EXPECT_EQ(&returned, &silent);
  EXPECT_EQ(static_cast<std::ostream*>(silent), nullptr);
}
