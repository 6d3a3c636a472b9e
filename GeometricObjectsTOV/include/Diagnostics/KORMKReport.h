#ifndef KORMKReport_h
#define KORMKReport_h

#include "KORMK_CHECKUP.h"
#include "KORString.h"
#include "KORTOVCheck.h"

class KORError;
class KORTOVObject;

// One report of a check-up run: its key, the objects concerned (the main object first), integer and
// text values, its kind, and whether the error is tolerated or was built from a caught error.
class KORMKReport
{
public:
  static constexpr int KeySize = 48;
  static constexpr int MaxObjects = 11;
  static constexpr int MaxIntegers = 15;
  static constexpr int MaxTexts = 9;

  // A recorded report; the key is "<name>.<detail>" (the name alone without detail), cut to 47
  // characters.
  KORMKReport(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, const char* iName,
              KORMK_CHECKUP::KindOfEvent iKind, const char* iDetail, int iOtherCount,
              const KORTOVObject* const* iOthers, int iIntegerCount, const int* iIntegers, int iTextCount,
              const KORString* iTexts, int iTolerated);
  // A report of a caught error: its message identifier as key, its message as text.
  KORMKReport(const KORTOVObject* iObject, const KORTOVObject* iOther, const KORError& iError,
              KORTOVCheck::Category iCategory);

  // The message, with the labels of the objects when iWithObjects is non-zero.
  KORString BuildMessage(int iWithObjects) const;
  // The message; fills the object count, a new array of the objects (the caller's) and the kind.
  KORString BuildMessage(int& oCount, KORTOVObject**& oObjects, KORMK_CHECKUP::KindOfEvent& oKind,
                         int iWithObjects) const;
  int IsConcernedBy(const KORTOVObject* iObject) const;
  KORTOVObject* GetMainObject(KORMK_CHECKUP::KindOfEvent& oKind) const;

  const char* GetKey() const { return _key; }
  int GetObjectCount() const { return _objectCount; }
  // Object of rank 0 (the main object) to count - 1.
  KORTOVObject* GetObject(int iRank) const { return iRank >= 0 && iRank < _objectCount ? _objects[iRank] : nullptr; }
  int GetIntegerCount() const { return _integerCount; }
  int GetInteger(int iRank) const { return _integers[iRank]; }
  int GetTextCount() const { return _textCount; }
  const KORString& GetText(int iRank) const { return _texts[iRank]; }
  KORMK_CHECKUP::KindOfEvent GetKind() const { return _kind; }
  int IsTolerated() const { return _tolerated; }
  void SetTolerated(int iOn) { _tolerated = static_cast<short>(iOn != 0); }
  int IsPrebuilt() const { return _prebuilt; }
  KORTOVCheck::Category GetCategory() const { return _category; }

private:
  void SetKey(const char* iName, const char* iDetail);

  char _key[KeySize];
  int _objectCount;
  // A report names objects, it never changes them.
  KORTOVObject* _objects[MaxObjects];
  int _integerCount;
  int _integers[MaxIntegers + 1];
  int _textCount;
  KORString _texts[MaxTexts + 1];
  KORMK_CHECKUP::KindOfEvent _kind;
  short _tolerated;
  short _prebuilt;
  KORTOVCheck::Category _category;
};

#endif
