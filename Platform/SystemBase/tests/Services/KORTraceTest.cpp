#include "KORTrace.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
std::string ReadTraceFile(const std::string& iPath)
{
  std::ifstream stream(iPath, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}
} // namespace

TEST(KORTrace, WritesTextsLongsFloatsAndLinesToItsFile)
{
  const std::string path = KORUniqueTempFile("trace-writes.txt");
  {
    KORTrace trace("T", "Title", 1, path.c_str(), 1024);
    ASSERT_EQ(trace.IsActive(), 1);
    trace.traput("a ");
    trace._traputl("n=", -42L, '\n');
    trace._traputl("[", 7L);
    trace._traputf(" f=", 0.1f, ';');
    trace._traputf(" tiny=", static_cast<float>(1e-50), '\n');
    trace._traputf(" big=", 1.5e30f);
    trace.TraPutLN("");
    trace.TraPutLN("end");
    trace.SetActive(0);
    trace.traput("not written");
    trace.TraPutLN("not written");
  }
  EXPECT_EQ(ReadTraceFile(path), "a n=-42\n[7 f=0.1; tiny=0\n big=1.5e+30\nend\n");
  std::remove(path.c_str());
}

TEST(KORTrace, IsActiveOnlyWhileItsOutputIsOpen)
{
  const std::string path = KORUniqueTempFile("trace-inactive.txt");
  {
    // Off at construction: the file is made (emptied) but nothing is written until the trace is on.
    KORTrace trace("T", "Title", 0, path.c_str(), 1024);
    EXPECT_EQ(trace.IsActive(), 0);
    trace.traput("off");
    trace.SetActive(1);
    trace.traput("on");
  }
  EXPECT_EQ(ReadTraceFile(path), "on");
  std::remove(path.c_str());

  const std::string unreachable = testing::TempDir() + "no-such-directory/trace.txt";
  KORTrace lost("T", "Title", 1, unreachable.c_str(), 1024);
  EXPECT_EQ(lost.IsActive(), 0);
  lost.SetActive(1);
  EXPECT_EQ(lost.IsActive(), 0);
  lost.traput("nowhere");
  lost._traputl("", 1L, '\n');
  lost.TraPrint("%d", 3);

  KORTrace standardOutput("T", "Title", 1, "STDOUT", 1024);
  EXPECT_EQ(standardOutput.IsActive(), 1);
}
