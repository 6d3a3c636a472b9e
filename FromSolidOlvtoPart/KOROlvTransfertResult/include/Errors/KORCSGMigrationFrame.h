#ifndef KORCSGMigrationFrame_h
#define KORCSGMigrationFrame_h

#include "KORCSGTrace.h"
#include "KORError.h"

// What the error line " Error Throw into <name>" of a migration frame carries, and when it is written.
enum class KORCSGFrameTrace
{
  Name,           // the name alone, while the trace switch is on
  NameAndMessage, // the name then ": " and the error's message, while the switch is on
  Channel         // the name alone, whenever the channel is active, switch or not
};

// Writes a frame's error line for iError raised in iName.
inline void KORCSGTraceThrowInto(const char* iName, const KORError& iError, KORCSGFrameTrace iTrace)
{
  if (iTrace == KORCSGFrameTrace::Channel)
  {
    CSGTrace.TraPrint(" Error Throw into %s\n", iName);
    return;
  }
  if (!CSGTraceOn)
    return;
  if (iTrace == KORCSGFrameTrace::NameAndMessage)
    CSGTrace.TraPrint(" Error Throw into %s: %s\n", iName, iError.GetNLSMessage().c_str());
  else
    CSGTrace.TraPrint(" Error Throw into %s\n", iName);
}

// Runs a node's step: a KORError is traced with the node's qualified name, then handed to iOnError,
// whose answer is the frame's. An iOnError that has no answer raises the error again ("throw;").
template <class Step, class OnError>
auto KORCSGMigrationFrame(const char* iName, Step&& iStep, OnError&& iOnError,
                          KORCSGFrameTrace iTrace = KORCSGFrameTrace::Name) -> decltype(iStep())
{
  try
  {
    return iStep();
  }
  catch (const KORError& error)
  {
    KORCSGTraceThrowInto(iName, error, iTrace);
    return iOnError(error);
  }
}

// The frame of a step whose errors pass on to the caller once traced.
template <class Step>
auto KORCSGMigrationFrame(const char* iName, Step&& iStep, KORCSGFrameTrace iTrace = KORCSGFrameTrace::Name)
  -> decltype(iStep())
{
  using Result = decltype(iStep());
  return KORCSGMigrationFrame(iName, static_cast<Step&&>(iStep), [](const KORError&) -> Result { throw; }, iTrace);
}

#endif
