#ifndef KORParameterPlaneLogItem_h
#define KORParameterPlaneLogItem_h

#include "KORTOVLogBook.h"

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

private:
  int _opened;
};

#endif
