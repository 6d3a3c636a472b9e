#include "DMJournal.h"

#include "DMErrorFrame.h"
#include "DM_call_frame.h"
#include "KORTrace.h"

#include <cstdint>
#include <cstring>
#include <new>

KORTrace* dm_journal_trace = nullptr;
int dm_journal_state = 0;
int dm_journal_cascade = 0;
int dm_journal_inside = 0;

namespace
{
const KORTrace* ActiveJournal()
{
  return dm_journal_trace && dm_journal_trace->IsActive() ? dm_journal_trace : nullptr;
}

void PrintArgumentStart(const KORTrace& iTrace, const char* iType, const char* iName)
{
  iTrace.traput("    ");
  iTrace.traput(iType);
  iTrace.traput(" ");
  iTrace.traput(iName);
}

// "    type name sized[count] = " then the elements, twelve to a line, or " 0" for a null array.
template <class Element>
void PrintArray(const char* iType, const char* iName, int iCount, const void* iValues, const Element& iElement)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace)
    return;
  PrintArgumentStart(*trace, iType, iName);
  trace->_traputl(" sized[", iCount);
  trace->traput("] = ");
  if (!iValues)
  {
    trace->TraPutLN(" 0");
    return;
  }
  for (int i = 0; i < iCount; ++i)
  {
    const char* separator = i == 0 ? "[ " : ", ";
    if (i != 0 && i % 12 == 0)
    {
      trace->TraPutLN(",");
      separator = "           ";
    }
    iElement(*trace, separator, i);
  }
  trace->TraPutLN(" ]");
}

long PointerValue(const void* iPointer)
{
  return static_cast<long>(reinterpret_cast<std::intptr_t>(iPointer));
}
} // namespace

void DM_journal_print_line(const char* text)
{
  if (const KORTrace* trace = ActiveJournal())
    trace->traput(text);
}

void DM_journal_print_header(const char* format, const char* label)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace || !format)
    return;
  const char* mark = std::strstr(format, "%s");
  if (!mark)
  {
    trace->traput(format);
    return;
  }
  const std::string before(format, mark);
  trace->traput(before.c_str());
  trace->traput(label);
  trace->traput(mark + 2);
}

void DM_journal_print_int_arg(const char* type, const char* name, int value)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace)
    return;
  PrintArgumentStart(*trace, type, name);
  trace->_traputl(" = ", value, '\n');
}

void DM_journal_print_ptr_arg(const char* type, const char* name, const void* value)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace)
    return;
  PrintArgumentStart(*trace, type, name);
  trace->_traputl(" = ", PointerValue(value), '\n');
}

void DM_journal_print_double_arg(const char* type, const char* name, double value)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace)
    return;
  PrintArgumentStart(*trace, type, name);
  trace->_traputf(" = ", static_cast<float>(value), '\n');
}

void DM_journal_print_char_arg(const char* type, const char* name, char value)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace)
    return;
  PrintArgumentStart(*trace, type, name);
  trace->_traputl(" = ", static_cast<long>(static_cast<signed char>(value)), '\n');
}

void DM_journal_print_int_array(const char* type, const char* name, int count, const int* values)
{
  PrintArray(type, name, count, values,
             [values](const KORTrace& iTrace, const char* iSeparator, int i) { iTrace._traputl(iSeparator, values[i]); });
}

void DM_journal_print_ptr_array(const char* type, const char* name, int count, void* const* values)
{
  PrintArray(type, name, count, values, [values](const KORTrace& iTrace, const char* iSeparator, int i) {
    iTrace._traputl(iSeparator, PointerValue(values[i]));
  });
}

void DM_journal_print_double_array(const char* type, const char* name, int count, const double* values)
{
  PrintArray(type, name, count, values, [values](const KORTrace& iTrace, const char* iSeparator, int i) {
    iTrace._traputf(iSeparator, static_cast<float>(values[i]));
  });
}

void DM_journal_print_string_arg(const char* type, const char* name, int max, const char* text)
{
  const KORTrace* trace = ActiveJournal();
  if (!trace)
    return;
  PrintArgumentStart(*trace, type, name);
  trace->_traputl(" max_sized[", max);
  trace->traput("] = ");
  if (!text)
  {
    trace->traput(" 0");
    return;
  }
  trace->traput("\"");
  trace->traput(text);
  trace->TraPutLN("\"");
}

void DM_journal_print_returning()
{
  DM_journal_print_line("    Returning  ");
}

namespace
{
constexpr const char* kJournalOnEntry = "\n >>>Calling %s DM_journal_on with 2 input arg values : \n";
constexpr const char* kJournalOnExit = " <<<Exiting %s DM_journal_on with 1 output arg values : \n";

// A new journal trace, or null when it cannot be made or its file cannot be opened.
KORTrace* MakeJournalTrace(const char* iFileName)
{
  KORTrace* trace = nullptr;
  try
  {
    void* block = DM_allocate(sizeof(KORTrace));
    trace = new (block) KORTrace("DM_KORTrace", "Trace DM", 1, iFileName, 1024);
  }
  catch (DM_exception)
  {
    return nullptr;
  }
  if (trace->IsActive())
    return trace;
  trace->~KORTrace();
  DM_free(trace);
  return nullptr;
}

void DeleteJournalTrace(KORTrace* iTrace)
{
  if (!iTrace)
    return;
  iTrace->~KORTrace();
  DM_free(iTrace);
}
} // namespace

void DM_journal_on(int& rtn_err, char* file_name, int cascade)
{
  const auto inputLines = [&] {
    DM_journal_print_int_arg("int", "cascade", cascade);
    DM_journal_print_string_arg("char *", "file_name", 256, file_name);
  };
  DM_call_frame frame(rtn_err, kJournalOnEntry, inputLines);
  if (!file_name)
    rtn_err = -151;
  if (cascade < 0 || cascade > 3)
    rtn_err = -188;
  KORTrace* trace = rtn_err == 0 ? MakeJournalTrace(file_name) : nullptr;
  if (rtn_err == 0 && !trace)
    rtn_err = -24;
  if (rtn_err != 0)
  {
    frame.finish(kJournalOnExit);
    return;
  }
  DeleteJournalTrace(dm_journal_trace);
  dm_journal_trace = trace;
  dm_journal_state = 1;
  dm_journal_cascade = cascade;
  // The new journal shows this call when nested calls are journaled or no call is running; a call that
  // was the entry of the old journal is a cascade in the new one.
  frame.reenter(dm_journal_entry(kJournalOnEntry, inputLines));
  rtn_err = 0;
  frame.finish(kJournalOnExit);
}

void DM_journal_off(int& /*rtn_err*/)
{
}

void DM_journal_play(int& /*rtn_err*/, char* /*file_name*/)
{
}
