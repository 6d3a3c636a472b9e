#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
// Redirects one of the standard outputs for the life of a test and puts it back.
class Redirection
{
public:
  explicit Redirection(KORTOVOutput& ioOutput) : _output(ioOutput), _previous(ioOutput.SetStream(&_text)) {}
  ~Redirection() { _output.SetStream(_previous); }
  std::string Text() const { return _text.str(); }

private:
  KORTOVOutput& _output;
  std::ostringstream _text;
  std::ostream* _previous;
};

std::string ReadFile(const std::filesystem::path& iPath)
{
  std::ifstream file(iPath);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
} // namespace

TEST(TOVOutput, NumbersFormatLikePrintfG)
{
  struct Case
  {
    double value;
    int precision;
    const char* expected;
  };
  const Case cases[] = {
    {0.1, 6, "0.1"},         {1234567.0, 6, "1.23457e+06"}, {1e-05, 6, "1e-05"}, {-0.0, 6, "-0"},
    {3.14159265, 3, "3.14"}, {100.0, 6, "100"},            {0.1, 25, "0.1000000000000000055511151"},
    {2.5, 0, "2"},
  };
  for (const Case& c : cases)
  {
    KORTOVOutput out;
    out.CollectString();
    out.precision(c.precision);
    out << c.value;
    EXPECT_EQ(out.GetString(), c.expected) << c.value << " at " << c.precision;
  }
}

TEST(TOVOutput, IntegersTextsBooleansAndWidth)
{
  KORTOVOutput out;
  out.CollectString();
  EXPECT_EQ(out.precision(), 6);
  out << "n=" << -42 << ' ' << 4000000000UL << ' ' << static_cast<short>(-3) << ' ' << true << false << ' '
      << std::string("s") << ' ' << 1.5f;
  EXPECT_EQ(out.GetString(), "n=-42 4000000000 -3 10 s 1.5");
  out.ClearString();
  out.width(5);
  out << 12 << '|';
  out.width(3);
  out << "abcd" << '|' << 7 << KORTOVOutput::endl;
  EXPECT_EQ(out.GetString(), "   12|abcd|7\n");
}

TEST(TOVOutput, StandardInstancesCanBeRedirected)
{
  EXPECT_EQ(static_cast<std::ostream*>(KORTOVOutput::_std_out), &std::cout);
  EXPECT_EQ(static_cast<std::ostream*>(KORTOVOutput::_std_err), &std::cerr);
  {
    Redirection out(KORTOVOutput::_std_out);
    Redirection err(KORTOVOutput::_std_err);
    KORTOVOutput::_std_out << " \033[31m" << "warning" << "  \033[0m" << KORTOVOutput::endl;
    KORTOVOutput::_std_err << "error " << 3 << std::endl;
    EXPECT_EQ(out.Text(), " \033[31mwarning  \033[0m\n");
    EXPECT_EQ(err.Text(), "error 3\n");
  }
  EXPECT_EQ(static_cast<std::ostream*>(KORTOVOutput::_std_out), &std::cout);
  EXPECT_EQ(static_cast<std::ostream*>(KORTOVOutput::_std_err), &std::cerr);
}

TEST(TOVOutput, WithoutTargetWritesNothing)
{
  KORTOVOutput out;
  EXPECT_EQ(static_cast<std::ostream*>(out), nullptr);
  out << "lost" << 1 << 2.0 << KORTOVOutput::endl;
  EXPECT_EQ(out.GetString(), "");
  EXPECT_EQ(out.Open(nullptr), 0);
  EXPECT_EQ(out.Open("/nonexistent-directory/x.txt"), 0);
  EXPECT_EQ(static_cast<std::ostream*>(out), nullptr);
}

TEST(TOVOutput, FileModeCreatesAndAppends)
{
  // The test runs in its own build tree: other builds never share the file.
  const std::filesystem::path path = std::filesystem::current_path() / "kor-tovoutput-file-mode.txt";
  {
    KORTOVOutput out(path.c_str(), KORTOVOutput::Create);
    ASSERT_NE(static_cast<std::ostream*>(out), nullptr);
    out << "first " << 1 << KORTOVOutput::endl;
  }
  {
    KORTOVOutput out;
    ASSERT_EQ(out.Open(path.c_str(), KORTOVOutput::Append), 1);
    out << "second" << KORTOVOutput::endl;
    out.Close();
    out << "after close";
  }
  EXPECT_EQ(ReadFile(path), "first 1\nsecond\n");
  {
    KORTOVOutput out(path.c_str(), KORTOVOutput::Create);
  }
  EXPECT_EQ(ReadFile(path), "");
  std::filesystem::remove(path);
}
