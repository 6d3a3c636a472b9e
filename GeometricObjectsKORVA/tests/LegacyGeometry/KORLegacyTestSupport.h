#ifndef KORLegacyTestSupport_h
#define KORLegacyTestSupport_h

#include "KORError.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

// What every test of the legacy-bound classes shares: an interface served on an element, released at
// the end of the scope, and the legacy code a call raised.
namespace KORLegacyTest
{
using Xyz = std::array<double, 3>;

template <class Interface>
struct Served
{
  Served(int iElement, const char* iName) : it(static_cast<Interface*>(KORVABindInterface(iElement, iName, 1))) {}
  ~Served()
  {
    if (it)
      it->Release();
  }
  Served(const Served&) = delete;
  Served& operator=(const Served&) = delete;
  Interface* operator->() const { return it; }
  Interface* it;
};

// The code a call raised as the legacy geometry error (0: none).
template <class Call>
long long LegacyCodeOf(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORError& error)
  {
    EXPECT_EQ(error.GetId(), 13u);
    EXPECT_STREQ(error.GetMsgId(), "GeoObIntBadGeometry");
    return std::atoll(error.GetStringParameter(1));
  }
  return 0;
}
} // namespace KORLegacyTest

#endif
