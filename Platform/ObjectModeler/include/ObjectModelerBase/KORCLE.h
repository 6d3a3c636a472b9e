#ifndef KORCLE_h
#define KORCLE_h

#include "KORClassMacros.h"
#include "KORListValKORBaseUnknown_var.h"

#include <utility>
#include <vector>

class KORFormat;
class KORListPtrKORFormat;

// A clipboard element: what one copy put on the clipboard, a list of objects for each format it
// carries (copies for a plain paste, the originals for a paste as link), in the order the formats were
// given. Each object is referenced while the element lives.
class KORCLE : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORCLE();
  ~KORCLE() override;

  // Gives a format its data (replacing the data of a format already carried); nothing for null.
  void SetData(KORFormat* iFormat, const KORListValKORBaseUnknown_var& iData);
  // Appends the formats carried to oFormats.
  void GetFormats(KORListPtrKORFormat& oFormats) const;
  int HasFormat(const KORFormat* iFormat) const { return GetData(iFormat) ? 1 : 0; }
  // The data of a format, null when it is not carried.
  const KORListValKORBaseUnknown_var* GetData(const KORFormat* iFormat) const;

  // The object as a clipboard element; null for any other object, or null.
  static KORCLE* Cast(KORBaseUnknown* iObject);

private:
  std::vector<std::pair<KORFormat*, KORListValKORBaseUnknown_var>> _data;
};

#endif
