#ifndef KORKnotVectorTestTools_h
#define KORKnotVectorTestTools_h

#include "KORGeometricObjectsInputError.h"
#include "KORKnotVector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A call expected to raise a modeler input error with this id and these parameters.
struct KORExpectedInputError
{
  std::string name;
  std::function<void()> call;
  unsigned int id;
  std::vector<std::string> texts;
  std::vector<long long> integers;
  std::vector<double> reals = {};
};

inline void KORExpectInputError(const KORExpectedInputError& iCase)
{
  SCOPED_TRACE(iCase.name);
  try
  {
    iCase.call();
    ADD_FAILURE() << "no error raised";
  }
  catch (const KORGeometricObjectsInputError& error)
  {
    EXPECT_EQ(error.GetId(), iCase.id);
    ASSERT_EQ(error.GetStringParameterCount(), static_cast<int>(iCase.texts.size()));
    for (size_t i = 0; i < iCase.texts.size(); ++i)
      EXPECT_STREQ(error.GetStringParameter(static_cast<int>(i) + 1), iCase.texts[i].c_str());
    ASSERT_EQ(error.GetIntegerParameterCount(), static_cast<int>(iCase.integers.size()));
    for (size_t i = 0; i < iCase.integers.size(); ++i)
      EXPECT_EQ(error.GetIntegerParameter(static_cast<int>(i) + 1), iCase.integers[i]);
    ASSERT_EQ(error.GetRealParameterCount(), static_cast<int>(iCase.reals.size()));
    for (size_t i = 0; i < iCase.reals.size(); ++i)
      EXPECT_EQ(error.GetRealParameter(static_cast<int>(i) + 1), iCase.reals[i]);
  }
}

inline std::vector<double> KORKnotsOf(const KORKnotVector& iVector)
{
  const double* knots = nullptr;
  iVector.GetKnots(knots);
  return std::vector<double>(knots, knots + iVector.GetNumberOfKnots());
}

inline std::vector<long> KORMultiplicitiesOf(const KORKnotVector& iVector)
{
  std::vector<long> multiplicities;
  for (long rank = 1; rank <= iVector.GetNumberOfKnots(); ++rank)
    multiplicities.push_back(iVector.GetKnotMultiplicity(rank));
  return multiplicities;
}

#endif
