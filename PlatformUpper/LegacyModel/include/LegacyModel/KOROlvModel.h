#ifndef KOROlvModel_h
#define KOROlvModel_h

#include "KOROlvDataAreas.h"
#include "KOROlvElement.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class KORBaseUnknown;
class KORImplementationKORVA;
struct KOROlvDerived;

// What a fixture scripted for one call of a kernel routine.
struct KOROlvScriptedAnswer
{
  int code = 0;
  std::vector<int> integers;
  std::vector<double> reals;
};

// The legacy model: numbered models, one of them current, holding numbered elements; stacks of
// element numbers; the common data areas. Element numbers are never given twice in a process, so a
// number that an erased element had resolves to nothing. The routines (KOROlvRoutines.h) read and
// write it; tests fill it with the builder of the test support.
//
// For tests it records the routines called (while logging is on), fails the n-th call of a routine
// with a chosen code, and hands kernel routines the answers a fixture scripted.
class KOROlvModel
{
public:
  static KOROlvModel& Instance();

  // Models. A new model gets its tolerance block (1e-3, 1e-6, 1e5, 1e-12, 0, 1e-4, 1e-2) and words.
  int CreateModel();
  bool HasModel(int iModel) const;
  // Erases a model and its elements; the current model becomes 0 when it was this one.
  void EraseModel(int iModel);
  int GetCurrentModel() const { return _current; }
  // Makes a model current (0: none) and sets the offsets of the data areas; false for an unknown one.
  bool SetCurrentModel(int iModel);
  // The length unit of a model (1 for a new one); false for an unknown model or a unit that is not
  // a positive finite number.
  bool SetUnit(int iModel, double iUnit);
  double GetUnit(int iModel) const;
  // The file a model was read from ("" for a model made in memory), and the identifier of its
  // workspace ("*MASTER" for a new one; the workspaces are the models); false for an unknown model.
  bool SetPathName(int iModel, std::string iPath);
  std::string GetPathName(int iModel) const;
  bool SetWorkspaceIdentifier(int iModel, std::string iIdentifier);
  std::string GetWorkspaceIdentifier(int iModel) const;

  // Elements. AddElement gives the element a new number and answers it (0 for an unknown model).
  int AddElement(int iModel, KOROlvElement iElement);
  KOROlvElement* FindElement(int iNumber)
  {
    return _lastElement && iNumber == _lastNumber ? _lastElement : FindElementInMap(iNumber);
  }
  const KOROlvElement* FindElement(int iNumber) const
  {
    return _lastElement && iNumber == _lastNumber ? _lastElement : FindElementInMap(iNumber);
  }
  // The element when it belongs to that model, else null.
  KOROlvElement* FindElement(int iModel, int iNumber);
  bool EraseElement(int iNumber);
  int GetElementCount(int iModel) const;
  // The numbers of a model's elements, in creation order.
  std::vector<int> GetElements(int iModel) const;
  // Marks an element's blocks as changed.
  void Touch(KOROlvElement& ioElement);

  // The object that binds an element to the object model (made on first request, kept while the
  // element lives); null for an unknown element. No reference is given.
  KORImplementationKORVA* GetBoundObject(int iNumber);
  // Keeps one reference on iObject while element iNumber lives (a container holds what was made in
  // it); false, with nothing kept, for an unknown element or a null object.
  bool Adopt(int iNumber, KORBaseUnknown* iObject);

  // Stacks of element numbers.
  int CreateStack(std::vector<int> iElements);
  // A stack of plain values (the key of a face: surface type, surface number), read as they are.
  int CreateValueStack(std::vector<int> iValues);
  bool IsValueStack(int iStack) const { return _valueStacks.count(iStack) != 0; }
  const std::vector<int>* FindStack(int iStack) const;
  bool EraseStack(int iStack);

  KOROlvDataAreas& GetDataAreas() { return _areas; }

  // Call log and failure injection. EnterRoutine is called first by every routine: it records the
  // call and answers the code injected for it (0: run).
  int EnterRoutine(const char* iRoutine) { return _logging || !_injections.empty() ? RecordRoutine(iRoutine) : 0; }
  void SetLogging(bool iOn) { _logging = iOn; }
  const std::vector<std::string>& GetCallLog() const { return _log; }
  int CountCalls(const char* iRoutine) const;
  void ClearCallLog() { _log.clear(); }
  // Fails call iCallIndex (from 1, counted from now) of the routine with iCode.
  void InjectFailure(const char* iRoutine, int iCallIndex, int iCode);
  void ClearInjections() { _injections.clear(); }

  // Scripted answers of the kernel routines, taken in the order given.
  void Script(const char* iRoutine, KOROlvScriptedAnswer iAnswer);
  bool TakeScripted(const char* iRoutine, KOROlvScriptedAnswer& oAnswer);
  void ClearScripts() { _scripts.clear(); }

  // The rank (from 1) of the first iElement among iHolder's parents, 0 when it is none of them. Long
  // lists (64 parents and more) are indexed once and the index made again when the list moved, changed
  // size, or no longer holds the element at the rank the index gives: a long list rewritten in place at
  // the same length must be assigned anew (a new vector) to be seen.
  int ParentRank(const KOROlvElement& iHolder, int iElement);

  // What is derived from an element's blocks (its NURBS forms), made again when they change.
  const KOROlvDerived* GetDerived(const KOROlvElement& iElement, int& oCode)
  {
    if (!_lastDerived || iElement.number != _lastDerivedNumber || iElement.revision != _lastDerivedRevision)
      return MakeDerived(iElement, oCode);
    oCode = 0;
    return _lastDerived;
  }

  // The bracket of autfon and autfof.
  int& BracketDepth() { return _bracket; }

  // The element whose block adresc located last in the data area (0: none).
  void SetLocated(int iElement) { _located = iElement; }
  int GetLocated() const { return _located; }

private:
  KOROlvModel();
  ~KOROlvModel();
  KOROlvModel(const KOROlvModel&) = delete;
  KOROlvModel& operator=(const KOROlvModel&) = delete;

  void ReleaseBound(int iNumber);
  // The call's entry in the log and its injected code, while either is in use.
  int RecordRoutine(const char* iRoutine);
  KOROlvElement* FindElementInMap(int iNumber) const;
  // The derived forms at the element's revision, made again when it changed.
  const KOROlvDerived* MakeDerived(const KOROlvElement& iElement, int& oCode);

  struct Injection
  {
    int remaining;
    int code;
  };
  struct Model
  {
    int slot = 0;
    double unit = 1.0;
    std::vector<int> elements;
    std::string pathName;
    std::string workspace = "*MASTER";
  };

  std::map<int, Model> _models;
  std::map<int, KOROlvElement> _elements;
  std::map<int, KORImplementationKORVA*> _bound;
  std::map<int, std::vector<KORBaseUnknown*>> _adopted;
  std::map<int, std::vector<int>> _stacks;
  std::set<int> _valueStacks;
  std::map<int, std::shared_ptr<KOROlvDerived>> _derived;
  std::map<std::string, std::vector<Injection>> _injections;
  struct ParentIndex
  {
    const int* data = nullptr;
    size_t size = 0;
    std::unordered_map<int, int> ranks;
  };
  std::unordered_map<int, ParentIndex> _parentIndexes;
  // Answers in the order they are taken, each taken from the front.
  std::map<std::string, std::deque<KOROlvScriptedAnswer>> _scripts;
  std::vector<std::string> _log;
  KOROlvDataAreas _areas;
  int _current = 0;
  int _nextModel = 1;
  int _nextElement = 1;
  int _nextStack = 1;
  int _nextSlot = 0;
  int _bracket = 0;
  int _located = 0;
  bool _logging = false;
  // The element and the derived forms found last: evaluations ask for the same element again and again.
  // Cleared when an element is erased; the derived forms are taken only at the element's revision.
  mutable int _lastNumber = 0;
  mutable KOROlvElement* _lastElement = nullptr;
  int _lastDerivedNumber = 0;
  unsigned _lastDerivedRevision = 0;
  const KOROlvDerived* _lastDerived = nullptr;
};

#endif
