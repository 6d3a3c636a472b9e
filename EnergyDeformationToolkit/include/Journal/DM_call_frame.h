#ifndef DM_call_frame_h
#define DM_call_frame_h

#include "DMJournal.h"
#include "DM_error_save.h"
#include "DM_exception.h"

// The frame of every DM_ function: journals the call, opens an error frame with the mark active, sets
// rtn_err to 0, runs the kernel work under a handler for DM_exception, closes the frame and journals the
// exit. Left without finish (an exception the work did not catch), it still restores the mark, closes
// the error frame and clears the nesting flag of a top-level call.
//
//   DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_x with 1 input arg values : \n",
//                       [&] { DM_journal_print_int_arg("int", "tag", tag); });
//   if (tag < 1) rtn_err = -160;            // the function's checks
//   if (rtn_err == 0) frame.run([&] { ... });
//   frame.finish(" <<<Exiting %s DM_x with 1 output arg values : \n", [&] { ... });
class DM_call_frame
{
public:
  template <class Lines>
  DM_call_frame(int& rtn_err, const char* entryHeader, const Lines& inputLines)
    : _rtnErr(rtn_err), _isEntry(dm_journal_entry(entryHeader, inputLines))
  {
    Open();
  }
  DM_call_frame(int& rtn_err, const char* entryHeader) : DM_call_frame(rtn_err, entryHeader, [] {}) {}
  // The frame of a function that journals nothing: error frame, mark and rtn_err only; no finish needed.
  struct unjournaled
  {
  };
  DM_call_frame(int& rtn_err, unjournaled) : _rtnErr(rtn_err), _isEntry(0) { Open(); }
  DM_call_frame(const DM_call_frame&) = delete;
  DM_call_frame& operator=(const DM_call_frame&) = delete;
  ~DM_call_frame();

  // The kernel work under a handler for DM_exception: a caught code goes to rtn_err. True when the work
  // ended normally.
  template <class Work> bool run(const Work& work)
  {
    try
    {
      work();
      return true;
    }
    catch (DM_exception exception)
    {
      _rtnErr = exception.code;
      return false;
    }
  }

  // Closes the error frame, then writes the exit lines (rtn_err, then the output lines).
  template <class Lines> void finish(const char* exitHeader, const Lines& outputLines)
  {
    Close();
    dm_journal_exit(_isEntry, exitHeader, _rtnErr, outputLines);
    if (_wasEntry)
      dm_journal_inside = 0;
    _finished = true;
  }
  void finish(const char* exitHeader) { finish(exitHeader, [] {}); }

  int is_entry() const { return _isEntry; }
  // The entry lines were written again (into a new journal) with this outcome; the nesting flag is
  // still cleared at the end when the first entry set it.
  void reenter(int iIsEntry)
  {
    _wasEntry = _wasEntry || _isEntry;
    _isEntry = iIsEntry;
  }

private:
  void Open();
  void Close();

  int& _rtnErr;
  int _isEntry;
  DM_error_save _savedMark;
  bool _wasEntry = false;
  bool _open = false;
  bool _finished = false;
};

#endif
