#ifndef KORTOVJournalNames_h
#define KORTOVJournalNames_h

#include <string>

// The process-wide table of declared operator names: each name is a prefix and a trailing decimal
// number, and the table keeps the prefixes declared under each number. Declaring or looking up a name
// raises the running operator number to the name's number.
namespace KORTOVJournalNames
{
// Largest trailing number a name may carry; digits beyond it stay in the prefix.
constexpr long MaxNumber = 999999999;

struct Parsed
{
  std::string prefix;
  long number = 0;
};

Parsed Parse(const char* iName);
// -1 when the name is null or its prefix is declared under its number, else its number.
long HasBeenDeclared(const char* iName);
// Declares the name (nothing for null or a name already declared).
void Declare(const char* iName);
int& RunningNumber();
// Forgets every name and sets the running number back to 0.
void Clear();
} // namespace KORTOVJournalNames

#endif
