#ifndef KORTOVJournalList_h
#define KORTOVJournalList_h

#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORTOVJournal.h"
#include "KORTOVJournal.h"
#include "KORTOVJournalRequest.h"

class KORGeometry;
class KORTOVJournalFilter;
class KORTOVJournalGraph;
class KORTOVJournalInfo;

// A topological journal: an ordered chain of entries, the most recent first. Operations report what
// they did to which objects; readers walk the chain, simplify it to its net effect (Tass) or ask for
// the history of an object. The history graph is built on demand and kept until the list changes.
class KORTOVJournalList : public KORTOVJournal
{
public:
  // A sub-list of iParent when given.
  explicit KORTOVJournalList(KORTOVJournalList* iParent = nullptr);
  ~KORTOVJournalList() override;

  KORTOVJournal::Type GetType() const override;
  KORTOVJournalList* CastToReportList() override;
  void Dump(KORTOVOutput& oOutput, int iIndent) const override;
  void Dump(std::ostream& oOutput, int iIndent) const override;
  // A deep copy of the list, inserted into iTarget when given.
  KORTOVJournal* Duplicate(KORTOVJournalList* iTarget) override;
  void MakeAttributesFollow(const KORTOVAttrId* iId) override;
  void ForgetObjects(const KORListPtrKORGeometry& iObjects) override;

  // The first entry for null, else the entry after iJournal (an entry of this list).
  KORTOVJournal* Next(const KORTOVJournal* iJournal) const;

  // One item; with a filter, only the old objects it holds are kept, and nothing is recorded when none
  // is left.
  void Report(KORTOVJournal::Type iKind, const KORListPtrKORGeometry& iOldObjects,
              const KORListPtrKORGeometry& iNewObjects, KORTOVJournalInfo* iInfo = nullptr);
  void ReportDeletion(const KORListPtrKORGeometry& iObjects, KORTOVJournalInfo* iInfo = nullptr);
  void ReportCreation(const KORListPtrKORGeometry& iConstructionObjects, KORGeometry* iCreated,
                      KORTOVJournalInfo* iInfo = nullptr);
  void ReportUnspecModify(const KORListPtrKORGeometry& iOldObjects, const KORListPtrKORGeometry& iNewObjects,
                          KORTOVJournalInfo* iInfo = nullptr);
  // Always recorded, filter or not.
  void ReportKeeping(KORGeometry* iObject);
  // Records nothing: copies are reported with Report and the kinds Copy or NoCopy.
  void ReportCopy(KORTOVJournal::Type iKind, KORGeometry* iSource, KORGeometry* iCopy);

  // Makes iSub a sub-list of this list. A list that is already inserted, this list itself or a list
  // that holds this one raises the internal error 0x20008.
  void InsertJournal(KORTOVJournalList* iSub);

  void SetFilter(KORTOVJournalFilter* iFilter) { _filter = iFilter; }
  KORTOVJournalFilter* GetFilter() const { return _filter; }
  void RemoveFilter() { _filter = nullptr; }
  void InstallFilter() {}

  // Drops the entries from iFrom to the end of the chain (all of them for null) and the graph.
  void ClearFrom(KORTOVJournal* iFrom);

  // The items of the list and of its sub-lists that concern the object, most recent first.
  void SearchReportsAbout(KORGeometry* iObject, KORListPtrKORTOVJournal& oResult);

  unsigned long GetDebugIdentifier() const { return _debugId; }

  // Replaces the chain by the net effect of its active items (sub-lists are flattened).
  void Tass();
  // Last descendants and first ancestors of an object; the object itself when no item mentions it.
  void FindLasts(KORGeometry* iObject, KORListPtrKORGeometry& oResult,
                 KORTOVJournalRequest iRequest = KORTOVJournalLeaves);
  void FindFirsts(KORGeometry* iObject, KORListPtrKORGeometry& oResult,
                  KORTOVJournalRequest iRequest = KORTOVJournalLeaves);
  // The information that applies to the object, null when none.
  const KORTOVJournalInfo* TrackObjectInfo(KORGeometry* iObject);
  // 1 when the object stems from a creation.
  unsigned char TrackObjectCreation(KORGeometry* iObject);

  // The unique journal of the process.
  static KORTOVJournalList* OpenJournal();
  static void CloseJournal();
  static KORTOVJournalList* GetJournal();
  // Installs a list without deleting the previous one.
  static void SetJournal(KORTOVJournalList* iList);
  // Lists alive, counted only when "QYD_XOT_NAME" is set; otherwise 0.
  static int GetNbOpened();

  static unsigned long _SessionBorn;
  static KORTOVJournalList* _TheUniqueJournal;

protected:
  KORTOVJournal* DuplicateOne(KORTOVJournalList* iTarget) override;
  // Marks the graph stale here and in every owning list, unless frozen.
  void ReportChanged();

private:
  friend class KORTOVJournal;
  friend class KORTOVJournalItem;

  void PushFront(KORTOVJournal* iJournal);
  // Takes an entry out of the chain without deleting it.
  void Unlink(KORTOVJournal* iJournal);
  // Feeds a new active item into an existing graph.
  void FeedGraph(KORTOVJournal* iJournal);
  void DropGraph();
  // Drops the graph when it is stale and iDropStale is set, then builds a missing one.
  void PrepareGraph(bool iDropStale);
  void CollectReportsAbout(KORGeometry* iObject, KORListPtrKORTOVJournal& oResult) const;

  KORTOVJournal* _first = nullptr;
  KORTOVJournalGraph* _graph = nullptr;
  // 0: no graph or a fresh one; 1: the list changed since; -1: items were fed in since.
  short _graphState = 0;
  short _freeze = 0;
  KORTOVJournalFilter* _filter = nullptr;
  KORTOVJournalList* _nextOpen = nullptr;
  KORTOVJournalList* _previousOpen = nullptr;
  unsigned long _debugId;
};

// A simplified copy of the list that keeps only what became of the given objects; the caller owns it.
KORTOVJournalList* KORTOVExtractJournal(KORTOVJournalList* iList, const KORListPtrKORGeometry& iObjects);

#endif
