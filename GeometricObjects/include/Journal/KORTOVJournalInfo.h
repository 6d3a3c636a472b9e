#ifndef KORTOVJournalInfo_h
#define KORTOVJournalInfo_h

#include <iosfwd>

class KORString;
class KORTOVOutput;

// A numbered tag that journal items share. Every holder takes one use of it; the holder that drops
// the last use deletes it (Release).
class KORTOVJournalInfo
{
public:
  explicit KORTOVJournalInfo(long iNumber = 0);
  // A copy starts with no use.
  KORTOVJournalInfo(const KORTOVJournalInfo& iOther);
  // Copies the number only.
  KORTOVJournalInfo& operator=(const KORTOVJournalInfo& iOther);
  virtual ~KORTOVJournalInfo();

  virtual void Dump(KORTOVOutput& oOutput) const;
  virtual void Dump(std::ostream& oOutput) const;
  // The number in decimal.
  virtual void GetName(KORString& oName) const;

  long GetNumber() const { return _number; }
  void SetNumber(long iNumber) { _number = iNumber; }

  unsigned long GetCounter() const { return _count; }
  // Each returns the new count; the count never falls below 0.
  unsigned long IncCounter();
  unsigned long DecCounter();

  // Takes one use of an information (null allowed).
  static void AddUse(KORTOVJournalInfo* iInfo);
  // Drops one use and deletes the information when none is left (null allowed).
  static void Release(KORTOVJournalInfo* iInfo);

private:
  long _number;
  unsigned long _count;
};

#endif
