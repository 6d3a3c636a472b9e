#ifndef DMInterfaceLines_h
#define DMInterfaceLines_h

#include "DMJournal.h"

#include <cmath>
#include <initializer_list>
#include <utility>

// Journal lines shared by the model and solve functions.
inline void dm_line_dmod(const char* name, const void* dmod)
{
  DM_journal_print_ptr_arg("DS_dmod *", name, dmod);
}

inline void dm_line_int(const char* name, int value)
{
  DM_journal_print_int_arg("int", name, value);
}

inline void dm_line_double(const char* name, double value)
{
  DM_journal_print_double_arg("double", name, value);
}

inline void dm_line_pfunc(const char* name, const void* pfunc)
{
  DM_journal_print_ptr_arg("DS_pfunc *", name, pfunc);
}

// The result line of a function returning a tag.
inline void dm_returning_tag(int result)
{
  DM_journal_print_returning();
  dm_line_int("", result);
}

inline void dm_lines_double(std::initializer_list<std::pair<const char*, double>> lines)
{
  for (const auto& line : lines)
    dm_line_double(line.first, line.second);
}

// walk_flag 0, 1 or 2.
inline bool dm_walk_flag_ok(int walk_flag)
{
  return walk_flag >= 0 && walk_flag <= 2;
}

// The delta weights the kernel takes: 0 to 50 (its difference order is at most 50), finite.
inline bool dm_delta_ok(double delta)
{
  return delta >= 0.0 && delta <= 50.0;
}

// An energy weight whose sign is tested: finite and not negative (a NaN fails).
inline bool dm_weight_ok(double weight)
{
  return weight >= 0.0 && std::isfinite(weight);
}

#endif
