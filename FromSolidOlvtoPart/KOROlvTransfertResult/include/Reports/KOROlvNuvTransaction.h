#ifndef KOROlvNuvTransaction_h
#define KOROlvNuvTransaction_h

// What a migration report records of a legacy element: the kind of step and how it ended. The values
// are those the space migration report and the callers store.
enum class KOROlvNuvTransactionType : int
{
  Check = 0,
  Migrate = 1,
  Create = 2
};

enum class KOROlvNuvTransactionStatus : int
{
  Unknown = 0,
  OK = 1,
  KO = 2,
  Partial = 3
};

#endif
