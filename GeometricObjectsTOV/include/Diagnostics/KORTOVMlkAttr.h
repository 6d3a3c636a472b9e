#ifndef KORTOVMlkAttr_h
#define KORTOVMlkAttr_h

#include "KORString.h"
#include "KORTOVAttribute.h"

#include <cstdint>

class KORRawCollint;
class KORTOVObject;
class KORTOVOutput;

// The leak attribute of a traced object: it lives as long as the object and keeps, in follow mode,
// the history of the object's count changes. Every live leak attribute is in one ring; those left at
// the end of the process belong to objects never destroyed.
class KORTOVMlkAttr : public KORTOVAttribute
{
public:
  KORTOVMlkAttr();
  explicit KORTOVMlkAttr(KORTOVObject* iObject);
  ~KORTOVMlkAttr() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override;

  // "<tag> <class name>".
  void WriteTag(KORTOVOutput& oOutput) const;
  void Open();
  void Close();
  KORTOVOutput* GetOutput() const { return _output; }
  // Appends a record of one count change to the history (follow mode only).
  void PrintCallStack(KORTOVObject* iObject, const char* iEventName, long iCount, const char* iSign);
  // Writes the history to its file.
  void WriteFile();
  const KORString& GetHistory() const { return _history; }
  KORTOVObject* GetObject() const { return _object; }

  // Appends to oText the record of one count change, with the filtered call stack.
  static void PrintCallStack(KORTOVObject* iObject, const char* iEventName, long iCount, const char* iSign,
                             KORString& oText);
  // Call-stack filters: a handle operation and its replacement text; the frames to keep.
  static void Handler(const char* iFrame, int& oMatched, const char*& oReplacement);
  static void Keep(const char* iFrame, int& oKeep);

  static void SetName(const char* iDirectory, const char* iBaseName);
  static void SetMode(int iMode, const char* iFileName);
  static int GetMode() { return _mode; }
  // Appends the history file name of the object to oName.
  static void BuildName(const KORTOVObject* iObject, KORString& oName);
  static void WriteFiles();
  static void WriteLeaks();
  static void exit();
  // 1 when the object's tag is in the follow list (read on the first call).
  static int IsToFollow(const KORTOVObject* iObject);
  static void InitObjsToFollow();
  static KORTOVMlkAttr* First() { return _first; }

  static const KORTOVAttrId _UAID;

private:
  void InsertInRing();
  void RemoveFromRing();

  KORTOVObject* _object;
  KORTOVOutput* _output;
  KORString _fileName;
  KORString _history;
  uint32_t _tag;
  KORTOVMlkAttr* _next;
  KORTOVMlkAttr* _previous;

  static KORTOVMlkAttr* _first;
  static char* _dirname;
  static char* _xotname;
  static int _mode;
  static char* _modename;
  static KORRawCollint* _ObjsToFollow;
};

#endif
