#ifndef KORChildProcess_h
#define KORChildProcess_h

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <regex.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs part of a test in a fresh process: for what happens once per process (a warning given once,
// a switch read when a library loads) and for paths that end the process.
//
// The test process starts this test executable again with a filter that selects the current test
// and a mark in the environment naming the call. The child runs the test from its start (so the
// fixture and what the test did before the call are done again, in a process that never ran any
// other test) and, at the marked call, runs the body and ends. Its output and how it ended come back
// to the test process. The environment of the test process is the child's from its start: set a
// switch read at load before the call.
// True when a part of iText matches the POSIX extended regular expression iPattern (as the patterns
// of GoogleTest's death tests).
inline bool KORContainsPattern(const std::string& iText, const char* iPattern)
{
  regex_t compiled;
  if (regcomp(&compiled, iPattern, REG_EXTENDED | REG_NOSUB) != 0)
  {
    ADD_FAILURE() << "not a regular expression: " << iPattern;
    return false;
  }
  const bool found = regexec(&compiled, iText.c_str(), 0, nullptr, 0) == 0;
  regfree(&compiled);
  return found;
}

struct KORChildRun
{
  bool bodyReturned = false; // the body returned without ending the process
  bool bodyFailed = false;   // a GoogleTest assertion failed in the body
  int exitCode = -1;         // the child's exit code, or -1 when a signal ended it
  int signal = 0;            // the signal that ended the child, or 0
  std::string out;           // what the body wrote to the standard output (with GoogleTest's failures)
  std::string err;           // what the child wrote to the error output

  bool Passed() const { return bodyReturned && !bodyFailed && exitCode == 0; }
  // The child ended with exit code iCode (0 as well when the body returned), no assertion of the body
  // failed, and its error output matches iErrPattern.
  bool Ended(int iCode, const char* iErrPattern) const
  {
    return !bodyFailed && signal == 0 && exitCode == iCode && KORContainsPattern(err, iErrPattern);
  }
  // How the child ended and what it wrote, for failure messages.
  std::string Report() const
  {
    std::string text = signal ? "child ended by signal " + std::to_string(signal)
                              : "child exit code " + std::to_string(exitCode);
    if (bodyReturned)
      text += bodyFailed ? ", the body failed" : ", the body returned";
    return text + "\n--- child output ---\n" + out + "--- child error output ---\n" + err;
  }
};

namespace KORChildProcessDetail
{
inline constexpr const char* MarkVariable = "KOR_TEST_CHILD";
inline constexpr const char* StatusVariable = "KOR_TEST_CHILD_STATUS_FD";
// Printed by the child before the body: what comes before it is GoogleTest's start of run.
inline constexpr const char* BodyStart = "\n[ KOR child body ]\n";

// Calls of the helper in the running test, from 1; reset when a test starts.
inline int& CallsInThisTest()
{
  static int calls = 0;
  return calls;
}

class ResetOnTestStart : public testing::EmptyTestEventListener
{
  void OnTestStart(const testing::TestInfo&) override { CallsInThisTest() = 0; }
};

inline int NextCall()
{
  static const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetOnTestStart);
    return true;
  }();
  (void)listening;
  return ++CallsInThisTest();
}

inline std::string CurrentTestName()
{
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

inline std::string ReadAndRemove(const std::string& iPath)
{
  std::string text;
  if (FILE* file = std::fopen(iPath.c_str(), "rb"))
  {
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      text.append(buffer, read);
    std::fclose(file);
  }
  std::remove(iPath.c_str());
  return text;
}

inline int FailedParts()
{
  const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int i = 0; i < result->total_part_count(); ++i)
    failed += result->GetTestPartResult(i).failed() ? 1 : 0;
  return failed;
}

// In the child, at the marked call: runs the body, tells the test process how it went and ends.
[[noreturn]] inline void RunBodyAndEnd(const std::function<void()>& iBody, int iStatusFd)
{
  std::cout << BodyStart << std::flush;
  std::fflush(stdout);
  const int failedBefore = FailedParts();
  iBody();
  const char status = FailedParts() == failedBefore ? 'R' : 'F';
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  (void)!write(iStatusFd, &status, 1);
  _exit(0);
}

// In the test process: starts the child for call iCall of the current test and waits for it.
inline KORChildRun RunChild(int iCall)
{
  KORChildRun run;
  const std::string base = testing::TempDir() + "kor-child-" + std::to_string(getpid()) + "-" + std::to_string(iCall);
  const std::string outPath = base + ".out";
  const std::string errPath = base + ".err";
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0)
  {
    run.err = "cannot make a pipe";
    return run;
  }
  const std::string filter = "--gtest_filter=" + CurrentTestName();
  std::vector<std::string> arguments = {"/proc/self/exe", filter, "--gtest_repeat=1", "--gtest_shuffle=0",
                                        "--gtest_also_run_disabled_tests", "--gtest_color=no"};
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry)
  {
    const std::string text = *entry;
    // One test in the child: no shards, no report file of the parent's run overwritten.
    if (text.rfind("GTEST_", 0) == 0 || text.rfind(MarkVariable, 0) == 0)
      continue;
    environment.push_back(text);
  }
  environment.push_back(std::string(MarkVariable) + "=" + CurrentTestName() + "#" + std::to_string(iCall));
  environment.push_back(std::string(StatusVariable) + "=" + std::to_string(status[1]));
  std::vector<char*> argv, envp;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (std::string& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::cout.flush();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0)
  {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int input = open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || input < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || dup2(input, 0) < 0 ||
        fcntl(status[1], F_SETFD, 0) != 0)
      _exit(127);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(status[1]);
  int waited = 0;
  if (child < 0 || waitpid(child, &waited, 0) != child)
  {
    close(status[0]);
    run.err = "cannot start the child process";
    return run;
  }
  char body = 0;
  if (read(status[0], &body, 1) == 1)
  {
    run.bodyReturned = true;
    run.bodyFailed = body == 'F';
  }
  close(status[0]);
  if (WIFEXITED(waited))
    run.exitCode = WEXITSTATUS(waited);
  else if (WIFSIGNALED(waited))
    run.signal = WTERMSIG(waited);
  run.out = ReadAndRemove(outPath);
  run.err = ReadAndRemove(errPath);
  const size_t start = run.out.find(BodyStart);
  run.out = start == std::string::npos ? run.out : run.out.substr(start + std::strlen(BodyStart));
  return run;
}
} // namespace KORChildProcessDetail

// Runs iBody in a fresh process of this test executable and returns how it ended. In that child,
// this call runs the body and does not return; the calls that come before it in the test return at
// once, as passed, so a test that makes several calls checks their results with EXPECT, not ASSERT.
inline KORChildRun KORRunInChildProcess(const std::function<void()>& iBody)
{
  using namespace KORChildProcessDetail;
  const int call = NextCall();
  const char* mark = std::getenv(MarkVariable);
  if (!mark)
    return RunChild(call);
  const char* statusFd = std::getenv(StatusVariable);
  if (statusFd && std::string(mark) == CurrentTestName() + "#" + std::to_string(call))
    RunBodyAndEnd(iBody, std::atoi(statusFd));
  // A call before the marked one, in the child: the test process runs it in a child of its own.
  return KORChildRun{true, false, 0, 0, {}, {}};
}

// How long a child may run before it counts as hung: a limit for hangs only, far above any sound run, even
// sanitized on two busy cores (ctest ends a whole shard after 1,200 s).
inline constexpr unsigned int KORChildHangSeconds = 600;

// KORRunInChildProcess with a time limit: the child is ended by SIGALRM after iSeconds, so that a call
// that once hung fails (signal SIGALRM) instead of holding the run.
inline KORChildRun KORRunInChildProcessWithin(unsigned int iSeconds, const std::function<void()>& iBody)
{
  return KORRunInChildProcess([&] {
    alarm(iSeconds);
    iBody();
  });
}

// Runs iBody in a fresh process within iSeconds and expects it to pass.
#define KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(iSeconds, ...)                                                      \
  do                                                                                                                   \
  {                                                                                                                    \
    const KORChildRun korChildRun = KORRunInChildProcessWithin(iSeconds, __VA_ARGS__);                                 \
    EXPECT_TRUE(korChildRun.Passed()) << korChildRun.Report();                                                         \
  } while (false)

// Environment variables set (a null value: removed) for a scope, then put back as they were: the
// switches that a child process reads when it starts.
class KORTestEnvironment
{
public:
  KORTestEnvironment(std::initializer_list<std::pair<const char*, const char*>> iVariables)
  {
    for (const auto& [name, value] : iVariables)
    {
      const char* previous = std::getenv(name);
      _saved.push_back({name, previous ? std::optional<std::string>(previous) : std::nullopt});
      value ? setenv(name, value, 1) : unsetenv(name);
    }
  }
  ~KORTestEnvironment()
  {
    for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved)
      saved->second ? setenv(saved->first.c_str(), saved->second->c_str(), 1) : unsetenv(saved->first.c_str());
  }
  KORTestEnvironment(const KORTestEnvironment&) = delete;
  KORTestEnvironment& operator=(const KORTestEnvironment&) = delete;

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

namespace KORChildProcessDetail
{
// In the test process, runs the whole test in a child and returns how it ended; nothing in the child.
inline std::optional<KORChildRun> RunWholeTestInChild()
{
  const int call = NextCall();
  if (std::getenv(MarkVariable))
    return std::nullopt;
  return RunChild(call);
}
} // namespace KORChildProcessDetail

// The first statement of a test that needs a process of its own: the whole test runs in a fresh
// process (fixture, body, teardown and the process's exit), whose failures and output are shown here.
#define KOR_TEST_IN_CHILD_PROCESS()                                                                                    \
  if (const std::optional<KORChildRun> korChildRun = KORChildProcessDetail::RunWholeTestInChild())                    \
  {                                                                                                                    \
    EXPECT_TRUE(korChildRun->exitCode == 0 && korChildRun->out.find("[  PASSED  ] 1 test.") != std::string::npos)     \
      << korChildRun->Report();                                                                                        \
    return;                                                                                                            \
  }                                                                                                                    \
  static_assert(true)

// Runs iBody in a fresh process and expects it to pass; the child's failures and output are shown.
#define KOR_EXPECT_PASSES_IN_CHILD_PROCESS(...)                                                                       \
  do                                                                                                                   \
  {                                                                                                                    \
    const KORChildRun korChildRun = KORRunInChildProcess(__VA_ARGS__);                                                 \
    EXPECT_TRUE(korChildRun.Passed()) << korChildRun.Report();                                                         \
  } while (false)

#endif
