#ifndef KORRefusedInput_h
#define KORRefusedInput_h

#include "KORGeoFactory.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

inline constexpr double kRefusedNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kRefusedInfinity = std::numeric_limits<double>::infinity();

// A call that bad input must make fail: the class and id of the error it raises.
struct KORRefusedCall
{
  const char* name;
  std::function<void()> call;
  std::string errorClass;
  unsigned int id;
};

// Each call raises its error and leaves the factory's container as it found it (every geometry counted).
inline void KORExpectRefusedBeforeAnyChange(KORGeoFactory* iFactory, std::initializer_list<KORRefusedCall> iCalls)
{
  constexpr unsigned int anyGeometry = 0x00000001u;
  for (const KORRefusedCall& c : iCalls)
  {
    const long before = KORTestCountOf(iFactory, anyGeometry);
    const KORRaised raised = KORRaisedBy(c.call);
    EXPECT_EQ(raised.className, c.errorClass) << c.name;
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(KORTestCountOf(iFactory, anyGeometry), before) << c.name;
  }
}

#endif
