#ifndef DMJournal_h
#define DMJournal_h

class KORTrace;

// Journal state, one per process, zero at load.
extern KORTrace* dm_journal_trace; // the trace the last successful DM_journal_on made
extern int dm_journal_state;       // 1 once a journal is open
extern int dm_journal_cascade;     // bit 0: nested DM_ calls journaled; bit 1: support callbacks journaled
extern int dm_journal_inside;      // 1 while a journaled top-level call runs

// Opens a journal on file_name, replacing the open one; cascade 0 to 3 gives dm_journal_cascade.
void DM_journal_on(int& rtn_err, char* file_name, int cascade);
// Kept for callers: nothing closes or replays a journal.
void DM_journal_off(int& rtn_err);
void DM_journal_play(int& rtn_err, char* file_name);

// Line writers; each writes only while the journal trace is active.
void DM_journal_print_line(const char* text);
void DM_journal_print_header(const char* format, const char* label);
void DM_journal_print_int_arg(const char* type, const char* name, int value);
void DM_journal_print_ptr_arg(const char* type, const char* name, const void* value);
void DM_journal_print_double_arg(const char* type, const char* name, double value);
void DM_journal_print_char_arg(const char* type, const char* name, char value);
void DM_journal_print_int_array(const char* type, const char* name, int count, const int* values);
void DM_journal_print_ptr_array(const char* type, const char* name, int count, void* const* values);
void DM_journal_print_double_array(const char* type, const char* name, int count, const double* values);
void DM_journal_print_string_arg(const char* type, const char* name, int max, const char* text);

// The journal halves of the call frame. Entry lines: when a journal is open and this call is top-level
// or nested calls are journaled, the header (label "entry" or "cascade") and the input lines, written
// with the flags word at 0. Returns 1 when this call became the top-level one.
template <class Lines> int dm_journal_entry(const char* header, const Lines& inputLines);
// Exit lines: the header, the rtn_err line and the output lines, then "\n"; clears the nesting flag of
// a top-level call on every path.
template <class Lines> void dm_journal_exit(int is_entry, const char* header, int rtn_err, const Lines& outputLines);

// The "    Returning  " prefix of a result line; the result follows through its writer, with an empty name.
void DM_journal_print_returning();

template <class Lines> int dm_journal_entry(const char* header, const Lines& inputLines)
{
  const int savedCascade = dm_journal_cascade;
  if (dm_journal_state != 1 || ((savedCascade & 1) == 0 && dm_journal_inside != 0))
    return 0;
  int isEntry = 0;
  if (dm_journal_inside == 0)
  {
    dm_journal_inside = 1;
    isEntry = 1;
  }
  DM_journal_print_header(header, isEntry ? "entry" : "cascade");
  dm_journal_cascade = 0;
  inputLines();
  dm_journal_cascade = savedCascade;
  return isEntry;
}

template <class Lines> void dm_journal_exit(int is_entry, const char* header, int rtn_err, const Lines& outputLines)
{
  const int saved_cascade = dm_journal_cascade;
  if (dm_journal_state == 1 && ((saved_cascade & 1) != 0 || is_entry == 1))
  {
    DM_journal_print_header(header, is_entry ? "entry" : "cascade");
    dm_journal_cascade = 0;
    DM_journal_print_int_arg("int", "rtn_err", rtn_err);
    outputLines();
    dm_journal_cascade = saved_cascade;
    if (is_entry == 1)
      dm_journal_inside = 0;
    DM_journal_print_line("\n");
    return;
  }
  if (is_entry == 1)
    dm_journal_inside = 0;
}

#endif
