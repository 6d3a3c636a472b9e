#ifndef KORCloseNotification_h
#define KORCloseNotification_h

#include "KORNotification.h"
#include "KORUnicodeString.h"

#include <utility>

// How a save asked by the Close command ended: whether the document was saved (and under which file
// name) and whether it was exported (and in which format).
class KORCloseNotification : public KORNotification
{
public:
  KORCloseNotification() = default;
  KORCloseNotification(unsigned char iSaved, KORUnicodeString iFileName, int iExported, KORUnicodeString iFormat)
    : _saved(iSaved), _fileName(std::move(iFileName)), _exported(iExported), _format(std::move(iFormat))
  {
  }
  KORCloseNotification(const KORCloseNotification&) = default;

  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORCloseNotification>(*this); }
  const char* GetName() const override { return "KORCloseNotification"; }

  unsigned char IsSaved() const { return _saved; }
  KORUnicodeString GetFileName() const { return _fileName; }
  // True with the export format; false leaves oFormat as it was.
  bool IsExported(KORUnicodeString& oFormat) const
  {
    if (!_exported)
      return false;
    oFormat = _format;
    return true;
  }

private:
  unsigned char _saved = 0;
  KORUnicodeString _fileName;
  int _exported = 0;
  KORUnicodeString _format;
};

#endif
