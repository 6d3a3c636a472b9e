#ifndef KORInternalRefusal_h
#define KORInternalRefusal_h

#include "KORGeometricObjectsInternalError.h"

#include <gtest/gtest.h>

#include <string>

// The text of the internal error 0x20008 that iCall raises, or "" when it raises nothing.
template <class Call>
std::string KORInternalRefusal(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20008u);
    return error.GetStringParameter(1) ? error.GetStringParameter(1) : "";
  }
  return "";
}

#endif
