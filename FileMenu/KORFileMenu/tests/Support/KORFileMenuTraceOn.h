#ifndef KORFileMenuTraceOn_h
#define KORFileMenuTraceOn_h

#include "KORTrace.h"
#include "TraceFileCommand.h"

#include <gtest/gtest.h>

#include <string>

// Switches the File menu's trace on and collects what it writes while it lives; the trace goes back
// off and stderr back to itself on every exit.
class KORFileMenuTraceOn
{
public:
  KORFileMenuTraceOn()
  {
    testing::internal::CaptureStderr();
    TraceFileCommand->SetActive(1);
  }
  ~KORFileMenuTraceOn()
  {
    TraceFileCommand->SetActive(0);
    if (!_taken)
      testing::internal::GetCapturedStderr();
  }
  KORFileMenuTraceOn(const KORFileMenuTraceOn&) = delete;
  KORFileMenuTraceOn& operator=(const KORFileMenuTraceOn&) = delete;

  // What was written, once: the capture ends there.
  std::string Text()
  {
    TraceFileCommand->SetActive(0);
    _taken = true;
    return testing::internal::GetCapturedStderr();
  }

private:
  bool _taken = false;
};

#endif
