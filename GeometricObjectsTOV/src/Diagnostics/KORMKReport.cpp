#include "KORMKReport.h"

#include "Diagnostics/KORTOVDiagnosticNames.h"
#include "KORError.h"
#include "KORMsgCatalog.h"
#include "KORTOVObject.h"

#include <algorithm>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int MaxMessageParameters = 35;

const char* PrefixOf(KORMK_CHECKUP::KindOfEvent iKind, int iTolerated)
{
  if (iKind == KORMK_CHECKUP::ErrorEvent)
    return iTolerated ? "$$$ " : "*** ";
  if (iKind == KORMK_CHECKUP::WarningEvent)
    return "??? ";
  return "";
}

std::string Decimal(long long iValue) { return std::to_string(iValue); }
} // namespace

KORMKReport::KORMKReport(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, const char* iName,
                         KORMK_CHECKUP::KindOfEvent iKind, const char* iDetail, int iOtherCount,
                         const KORTOVObject* const* iOthers, int iIntegerCount, const int* iIntegers,
                         int iTextCount, const KORString* iTexts, int iTolerated)
  : _key{}, _objectCount(1), _objects{}, _integerCount(0), _integers{}, _textCount(0), _kind(iKind),
    _tolerated(static_cast<short>(iTolerated != 0)), _prebuilt(0), _category(iCategory)
{
  SetKey(iName, iDetail);
  const int others = iOthers ? std::clamp(iOtherCount, 0, MaxObjects - 1) : 0;
  _objects[0] = const_cast<KORTOVObject*>(iObject);
  for (int i = 0; i < others; ++i)
    _objects[i + 1] = const_cast<KORTOVObject*>(iOthers[i]);
  _objectCount = others + 1;
  if (iIntegers && iIntegerCount >= 1 && iIntegerCount <= MaxIntegers)
  {
    _integerCount = iIntegerCount;
    std::copy(iIntegers, iIntegers + iIntegerCount, _integers);
  }
  if (iTexts && iTextCount >= 1 && iTextCount <= MaxTexts)
  {
    _textCount = iTextCount;
    std::copy(iTexts, iTexts + iTextCount, _texts);
  }
}

// The host's errors carry no information type (those of types 3 and 4 would be warnings): a caught
// error is always reported as an error.
KORMKReport::KORMKReport(const KORTOVObject* iObject, const KORTOVObject* iOther, const KORError& iError,
                         KORTOVCheck::Category iCategory)
  : _key{}, _objectCount(1), _objects{}, _integerCount(0), _integers{}, _textCount(1), _kind(KORMK_CHECKUP::ErrorEvent),
    _tolerated(0), _prebuilt(1), _category(iCategory)
{
  SetKey(iError.GetMsgId(), nullptr);
  _objects[0] = const_cast<KORTOVObject*>(iObject);
  if (iOther)
    _objects[_objectCount++] = const_cast<KORTOVObject*>(iOther);
  _texts[0] = KORString(iError.GetNLSMessage());
}

void KORMKReport::SetKey(const char* iName, const char* iDetail)
{
  const char* name = iName ? iName : "";
  if (iDetail)
    std::snprintf(_key, sizeof(_key), "%s.%s", name, iDetail);
  else
    std::snprintf(_key, sizeof(_key), "%s", name);
}

int KORMKReport::IsConcernedBy(const KORTOVObject* iObject) const
{
  for (int i = 0; i < _objectCount; ++i)
  {
    if (_objects[i] == iObject)
      return 1;
  }
  return 0;
}

KORTOVObject* KORMKReport::GetMainObject(KORMK_CHECKUP::KindOfEvent& oKind) const
{
  if (_objectCount < 1 || !_objects[0])
    return nullptr;
  oKind = _kind;
  return _objects[0];
}

KORString KORMKReport::BuildMessage(int iWithObjects) const
{
  const KORTOVObject* main = _objects[0];
  if (!main)
    return KORString("KORMK_CHECKUP-Report: no main object");
  std::string message = PrefixOf(_kind, _tolerated);
  const char* className = KORTOVBoundClassName(main);
  if (!className)
    return KORString(message + "INVALID OBJECT : " + _key);
  if (_prebuilt)
  {
    if (iWithObjects)
    {
      for (int i = 0; i < _objectCount; ++i)
        message += (i ? ", " : "") + KORTOVObjectLabel(_objects[i]);
      message += " : ";
    }
    for (int i = 0; i < _textCount; ++i)
      message += _texts[i].GetText();
    return KORString(message);
  }
  char catalogName[256];
  std::snprintf(catalogName, sizeof(catalogName), "%s.KORMK_CHECKUP", className);
  KORMsgCatalog catalog;
  if (catalog.LoadMsgCatalog(catalogName) != S_OK)
    return KORString(message + catalogName + " : msg catalog can not be found ");
  if (iWithObjects)
    message += KORTOVObjectLabel(main);
  if (!catalog.HasKey(_key))
    return KORString(message + _key);
  std::vector<std::string> parameters;
  for (int i = 0; i < _objectCount; ++i)
    parameters.push_back(Decimal(_objects[i] ? static_cast<int>(_objects[i]->GetPersistentTag()) : 0));
  for (int i = 0; i < _integerCount; ++i)
    parameters.push_back(Decimal(_integers[i]));
  for (int i = 0; i < _textCount; ++i)
    parameters.push_back(_texts[i].GetText());
  if (parameters.size() > MaxMessageParameters)
    parameters.resize(MaxMessageParameters);
  return KORString(message + catalog.BuildMessage(_key, parameters));
}

KORString KORMKReport::BuildMessage(int& oCount, KORTOVObject**& oObjects, KORMK_CHECKUP::KindOfEvent& oKind,
                                    int iWithObjects) const
{
  oCount = _objectCount;
  oObjects = new KORTOVObject*[_objectCount];
  std::copy(_objects, _objects + _objectCount, oObjects);
  oKind = _kind;
  return BuildMessage(iWithObjects);
}

int SortKORMKReport(const KORMKReport* iFirst, const KORMKReport* iSecond)
{
  const KORTOVObject* first = iFirst->GetObject(0);
  const KORTOVObject* second = iSecond->GetObject(0);
  if (!first || !second)
    return (first ? 1 : 0) - (second ? 1 : 0);
  auto compare = [](auto iLeft, auto iRight) { return iLeft < iRight ? -1 : (iRight < iLeft ? 1 : 0); };
  auto identity = [&](const void* iLeft, const void* iRight) {
    return std::less<const void*>()(iLeft, iRight) ? -1 : (std::less<const void*>()(iRight, iLeft) ? 1 : 0);
  };
  if (int order = identity(first->GetContainerImpl(), second->GetContainerImpl()))
    return order;
  if (int order = compare(first->GetPersistentTag(), second->GetPersistentTag()))
    return order;
  if (int order = compare(iFirst->GetObjectCount(), iSecond->GetObjectCount()))
    return order;
  if (int order = compare(iFirst->GetIntegerCount(), iSecond->GetIntegerCount()))
    return order;
  if (int order = compare(iFirst->GetTextCount(), iSecond->GetTextCount()))
    return order;
  for (int i = 0; i < iFirst->GetObjectCount(); ++i)
  {
    if (int order = identity(iFirst->GetObject(i), iSecond->GetObject(i)))
      return order;
  }
  for (int i = 0; i < iFirst->GetIntegerCount(); ++i)
  {
    if (int order = compare(iFirst->GetInteger(i), iSecond->GetInteger(i)))
      return order;
  }
  for (int i = 0; i < iFirst->GetTextCount(); ++i)
  {
    if (int order = compare(iFirst->GetText(i), iSecond->GetText(i)))
      return order;
  }
  const std::string firstKey = iFirst->GetKey();
  const std::string secondKey = iSecond->GetKey();
  if (int order = compare(firstKey.size(), secondKey.size()))
    return order;
  return compare(firstKey, secondKey);
}
