#include "DMErrorCodes.h"
#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DM_call_frame.h"
#include "DM_error_save.h"
#include "DM_exception.h"
#include "DSTolerances.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// Every test runs its journal in a child process: a journal, once open, stays open for the process.
namespace
{
std::string ReadJournal(const std::string& iPath)
{
  std::ifstream stream(iPath, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string JournalOnBlock(const char* iLabel, int iCascade, const std::string& iPath, int iCode)
{
  return std::string("\n >>>Calling ") + iLabel + " DM_journal_on with 2 input arg values : \n    int cascade = " +
         std::to_string(iCascade) + "\n    char * file_name max_sized[256] = \"" + iPath + "\"\n <<<Exiting " +
         iLabel + " DM_journal_on with 1 output arg values : \n    int rtn_err = " + std::to_string(iCode) + "\n\n";
}

// Test functions in the frame. The leaf checks name, then value, and keeps the last failing check; 13
// faults inside the work.
int JournalLeaf(int& rtn_err, int value, const char* name)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s JournalLeaf with 2 input arg values : \n", [&] {
    DM_journal_print_int_arg("int", "value", value);
    DM_journal_print_string_arg("char *", "name", 8, name);
  });
  int result = 0;
  if (!name)
    rtn_err = -151;
  if (value > 100)
    rtn_err = -188;
  if (rtn_err == 0)
    frame.run([&] {
      if (value == 13)
        throw DM_exception(-7);
      result = 2 * value;
    });
  frame.finish(" <<<Exiting %s JournalLeaf with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_int_arg("int", "", result);
  });
  return result;
}

// Calls the leaf; its output array is sized by a nested call on a scratch code.
int JournalOuter(int& rtn_err, int value)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s JournalOuter with 1 input arg values : \n",
                      [&] { DM_journal_print_int_arg("int", "value", value); });
  int result = 0;
  frame.run([&] { result = JournalLeaf(rtn_err, value, "leaf") + 1; });
  frame.finish(" <<<Exiting %s JournalOuter with 2 output arg values : \n", [&] {
    int scratch = 0;
    const int size = JournalLeaf(scratch, 1, nullptr) + 2;
    const int values[] = {value, result};
    DM_journal_print_int_array("int array", "values", size, values);
    DM_journal_print_returning();
    DM_journal_print_int_arg("int", "", result);
  });
  return result;
}

// Leaves its frame by an exception it does not catch.
void JournalEscape(int& rtn_err)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s JournalEscape with 0 input arg values : \n");
  frame.run([] { throw std::runtime_error("not a fault"); });
  frame.finish(" <<<Exiting %s JournalEscape with 1 output arg values : \n");
}

std::string LeafBlock(const char* iLabel, int iValue, const char* iName, int iCode, int iResult)
{
  std::string text = std::string("\n >>>Calling ") + iLabel + " JournalLeaf with 2 input arg values : \n    int value = " +
                     std::to_string(iValue) + "\n    char * name max_sized[8] = ";
  text += iName ? std::string("\"") + iName + "\"\n" : std::string(" 0");
  return text + " <<<Exiting " + iLabel + " JournalLeaf with 1 output arg values : \n    int rtn_err = " +
         std::to_string(iCode) + "\n    Returning      int  = " + std::to_string(iResult) + "\n\n";
}

std::string OuterBlock(int iValue, const std::string& iNested, int iResult)
{
  return "\n >>>Calling entry JournalOuter with 1 input arg values : \n    int value = " + std::to_string(iValue) +
         "\n" + iNested + " <<<Exiting entry JournalOuter with 2 output arg values : \n    int rtn_err = 0\n" +
         "    int array values sized[2] = [ " + std::to_string(iValue) + ", " + std::to_string(iResult) + " ]\n" +
         "    Returning      int  = " + std::to_string(iResult) + "\n\n";
}
} // namespace

TEST(DMJournal, TopLevelCallsAloneWithCascadeZeroNestedCallsWithCascadeOne)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    int rtn_err = -1;
    // No journal: nothing is written and the nesting flag stays 0.
    EXPECT_EQ(JournalOuter(rtn_err, 5), 11);
    EXPECT_EQ(dm_journal_inside, 0);
    EXPECT_EQ(dm_journal_state, 0);

    for (const int cascade : {0, 1})
    {
      const std::string path = KORUniqueTempFile("journal-cascade" + std::to_string(cascade) + ".txt");
      DM_journal_on(rtn_err, const_cast<char*>(path.c_str()), cascade);
      ASSERT_EQ(rtn_err, 0);
      EXPECT_EQ(JournalOuter(rtn_err, 5), 11);
      EXPECT_EQ(rtn_err, 0);
      EXPECT_EQ(dm_journal_inside, 0);
      EXPECT_EQ(dm_journal_cascade, cascade);
      const std::string nested = cascade ? LeafBlock("cascade", 5, "leaf", 0, 10) : std::string();
      // The second opening runs while the first journal is open: it shows in the new one as a cascade.
      const char* label = cascade ? "cascade" : "entry";
      EXPECT_EQ(ReadJournal(path), JournalOnBlock(label, cascade, path, 0) + OuterBlock(5, nested, 11));
    }
  });
}

TEST(DMJournal, FailingCallsWriteTheirCodeAndJournalingChangesNoCode)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    struct Case
    {
      int value;
      const char* name;
      int code;
      int result;
    };
    // Both checks fail: the later one stands. 13 faults inside the work.
    const Case cases[] = {{200, nullptr, -188, 0}, {5, nullptr, -151, 0}, {13, "x", -7, 0}, {7, "x", 0, 14}};
    const DM_error_save before = dm_error_mark;
    for (const Case& entry : cases)
    {
      int rtn_err = 99;
      EXPECT_EQ(JournalLeaf(rtn_err, entry.value, entry.name), entry.result);
      EXPECT_EQ(rtn_err, entry.code);
    }
    const std::string path = KORUniqueTempFile("journal-failing.txt");
    int rtn_err = 0;
    DM_journal_on(rtn_err, const_cast<char*>(path.c_str()), 1);
    std::string expected = JournalOnBlock("entry", 1, path, 0);
    dm_error_mark.context[3] = 17;
    for (const Case& entry : cases)
    {
      rtn_err = 99;
      EXPECT_EQ(JournalLeaf(rtn_err, entry.value, entry.name), entry.result);
      EXPECT_EQ(rtn_err, entry.code);
      expected += LeafBlock("entry", entry.value, entry.name, entry.code, entry.result);
      // Every exit gives the mark back and closes its frame.
      EXPECT_EQ(dm_error_mark.active, before.active);
      EXPECT_EQ(dm_error_mark.context[3], 17);
      EXPECT_EQ(DM_error_depth(), 0);
    }
    // Left by an exception it does not handle, a call still closes its frame and its nesting.
    EXPECT_THROW(JournalEscape(rtn_err), std::runtime_error);
    expected += "\n >>>Calling entry JournalEscape with 0 input arg values : \n";
    EXPECT_EQ(DM_error_depth(), 0);
    EXPECT_EQ(dm_error_mark.context[3], 17);
    EXPECT_EQ(dm_journal_inside, 0);
    EXPECT_EQ(ReadJournal(path), expected);
  });
}

TEST(DMJournal, PrintersWriteArraysStringsAndValuesByteForByte)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    const std::string path = KORUniqueTempFile("journal-printers.txt");
    int rtn_err = 0;
    DM_journal_on(rtn_err, const_cast<char*>(path.c_str()), 0);
    int fourteen[14];
    for (int i = 0; i < 14; ++i)
      fourteen[i] = i - 3;
    const double doubles[] = {0.1, 1e-50, -2.5, 1e20};
    void* pointers[] = {nullptr, reinterpret_cast<void*>(0x40)};
    DM_journal_print_int_array("int array", "idx", 14, fourteen);
    DM_journal_print_int_array("int array", "none", 3, nullptr);
    DM_journal_print_int_array("int array", "empty", 0, fourteen);
    DM_journal_print_double_array("double array", "dpt", 4, doubles);
    DM_journal_print_ptr_array("void * array", "ptrs", 2, pointers);
    DM_journal_print_string_arg("char *", "text", 256, nullptr);
    DM_journal_print_string_arg("char *", "word", 16, "abc");
    DM_journal_print_double_arg("double", "tiny", 1e-50);
    DM_journal_print_double_arg("double", "tenth", 0.1);
    DM_journal_print_ptr_arg("DS_pfunc *", "shape", reinterpret_cast<void*>(0x1234));
    DM_journal_print_char_arg("char", "c", static_cast<char>(-3));
    DM_journal_print_header("\n >>>Calling %s DS_true_edge_eval with 2 input arg values : \n", "support");
    DM_journal_print_line("as is");
    EXPECT_EQ(ReadJournal(path),
              JournalOnBlock("entry", 0, path, 0) +
                "    int array idx sized[14] = [ -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8,\n"
                "           9, 10 ]\n"
                "    int array none sized[3] =  0\n"
                "    int array empty sized[0] =  ]\n"
                "    double array dpt sized[4] = [ 0.1, 0, -2.5, 1e+20 ]\n"
                "    void * array ptrs sized[2] = [ 0, 64 ]\n"
                "    char * text max_sized[256] =  0"
                "    char * word max_sized[16] = \"abc\"\n"
                "    double tiny = 0\n"
                "    double tenth = 0.1\n"
                "    DS_pfunc * shape = 4660\n"
                "    char c = -3\n"
                "\n >>>Calling support DS_true_edge_eval with 2 input arg values : \n"
                "as is");
  });
}

TEST(DMJournal, ReopeningMovesTheJournalAndAFailedOpenKeepsIt)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    const std::string first = KORUniqueTempFile("journal-first.txt");
    const std::string second = KORUniqueTempFile("journal-second.txt");
    const std::string third = KORUniqueTempFile("journal-third.txt");
    int rtn_err = 0;
    DM_journal_on(rtn_err, const_cast<char*>(first.c_str()), 0);
    // The call's entry block goes to the old journal; with cascade 0 the new one shows nothing of it.
    DM_journal_on(rtn_err, const_cast<char*>(second.c_str()), 0);
    EXPECT_EQ(rtn_err, 0);
    const std::string secondEntry = "\n >>>Calling entry DM_journal_on with 2 input arg values : \n    int cascade = 0\n"
                                    "    char * file_name max_sized[256] = \"" + second + "\"\n";
    EXPECT_EQ(ReadJournal(first), JournalOnBlock("entry", 0, first, 0) + secondEntry);
    EXPECT_EQ(ReadJournal(second), "");
    // With cascade 1 the new journal shows the call as a cascade.
    DM_journal_on(rtn_err, const_cast<char*>(third.c_str()), 1);
    EXPECT_EQ(ReadJournal(third), JournalOnBlock("cascade", 1, third, 0));
    EXPECT_EQ(dm_journal_inside, 0);

    // Refusals: the exit block goes to the open journal, which stays with its flags.
    std::string expected = ReadJournal(third);
    const std::string unreachable = testing::TempDir() + "no-such-directory/journal.txt";
    struct Case
    {
      const char* file;
      int cascade;
      int code;
      bool failAllocation;
    };
    const Case cases[] = {{nullptr, 0, -151, false},
                          {third.c_str(), 4, -188, false},
                          {nullptr, -1, -188, false},
                          {unreachable.c_str(), 0, -24, false},
                          {first.c_str(), 0, -24, true}};
    for (const Case& entry : cases)
    {
      if (entry.failAllocation)
        DM_fail_allocation_after(1);
      rtn_err = 5;
      DM_journal_on(rtn_err, const_cast<char*>(entry.file), entry.cascade);
      EXPECT_EQ(rtn_err, entry.code);
      EXPECT_EQ(dm_journal_cascade, 1);
      EXPECT_EQ(dm_journal_inside, 0);
      expected += "\n >>>Calling entry DM_journal_on with 2 input arg values : \n    int cascade = " +
                  std::to_string(entry.cascade) + "\n    char * file_name max_sized[256] = " +
                  (entry.file ? "\"" + std::string(entry.file) + "\"\n" : std::string(" 0")) +
                  " <<<Exiting entry DM_journal_on with 1 output arg values : \n    int rtn_err = " +
                  std::to_string(entry.code) + "\n\n";
    }
    // Off and play do nothing, not even write rtn_err.
    rtn_err = 42;
    DM_journal_off(rtn_err);
    DM_journal_play(rtn_err, const_cast<char*>(first.c_str()));
    EXPECT_EQ(rtn_err, 42);
    EXPECT_EQ(JournalLeaf(rtn_err, 3, "z"), 6);
    expected += LeafBlock("entry", 3, "z", 0, 6);
    EXPECT_EQ(ReadJournal(third), expected);
  });
}

TEST(DMJournal, ErrorTableAndTolerances)
{
  for (const int code : {-1, -7, -18, -24, -102, -151, -188, -212, -215})
    EXPECT_NE(DM_error_meaning(code), nullptr) << code;
  for (const int code : {0, 1, -19, -101, -105, -177, -216})
    EXPECT_EQ(DM_error_meaning(code), nullptr) << code;
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    EXPECT_EQ(DS_tolerance, 1e-6);
    EXPECT_EQ(DS_angle_tol, 1e-10);
  });
}
