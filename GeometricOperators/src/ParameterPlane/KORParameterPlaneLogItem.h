#ifndef KORParameterPlaneLogItem_h
#define KORParameterPlaneLogItem_h

#include "KORString.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

// Opens a log-book item for one call and closes it on every exit, also when an error passes.
class KORParameterPlaneLogItem
{
public:
  KORParameterPlaneLogItem() : _opened(KORTOVLogBook::BeginItem()) {}
  ~KORParameterPlaneLogItem()
  {
    if (_opened)
      KORTOVLogBook::CloseItem(addrnull);
  }
  KORParameterPlaneLogItem(const KORParameterPlaneLogItem&) = delete;
  KORParameterPlaneLogItem& operator=(const KORParameterPlaneLogItem&) = delete;
  bool Opened() const { return _opened != 0; }

  // "<indent>id->Call();" when the item is open.
  void LogCall(const char* iIndent, const char* iLogId, const char* iCall) const
  {
    if (_opened)
      KORTOVLogBook::GetStream() << iIndent << iLogId << iCall << "\n";
  }
  // "   name= id->Call(argument);" and the result stored under the name, when the item is open.
  void LogGetter(KORBaseUnknown* iResult, const char* iKind, const char* iLogId, const char* iCall,
                 const char* iArgument = "") const
  {
    if (!_opened)
      return;
    const KORString name = KORTOVDeclarItem(iKind);
    KORTOVLogBook::GetStream() << "   " << name.CastToCharPtr() << "= " << iLogId << iCall << iArgument << ");"
                               << "\n";
    KORTOVStoreItem(iResult, name);
  }

private:
  int _opened;
};

#endif
