#ifndef KORTOVJournalItem_h
#define KORTOVJournalItem_h

#include "KORListPtrKORGeometry.h"
#include "KORTOVJournal.h"

class KORGeometry;
class KORTOVJournalInfo;

// One reported event: its kind, the objects before (old) and after (new), and an optional shared
// information. The item holds one reference on every object of its lists and one use of the
// information.
class KORTOVJournalItem : public KORTOVJournal
{
public:
  // Modification, Subdivision, Absorption and UnspecModif are normalised by the numbers of objects:
  // one old and one new give Keep when they are the same object, else Modification; one old and
  // several new give Subdivision; several old and at least one new give Absorption.
  KORTOVJournalItem(KORTOVJournalList* iOwner, KORTOVJournal::Type iKind, const KORListPtrKORGeometry& iOldObjects,
                    const KORListPtrKORGeometry& iNewObjects, KORTOVJournalInfo* iInfo);
  // A Deletion or a Keep of one object; any other kind, or no object, is reported on the modeler's
  // error output and gives an item without objects.
  KORTOVJournalItem(KORTOVJournalList* iOwner, KORTOVJournal::Type iKind, KORGeometry* iObject,
                    KORTOVJournalInfo* iInfo);
  ~KORTOVJournalItem() override;

  KORTOVJournal::Type GetType() const override;
  KORTOVJournalItem* CastToReportItem() override;
  void Dump(KORTOVOutput& oOutput, int iIndent) const override;
  void Dump(std::ostream& oOutput, int iIndent) const override;
  // Copies this item and every entry after it in its chain into iTarget, in the same order; the copy
  // of this item.
  KORTOVJournal* Duplicate(KORTOVJournalList* iTarget) override;
  // Copies this item alone into iTarget.
  KORTOVJournalItem* DuplicateItem(KORTOVJournalList* iTarget);
  void MakeAttributesFollow(const KORTOVAttrId* iId) override;
  // Takes the given objects out of both lists; the item becomes inactive when the list that carries
  // its meaning empties.
  void ForgetObjects(const KORListPtrKORGeometry& iObjects) override;
  // Creation only: drops the construction objects.
  void ForgetConstructionObjects();

  // A Creation with several new objects is split into one creation per object, reported in the
  // owning list; the owning list then receives an empty sub-list.
  void ChangeType(KORTOVJournal::Type iKind);

  // Null when the kind does not match.
  const KORListPtrKORGeometry* GetConstructionObjects() const;
  KORGeometry* GetConstructedObject() const;
  // The only old object of an active item that has exactly one (any kind).
  KORGeometry* GetKeptObject() const;
  const KORListPtrKORGeometry* GetOldObjects() const;
  const KORListPtrKORGeometry* GetNewObjects() const;
  const KORListPtrKORGeometry* GetDeletedObjects() const;
  KORGeometry* GetCopiedObject() const;
  // Copies of the old or new list, whatever the kind.
  void GetFirstObjs(KORListPtrKORGeometry& oObjects) const;
  void GetLastObjs(KORListPtrKORGeometry& oObjects) const;

  KORTOVJournalInfo* GetAssociatedInfo() const { return _info; }
  void SetAssociatedInfo(const KORTOVJournalInfo* iInfo);

  unsigned long GetDebugIdentifier() const { return _debugId; }

  // The last debug identifier given.
  static unsigned long _SessionBorn;

protected:
  KORTOVJournal* DuplicateOne(KORTOVJournalList* iTarget) override;

private:
  void Normalise();
  void WriteLifeTrace() const;

  int _kind;
  KORListPtrKORGeometry _oldObjects;
  KORListPtrKORGeometry _newObjects;
  KORTOVJournalInfo* _info = nullptr;
  unsigned long _debugId;
};

#endif
