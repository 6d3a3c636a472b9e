#include "KORBrpError.h"
#include "KORBrpOStream.h"
#include "KORBrpTraces.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

TEST(KORBrpError, MessagesOfTheThreeRows)
{
  const KORBrpError reading(0x20003, "Corrupted File", "Wrong Length");
  EXPECT_EQ(reading.GetNLSRequest(), "Error Reading BRepAccess Information : Corrupted File.");
  EXPECT_EQ(reading.GetNLSDiagnostic(), "Error Reading BRepAccess Information : Wrong Length.");
  const KORBrpError writing(0x20002, "", "Associated Object is not Linkable");
  EXPECT_EQ(writing.GetNLSDiagnostic(), "Error Writing BRepAccess Information : Associated Object is not Linkable.");
  const KORBrpError unicode(0x20003, KORUnicodeString("Corrupted File"), KORUnicodeString("Wrong Length"));
  EXPECT_EQ(unicode.GetNLSDiagnostic(), reading.GetNLSDiagnostic());
  const KORBrpError plain(0x20001, "a", "b");
  EXPECT_EQ(plain.GetNLSRequest(), "a.");
  EXPECT_EQ(plain.GetNLSDiagnostic(), "b.");
  EXPECT_STREQ(plain.IsA(), "KORBrpError");
  EXPECT_TRUE(plain.IsAKindOf("KORInternalError"));
  try
  {
    KORBrpThrow(0x20003, "Corrupted File", "Corrupted File");
  }
  catch (const KORBrpError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20003u);
    EXPECT_GT(error.GetLine(), 0);
  }
}

TEST(KORBrpTraces, NestedOperationsIndentOneSpaceDeeper)
{
  KORBrpOutputCapture capture(true);
  {
    KORBrpTraceScope outer("Outer::Run");
    KORBrpTraceLine("middle");
    KORBrpTraceScope inner("Inner::Run");
  }
  EXPECT_EQ(capture.Text(), " --> Outer::Run\n middle\n  --> Inner::Run\n  <-- Inner::Run\n <-- Outer::Run\n");
}

TEST(KORBrpTraces, OffWritesNoTraceButWarningsStill)
{
  KORBrpOutputCapture capture(false);
  {
    KORBrpTraceScope outer("Outer::Run");
    KORBrpTraceLine("middle");
  }
  brpCerr << "warning" << brpEndl;
  EXPECT_EQ(capture.Text(), "warning\n");
  KORBrpOStream silent(nullptr);
  silent << "nothing" << 3 << 2.5;
}
