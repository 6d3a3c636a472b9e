#ifndef KORTOVDefinition_h
#define KORTOVDefinition_h

#include "KORTOVVersionDefinition.h"

class KORTOVOutput;

// One entry of the class definition table, the vocabulary of the container stream: a persistent
// class name with its domain and its type number, and the creation function that a library loaded
// later may hand in by name. The table is a list, newest entry first; every search finds the newest
// matching entry.
class KORTOVDefinition
{
public:
  // Copies both texts (a null text stays null) and puts the entry at the head of the table.
  KORTOVDefinition(const char* iDomainName, const char* iClassName, short iType, KORTOVCreationFct iCreate);
  ~KORTOVDefinition();
  KORTOVDefinition(const KORTOVDefinition&) = delete;
  KORTOVDefinition& operator=(const KORTOVDefinition&) = delete;

  const char* GetName() const { return _className; }
  const char* GetDomainName() const { return _domainName; }
  short GetType() const { return _type; }
  // The creation function; when it is missing, the domain's library is asked for through the domain
  // binder (which lets it fill its functions) and warnings are written when it does not come.
  KORTOVCreationFct GetConstructor() const;
  void Dump(KORTOVOutput& oOutput) const;

  static void DumpAll(KORTOVOutput& oOutput);
  // Builds the table on the first call; returns 1.
  static int InitializeMasterTable();
  // Destroys every entry.
  static void DeleteMasterTable();
  static KORTOVDefinition* GetDefinitionByName(const char* iClassName);
  static KORTOVDefinition* GetDefinitionByType(short iType);
  // The creation function of the entry of that name, without loading anything, or null.
  static KORTOVCreationFct GetConstructorByName(const char* iClassName);
  // Sets the creation function of a class, adding an entry (no domain, type 0) for a name the table
  // does not know; 0 for a null name, else 1.
  static int FillCtrPointer(const char* iClassName, KORTOVCreationFct iCreate);

private:
  char* _domainName;
  char* _className;
  KORTOVCreationFct _create;
  short _type;
  KORTOVDefinition* _next;

  static KORTOVDefinition* _first;
  static int _built;
};

// The class name of a persistent type number; an unknown type raises internal error 0x20006.
const char* TOVClassName(int iType);
// The type number of a persistent class name; an unknown name raises internal error 0x20006.
int TOVClassTypeNumber(const char* iClassName);

// Empty exported hook for a debugger.
extern "C" void kormktag();

#endif
