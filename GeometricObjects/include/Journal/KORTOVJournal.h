#ifndef KORTOVJournal_h
#define KORTOVJournal_h

#include <iosfwd>

class KORListPtrKORGeometry;
class KORTOVAttrId;
class KORTOVJournalItem;
class KORTOVJournalList;
class KORTOVOutput;

// An entry of a topological journal: an item (one reported event) or a list of entries. A list holds
// its entries through their counts and deletes an entry when the count falls to 0.
class KORTOVJournal
{
public:
  // Kind of an entry; an inactive entry answers 0.
  enum Type : int
  {
    List = 10,
    Creation = 21,
    Modification = 23,
    Subdivision = 24,
    Absorption = 25,
    Deletion = 26,
    Keep = 27,
    UnspecModif = 30,
    Copy = 40,
    NoCopy = 41
  };

  // With an owning list, the entry goes to the head of that list's chain.
  explicit KORTOVJournal(KORTOVJournalList* iOwner);
  KORTOVJournal(const KORTOVJournal&) = delete;
  KORTOVJournal& operator=(const KORTOVJournal&) = delete;
  // An entry still held by a list is reported on the modeler's error output and taken out of the
  // list's chain.
  virtual ~KORTOVJournal();

  virtual Type GetType() const = 0;
  virtual KORTOVJournalList* CastToReportList();
  virtual KORTOVJournalItem* CastToReportItem();
  // iIndent: the indentation of the entry's own lines.
  virtual void Dump(KORTOVOutput& oOutput, int iIndent) const = 0;
  virtual void Dump(std::ostream& oOutput, int iIndent) const = 0;
  virtual KORTOVJournal* Duplicate(KORTOVJournalList* iTarget) = 0;
  virtual void MakeAttributesFollow(const KORTOVAttrId* iId) = 0;
  virtual void ForgetObjects(const KORListPtrKORGeometry& iObjects) = 0;

  // 0 hides the entry from GetType, the searches and the history graph.
  void SetActiveMode(short iMode);
  short GetActiveMode() const { return _activeMode; }
  // Each returns the new count.
  unsigned short IncCounter();
  unsigned short DecCounter();

  KORTOVJournalList* GetOwner() const { return _owner; }
  KORTOVJournal* GetNextJournal() const { return _next; }

  // Level of the journal traces, read from "KORTOVJournalTraces" when the library is loaded: the traces
  // are written when it is not 0, with the call stack above 4.
  static int _TraceLevel;

protected:
  // Copy of this entry alone, built in iTarget (a list copies its whole chain).
  virtual KORTOVJournal* DuplicateOne(KORTOVJournalList* iTarget) = 0;
  // Copies of the entries from iFirst to the end of its chain, built in iTarget in the same order; the
  // copy of iFirst.
  static KORTOVJournal* DuplicateChain(KORTOVJournal* iFirst, KORTOVJournalList* iTarget);

private:
  friend class KORTOVJournalList;

  KORTOVJournalList* _owner;
  KORTOVJournal* _next;
  short _activeMode;
  unsigned short _count;
};

#endif
