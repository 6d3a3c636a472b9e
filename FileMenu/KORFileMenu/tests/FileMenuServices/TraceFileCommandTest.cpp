#include "Support/KORFileMenuTraceOn.h"
#include "KORTrace.h"
#include "TraceFileCommand.h"

#include <gtest/gtest.h>

#include <string>

TEST(TraceFileCommandTest, IsMadeAtLoadAndWritesLinesOnlyWhenOn)
{
  ASSERT_NE(TraceFileCommand, nullptr);
  EXPECT_STREQ(TraceFileCommand->GetName(), "FileCommand");
  EXPECT_STREQ(TraceFileCommand->GetTitle(), "To follow FileMenu Commands");
  EXPECT_EQ(TraceFileCommand->IsActive(), 0);

  testing::internal::CaptureStderr();
  KORTraceFileCommandLine("silent");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  KORFileMenuTraceOn trace;
  KORTraceFileCommandLine("first");
  KORTraceFileCommandLine(std::string(3000, 'x').c_str());
  EXPECT_EQ(trace.Text(), "first\n" + std::string(3000, 'x') + "\n") << "a long line is not cut";
}
