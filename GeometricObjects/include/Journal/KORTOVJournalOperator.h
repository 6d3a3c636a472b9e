#ifndef KORTOVJournalOperator_h
#define KORTOVJournalOperator_h

#include "E_Operators.h"
#include "KORString.h"

class KORBaseUnknown;
class KORGeometry;
class KORTOVJournalItem;
class KORTOVJournalObj;

// An operator instance that labels geometry: its kind, its name (a prefix and a number, such as
// OpFacto12) and the body it worked on. Names are declared in a process-wide table by number, and
// the running operator number, shared by every kind, names the operators of the log book.
class KORTOVJournalOperator
{
public:
  // Creation callback of a kind: an instance for (name, kind), or null.
  typedef KORTOVJournalOperator* (*Creator)(const char* iName, int iKind);

  // Natures of the labels that subdivisions and absorptions give.
  static const int TOPSUBD;
  static const int TOPSIMPLIF;

  explicit KORTOVJournalOperator(const char* iName);
  explicit KORTOVJournalOperator(KORBaseUnknown* iBody);
  KORTOVJournalOperator(const KORTOVJournalOperator&) = delete;
  KORTOVJournalOperator& operator=(const KORTOVJournalOperator&) = delete;
  virtual ~KORTOVJournalOperator();

  // 0 when the histories of the two labels match; 1 when a label or a name is missing, 2 when the
  // names differ, i + 2 when the i-th element of a's history has no match in b's, 4 when b's history
  // is longer.
  virtual int Compare(const KORTOVJournalObj* iA, const KORTOVJournalObj* iB) const;
  virtual const char* GetName() const;
  // Takes the name only when it is not declared yet (and declares it).
  virtual void SetName(const char* iName);
  virtual const char* GetKindName() const = 0;
  virtual E_Operators GetOperatorType() const = 0;
  // 0 for the kinds of this library.
  virtual int GetNatureStatus(int iNature) const = 0;
  virtual KORBaseUnknown* GetBody() const;
  virtual void SetBody(KORBaseUnknown* iBody);

  // Raises the running number and returns the kind's identifier prefix followed by it.
  static KORString GetOperatorId(E_Operators iKind);
  // An instance from the registered callbacks. Mode 0: the name must be new, and is declared; mode 1:
  // the name must be declared already; other modes accept any name.
  static KORTOVJournalOperator* CreateInstance(const char* iName, int iKind, int iMode);
  // Deletes the log book's instances and every registered instance, and forgets every name.
  static void EraseInstances();
  // Registered instances working on the body forget it.
  static void DeleteBody(KORBaseUnknown* iBody);

  // The replay texts of a kind and of a nature of that kind.
  static const char* GetKindReplayText(int iKind);
  static KORString GetNatureReplayText(int iKind, int iNature);

  // The running operator number.
  static int GetRunningNumber();
  // Number of registered instances.
  static int GetNbInstances();
  // 1 when the prefix of the name is declared under its number.
  static int IsDeclared(const char* iName);

  // The TAG and FACTO instances of a log book that starts; instances made for an earlier start stay
  // until EraseInstances.
  static void CreateLogBookInstances();
  // Instances made by the log book when it starts.
  static KORTOVJournalOperator* _TheTag;
  static KORTOVJournalOperator* _TheFacto;

protected:
  static int SetTOVOperator(int iKind, Creator iCreator);
  static int IsRegistered(int iKind);
  // Declares the instance's own name.
  void InsertName(const char* iName);

  void SetJournalObj(KORTOVJournalObj* iSource, KORGeometry* iTarget);
  // Each labels the new objects of an item of its kind and returns 0; 1 (and nothing done) for an
  // item of another kind.
  int Creation(KORTOVJournalItem* iItem);
  int Modification(KORTOVJournalItem* iItem);
  int Absorption(KORTOVJournalItem* iItem);
  int Subdivision(KORTOVJournalItem* iItem);

private:
  KORBaseUnknown* _body = nullptr;
  KORString* _name = nullptr;
};

#endif
