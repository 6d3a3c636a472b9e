#include "KORFrFOpeInputError.h"

#include <gtest/gtest.h>

#include <string>

// The table serves every free-form operator: its texts are rendered from the coded rows.
TEST(KORFrFOpeInputError, TableRendersItsDiagnosticsWithTheParameters)
{
  KORFrFOpeInputError probe(0x20003);
  unsigned int count = 0;
  const KORErrDsc* rows = nullptr;
  probe.GetErrorTable(&count, &rows);
  ASSERT_EQ(count, 25u);
  for (unsigned int i = 0; i < count; ++i)
    EXPECT_EQ(rows[i].id, 0x20001u + i);

  struct Case
  {
    unsigned int id;
    const char* parameters[3];
    const char* key;
    const char* request;
    const char* diagnostic;
  };
  const Case cases[] = {
    {0x20003, {"CreateFrFCompositeCurve", "KORCurve"}, "NULLPointer", "NULL pointer used as an argument.",
     "Can not create a CreateFrFCompositeCurve with a NULL KORCurve."},
    {0x20001, {"Surface", "GetSurface"}, "InvalidGetUse", "Invalid use of a Get method.",
     "The Surface method should be tested before calling the GetSurface method."},
    {0x20008, {"KORFrFCompositeCurve"}, "InvalidInputValue", "InvalidInputValue.",
     "The KORFrFCompositeCurve value is not valid."},
    {0x20011, {"S", "D"}, "FirstFundamentalFormNULL", "FirstFundamentalFormNULL",
     "On Surface S, in direction D, Firt Fundamental Form is NULL. Curvature not defined."},
    {0x20018, {}, "InvalidProfilePosition", "InvalidProfilePosition", "Mean Profile plane  must intersect Guide"},
    {0x20019, {"0.5"}, "NoIntersection", "No Intersection", "No Intersection with one guide at parameter 0.5"},
  };
  for (const Case& c : cases)
  {
    try
    {
      KORFrFRaise(c.id, __FILE__, __LINE__, c.parameters[0], c.parameters[1], c.parameters[2]);
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), c.id);
      EXPECT_STREQ(rows[c.id - 0x20001].key, c.key);
      EXPECT_EQ(error.GetNLSRequest(), c.request);
      EXPECT_EQ(error.GetNLSDiagnostic(), c.diagnostic);
    }
  }
  // Integer slots render the bounds given as integers.
  KORFrFOpeInputError degree(0x20005);
  degree.SetParameters(2, 3, 15);
  EXPECT_EQ(degree.GetNLSDiagnostic(), "The degree must be between 3 and 15.");
  EXPECT_STREQ(KORFrFOpeInputError::ClassName(), "KORFrFOpeInputError");
  EXPECT_EQ(KORFrFOpeInputError::CreateItself(), nullptr);
}
