#ifndef KORTOVJournalObj_h
#define KORTOVJournalObj_h

#include "E_Operators.h"
#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORTOVJournalObj.h"

class KORBaseUnknown;
class KORGeometry;
class KORITOVObject;
class KORTOVJournalOperator;

// The label of a geometry while the log book runs: the operator instance that made it, its role in
// that operation (the nature) and the labels of the objects it came from. Labels attached to geometry
// belong to a process-wide history registry.
class KORTOVJournalObj
{
public:
  static const int DEFAULT_NATURE;
  static const int ADJACENCE;

  // The operator is CreateInstance(iName, iKind, iObject ? 0 : 1), given iBody as body. The form of
  // replay programs and of the factory's creations.
  KORTOVJournalObj(const char* iName, E_Operators iKind, int iNature, KORBaseUnknown* iBody,
                   KORListPtrKORTOVJournalObj* iHistory, KORITOVObject* iObject = nullptr);
  KORTOVJournalObj(KORTOVJournalOperator* iOperator, KORITOVObject* iObject, int iNature,
                   KORListPtrKORTOVJournalObj* iHistory);
  // The nature, operator and history of iSource (nature -1 and no operator without source), for
  // iObject.
  KORTOVJournalObj(const KORTOVJournalObj* iSource, KORITOVObject* iObject);
  KORTOVJournalObj(const KORTOVJournalObj&) = delete;
  KORTOVJournalObj& operator=(const KORTOVJournalObj&) = delete;
  virtual ~KORTOVJournalObj();

  // Copies nature, operator and history; replaces the object when one is given.
  void SetJournalObj(const KORTOVJournalObj* iSource, KORITOVObject* iObject);
  void SetJournalObj(KORTOVJournalOperator* iOperator, int iNature, KORListPtrKORTOVJournalObj* iHistory);

  // 0 when equal; -1 without operator, -2 for null, -3 for another nature, else the operator's Compare.
  int Compare(const KORTOVJournalObj* iOther) const;

  KORITOVObject* GetTOVObject() const { return _object; }
  const KORListPtrKORTOVJournalObj& GetFromList() const { return _history; }
  void SetFromList(const KORListPtrKORTOVJournalObj& iHistory) { _history = iHistory; }
  int GetNature() const { return _nature; }
  KORTOVJournalOperator* GetOperator() const { return _operator; }
  // 0 without operator.
  int GetOperatorType() const;
  // Null without operator.
  const char* GetOperatorName() const;
  KORBaseUnknown* GetBody() const;
  // 1-based position in the history registry, 0 when not registered.
  int GetHistoryPosition() const { return _historyPosition; }

  // Takes the label into the history registry, which then owns it.
  static void Register(KORTOVJournalObj* iLabel);
  // 1 when the label is alive in the history registry.
  static int IsRegistered(const KORTOVJournalObj* iLabel);
  static int GetNbRegistered();
  // Labels of the registry that label the object (any of its interfaces) forget it.
  static void ForgetObject(const KORBaseUnknown* iObject);
  // Removes the attributes that the registry's labels left on their objects under the key.
  static void RemoveAttributes(int iKey);

private:
  friend class KORTOVLogBook;
  static void DeleteAllHisto();

  int _historyPosition = 0;
  KORTOVJournalOperator* _operator = nullptr;
  int _nature = -1;
  KORITOVObject* _object = nullptr;
  KORListPtrKORTOVJournalObj _history;
};

// The label stored on the geometry under the log book's journal key, or null.
KORTOVJournalObj* GetJournalObj(const KORGeometry* iGeometry);
// The stored label; an unlabelled geometry first receives a label of the log book's TAG instance whose
// nature is its persistent tag.
KORTOVJournalObj* GiveJournalObj(KORGeometry* iGeometry);
// Attaches a copy of iSource to iTarget; 1 when storing it failed (or there is no journal key), else 0.
int SetJournalObj(const KORTOVJournalObj* iSource, KORGeometry* iTarget);
// The geometries of iWhere (a body or a factory) that carry a label equal to iLabel.
KORListPtrKORGeometry GetObjectFromEtiquette(KORTOVJournalObj* iLabel, const KORBaseUnknown* iWhere, int iUnused = 0);

#endif
